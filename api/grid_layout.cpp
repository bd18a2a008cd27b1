// Moving and resizing a grid, and telling it where it lies in window coordinates.
#include "api/grid.h"
#include "host/host.h"
#include "model/grid_registry.h"
#include "render/apply.h"
#include "render/viewport.h"

int Grid_Resize(int grid, int x, int y, int width, int height, int flag) {
    PublicEntry entry;
    // The FindGrid test comes first because CurrentGrid is read only after a successful lookup.
    // Gadget 0 marks a freed grid.
    if (FindGrid(grid) != 1 || CurrentGrid().gadget == 0) return 0;
    GridRecord& g = CurrentGrid();
    g.x = static_cast<int16_t>(x);
    g.y = static_cast<int16_t>(y);
    g.width = static_cast<int16_t>(width);
    g.height = static_cast<int16_t>(height);
    HostResize(g.gadget, g.x, g.y, g.width, g.height);
    // Only the low byte of flag counts: 256 becomes 0 and still updates the bars, while 1 to 127
    // skip them. ComputeLastVisible runs either way.
    if (static_cast<int8_t>(flag) <= 0) UpdateScrollBars(1);
    ComputeLastVisible();
    return 0;
}

// Only the stored window position changes; no host gadget is moved.
int Grid_SetWindowPosition(int grid, int x, int y) {
    PublicEntry entry;
    if (FindGrid(grid) != 1) return 0;
    CurrentGrid().windowX = static_cast<int16_t>(x);
    CurrentGrid().windowY = static_cast<int16_t>(y);
    return 0;
}
