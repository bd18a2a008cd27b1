// The cursor and the selection: keyboard steps, mouse presses and releases, scrolling the
// target into view, column resizing by dragging a header border, and sorting by header.
#pragma once

#include <cstdint>

#include "layout/grid_hits.h"
#include "model/records.h"

namespace gridgadget {

// mode 0: (column, row) becomes the single selected cell; mode 2: only the cursor moves there.
// Column -1 stands for every column and row -1 for every row. The target scrolls into view,
// but not along the cursor's own column or row.
void SetCursorCell(GridRecord& g, int mode, int column, int row);
// The same for a key's target, which scrolls into view even where the cursor already is (the
// view may have been scrolled away from it).
void SetCursorCellByKey(GridRecord& g, int mode, int column, int row);
// The same for a step from the cursor (mode 2) or the anchor (mode 0) to a row near it: a step
// between a virtual grid's frozen rows and the rows of its window lands on the source row next
// to where it started.
void SetCursorCellByStep(GridRecord& g, int mode, int column, int row);
void MoveCursorByKey(GridRecord& g, int mode, int dx, int dy);
// The selection spans from its origin (the cell the last single selection started from) to
// (column, row); a whole-line origin keeps whole lines. scroll: SetCursorCell brings the cell
// into view (else the caller has scrolled).
void SpanFromOrigin(GridRecord& g, int column, int row, bool scroll);
// While a border drag is under way: the dragged column's width follows the mouse at window x
// mx, by the rule that ends the drag.
void DragColumnWidth(GridRecord& g, int mx);
// kind 0 press, 2 release; mx, my in window coordinates. Returns a grid event code.
int SelectByMouse(GridRecord& g, int kind, int mx, int my);
// The release that ends a double click on g (current), which opened no editor: the selection
// stays what the double click left, on the cell its first click selected, and a row gadget
// that click toggled stays as it is. GRID_EVENT_SELECTION_EXTENDED inside the drawn area as for
// every release, GRID_EVENT_NONE outside it and over a detail area.
int EndDoubleClick(GridRecord& g, int mx, int my);
// What a release or double click at (mx, my) acts on: what the press before it hit when that
// press scrolled the view and the mouse is still where it pressed, else what lies there now.
GridHit ClickHit(GridRecord& g, const GridLayout& layout, int mx, int my);
// 1 when a double click on a column header of g sorted the rows, -1
// otherwise; it acts on the column its first press hit. addKey (Shift held) adds the column as
// the next key of a sort by several. 0 when a virtual grid's source cannot sort.
int SortByHeaderClick(GridRecord& g, bool addKey);

}  // namespace gridgadget
