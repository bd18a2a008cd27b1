// The event loop's entries: a host event handed to the dispatcher, or a grid event performed by
// code, each applied once on the way out.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "interact/dispatcher.h"

using namespace gridgadget;

int Grid_HandleEvent(int event, int value) {
    PublicEntry entry;
    return DispatchHostEvent(event, value);
}

int Grid_PerformEvent(int grid, int code) {
    PublicEntry entry;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? PerformGridEvent(g, code) : -1;
}
