// Sorting a grid's rows by one column: numerically for types above 0, as bytes otherwise.
#pragma once

namespace gridgadget {

// Sorts the current grid, stable, and remembers column and direction (1 or -1). No repaint.
void SortRowsByColumn(int column, int direction);

}  // namespace gridgadget
