// Grid_Free: a grid's gadgets, images, cells and attributes go, and nothing that pointed at it
// keeps pointing: the rows that held it as their detail grid, the grids its own rows held, the
// active grid and the window's shortcuts.
//   Grid_Free -> DetachFromHolders -> ReleaseHeldGrids -> ReleaseGadgets -> ForgetGrid
//             -> HandBackKeyboard
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include <vector>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "interact/shortcuts.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"

using namespace gridgadget;

namespace {

// Rows of other grids that show this grid as their detail area lose it; their grids lay out
// again without the area.
void DetachFromHolders(int32_t number) {
    std::vector<int32_t> holders;
    ForEachRowRecord([&](RowRecord& r) {
        if (r.gadget != number || r.grid == number) return;
        r.gadget = 0;
        r.gadgetIsGrid = 0;
        r.gadgetState = 0;
        r.gadgetHeight = 0;
        holders.push_back(r.grid);
    });
    for (int32_t holder : holders)
        if (GridRecord* g = LiveGridOf(holder)) MarkViewResized(*g);
}

// Grids held by this grid's rows become ordinary grids again, which a click can activate.
void ReleaseHeldGrids(int32_t number) {
    ForEachRowRecord([&](RowRecord& r) {
        if (r.grid != number || r.gadgetIsGrid != 1) return;
        GridRecord* held = LiveGridOf(r.gadget);
        if (!held) return;
        held->subGridState = 0;
        held->parentGrid = 0;
    });
}

void ReleaseGadgets(GridRecord& g) {
    HostFreeImage(g.backingImage);
    HostFreeImage(g.stripImage);
    for (int32_t gadget : {g.imageView, g.vScrollBar, g.hScrollBar, g.gadget}) HostFree(gadget);
    if (g.editorGadget != 0 && HostIsGadget(g.editorGadget)) HostFree(g.editorGadget);
}

// An expanded row gadget that is not a grid takes the arrow keys from the grids.
bool HasOpenDetailGadget(int32_t number) {
    bool open = false;
    ForEachRowRecord([&](const RowRecord& r) {
        if (r.grid == number && r.gadget != 0 && r.gadgetIsGrid != 1 && r.gadgetState == 1)
            open = true;
    });
    return open;
}

bool WindowHasGrids(int32_t window) {
    for (const auto& g : Model().grids)
        if (g->gadget != 0 && g->window == window) return true;
    return false;
}

// The keyboard goes to the parent of an entered child grid, else to no grid; the window keeps
// the grids' shortcuts while any grid of it is left, in full once nothing of this grid held
// them reduced.
void HandBackKeyboard(int32_t number, int32_t parent, int32_t window, bool heldKeysReduced) {
    if (ActiveGrid == number) ActiveGrid = LiveGridOf(parent) ? parent : 0;
    if (!WindowHasGrids(window))
        RemoveGridShortcuts(window, 0);
    else if (heldKeysReduced)
        AddGridShortcuts(window);
}

}  // namespace

int Grid_Free(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    int32_t number = g->gadget, parent = g->parentGrid, window = g->window;
    bool heldKeysReduced = g->editing > 0 || HasOpenDetailGadget(number);
    DetachFromHolders(number);
    ReleaseHeldGrids(number);
    ReleaseGadgets(*g);
    Model().columns.RemoveGrid(number);
    Model().rows.RemoveGrid(number);
    ForgetGrid(*g, number);
    RecomputeRuns();
    HandBackKeyboard(number, parent, window, heldKeysReduced);
    return 0;
}
