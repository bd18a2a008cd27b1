// The lookups every public operation starts with, and the index checks that follow them.
#pragma once

#include <cstdint>

#include "model/grid_registry.h"

namespace gridgadget {

// The grid with this gadget number, found at the door of a public call (FindGrid remembers it
// as the current grid); nullptr when there is none.
inline GridRecord* LookUpGrid(int gadget) {
    return FoundGrid(gadget);
}
// The same, refusing a freed grid.
inline GridRecord* LookUpLiveGrid(int gadget) {
    GridRecord* g = LookUpGrid(gadget);
    return g && g->gadget != 0 ? g : nullptr;
}

}  // namespace gridgadget
