// ScrollByWheel -> GridUnderMouse -> (child, then its parent) -> rows or columns the turn
//               makes, with the rest kept for the next turn -> ScrollGridTo
#include "interact/wheel.h"

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "interact/mouse_targets.h"
#include "interact/scroll_steps.h"
#include "model/access.h"
#include "model/grid_registry.h"

namespace gridgadget {

namespace {

constexpr int32_t kDeltaPerRow = HOST_WHEEL_NOTCH / kWheelRowsPerNotch;

// The steps a turn makes with what was left of the turns before; the rest stays for later.
// Negative deltas turn toward the end: positive steps.
int Steps(int32_t& rest, int32_t delta, int32_t perStep) {
    rest += delta;
    int steps = -(rest / perStep);
    rest %= perStep;
    return steps;
}

// 1 when g scrolled, 0 when the turn was too small to scroll, -1 when g is at its end.
int Scroll(GridRecord& g, int32_t delta, bool sideways) {
    int direction = delta < 0 ? 1 : -1;
    bool can = sideways ? CanScrollColumns(g, direction) : CanScrollRows(g, direction);
    if (!can) return -1;
    int steps = sideways ? Steps(g.wheelColumnRest, delta, HOST_WHEEL_NOTCH)
                         : Steps(g.wheelRowRest, delta, kDeltaPerRow);
    if (steps == 0) return 0;
    int8_t column = g.firstVisibleColumn;
    int16_t row = g.firstVisibleRow;
    if (sideways)
        ScrollColumnsBy(g, steps);
    else
        ScrollRowsBy(g, steps);
    return column != g.firstVisibleColumn || row != g.firstVisibleRow ? 1 : -1;
}

}  // namespace

int ScrollByWheel(int mx, int my, int32_t delta, bool sideways) {
    if (delta == 0) return GRID_EVENT_NONE;
    GridRecord* g = GridUnderMouse(mx, my);
    while (g && g->editing <= 0 && TakesInput(g->gridAccess)) {
        int scrolled = Scroll(*g, delta, sideways);
        if (scrolled == 1)
            return sideways ? GRID_EVENT_SCROLL_HORIZONTAL : GRID_EVENT_SCROLL_VERTICAL;
        if (scrolled == 0 || g->parentGrid == 0) break;
        g = LiveGridOf(g->parentGrid);
    }
    return GRID_EVENT_NONE;
}

}  // namespace gridgadget
