// The window of a virtual grid moved with its view.
#include "layout/virtual_window.h"

#include <algorithm>

#include "layout/grid_layout.h"
#include "layout/view_position.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"

namespace gridgadget {

void MoveWindowTo(GridRecord& g, int64_t sourceRow) {
    int size = g.rowCount;
    if (!HoldInWindow(g, sourceRow)) return;
    if (size != g.rowCount) {
        RecomputeRuns();
        MarkViewResized(g);
    } else {
        MarkViewMoved(g);
    }
}

void RecentreWindow(GridRecord& g) {
    if (IsVirtual(g)) MoveWindowTo(g, SourceRowOf(g, g.firstVisibleRow));
}

// The rows that show with the last one follow from the source rows' detail areas, wherever the
// window stands.
int64_t VirtualScrollMaximum(GridRecord& g) {
    const VirtualRows& v = *g.virtualRows;
    if (g.rowCount <= 0) return 0;
    int64_t showingLast = FirstSourceRowShowing(g, v.sourceRows - 1);
    int64_t maximum = std::min(showingLast + std::max(ExtraRows(g), 1), v.sourceRows - 2);
    return std::max({maximum, showingLast, SourceRowOf(g, g.firstVisibleRow)});
}

void ScrollToSourceRow(GridRecord& g, int64_t row) {
    // The scrolling part starts past the frozen rows, which are the source's first.
    int64_t most = VirtualScrollMaximum(g);
    row = std::clamp<int64_t>(row, std::min<int64_t>(g.frozenRows, most), most);
    MoveWindowTo(g, row);
    ScrollGridTo(g, LocalRowOf(g, row), 1);
}

void BringCursorBack(GridRecord& g) {
    int64_t park = g.virtualRows ? g.virtualRows->cursorPark : -1;
    if (park < 0) return;
    MoveWindowTo(g, park);
    int first = std::clamp<int>(g.cursorRow, 0, VerticalScrollMaximum(g));
    g.firstVisibleRow = static_cast<int16_t>(first);
    MarkViewMoved(g);
}

}  // namespace gridgadget
