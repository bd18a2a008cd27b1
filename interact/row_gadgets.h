// Gadgets attached to rows and shown in a detail area under their row while it is expanded.
#pragma once

#include <cstdint>

// Lays the gadget out in the detail area at image y top, height pixels high, and shows it;
// called by the painter for every drawn expanded row.
void PlaceRowGadget(int xRef, int top, int height, int state, int32_t gadget);
