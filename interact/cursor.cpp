// SelectByMouse -> LayOutGrid -> HitTest (press) | ClickHit (release) -> border drag
//               (BeginWidthDrag at the press, EndWidthDrag at the release)
//               | row-header toggle | SetCursorCell -> (press: remember whether it scrolled)
//               | (a release: SpanFromOrigin)
// EndDoubleClick -> HitTest (the release after a double click changes nothing)
// MoveCursorByKey -> (skip hidden columns, no-access cells) -> SetCursorCellByStep
// SetCursorCell, SetCursorCellByKey -> PlaceCursor -> CollapseOpenRowGadget, EditCursorCell(-1),
//               scroll into view -> (scrolled: MarkViewMoved) MarkPictureStale(g)
#include "interact/cursor.h"

#include <algorithm>
#include <cstdlib>

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "interact/editors.h"
#include "interact/row_gadgets.h"
#include "interact/row_sort.h"
#include "interact/source_sort.h"
#include "interact/width_steps.h"
#include "layout/frozen_panes.h"
#include "layout/grid_hits.h"
#include "layout/view_position.h"
#include "layout/virtual_window.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/stale.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

bool Inside(const GridRecord& g, int c, int r) {
    return c >= 0 && r >= 0 && c < g.columnCount && r < g.rowCount;
}

int AccessAt(GridRecord& g, int c, int r) {
    return CellAt(g, c, r) ? g.AccessIn(c, r) : 0;
}

// Scrolls only when the target column is not wholly in view: one left of the view becomes the
// first visible column; one right of it the last whole one, or the first when wider than the
// view. The cursor's own column scrolls sideways only for a key (evenAtCursor). Frozen columns
// are always in view, and the scrolling part never starts inside them.
bool ScrollColumnIntoView(GridRecord& g, const GridLayout& layout, int column, bool evenAtCursor) {
    if (column < 0 || (column == g.cursorColumn && !evenAtCursor) || column < g.frozenColumns)
        return false;
    if (column >= g.firstVisibleColumn && ShowsColumnWhole(layout, g, column)) return false;
    int first = column < g.firstVisibleColumn ? column : FirstColumnShowing(g, column);
    first = std::clamp(first, FirstScrollableColumn(g), std::max(0, g.columnCount - 1));
    // A column wider than the view that starts at its left edge is as visible as it can be.
    if (first == g.firstVisibleColumn) return false;
    g.firstVisibleColumn = static_cast<int8_t>(first);
    return true;
}

