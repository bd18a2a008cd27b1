// Paints every grid a public call left stale, once each. Painting can mark grids again (a detail
// grid laid out under its row), so the pass repeats while marks come, a bounded number of times.
#include "render/apply.h"

#include "model/stale.h"
#include "render/painter.h"

namespace {
constexpr int kMostPasses = 4;
}  // namespace

void ApplyStaleGrids() {
    GridModel& m = Model();
    GridRecord* current = m.currentGrid;
    for (int pass = 0; pass < kMostPasses && m.anyStale; ++pass) {
        m.anyStale = false;
        for (auto& each : m.grids) {
            GridRecord& g = *each;
            uint8_t stale = g.stale;
            if (stale == 0) continue;
            g.stale = 0;
            m.currentGrid = &g;
            PaintGrid((stale & kStalePictureForced) != 0 ? 1 : -1);
        }
    }
    m.anyStale = false;
    m.currentGrid = current;
}
