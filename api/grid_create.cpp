// Grid_Init and Grid_Create: the lists, a grid's record, its run of cells and its gadgets.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include <algorithm>

#include "api/accessible_reader.h"
#include "api/color_scheme_calls.h"
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "interact/shortcuts.h"
#include "layout/view_position.h"
#include "model/color_scheme.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "render/frame_bands.h"

using namespace gridgadget;

namespace {

void AddCells(GridRecord& g) {
    g.rows.clear();
    g.slotCount = g.columnCount;
    for (int c = 0; c < g.columnCount; ++c) g.slotOf.push_back(static_cast<int8_t>(c));
    g.rows.reserve(static_cast<size_t>(g.rowCount));
    for (int r = 0; r < g.rowCount; ++r) {
        CellRow row;
        row.cells.resize(static_cast<size_t>(g.slotCount));
        g.rows.push_back(std::move(row));
    }
}

// A grid wider or taller than the host's largest image shows what fits in that image.
int16_t ImageSide(int outer) {
    return static_cast<int16_t>(std::clamp(outer - 23, 1, HOST_MAX_IMAGE_SIDE));
}

// The strip a grid draws its bands into is the painter's own, unlike the backing image and the
// gadgets the application sees, so it goes with the lists. One whose number the host now gives
// to another image (after a new host was installed) is left alone.
void FreeStripImages() {
    for (const auto& g : Model().grids) {
        int32_t strip = g->stripImage;
        if (strip != 0 && HostIsImage(strip) && HostImageWidth(strip) == g->imageWidth &&
            HostImageHeight(strip) == FrameBands::kStripHeight)
            HostFreeImage(strip);
    }
}

// The backend made its images anew at another device pixel ratio: every grid paints again.
void RepaintAllGrids() {
    ApplyChangesAtExit apply;
    for (const auto& g : Model().grids)
        if (g->gadget != 0) MarkPictureStaleForced(*g);
}

}  // namespace

int Grid_Init() {
    ApplyChangesAtExit apply;
    FreeStripImages();
    InitModel();
    InstallGridReader();
    InstallPaletteListener();
    HostInstallRepaintAll(&RepaintAllGrids);
    return 0;
}

int Grid_GetActiveGrid() {
    ApplyChangesAtExit apply;
    return ActiveGrid;
}

int Grid_Create(int gadget, int x, int y, int width, int height, int columns, int rows) {
    ApplyChangesAtExit apply;
    // Numbers from HOST_FIRST_ALLOCATED up are the host's (another grid's image view, say): no
    // grid is made under one, and nothing that holds it is freed.
    if (gadget >= HOST_FIRST_ALLOCATED) return 0;
    // 0 marks a freed grid, so it cannot be a grid's number: it allocates one, as -1 does.
    bool allocate = gadget <= 0;
    // A grid already under this number gives way, as the host replaces a gadget: it is freed
    // whole rather than left alive without its container.
    if (!allocate) Grid_Free(gadget);
    GridModel& m = Model();
    GridRecord& g = AddGridRecord();
    g.colors = kDefaultColors;
    g.x = Saturated16(x);
    g.y = Saturated16(y);
    g.width = Saturated16(width);
    g.height = Saturated16(height);
    g.columnCount = static_cast<int8_t>(std::clamp(columns, 0, kMaxColumns));
    g.rowCount = static_cast<int16_t>(std::clamp(rows, 0, kMaxRows));
    g.cellCount = int32_t{g.columnCount} * g.rowCount;
    g.creation = m.nextCreation++;
    AddCells(g);
    RecomputeRuns();
    TouchColumns(g);
    g.imageWidth = ImageSide(g.width);
    g.imageHeight = ImageSide(g.height);
    g.backingImage = HostCreateImage(HOST_ANY, g.imageWidth, g.imageHeight);
    int32_t container =
        HostCreateContainer(allocate ? HOST_ANY : gadget, g.x, g.y, g.width, g.height);
    g.gadget = allocate ? container : gadget;
    g.window = GridWindow;
    IndexGrid(g);
    AddGridShortcuts(g.window);
    g.imageView = HostCreateImageView(HOST_ANY, 0, 0, g.imageWidth, g.imageHeight);
    g.vScrollBar =
        HostCreateScrollBar(HOST_ANY, g.width - 23, 0, 20, g.height - 20, 0, g.rowCount, 1, true);
    g.hScrollBar = HostCreateScrollBar(HOST_ANY, 0, g.height - 23, g.width - 20, 20, 0,
                                       g.columnCount, 1, false);
    HostCloseGadgetList();
    MarkPictureStale(g);
    MarkViewResized(g);
    return g.gadget;
}
