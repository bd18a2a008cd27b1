// Grid_SetColorScheme and Grid_GetColorScheme, and what a palette change does: every grid that
// follows the system palette takes the new one and repaints once, at the end of the change.
//   Grid_Init -> InstallPaletteListener -> HostInstallPaletteListener(PaletteChanged)
//   backend: palette changed -> HostPaletteChanged -> PaletteChanged -> ApplyColorScheme per
//   grid that follows it -> (apply point) PaintGrid
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/color_scheme_calls.h"

#include <algorithm>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "model/color_scheme.h"
#include "model/stale.h"

using namespace gridgadget;

namespace {

// The host's palette when it has one and a grid needs it.
bool ReadPalette(HostPalette& palette) {
    return HostInstalled() && HostSystemPalette(palette);
}

void TakeScheme(GridRecord& g, const HostPalette* palette) {
    if (ApplyColorScheme(g, palette)) MarkPictureStale(g);
}

bool FollowsPalette(const GridRecord& g) {
    return g.gadget != 0 && g.colorScheme == GRID_COLOR_SCHEME_SYSTEM;
}

void PaletteChanged() {
    ApplyChangesAtExit apply;
    const auto& grids = Model().grids;
    if (std::none_of(grids.begin(), grids.end(), [](const auto& g) { return FollowsPalette(*g); }))
        return;
    HostPalette palette;  // read once for all grids
    bool known = ReadPalette(palette);
    for (const auto& g : grids)
        if (FollowsPalette(*g)) TakeScheme(*g, known ? &palette : nullptr);
}

}  // namespace

void gridgadget::InstallPaletteListener() {
    HostInstallPaletteListener(PaletteChanged);
}

int Grid_SetColorScheme(int grid, int scheme) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || (scheme != GRID_COLOR_SCHEME_DEFAULT && scheme != GRID_COLOR_SCHEME_SYSTEM)) return 0;
    g->colorScheme = static_cast<int8_t>(scheme);
    HostPalette palette;
    bool known = scheme == GRID_COLOR_SCHEME_SYSTEM && ReadPalette(palette);
    TakeScheme(*g, known ? &palette : nullptr);
    return 0;
}

int Grid_GetColorScheme(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? g->colorScheme : GRID_COLOR_SCHEME_DEFAULT;
}
