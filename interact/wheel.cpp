// ScrollByWheel -> GridUnderMouse -> (child, then its parent) -> rows or columns the turn
//               makes, with the rest kept for the next turn -> ScrollGridTo
#include "interact/wheel.h"

#include <algorithm>

#include "api/grid_constants.h"
#include "host/host.h"
#include "interact/key_moves.h"
#include "interact/mouse_targets.h"
#include "layout/grid_layout.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "render/viewport.h"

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

bool CanScrollRows(const GridRecord& g, int direction) {
    int lastFirst = std::max(g.rowCount - FullyVisibleRows(g), 0);
    return direction > 0 ? g.firstVisibleRow < lastFirst : g.firstVisibleRow > 0;
}

// Right while the last column is not wholly in view; left while columns lie before the view.
bool CanScrollColumns(const GridRecord& g, int direction) {
    if (direction < 0) return g.firstVisibleColumn > 0;
    GridLayout layout = LayOutGrid(g);
    return layout.lastVisibleColumn < g.columnCount - 1 || layout.cellsEnd > g.imageWidth;
}

void ScrollRows(GridRecord& g, int steps) {
    int lastFirst = std::max(g.rowCount - FullyVisibleRows(g), 0);
    int first = g.firstVisibleRow;
    int target = steps > 0 ? std::min(first + steps, std::max(lastFirst, first))
                           : std::max(first + steps, 0);
    if (target != first) ScrollGridTo(target, 1);
}

// One column at a time, passing over hidden ones.
void ScrollColumns(GridRecord& g, int steps) {
    int direction = steps > 0 ? 1 : -1;
    for (int n = 0; n != steps && CanScrollColumns(g, direction); n += direction) {
        int c = g.firstVisibleColumn + direction;
        while (c > 0 && c < g.columnCount - 1 && ColumnWidthOf(c) <= 0) c += direction;
        ScrollGridTo(c, 0);
    }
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
        ScrollColumns(g, steps);
    else
        ScrollRows(g, steps);
    return column != g.firstVisibleColumn || row != g.firstVisibleRow ? 1 : -1;
}

}  // namespace

int ScrollByWheel(int mx, int my, int32_t delta, bool sideways) {
    if (delta == 0) return GRID_EVENT_NONE;
    GridRecord* g = GridUnderMouse(mx, my);
    while (g && g->editing <= 0 && TakesInput(g->gridAccess)) {
        Model().currentGrid = g;
        int scrolled = Scroll(*g, delta, sideways);
        if (scrolled == 1)
            return sideways ? GRID_EVENT_SCROLL_HORIZONTAL : GRID_EVENT_SCROLL_VERTICAL;
        if (scrolled == 0 || g->parentGrid == 0 || FindGrid(g->parentGrid) != 1) break;
        g = &CurrentGrid();
    }
    return GRID_EVENT_NONE;
}

}  // namespace gridgadget
