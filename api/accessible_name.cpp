// The name a grid's table carries for assistive technology.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"

using namespace gridgadget;

int Grid_SetAccessibleName(int grid, const std::string& name) {
    PublicEntry entry;
    if (GridRecord* g = LookUpLiveGrid(grid)) g->accessibleName = name;
    return 0;
}

std::string Grid_GetAccessibleName(int grid) {
    PublicEntry entry;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? g->accessibleName : "";
}
