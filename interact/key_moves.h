// The cursor keys beyond the arrows: Home and End along the cursor's row, Ctrl+Home and
// Ctrl+End to the grid's first and last cell, PageUp and PageDown by a page of rows, Tab and
// Shift+Tab through the cells row by row. Each skips hidden columns and no-access cells as the
// arrows do; mode 0 moves the single selected cell, mode 2 only the cursor (Shift).
#pragma once

#include "model/records.h"

namespace gridgadget {

void MoveToRowEdge(GridRecord& g, int mode, bool toEnd);
void MoveToGridEdge(GridRecord& g, int mode, bool toEnd);
// direction 1 down, -1 up.
void MoveByPage(GridRecord& g, int mode, int direction);
// The next (or previous) cell in the row, wrapping to the next (previous) row; at the last
// (first) cell the cursor stays.
void MoveByTab(GridRecord& g, bool backward);
// Rows that the grid's image shows whole, at least 1.
int FullyVisibleRows(const GridRecord& g);

}  // namespace gridgadget