// Rows alike: a row cut at the bottom of the image, where a horizontal bar ends it, is not yet
// in view.
bool ScrollRowIntoView(GridRecord& g, const GridLayout& layout, int row, bool evenAtCursor) {
    if (row < 0 || (row == g.cursorRow && !evenAtCursor) || row < g.frozenRows) return false;
    if (row >= g.firstVisibleRow && ShowsRowWhole(layout, g, row)) return false;
    int first = row < g.firstVisibleRow ? row : FirstRowShowing(g, row);
    first = std::clamp(first, FirstScrollableRow(g), std::max(0, g.rowCount - 1));
    if (first == g.firstVisibleRow) return false;
    g.firstVisibleRow = static_cast<int16_t>(first);
    return true;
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

// The border drag rule: the width becomes the distance from the dragged column's left edge to
// the mouse when the mouse lies right of that edge; otherwise it stays.
void ApplyDragWidth(GridRecord& g, const GridLayout& layout, int mx) {
    int dragged = g.dragColumn;
    for (const ColumnSpan& span : layout.columns) {
        if (span.column != dragged) continue;
        int x = OriginOf(g).x + span.x;
        if (mx > x && mx - x != span.width)
            StoreColumnWidth(g, dragged, static_cast<int16_t>(mx - x));
    }
}

void EndColumnDrag(GridRecord& g, const GridLayout& layout, int mx) {
    ApplyDragWidth(g, layout, mx);
    EndWidthDrag(g, g.dragColumn);
    g.columnResize = 1;
    g.endedDragColumn = g.dragColumn;
    g.endedDragX = static_cast<int16_t>(mx);
}

// A drag of the border right of column border starts; the row gadget open closes.
void StartColumnDrag(GridRecord& g, int border) {
    g.dragColumn = static_cast<int8_t>(border);
    BeginWidthDrag(g, border);
    g.columnResize = static_cast<int8_t>(std::min(border + 10, 127));
    CollapseOpenRowGadget(g);
}

// A release on the row header of a row with a row gadget toggles it; the header is the
// rowHeaderWidth pixels from the grid's left edge.
int ToggleRowGadgetAt(GridRecord& g, const GridHit& hit, int mx) {
    int left = OriginOf(g).x;
    bool onHeader = hit.row >= 0 && left <= mx && mx < left + g.rowHeaderWidth;
    if (!onHeader || g.rowGadgetMode != 1 || g.rowHeaderVisible != 1 ||
        RowGadgetOf(g, hit.row) == 0)
        return 0;
    RowRecord* record = RowRecordOf(g, hit.row);
    int result =
        record->gadgetState == -1 ? ExpandRowGadget(g, -1) : CollapseRowGadget(g, -1, 1, record);
    return result;
}

// As far as the second press of a double click may lie from the first.
constexpr int kClickSlop = 5;

void RememberPress(GridRecord& g, const GridHit& hit, int mx, int my, bool scrolled) {
    g.pressX = static_cast<int16_t>(mx);
    g.pressY = static_cast<int16_t>(my);
    g.pressPlace = static_cast<int8_t>(hit.place);
    g.pressColumn = static_cast<int8_t>(hit.column);
    g.pressRow = static_cast<int16_t>(hit.row);
    g.pressScrolled = scrolled;
}

void PlaceCursor(GridRecord& g, int mode, int column, int row, bool evenAtCursor) {
    if (column < -1 || row < -1 || column >= g.columnCount || row >= g.rowCount) return;
    if ((column != g.cursorColumn || row != g.cursorRow) && column >= 0) {
        CollapseOpenRowGadget(g);
    }
    if (g.editing > 0) EditCursorCell(g, -1);
    static GridLayout layout;  // its lists keep their room: every cursor step reads it
    LayOutGridInto(g, layout);
    bool scrolled = ScrollColumnIntoView(g, layout, column, evenAtCursor);
    scrolled = ScrollRowIntoView(g, layout, row, evenAtCursor) || scrolled;
    bool single = mode == 0;
    if (single) {
        g.originColumn = static_cast<int8_t>(column);
        g.originRow = static_cast<int16_t>(row);
    }
    SetCorner(column, g.columnCount, single ? &g.anchorColumn : nullptr, g.cursorColumn);
    SetCorner(row, g.rowCount, single ? &g.anchorRow : nullptr, g.cursorRow);
    if (IsVirtual(g)) SettleCorners(g, row, single);
    if (g.cursorColumn < g.anchorColumn) std::swap(g.cursorColumn, g.anchorColumn);
    if (g.cursorRow < g.anchorRow) std::swap(g.cursorRow, g.anchorRow);
    // One paint either way, at the apply point, with the view fitted first when it moved.
    if (scrolled) MarkViewMoved(g);
    MarkPictureStale(g);
}

}  // namespace

void SetCursorCell(GridRecord& g, int mode, int column, int row) {
    PlaceCursor(g, mode, column, row, false);
}

namespace {

// A key move across a virtual grid's frozen rows lands on the source row it would in a stored
// grid: the window's other rows may start far below the frozen ones. Moving down out of them
// reaches the rows right below them; moving up into them from rows far below reaches the rows
// right above where it started. The local row of that source row, for a step from local row from.
int KeyStepRow(GridRecord& g, int from, int row) {
    int frozen = g.frozenRows;
    if (!IsVirtual(g) || frozen <= 0 || from < 0 || row < 0) return row;
    bool down = from < frozen && row >= frozen, up = from >= frozen && row < frozen;
    if (!down && !up) return row;
    int64_t target = down ? row : SourceRowOf(g, from) - (from - row);
    if (target < frozen) return static_cast<int>(target);
    MoveWindowTo(g, target);
    return LocalRowOf(g, target);
}

}  // namespace

