// Grid_SetShortcutKeys and Grid_GetShortcutKeys: which of the keys beyond the eleven a grid
// binds on its window. A change applies at once unless an editor of the window holds the keys;
// then it applies when the editor closes.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "interact/shortcuts.h"

using namespace gridgadget;

namespace {

bool WindowEditing(int32_t window) {
    for (const auto& g : Model().grids)
        if (g->gadget != 0 && g->window == window && g->editing > 0) return true;
    return false;
}

}  // namespace

int Grid_SetShortcutKeys(int grid, int keys) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    g->shortcutKeys = static_cast<int16_t>(keys & GRID_KEYS_ALL);
    if (!WindowEditing(g->window)) AddGridShortcuts(g->window);
    return 0;
}

int Grid_GetShortcutKeys(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? g->shortcutKeys : 0;
}
