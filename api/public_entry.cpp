// Paints every grid a public call left stale, once each, and lays out the gadgets of the
// expanded rows it drew. Laying them out can mark grids again (a detail grid resized under its
// row), so the pass repeats while marks come, a bounded number of times.
#include "api/public_entry.h"

#include "interact/row_gadgets.h"
#include "model/stale.h"
#include "render/painter.h"

namespace gridgadget {

namespace {
constexpr int kMostPasses = 4;
}  // namespace

void ApplyStaleGrids() {
    GridModel& m = Model();
    GridRecord* current = m.currentGrid;
    if (m.linksStale) {
        m.linksStale = false;
        ReleaseOrphanedChildGrids();
    }
    for (int pass = 0; pass < kMostPasses && m.anyStale; ++pass) {
        m.anyStale = false;
        for (auto& each : m.grids) {
            GridRecord& g = *each;
            uint8_t stale = g.stale;
            if (stale == 0) continue;
            g.stale = 0;
            m.currentGrid = &g;
            if (PaintGrid(g, (stale & kStalePictureForced) != 0 ? 1 : -1)) PlaceDetailGadgets(g);
        }
    }
    m.anyStale = false;
    m.currentGrid = current;
}

}  // namespace gridgadget
