// The event loop's entries: a host event handed to the dispatcher, or a grid event performed by
// code, each applied once on the way out; and the place the last one concerned.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "interact/dispatcher.h"
#include "model/records.h"

using namespace gridgadget;

int Grid_HandleEvent(int event, int value) {
    ApplyChangesAtExit apply;
    return DispatchHostEvent(event, value);
}

int Grid_PerformEvent(int grid, int code) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? PerformGridEvent(g, code) : -1;
}

int Grid_GetEventCell(int grid, int& column, int& row) {
    ApplyChangesAtExit apply;
    const EventCell& noted = Model().eventCell;
    bool named = noted.kind != 0 && noted.grid == grid && LookUpLiveGrid(grid);
    column = named ? noted.column : -1;
    row = named ? noted.row : -1;
    return named ? noted.kind : 0;
}
