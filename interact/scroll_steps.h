// Scrolling a grid by whole rows or columns as far as its end allows: the steps of the wheel and
// of a drag held past an edge.
#pragma once

#include "model/records.h"

namespace gridgadget {

// direction 1 toward the end, -1 toward the start. Rows stop where the vertical bar ends;
// columns while the last column is wholly in view.
bool CanScrollRows(const GridRecord& g, int direction);
bool CanScrollColumns(const GridRecord& g, int direction);
// steps may be negative. Columns pass over hidden ones.
void ScrollRowsBy(GridRecord& g, int steps);
void ScrollColumnsBy(GridRecord& g, int steps);

}  // namespace gridgadget
