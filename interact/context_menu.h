// Context menu requests: the right button hit-tests like a press and names the place it hit
// (a cell, a column header, a row header, the corner, the totals row); the Menu key names the
// cursor cell. Both note the place for Grid_GetEventCell.
#pragma once

#include "model/records.h"

namespace gridgadget {

// A right press at window position (mx, my) on g: GRID_EVENT_CONTEXT_MENU, or 0 where nothing
// is to be named (outside the cells, a detail area). A data cell outside the selection becomes
// the cursor cell first, as a left press makes it.
int ContextMenuByMouse(GridRecord& g, int mx, int my);
// The Menu key on g: GRID_EVENT_CONTEXT_MENU for the cursor cell.
int ContextMenuAtCursor(GridRecord& g);

}  // namespace gridgadget