void SetCursorCellByKey(GridRecord& g, int mode, int column, int row) {
    PlaceCursor(g, mode, column, row, true);
}

void SetCursorCellByStep(GridRecord& g, int mode, int column, int row) {
    int from = mode == 2 ? g.cursorRow : g.anchorRow;
    PlaceCursor(g, mode, column, KeyStepRow(g, from, row), true);
}

GridHit ClickHit(GridRecord& g, const GridLayout& layout, int mx, int my) {
    bool atPress = std::abs(mx - g.pressX) <= kClickSlop && std::abs(my - g.pressY) <= kClickSlop;
    if (!g.pressScrolled || !atPress) return HitTest(g, layout, mx, my);
    GridHit hit;
    hit.place = static_cast<GridPlace>(g.pressPlace);
    hit.column = g.pressColumn;
    hit.row = g.pressRow;
    return hit;
}

void MoveCursorByKey(GridRecord& g, int mode, int dx, int dy) {
    int column = mode == 2 ? g.cursorColumn : g.anchorColumn;
    int row = mode == 2 ? g.cursorRow : g.anchorRow;
    if (column + dx >= 0 && column + dx < g.columnCount) column += dx;
    if (row + dy >= 0 && row + dy < g.rowCount) row += dy;
    if (dx != 0 || dy != 0) {
        while (Inside(g, column, row) &&
               (IsNoAccess(AccessAt(g, column, row)) || ColumnWidthOf(g, column) <= 0)) {
            column += dx;
            row += dy;
        }
    }
    if (Inside(g, column, row)) SetCursorCellByStep(g, mode, column, row);
}

int SelectByMouse(GridRecord& g, int kind, int mx, int my) {
    GridLayout layout = LayOutGrid(g);
    GridHit hit = kind == 0 ? HitTest(g, layout, mx, my) : ClickHit(g, layout, mx, my);
    if (kind == 0) {
        RememberPress(g, hit, mx, my, false);
        g.selectingByMouse = 0;
    }
    if (hit.place == GridPlace::kNothing) return 0;
    int result = kind == 0 ? GRID_EVENT_CURSOR_MOVED : GRID_EVENT_SELECTION_EXTENDED;
    if (g.columnResize > 1) {  // a drag is under way: any release ends it
        if (kind == 2) EndColumnDrag(g, layout, mx);
        return result;
    }
    // Only a press grabs a border: the release of a click that ended a drag is not another.
    if (hit.place == GridPlace::kColumnBorder) {
        if (kind == 0) StartColumnDrag(g, hit.border);
        return result;
    }
    if (hit.place == GridPlace::kDetailArea) return 0;
    if (kind == 2) {
        int toggled = ToggleRowGadgetAt(g, hit, mx);
        if (toggled != 0) result = toggled;
    }
    int column = hit.column, row = hit.row;
    if (Inside(g, column, row) && IsNoAccess(AccessAt(g, column, row))) {
        if (column > g.anchorColumn) ++column;
        if (row > g.anchorRow) ++row;
    }
    if (kind == 2) {
        SpanFromOrigin(g, column, row, true);
    } else {
        int firstColumn = g.firstVisibleColumn, firstRow = g.firstVisibleRow;
        SetCursorCell(g, kind, column, row);
        if (kind == 0)
            g.pressScrolled = firstColumn != g.firstVisibleColumn || firstRow != g.firstVisibleRow;
        g.selectingByMouse = column >= -1 && row >= -1 ? 1 : 0;
    }
    return result;
}

int EndDoubleClick(GridRecord& g, int mx, int my) {
    GridPlace place = HitTest(g, LayOutGrid(g), mx, my).place;
    bool selects = place != GridPlace::kNothing && place != GridPlace::kDetailArea;
    return selects ? GRID_EVENT_SELECTION_EXTENDED : GRID_EVENT_NONE;
}

