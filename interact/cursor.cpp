// SelectByMouse -> (column walk: border drag | hit column) -> (row walk: hit row, detail areas,
//                  row-header toggle) -> SetCursorCell
// MoveCursorByKey -> (skip hidden columns, no-access cells) -> SetCursorCell
// SetCursorCell -> CollapseOpenRowGadget, EditCursorCell(-1), scroll into view
//               -> UpdateScrollBars(-1) | PaintGrid(-1)
#include "interact/cursor.h"

#include <algorithm>

#include "api/sort.h"
#include "host/host.h"
#include "interact/editors.h"
#include "interact/layout_walk.h"
#include "interact/row_gadgets.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "render/painter.h"
#include "render/viewport.h"

namespace {

constexpr int kHitNone = -1;    // whole row or column
constexpr int kHitBeyond = -2;  // past the last column or row: ignored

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
void EndColumnDrag(GridRecord& g, int mx) {
    int dragged = g.dragColumn;
    g.columnResize = 1;
    if (dragged < g.firstVisibleColumn || dragged >= g.columnCount) return;
    GridOrigin o = OriginOf(g);
    int x = FirstColumnX(g, o);
    for (int c = g.firstVisibleColumn; c < dragged; ++c) x += ColumnWidthOf(c);
    if (mx > x) StoreColumnWidth(g.gadget, dragged, static_cast<int16_t>(mx - x));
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
    if (scrolled) UpdateScrollBars(-1);
    else PaintGrid(-1);
}

void MoveCursorByKey(int mode, int dx, int dy) {
    GridRecord& g = CurrentGrid();
    int column = mode == 2 ? g.cursorColumn : g.anchorColumn;
    int row = mode == 2 ? g.cursorRow : g.anchorRow;
    if (column + dx >= 0 && column + dx < g.columnCount) column += dx;
    if (row + dy >= 0 && row + dy < g.rowCount) row += dy;
    if (dx != 0 || dy != 0) {
        while (Inside(g, column, row) && (AccessAt(column, row) <= -16 || ColumnWidthOf(column) <= 0)) {
            column += dx;
            row += dy;
        }
    }
    if (Inside(g, column, row)) SetCursorCell(mode, column, row);
}

int SelectByMouse(int kind, int mx, int my) {
    GridRecord& g = CurrentGrid();
    GridOrigin o = OriginOf(g);
    if (mx < o.x || mx > o.x + g.imageWidth || my < o.y || my > o.y + g.imageHeight) return 0;
    int result = kind == 0 ? 64 : 66;
    if (g.columnResize > 1) {  // a drag is under way: any release ends it
        if (kind == 2) EndColumnDrag(g, mx);
        return result;
    }
    int headerBottom = FirstRowY(g, o);
    int x = FirstColumnX(g, o);
    int hitColumn = kHitNone;
    bool dragStarted = false;
    WalkColumns(g, x, o.x + g.imageWidth, mx, g.columnCount, [&](int c, int left, int w) {
        if (g.columnHeaderVisible == 1 && g.columnResize == 1 && my <= headerBottom &&
            left - 2 <= mx && mx <= left + 2) {
            g.dragColumn = static_cast<int8_t>(c - 1);
            g.columnResize = static_cast<int8_t>(std::min(c + 9, 127));
            dragStarted = true;
            return true;
        }
        if (left <= mx && mx <= left + w) hitColumn = c;
        return hitColumn == c;
    });
    if (dragStarted) {
        CollapseOpenRowGadget();
        Model().currentGrid = &g;
        return result;
    }
    if (hitColumn == kHitNone && mx > x) hitColumn = kHitBeyond;

    int hitRow = kHitNone;
    int y = headerBottom;
    for (int r = g.firstVisibleRow; r < g.rowCount && y < o.y + g.imageHeight && y < my; ++r) {
        int h = RowHeightOf(r);
        if (y <= my && my <= y + h) {
            hitRow = r;
            bool onHeader = o.x <= mx && mx < o.x + g.rowHeaderWidth;
            if (kind == 2 && onHeader && g.rowGadgetMode == 1 && g.rowHeaderVisible == 1 &&
                RowGadgetOf(r) != 0) {
                RowRecord* record = RowRecordOf(r);
                result = record->gadgetState == -1 ? ExpandRowGadget(-1) : CollapseRowGadget(-1, 1);
                Model().currentGrid = &g;
            }
            break;
        }
        y += h;
        int detail = DetailAreaHeight(r);
        if (detail > 0 && my <= y + detail) return 0;  // inside a detail area: no row
        y += detail;
    }
    if (hitRow == kHitNone && my > y) hitRow = kHitBeyond;
    if (Inside(g, hitColumn, hitRow) && AccessAt(hitColumn, hitRow) <= -16) {
        if (hitColumn > g.anchorColumn) ++hitColumn;
        if (hitRow > g.anchorRow) ++hitRow;
    }
    SetCursorCell(kind, hitColumn, hitRow);
    return result;
}

int SortByHeaderClick() {
    GridRecord& g = CurrentGrid();
    if (g.headerSort != 1) return -1;
    int mx = static_cast<int16_t>(HostWindowMouseX(GridWindow));
    int my = static_cast<int16_t>(HostWindowMouseY(GridWindow));
    GridOrigin o = OriginOf(g);
    if (mx < o.x || mx > o.x + g.imageWidth || my < o.y || my > o.y + g.defaultRowHeight) return -1;
    int x = FirstColumnX(g, o);
    int sorted = -1;
    WalkColumns(g, x, o.x + g.imageWidth, mx, g.columnCount, [&](int c, int left, int w) {
        if (!(left <= mx && mx <= left + w)) return false;
        if (g.sortColumn == c) g.sortDirection = static_cast<int8_t>(-g.sortDirection);
        else g.sortColumn = static_cast<int8_t>(c);
        SortRowsByColumn(c, g.sortDirection);
        sorted = 1;
        return true;
    });
    return sorted;
}
