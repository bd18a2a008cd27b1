// Grid_SetFrozenColumns / Grid_SetFrozenRows and their read-outs: the counts are clamped to the
// grid's, the scroll position moves past them and the scroll bars are rebuilt for the scrolling
// part, which repaints once at the apply point.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include <algorithm>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "layout/frozen_panes.h"
#include "layout/view_position.h"
#include "model/virtual_rows.h"

using namespace gridgadget;

namespace {

// n is clamped to the most the field holds by the caller.
template <class Count>
int SetFrozen(int grid, Count GridView::*field, int n) {
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    g->*field = static_cast<Count>(n);
    KeepFrozenPanesInside(*g);
    MarkViewResized(*g);
    return 0;
}

}  // namespace

int Grid_SetFrozenColumns(int grid, int n) {
    ApplyChangesAtExit apply;
    return SetFrozen(grid, &GridRecord::frozenColumns, std::clamp(n, 0, kMaxColumns));
}
int Grid_GetFrozenColumns(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->frozenColumns : 0;
}
int Grid_SetFrozenRows(int grid, int n) {
    ApplyChangesAtExit apply;
    // A virtual grid's window keeps the source's first rows as its own first rows.
    GridRecord* g = LookUpLiveGrid(grid);
    n = std::clamp(n, 0, kMaxRows);
    if (g && g->virtualRows) {
        FreezeSourceRows(*g, n);
        n = g->frozenRows;
    }
    return SetFrozen(grid, &GridRecord::frozenRows, n);
}
int Grid_GetFrozenRows(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->frozenRows : 0;
}
