// Moving and resizing a grid, and telling it where it lies in window coordinates.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "layout/view_position.h"
#include "model/grid_registry.h"

using namespace gridgadget;

int Grid_Resize(int grid, int x, int y, int width, int height, int flag) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    ResizeGrid(*g, x, y, width, height, flag);
    return 0;
}

int Grid_SetWindowPosition(int grid, int x, int y) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    g->windowX = Saturated16(x);
    g->windowY = Saturated16(y);
    return 0;
}
