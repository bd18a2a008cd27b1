// Keeps the frozen counts and the scroll position consistent with each other and the counts.
#include "layout/frozen_panes.h"

#include <algorithm>

namespace gridgadget {

// Clamps a grid's frozen counts and scroll position to its column and row counts, and shifts a
// frozen count when a line is inserted or deleted.
int FirstScrollableColumn(const GridRecord& g) {
    return std::clamp<int>(g.frozenColumns, 0, std::max(g.columnCount - 1, 0));
}

int FirstScrollableRow(const GridRecord& g) {
    return std::clamp<int>(g.frozenRows, 0, std::max(g.rowCount - 1, 0));
}

void KeepFrozenPanesInside(GridRecord& g) {
    g.frozenColumns = static_cast<int8_t>(std::clamp<int>(g.frozenColumns, 0, g.columnCount));
    g.frozenRows = static_cast<int16_t>(std::clamp<int>(g.frozenRows, 0, g.rowCount));
    // Only raises the position: with 3 of 10 columns frozen, 1 becomes 3 and 7 stays.
    g.firstVisibleColumn =
        static_cast<int8_t>(std::max<int>(g.firstVisibleColumn, FirstScrollableColumn(g)));
    g.firstVisibleRow =
        static_cast<int16_t>(std::max<int>(g.firstVisibleRow, FirstScrollableRow(g)));
}

// With 2 frozen, an insert at 1 gives 3, one at 2 leaves 2.
int FrozenAfterInsert(int frozen, int index) {
    return index < frozen ? frozen + 1 : frozen;
}

int FrozenAfterDelete(int frozen, int index) {
    return index < frozen ? frozen - 1 : frozen;
}

}  // namespace gridgadget
