// SelectByMouse -> LayOutGrid -> HitTest -> border drag | row-header toggle | SetCursorCell
// MoveCursorByKey -> (skip hidden columns, no-access cells) -> SetCursorCell
// SetCursorCell -> CollapseOpenRowGadget, EditCursorCell(-1), scroll into view
//               -> UpdateScrollBars(-1) | MarkCurrentPictureStale()
#include "interact/cursor.h"

#include <algorithm>

#include "api/grid_constants.h"
#include "host/host.h"
#include "interact/editors.h"
#include "interact/row_gadgets.h"
#include "interact/row_sort.h"
#include "layout/hit_test.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/stale.h"
#include "model/undo_step.h"
#include "render/viewport.h"

namespace gridgadget {

namespace {

bool Inside(const GridRecord& g, int c, int r) {
    return c >= 0 && r >= 0 && c < g.columnCount && r < g.rowCount;
}

int AccessAt(int c, int r) {
    Cell* cell = CellAt(c, r);
    return cell ? cell->access : 0;
}

// New first visible index that brings target into view, or the old one.
bool ScrollColumnIntoView(GridRecord& g, int column) {
    if (column < 0 || column == g.cursorColumn) return false;
    if (column >= g.firstVisibleColumn && column < g.lastVisibleColumn) return false;
    int first = column >= g.lastVisibleColumn
                    ? column - (g.lastVisibleColumn - g.firstVisibleColumn - 1)
                    : column;
    first = std::clamp(first, 0, std::max(0, g.columnCount - 1));
    bool changed = first != g.firstVisibleColumn;
    g.firstVisibleColumn = static_cast<int8_t>(first);
    return changed;
}

bool ScrollRowIntoView(GridRecord& g, int row) {
    if (row < 0 || row == g.cursorRow) return false;
    if (row >= g.firstVisibleRow && row <= g.lastVisibleRow) return false;
    int first = row > g.lastVisibleRow ? row - (g.lastVisibleRow - g.firstVisibleRow - 1) : row;
    first = std::clamp(first, 0, std::max(0, g.rowCount - 1));
    bool changed = first != g.firstVisibleRow;
    g.firstVisibleRow = static_cast<int16_t>(first);
    return changed;
}

void SetCorner(int index, int count, int8_t* anchor, int8_t& cursor) {
    int8_t low = static_cast<int8_t>(index >= 0 ? index : 0);
    int8_t high = static_cast<int8_t>(index >= 0 ? index : count - 1);
    if (anchor) *anchor = low;
    cursor = high;
}

void SetCorner(int index, int count, int16_t* anchor, int16_t& cursor) {
    int16_t low = static_cast<int16_t>(index >= 0 ? index : 0);
    int16_t high = static_cast<int16_t>(index >= 0 ? index : count - 1);
    if (anchor) *anchor = low;
    cursor = high;
}

// Ends a header border drag: the width becomes the distance from the dragged column's left
// edge to the mouse when the mouse lies right of that edge; otherwise it stays.
void EndColumnDrag(GridRecord& g, const GridLayout& layout, int mx) {
    int dragged = g.dragColumn;
    g.columnResize = 1;
    for (const ColumnSpan& span : layout.columns) {
        if (span.column != dragged) continue;
        int x = OriginOf(g).x + span.x;
        if (mx > x) StoreColumnWidth(g.gadget, dragged, static_cast<int16_t>(mx - x));
    }
}

// A drag of the border right of column border starts; the row gadget open closes.
void StartColumnDrag(GridRecord& g, int border) {
    g.dragColumn = static_cast<int8_t>(border);
    g.columnResize = static_cast<int8_t>(std::min(border + 10, 127));
    CollapseOpenRowGadget();
    Model().currentGrid = &g;
}

// A release on the row header of a row with a row gadget toggles it; the header is the
// rowHeaderWidth pixels from the grid's left edge.
int ToggleRowGadgetAt(GridRecord& g, const GridHit& hit, int mx) {
    int left = OriginOf(g).x;
    bool onHeader = hit.row >= 0 && left <= mx && mx < left + g.rowHeaderWidth;
    if (!onHeader || g.rowGadgetMode != 1 || g.rowHeaderVisible != 1 || RowGadgetOf(hit.row) == 0)
        return 0;
    RowRecord* record = RowRecordOf(hit.row);
    int result = record->gadgetState == -1 ? ExpandRowGadget(-1) : CollapseRowGadget(-1, 1);
    Model().currentGrid = &g;
    return result;
}

}  // namespace

void SetCursorCell(int mode, int column, int row) {
    GridRecord& g = CurrentGrid();
    if (column < -1 || row < -1 || column >= g.columnCount || row >= g.rowCount) return;
    if ((column != g.cursorColumn || row != g.cursorRow) && column >= 0) {
        CollapseOpenRowGadget();
        Model().currentGrid = &g;
    }
    if (g.editing > 0) EditCursorCell(-1);
    bool scrolled = ScrollColumnIntoView(g, column);
    scrolled = ScrollRowIntoView(g, row) || scrolled;
    bool single = mode == 0;
    SetCorner(column, g.columnCount, single ? &g.anchorColumn : nullptr, g.cursorColumn);
    SetCorner(row, g.rowCount, single ? &g.anchorRow : nullptr, g.cursorRow);
    if (g.cursorColumn < g.anchorColumn) std::swap(g.cursorColumn, g.anchorColumn);
    if (g.cursorRow < g.anchorRow) std::swap(g.cursorRow, g.anchorRow);
    // One paint either way: the scroll bar update repaints with the new corners already set.
    if (scrolled)
        UpdateScrollBars(-1);
    else
        MarkCurrentPictureStale();
}

void MoveCursorByKey(int mode, int dx, int dy) {
    GridRecord& g = CurrentGrid();
    int column = mode == 2 ? g.cursorColumn : g.anchorColumn;
    int row = mode == 2 ? g.cursorRow : g.anchorRow;
    if (column + dx >= 0 && column + dx < g.columnCount) column += dx;
    if (row + dy >= 0 && row + dy < g.rowCount) row += dy;
    if (dx != 0 || dy != 0) {
        while (Inside(g, column, row) &&
               (IsNoAccess(AccessAt(column, row)) || ColumnWidthOf(column) <= 0)) {
            column += dx;
            row += dy;
        }
    }
    if (Inside(g, column, row)) SetCursorCell(mode, column, row);
}

int SelectByMouse(int kind, int mx, int my) {
    GridRecord& g = CurrentGrid();
    GridLayout layout = LayOutGrid(g);
    GridHit hit = HitTest(g, layout, mx, my);
    if (hit.place == GridPlace::kNothing) return 0;
    int result = kind == 0 ? GRID_EVENT_CURSOR_MOVED : GRID_EVENT_SELECTION_EXTENDED;
    if (g.columnResize > 1) {  // a drag is under way: any release ends it
        if (kind == 2) EndColumnDrag(g, layout, mx);
        return result;
    }
    if (hit.place == GridPlace::kColumnBorder) {
        StartColumnDrag(g, hit.border);
        return result;
    }
    if (hit.place == GridPlace::kDetailArea) return 0;
    if (kind == 2) {
        int toggled = ToggleRowGadgetAt(g, hit, mx);
        if (toggled != 0) result = toggled;
    }
    int column = hit.column, row = hit.row;
    if (Inside(g, column, row) && IsNoAccess(AccessAt(column, row))) {
        if (column > g.anchorColumn) ++column;
        if (row > g.anchorRow) ++row;
    }
    SetCursorCell(kind, column, row);
    return result;
}

int SortByHeaderClick() {
    GridRecord& g = CurrentGrid();
    if (g.headerSort != 1) return -1;
    int mx = static_cast<int16_t>(HostWindowMouseX(GridWindow));
    int my = static_cast<int16_t>(HostWindowMouseY(GridWindow));
    GridOrigin o = OriginOf(g);
    if (my < o.y || my > o.y + g.defaultRowHeight) return -1;
    int c = HitTest(g, LayOutGrid(g), mx, my).column;
    if (c < 0) return -1;
    UndoStep step(g);
    NoteRowOrder(g);
    if (g.sortColumn == c)
        g.sortDirection = static_cast<int8_t>(-g.sortDirection);
    else
        g.sortColumn = static_cast<int8_t>(c);
    SortRowsByColumn(c, g.sortDirection);
    return 1;
}

}  // namespace gridgadget
