// ScrollRowsBy -> (clamped to the vertical bar's end) -> ScrollGridTo
// ScrollColumnsBy -> (one column at a time while the last is not wholly in view) -> ScrollGridTo
#include "interact/scroll_steps.h"

#include <algorithm>

#include "layout/frozen_panes.h"
#include "layout/grid_layout.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"

namespace gridgadget {

bool CanScrollRows(const GridRecord& g, int direction) {
    return direction > 0 ? g.firstVisibleRow < LastFirstVisibleRow(g)
                         : g.firstVisibleRow > FirstScrollableRow(g);
}

bool CanScrollColumns(const GridRecord& g, int direction) {
    if (direction < 0) return g.firstVisibleColumn > FirstScrollableColumn(g);
    GridLayout layout = LayOutGrid(g);
    // The last column can be the last visible one and still be cut off at the right edge, so its
    // end is checked too.
    return layout.lastVisibleColumn < g.columnCount - 1 || layout.cellsEnd > g.imageWidth;
}

void ScrollRowsBy(GridRecord& g, int steps) {
    int first = g.firstVisibleRow;
    // The inner max keeps a view already past the end where it is: at row 95 with a last first row
    // of 90, 3 steps down give min(98, 95) = 95, no jump back.
    int target = steps > 0 ? std::min(first + steps, std::max(LastFirstVisibleRow(g), first))
                           : std::max(first + steps, 0);
    if (target != first) ScrollGridTo(g, target, 1);
}

void ScrollColumnsBy(GridRecord& g, int steps) {
    int direction = steps > 0 ? 1 : -1;
    // n counts with the sign of steps, so -2 runs n = 0, -1; the limit is tested again after each
    // scroll.
    for (int n = 0; n != steps && CanScrollColumns(g, direction); n += direction) {
        int c = g.firstVisibleColumn + direction;
        while (c > 0 && c < g.columnCount - 1 && ColumnWidthOf(g, c) <= 0) c += direction;
        ScrollGridTo(g, c, 0);
    }
}

}  // namespace gridgadget