void SpanFromOrigin(GridRecord& g, int column, int row, bool scroll) {
    int oc = g.originColumn, orow = g.originRow;
    if (oc < -1 || oc >= g.columnCount) oc = g.anchorColumn;
    if (orow < -1 || orow >= g.rowCount) orow = g.anchorRow;
    if (oc == kWholeLine) column = kWholeLine;
    if (orow == kWholeLine) row = kWholeLine;
    if (column < -1 || row < -1 || column >= g.columnCount || row >= g.rowCount) return;
    // The corners start again from the origin, so that the span reaches back past it.
    SetCorner(oc, g.columnCount, &g.anchorColumn, g.cursorColumn);
    SetCorner(orow, g.rowCount, &g.anchorRow, g.cursorRow);
    if (IsVirtual(g)) CornersAtOrigin(g, orow);
    if (scroll) {
        SetCursorCell(g, 2, column, row);
        return;
    }
    SetCorner(column, g.columnCount, nullptr, g.cursorColumn);
    SetCorner(row, g.rowCount, nullptr, g.cursorRow);
    if (IsVirtual(g)) SettleCorners(g, row, false);
    if (g.cursorColumn < g.anchorColumn) std::swap(g.cursorColumn, g.anchorColumn);
    if (g.cursorRow < g.anchorRow) std::swap(g.cursorRow, g.anchorRow);
    MarkPictureStale(g);
}

void DragColumnWidth(GridRecord& g, int mx) {
    if (g.columnResize > 1) ApplyDragWidth(g, LayOutGrid(g), mx);
}

namespace {

// The keys after a Shift double click on column's header: the column added as the last key,
// or its direction turned when it already is one; false when no key is left to add.
bool AddSortKey(const GridRecord& g, int column, SortKey* keys, int& count) {
    count = g.sortKeyCount;
    std::copy(g.sortKeys.begin(), g.sortKeys.begin() + count, keys);
    for (int k = 0; k < count; ++k) {
        if (keys[k].column != column) continue;
        keys[k].direction = static_cast<int8_t>(-keys[k].direction);
        return true;
    }
    if (count >= GRID_MAX_SORT_KEYS) return false;
    keys[count++] = {static_cast<int8_t>(column), GRID_SORT_ASCENDING};
    return true;
}

// A virtual grid's header sorts through its source: the same keys, 0 when the source cannot.
int SortSourceByHeader(GridRecord& g, int column, bool addKey) {
    SortKey keys[GRID_MAX_SORT_KEYS];
    int count = 1;
    if (addKey) {
        if (!AddSortKey(g, column, keys, count)) return -1;
    } else {
        int8_t direction =
            g.sortColumn == column ? static_cast<int8_t>(-g.sortDirection) : g.sortDirection;
        keys[0] = {static_cast<int8_t>(column), direction};
    }
    return SortSourceByKeys(g, keys, count) ? 1 : 0;
}

}  // namespace

int SortByHeaderClick(GridRecord& g, bool addKey) {
    if (g.headerSort != 1) return -1;
    int mx = static_cast<int16_t>(HostWindowMouseX(GridWindow));
    int my = static_cast<int16_t>(HostWindowMouseY(GridWindow));
    GridOrigin o = OriginOf(g);
    if (my < o.y || my > o.y + g.defaultRowHeight) return -1;
    int c = ClickHit(g, LayOutGrid(g), mx, my).column;  // the column its first press hit
    if (c < 0) return -1;
    if (IsVirtual(g)) return SortSourceByHeader(g, c, addKey);
    UndoStep step(g);
    NoteRowOrder(g);
    if (addKey) {
        SortKey keys[GRID_MAX_SORT_KEYS];
        int count = 0;
        if (!AddSortKey(g, c, keys, count)) return -1;
        SortRowsByKeys(g, keys, count);
        return 1;
    }
    if (g.sortColumn == c)
        g.sortDirection = static_cast<int8_t>(-g.sortDirection);
    else
        g.sortColumn = static_cast<int8_t>(c);
    SortRowsByColumn(g, c, g.sortDirection);
    return 1;
}

}  // namespace gridgadget
