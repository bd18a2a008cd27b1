// MoveToRowEdge, MoveToGridEdge -> (first reachable cell in the walk) -> SetCursorCellByKey
// MoveByTab -> (first reachable cell in the walk) -> SetCursorCellByStep
// MoveByPage -> FullyVisibleRows -> first visible row moved by a page -> SetCursorCellByStep
//            -> MarkViewMoved
#include "interact/key_moves.h"

#include <algorithm>

#include "interact/cursor.h"
#include "layout/frozen_panes.h"
#include "layout/grid_layout.h"
#include "layout/view_position.h"
#include "layout/virtual_window.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// A cell the keyboard may land on: inside the grid, in a shown column, not without access.
bool Reachable(const GridRecord& g, int c, int r) {
    if (c < 0 || r < 0 || c >= g.columnCount || r >= g.rowCount) return false;
    const Cell* cell = CellAt(g, c, r);
    return !(cell && IsNoAccess(g.AccessIn(c, r))) && ColumnWidthOf(g, c) > 0;
}

// The first reachable column of row r from column c on, stepping by step; -1 when none.
int ReachableColumn(const GridRecord& g, int r, int c, int step) {
    for (; c >= 0 && c < g.columnCount; c += step)
        if (Reachable(g, c, r)) return c;
    return -1;
}

// The first reachable cell from (c, r) on in reading order (backward: against it).
bool ReachableCell(const GridRecord& g, int& c, int& r, bool backward) {
    int step = backward ? -1 : 1;
    for (; r >= 0 && r < g.rowCount; r += step, c = backward ? g.columnCount - 1 : 0) {
        int found = ReachableColumn(g, r, c, step);
        if (found >= 0) {
            c = found;
            return true;
        }
    }
    return false;
}

// The row a page move lands on in column c: target, or the nearest reachable one beyond it,
// or, at the grid's end, the nearest one between from and target; -1 when none.
int PageTargetRow(const GridRecord& g, int c, int from, int target, int direction) {
    for (int r = target; r >= 0 && r < g.rowCount; r += direction)
        if (Reachable(g, c, r)) return r;
    for (int r = target - direction; (r - from) * direction > 0; r -= direction)
        if (Reachable(g, c, r)) return r;
    return -1;
}

}  // namespace

int FullyVisibleRows(const GridRecord& g) {
    GridLayout layout = LayOutGrid(g);
    int whole = 0;
    for (const RowSpan& span : layout.rows)
        if (span.y + span.height <= g.imageHeight) ++whole;
    return std::max(whole, 1);
}

void MoveToRowEdge(GridRecord& g, int mode, bool toEnd) {
    int r = g.cursorRow;
    int c = toEnd ? ReachableColumn(g, r, g.columnCount - 1, -1) : ReachableColumn(g, r, 0, 1);
    if (c >= 0) SetCursorCellByKey(g, mode, c, r);
}

void MoveToGridEdge(GridRecord& g, int mode, bool toEnd) {
    // A virtual grid's window goes to the source's edge first: its rows end there.
    if (IsVirtual(g)) MoveWindowTo(g, toEnd ? g.virtualRows->sourceRows - 1 : 0);
    int c = toEnd ? g.columnCount - 1 : 0, r = toEnd ? g.rowCount - 1 : 0;
    if (ReachableCell(g, c, r, toEnd)) SetCursorCellByKey(g, mode, c, r);
}

void MoveByPage(GridRecord& g, int mode, int direction) {
    int c = g.cursorColumn, from = g.cursorRow;
    if (c < 0 || from < 0 || g.rowCount <= 0) return;
    int page = FullyVisibleRows(g);
    int target = std::clamp(from + page * direction, 0, g.rowCount - 1);
    int row = PageTargetRow(g, c, from, target, direction);
    if (row < 0) return;
    // The view moves by as much as the cursor, as far as the last page allows, so that the
    // cursor keeps its place on the screen.
    int lastFirst = std::max<int>(g.rowCount - page, g.firstVisibleRow);
    int least = FirstScrollableRow(g);  // the scrolling part never starts in the frozen one
    int first = std::clamp(g.firstVisibleRow + (row - from), least, std::max(least, lastFirst));
    bool scrolled = first != g.firstVisibleRow;
    if (scrolled) {
        g.firstVisibleRow = static_cast<int16_t>(first);
        ComputeLastVisible(g);
    }
    SetCursorCellByStep(g, mode, c, row);
    if (scrolled) MarkViewMoved(g);
}

void MoveByTab(GridRecord& g, bool backward) {
    int step = backward ? -1 : 1;
    int c = g.cursorColumn + step, r = g.cursorRow;
    if (g.cursorColumn < 0 || r < 0) return;
    if (c < 0 || c >= g.columnCount) {
        c = backward ? g.columnCount - 1 : 0;
        r += step;
    }
    if (ReachableCell(g, c, r, backward))
        SetCursorCellByStep(g, 0, c, r);
    else
        SetCursorCellByKey(g, 0, g.cursorColumn, g.cursorRow);  // the last cell: Tab stays
}

}  // namespace gridgadget
