// Paints every grid a public call left stale, once each, and lays out the gadgets of the
// expanded rows it drew. Laying them out can mark grids again (a detail grid resized under its
// row), so the pass repeats while marks come, a bounded number of times. A stale view is fitted
// first where the grid shows (its redraw switch on, or a forced repaint coming); otherwise it
// waits for FitPendingViews.
#include "api/public_entry.h"

#include "interact/row_gadgets.h"
#include "layout/virtual_window.h"
#include "model/stale.h"
#include "render/painter.h"
#include "render/view_fit.h"

namespace gridgadget {

namespace {

constexpr int kMostPasses = 4;

bool ShowsNow(const GridRecord& g, uint8_t stale) {
    return g.redraw == 1 || (stale & kStalePictureForced) != 0;
}

constexpr uint8_t kViewMarks = kStaleView | kStaleViewRebuild | kStaleGridResized;

// Bars, viewport and image fitted once to what the call changed: chosen for a new size when the
// grid was resized, made anew when a range or size changed, else only their positions.
void FitView(GridRecord& g, uint8_t marks) {
    // A virtual grid's window follows the view first: a new window size makes the bars anew.
    RecentreWindow(g);
    marks |= g.stale & kViewMarks;
    g.stale = static_cast<uint8_t>(g.stale & ~kViewMarks);
    if ((marks & kStaleGridResized) != 0)
        FitResizedGrid(g);
    else
        UpdateScrollBars(g, (marks & kStaleViewRebuild) != 0 ? 1 : -1);
}

// What is left to apply once the view is fitted: fitting can mark the picture stale.
uint8_t FitStaleView(GridRecord& g, uint8_t stale) {
    uint8_t marks = stale & kViewMarks;
    stale = static_cast<uint8_t>(stale & ~kViewMarks);
    if (g.gadget == 0) return stale;
    if (!ShowsNow(g, stale)) {
        g.stale |= marks;
        ApplyChangesAtExit::viewsPending = true;
        return stale;
    }
    FitView(g, marks);
    stale |= g.stale;
    g.stale = 0;
    return stale;
}

}  // namespace

void ApplyStaleGrids() {
    GridModel& m = Model();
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
            if ((stale & kStaleView) != 0) stale = FitStaleView(g, stale);
            if ((stale & (kStalePicture | kStalePictureForced)) == 0) continue;
            if (PaintGrid(g, (stale & kStalePictureForced) != 0 ? 1 : -1)) PlaceDetailGadgets(g);
        }
    }
    m.anyStale = false;
}

void FitPendingViews() {
    ApplyChangesAtExit::viewsPending = false;
    for (auto& each : Model().grids) {
        GridRecord& g = *each;
        uint8_t marks = g.stale & kViewMarks;
        if (marks == 0) continue;
        g.stale = static_cast<uint8_t>(g.stale & ~kViewMarks);
        if (g.gadget != 0) FitView(g, marks);
    }
}

}  // namespace gridgadget
