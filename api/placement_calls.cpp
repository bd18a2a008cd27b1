// Moving and resizing a grid, and telling it where it lies in window coordinates.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "layout/view_position.h"
#include "model/grid_registry.h"

using namespace gridgadget;

int Grid_Resize(int grid, int x, int y, int width, int height, int flag) {
    PublicEntry entry;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    ResizeGrid(*g, x, y, width, height, flag);
    return 0;
}

int Grid_SetWindowPosition(int grid, int x, int y) {
    PublicEntry entry;
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    g->windowX = Saturated16(x);
    g->windowY = Saturated16(y);
    return 0;
}
