// The grid's side of the application's event loop.
#pragma once

// 1 when the mouse is over a grid (which becomes ActiveGrid), -1 otherwise.
int TrackActiveGrid();
