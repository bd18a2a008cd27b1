// Fitting a column to its content: the width of the widest display text of its header and
// cells, after a double click on its border or a program's call.
#pragma once

#include "model/records.h"

namespace gridgadget {

// Rows measured: all of them up to kAutoFitAllRows; above, an even sample of that many and
// every row in view.
inline constexpr int kAutoFitAllRows = 10000;
// Pixels beside the text: the cells' two-pixel inset and the right-aligned texts' four.
inline constexpr int kAutoFitMargin = 6;

// Fits column of grid g; 1 when its width was set, -1 for a column that is hidden
// or out of range, or an image column, whose pictures scale to the cell.
int AutoFitColumn(GridRecord& g, int column);

}  // namespace gridgadget
