// Copy and paste of a grid's cells as tab-separated text (see clipboard.cpp for the format).
#pragma once

#include "model/records.h"

namespace gridgadget {

// Puts the selection of grid g on the clipboard; 0, or -1 when a virtual grid's text would be
// longer than GRID_MAX_COPY_BYTES and the clipboard was left as it was.
int CopySelection(GridRecord& g);
// Writes the clipboard's cells into g from its cursor cell on; marks its picture stale. Answers
// how many fields a virtual grid's source refused.
int PasteClipboard(GridRecord& g);

}  // namespace gridgadget
