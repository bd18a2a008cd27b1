// GridUnderMouse -> (every shown grid of GridWindow whose gadget holds the position; an expanded
//                   child wins)
#include "interact/mouse_targets.h"

namespace gridgadget {

GridRecord* GridUnderMouse(int mx, int my) {
    GridRecord* found = nullptr;
    for (auto& each : Model().grids) {
        GridRecord& g = *each;
        if (g.subGridState >= 1 || g.gadget == 0 || g.window != GridWindow) continue;
        if (!(g.x <= mx && mx <= g.x + g.width && g.y <= my && my <= g.y + g.height)) continue;
        if (g.subGridState == -1) return &g;
        found = &g;
    }
    return found;
}

}  // namespace gridgadget
