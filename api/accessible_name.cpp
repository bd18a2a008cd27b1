// The name a grid's table carries for assistive technology.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"

using namespace gridgadget;

int Grid_SetAccessibleName(int grid, const std::string& name) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) g->accessibleName = name;
    return 0;
}

std::string Grid_GetAccessibleName(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? g->accessibleName : "";
}
