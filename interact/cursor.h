// The cursor and the selection: keyboard steps, mouse presses and releases, scrolling the
// target into view, column resizing by dragging a header border, and sorting by header.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

// mode 0: (column, row) becomes the single selected cell; mode 2: only the cursor moves there.
// Column -1 stands for every column and row -1 for every row.
void SetCursorCell(int mode, int column, int row);
void MoveCursorByKey(int mode, int dx, int dy);
// kind 0 press, 2 release; mx, my in window coordinates. Returns a grid event code.
int SelectByMouse(int kind, int mx, int my);
// 1 when a double click on a column header of g, the current grid, sorted the rows, -1
// otherwise; addKey (Shift held) adds the column as the next key of a sort by several.
int SortByHeaderClick(GridRecord& g, bool addKey);

}  // namespace gridgadget
