// Delete on a grid: the texts of the selected cells that may be written are cleared.
#pragma once

#include "model/records.h"

namespace gridgadget {

// Clears every writable cell of the selection through the cell store, so that one repaint
// follows; read-only and no-access cells keep their texts, and a grid whose access forbids
// edits keeps all. Returns the number of cells whose text was cleared.
int ClearSelectedTexts(GridRecord& g);

}  // namespace gridgadget
