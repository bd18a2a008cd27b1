// The grid's side of the application's event loop.
#pragma once

#include "model/records.h"

namespace gridgadget {

// 1 when the mouse is over a grid (which becomes ActiveGrid), -1 otherwise.
int TrackActiveGrid();
// One host event (HostWaitEvent, with HostEventMenu as value): the grid event code it caused.
int DispatchHostEvent(int event, int value);
// What a user event with this grid event code would do, on live grid g:
// 1 done, -1 not.
int PerformGridEvent(GridRecord* g, int code);

}  // namespace gridgadget
