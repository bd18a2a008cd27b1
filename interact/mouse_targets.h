// Which grid the mouse is over, for the events that go to the grid under the mouse rather
// than to the active grid: the wheel and the hover.
#pragma once

#include "model/records.h"

namespace gridgadget {

// The grid whose gadget holds window position (mx, my): an expanded child grid before its
// parent; of other overlapping grids the one focus tracking would pick. nullptr when none.
GridRecord* GridUnderMouse(int mx, int my);

}  // namespace gridgadget
