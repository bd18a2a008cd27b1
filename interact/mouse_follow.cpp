// FollowMouseDrag -> (border drag: DragColumnWidth) | (past an edge: ScrollRowsBy,
//                    ScrollColumnsBy) -> the cell under the mouse, kept to the cells
//                    -> SpanFromOrigin
// ExtendByShiftClick -> HitTest -> SpanFromOrigin
// ShowMouseHover -> GridUnderMouse -> HitTest -> HostSetMouseCursor,
//                   HiddenCellText (cells) | HiddenSumText (totals) -> HostSetToolTip
#include "interact/mouse_follow.h"

#include <algorithm>
#include <string>

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "interact/cursor.h"
#include "interact/mouse_targets.h"
#include "interact/scroll_steps.h"
#include "layout/grid_hits.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/virtual_rows.h"
#include "render/cell_content.h"
#include "render/painter.h"
#include "render/record_texts.h"
#include "render/visible_columns.h"

namespace gridgadget {

namespace {

// Remembers the last shape in the record, so the host is called only on a change; mouseShape is an
// int8_t, so a shape must fit in one.
void SetShape(GridRecord& g, int32_t shape) {
    if (g.mouseShape == shape) return;
    g.mouseShape = static_cast<int8_t>(shape);
    HostSetMouseCursor(g.imageView, shape);
}

// Called on every hover with the tip for the current position; an unchanged text returns before
// the host is reached.
void SetToolTip(GridRecord& g, const std::string& text) {
    if (g.toolTip == text) return;
    g.toolTip = text;
    HostSetToolTip(g.imageView, text);
}

// The whole sum of a totals cell that shows less of it ('#'), as a cut data cell gives its text.
std::string HiddenSumText(GridRecord& g, int column) {
    int8_t type = ColumnTypeOf(g, column);
    // A column that shows no sum gives an empty text, which the caller passes on as an empty
    // tooltip.
    if (!ShowsSum(ColumnSumOf(g, column), type)) return {};
    return HiddenCellText(SumDigits(g, column), ColumnWidthOf(g, column), SumShownAs(type),
                          std::string(ColumnMaskView(g, column)), UsesPointDecimal(g));
}

// before holds the anchor column and row, then the cursor column and row, in the order
// FollowMouseDrag saves them.
bool SameSelection(const GridRecord& g, const int (&before)[4]) {
    return before[0] == g.anchorColumn && before[1] == g.anchorRow && before[2] == g.cursorColumn &&
           before[3] == g.cursorRow;
}

}  // namespace

int FollowMouseDrag(GridRecord& g, int mx, int my) {
    if (mx < 0 || my < 0) return GRID_EVENT_NONE;  // outside the window
    // A border drag takes the whole move: it returns before any scrolling or selecting.
    if (g.columnResize > 1) {
        DragColumnWidth(g, mx);
        SetShape(g, HOST_CURSOR_SPLIT_HORIZONTAL);
        return GRID_EVENT_NONE;
    }
    if (g.selectingByMouse != 1 || g.columnCount <= 0 || g.rowCount <= 0) return GRID_EVENT_NONE;
    GridOrigin o = OriginOf(g);
    int x = mx - o.x, y = my - o.y;
    // Past an edge of the cells the view moves a step toward the mouse.
    GridLayout layout = LayOutGrid(g);
    // Measured from the grid's origin. With rowStart 40 and imageWidth 300, x = 40 gives -1, 41 to
    // 300 give 0 and 301 gives 1.
    int dx = x <= layout.rowStart ? -1 : x > g.imageWidth ? 1 : 0;
    int dy = y <= layout.headerHeight ? -1 : y > g.imageHeight ? 1 : 0;
    // Each axis scrolls on its own, at most one step per call, so a mouse past a corner moves
    // both.
    if (dx != 0 && CanScrollColumns(g, dx)) ScrollColumnsBy(g, dx);
    if (dy != 0 && CanScrollRows(g, dy)) ScrollRowsBy(g, dy);
    // Scrolling changes the visible columns and rows, so the hit test below needs a fresh layout.
    layout = LayOutGrid(g);
    // The cell under the mouse kept inside the cells: at an edge, the cell there.
    int cx = std::clamp(x, layout.rowStart + 1, std::max<int>(g.imageWidth, layout.rowStart + 1));
    // The inner max keeps the upper bound from falling below the lower one in a very small grid,
    // which std::clamp requires.
    int cy = std::clamp(y, layout.headerHeight + 1,
                        std::max<int>(g.imageHeight, layout.headerHeight + 1));
    GridHit hit = HitTest(g, layout, o.x + cx, o.y + cy);
    // The hit can still miss a column, as when the columns end before the image does: past the end
    // takes the last visible one, any other miss the first.
    int column = hit.column >= 0          ? hit.column
                 : hit.column == kPastEnd ? layout.lastVisibleColumn
                                          : g.firstVisibleColumn;
    int row = hit.row >= 0          ? hit.row
              : hit.row == kPastEnd ? layout.lastVisibleRow
                                    : g.firstVisibleRow;
    // Saved after the scrolling, so a move that only scrolls reports no event.
    int before[4] = {g.anchorColumn, g.anchorRow, g.cursorColumn, g.cursorRow};
    SpanFromOrigin(g, column, row, false);
    return SameSelection(g, before) ? GRID_EVENT_NONE : GRID_EVENT_SELECTION_EXTENDED;
}

int ExtendByShiftClick(GridRecord& g, int mx, int my) {
    GridHit hit = HitTest(g, LayOutGrid(g), mx, my);
    // A column border and the totals are not in this list, so a Shift+click there changes nothing.
    bool selectable = hit.place == GridPlace::kCell || hit.place == GridPlace::kRowHeader ||
                      hit.place == GridPlace::kColumnHeader || hit.place == GridPlace::kCorner;
    if (!selectable) return GRID_EVENT_NONE;
    SpanFromOrigin(g, hit.column, hit.row, true);
    // Lets FollowMouseDrag carry on extending the selection while the button stays down.
    g.selectingByMouse = 1;
    return GRID_EVENT_CURSOR_MOVED;
}

void ShowMouseHover(int mx, int my) {
    GridRecord* found = GridUnderMouse(mx, my);
    if (!found) return;
    GridRecord& g = *found;
    GridHit hit = HitTest(g, LayOutGrid(g), mx, my);
    // columnResize above 1 keeps the split cursor during a border drag even when the mouse has
    // left the border.
    bool onBorder = hit.place == GridPlace::kColumnBorder || g.columnResize > 1;
    SetShape(g, onBorder ? HOST_CURSOR_SPLIT_HORIZONTAL : HOST_CURSOR_ARROW);
    // Stays empty over anything but a cell or a totals cell, which clears the tooltip of the place
    // the mouse came from.
    std::string tip;
    if (hit.place == GridPlace::kCell) {
        // Must come before CellAt, so that the text read below is the fetched one.
        if (IsVirtual(g)) FetchCell(g, hit.column, hit.row);
        Cell* cell = CellAt(g, hit.column, hit.row);
        if (cell)
            tip = HiddenCellText(cell->text.View(), ColumnWidthOf(g, hit.column),
                                 ColumnTypeOf(g, hit.column),
                                 std::string(ColumnMaskView(g, hit.column)), UsesPointDecimal(g));
    } else if (hit.place == GridPlace::kTotals) {
        tip = HiddenSumText(g, hit.column);
    }
    SetToolTip(g, tip);
}

}  // namespace gridgadget
