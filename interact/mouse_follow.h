// The mouse between press and release, and over a grid with no button held: a drag selects as
// the mouse moves and scrolls past the edges, a border drag resizes live, a Shift+click
// extends the selection, and the hover shows the border cursor and the tooltip of a cut cell
// or of a totals cell shown as #.
#pragma once

#include "model/records.h"

namespace gridgadget {

// The left button is held after a press on g (current): the selection spans from the press
// cell to the cell under window position (mx, my), and past an edge of the cells the grid
// scrolls a step toward it; a border drag sets the width by the drag rule. Returns
// GRID_EVENT_SELECTION_EXTENDED when the selection changed, else GRID_EVENT_NONE.
int FollowMouseDrag(GridRecord& g, int mx, int my);
// A press with Shift on g (current): the selection spans from its origin to the cell under
// the mouse. GRID_EVENT_CURSOR_MOVED, or GRID_EVENT_NONE outside the cells and headers.
int ExtendByShiftClick(GridRecord& g, int mx, int my);
// No button held: the grid under the mouse shows the split cursor over a border's grab zone,
// and the whole text of a cell that shows it cut, or the whole sum of a totals cell that shows
// it as '#', as its tooltip.
void ShowMouseHover(int mx, int my);

}  // namespace gridgadget
