// Delete on a grid: the texts of the selected cells that may be written are cleared.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

// What a Delete did to the selection.
struct ClearedCells {
    int64_t cleared = 0;   // cells whose text went empty
    int64_t refused = 0;   // cells a virtual grid's source kept as they were
    bool tooMany = false;  // a virtual selection of more than GRID_MAX_CLEAR_CELLS: none cleared
};

// Clears every writable cell of the selection through the cell store, so that one repaint
// follows, as one undo step; read-only and no-access cells keep their texts, and a grid whose
// access forbids edits keeps all. A virtual grid clears its selection's cells in the source,
// wherever its window stands, the cells the source refuses counted.
ClearedCells ClearSelectedTexts(GridRecord& g);

}  // namespace gridgadget
