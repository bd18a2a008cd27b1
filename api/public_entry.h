// The one apply point: every public call opens an ApplyChangesAtExit guard; when the outermost one
// closes, each grid with stale bits has its view fitted and its picture painted once; then, while a
// backend watches for assistive technology, what the call changed is reported.
//   Grid_* { ApplyChangesAtExit apply; ... MarkPictureStale ... } -> ~ApplyChangesAtExit ->
//   ApplyStaleGrids
//     -> ReleaseOrphanedChildGrids (when links are stale)
//     -> FitView (UpdateScrollBars, or FitResizedGrid) per grid whose view is stale and shows
//     -> PaintGrid per stale grid
//     -> PlaceDetailGadgets
//     -> ReportAccessibleChanges (when watched)
// A grid whose redraw switch is off keeps its view stale past the apply point; the next
// outermost call that may look at the view fits it first, on opening:
//   ApplyChangesAtExit() -> FitPendingViews -> FitView per grid left with a stale view
// Calls that neither read nor show the view (rows inserted or deleted, cell texts) open with
// ViewUse::kNone and leave it pending, so that a bulk of them fits it once.
#pragma once

#include "api/accessible_watch.h"
#include "model/records.h"

namespace gridgadget {

void ApplyStaleGrids();
void FitPendingViews();

enum class ViewUse { kReads, kNone };

class ApplyChangesAtExit {
  public:
    ApplyChangesAtExit() : ApplyChangesAtExit(ViewUse::kReads) {}
    explicit ApplyChangesAtExit(ViewUse use) : watched_(Open(use)) {}
    ~ApplyChangesAtExit() {
        if (--depth_ != 0) return;
        if (Model().anyStale || Model().linksStale) ApplyStaleGrids();
        if (watched_) ReportAccessibleChanges();
    }
    ApplyChangesAtExit(const ApplyChangesAtExit&) = delete;
    ApplyChangesAtExit& operator=(const ApplyChangesAtExit&) = delete;

    // Set by the apply point when it leaves a grid's view stale, cleared once all are fitted.
    static inline bool viewsPending = false;

  private:
    static bool Open(ViewUse use) {
        if (depth_++ != 0) return false;
        if (viewsPending && use == ViewUse::kReads) FitPendingViews();
        return BeginAccessibleWatch();
    }
    static inline int depth_ = 0;
    bool watched_;
};

}  // namespace gridgadget
