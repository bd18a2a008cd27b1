// The mouse wheel over a grid: three rows a notch, or one column a notch sideways (a
// horizontal wheel or Shift). An expanded child grid under the mouse scrolls first; at its
// end the turn goes on to its parent.
#pragma once

#include <cstdint>

namespace gridgadget {

inline constexpr int kWheelRowsPerNotch = 3;

// delta in wheel units (HOST_WHEEL_NOTCH a notch, negative toward the end). Returns
// GRID_EVENT_SCROLL_VERTICAL or GRID_EVENT_SCROLL_HORIZONTAL when a grid scrolled, else
// GRID_EVENT_NONE. Leaves the grid it scrolled current.
int ScrollByWheel(int mx, int my, int32_t delta, bool sideways);

}  // namespace gridgadget
