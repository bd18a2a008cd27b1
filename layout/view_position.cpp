// The first and last visible columns and rows, the bound of scrolling, and the marks that ask
// the apply point to fit the view.
#include "layout/view_position.h"

#include <algorithm>
#include <unordered_set>

#include "gridgadget/host.h"
#include "layout/frozen_panes.h"
#include "layout/grid_layout.h"
#include "model/attribute_store.h"
#include "model/stale.h"
#include "model/virtual_rows.h"

namespace gridgadget {

void ComputeLastVisible(GridRecord& g) {
    static GridLayout layout;  // its lists keep their room: this runs on every structural change
    LayOutGridInto(g, layout);
    g.lastVisibleColumn = static_cast<int8_t>(layout.lastVisibleColumn);
    g.lastVisibleRow = static_cast<int16_t>(layout.lastVisibleRow);
}

// Rows the range counts beyond the final row: the header and the totals rows.
int ExtraRows(const GridRecord& g) {
    return (g.columnHeaderVisible == 1 ? 1 : 0) + (g.sumRowVisible == 1 ? 1 : 0);
}

// Every row's height plus one row more, the open detail areas, the header and totals rows.
// Rows without a record have the default height, so only the grid's records are visited: the
// first record of each row index counts, as lookups find it.
int64_t ContentHeight(const GridRecord& g) {
    int64_t height = int64_t{g.rowCount + 1} * g.defaultRowHeight;
    std::unordered_set<int> seen;
    ForEachRowRecordOf(g, [&](const RowRecord& record) {
        // A virtual grid's records are by source row: those of the window's rows count.
        int row = g.virtualRows ? LocalRowOf(g, record.sourceRow) : record.row;
        if (row < 0 || row > g.rowCount) return;
        if (!seen.insert(row).second) return;
        int8_t own = static_cast<int8_t>(record.height);
        if (own > 0) height += own - g.defaultRowHeight;
        if (record.gadget != 0 && record.gadgetState == 1) height += record.gadgetHeight;
    });
    return height + int64_t{ExtraRows(g)} * g.defaultRowHeight;
}

// Rows that do not fit, or a view scrolled past the first row that scrolls, need the bar.
bool NeedsVerticalBar(const GridRecord& g, int64_t contentHeight) {
    return g.imageHeight < contentHeight || g.firstVisibleRow > FirstScrollableRow(g);
}

// Scrolled there, the final row shows whole at the bottom, and the header and totals rows (at
// least one row) more may be scrolled past it; short of the final row itself, unless that row
// alone is taller than the view. The row shown first now is always inside.
int VerticalScrollMaximum(const GridRecord& g) {
    if (g.rowCount <= 0) return std::max<int>(g.firstVisibleRow, 0);
    int showingLast = FirstRowShowing(g, g.rowCount - 1);
    int maximum = std::min(showingLast + std::max(ExtraRows(g), 1), g.rowCount - 2);
    return std::max({maximum, showingLast, static_cast<int>(g.firstVisibleRow)});
}

int LastFirstVisibleRow(const GridRecord& g) {
    return NeedsVerticalBar(g, ContentHeight(g)) ? VerticalScrollMaximum(g) : g.firstVisibleRow;
}

void ResizeGrid(GridRecord& g, int x, int y, int width, int height, int flag) {
    g.x = Saturated16(x);
    g.y = Saturated16(y);
    g.width = Saturated16(width);
    g.height = Saturated16(height);
    HostResize(g.gadget, g.x, g.y, g.width, g.height);
    if (static_cast<int8_t>(flag) <= 0) {
        MarkViewResized(g);
        g.stale |= kStaleGridResized;
    } else {
        ComputeLastVisible(g);
    }
}

// A position inside the frozen part scrolls to the first scrolling column or row; a negative one
// or the last index is refused.
void ScrollGridTo(GridRecord& g, int position, int vertical) {
    position = static_cast<int16_t>(position);
    if (static_cast<int8_t>(vertical) == 1) {
        if (position >= 0) position = std::max(position, FirstScrollableRow(g));
        if (g.lastVisibleRow < g.rowCount && position < g.rowCount - 1 && position >= 0 &&
            position <= VerticalScrollMaximum(g))
            g.firstVisibleRow = static_cast<int16_t>(position);
    } else {
        if (position >= 0) position = std::max(position, FirstScrollableColumn(g));
        if (g.lastVisibleColumn < g.columnCount && position < g.columnCount - 1 && position >= 0)
            g.firstVisibleColumn = static_cast<int8_t>(position);
    }
    MarkViewMoved(g);
}

void MarkViewMoved(GridRecord& g) {
    ComputeLastVisible(g);
    MarkViewStale(g);
}

void MarkViewResized(GridRecord& g) {
    ComputeLastVisible(g);
    MarkViewRebuild(g);
}

}  // namespace gridgadget
