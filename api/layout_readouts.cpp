// Read-outs of a grid's layout for applications (context menus, tooltips, tests): the first
// visible column and row (of the scrolling part), the cell under a window position, and the
// selection's corners.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "layout/grid_hits.h"
#include "model/virtual_rows.h"

using namespace gridgadget;

namespace {

// The cell under (x, y) in window coordinates, or none.
GridHit CellHit(int grid, int x, int y) {
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return {};
    GridHit hit = HitTest(*g, LayOutGrid(*g), x, y);
    return hit.place == GridPlace::kCell ? hit : GridHit{};
}

}  // namespace

int Grid_GetFirstVisibleColumn(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->firstVisibleColumn : 0;
}

int Grid_GetFirstVisibleRow(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? IntRow(SourceRowOf(*g, g->firstVisibleRow)) : 0;
}

int Grid_ColumnAt(int grid, int x, int y) {
    ApplyChangesAtExit apply;
    GridHit hit = CellHit(grid, x, y);
    return hit.place == GridPlace::kCell ? hit.column : -1;
}

int Grid_RowAt(int grid, int x, int y) {
    ApplyChangesAtExit apply;
    GridHit hit = CellHit(grid, x, y);
    GridRecord* g = LookUpLiveGrid(grid);
    return hit.place == GridPlace::kCell && g ? IntRow(SourceRowOf(*g, hit.row)) : -1;
}

int Grid_GetSelection(int grid, int& column1, int& row1, int& column2, int& row2) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    column1 = g ? g->anchorColumn : -1;
    row1 = g ? IntRow(AnchorSourceRow(*g)) : -1;
    column2 = g ? g->cursorColumn : -1;
    row2 = g ? IntRow(CursorSourceRow(*g)) : -1;
    return 0;
}
