// The one apply point: every public call opens a PublicEntry; when the outermost one closes,
// each grid with stale bits has its view fitted and its picture painted once; then, while a backend
// watches for assistive technology, what the call changed is reported.
//   Grid_* { PublicEntry entry; ... MarkPictureStale ... } -> ~PublicEntry -> ApplyStaleGrids
//     -> ReleaseOrphanedChildGrids (when links are stale)
//     -> FitView (UpdateScrollBars) per grid whose view is stale and shows -> PaintGrid per
//        stale grid
//     -> PlaceDetailGadgets
//     -> ReportAccessibleChanges (when watched)
// A grid whose redraw switch is off keeps its view stale past the apply point; the next
// outermost call that may look at the view fits it first, on opening:
//   PublicEntry() -> FitPendingViews -> FitView per grid left with a stale view
// Calls that neither read nor show the view (rows inserted or deleted, cell texts) open with
// ViewUse::kNone and leave it pending, so that a bulk of them fits it once.
#pragma once

#include "api/accessible_watch.h"
#include "model/records.h"

namespace gridgadget {

void ApplyStaleGrids();
void FitPendingViews();

enum class ViewUse { kReads, kNone };

class PublicEntry {
  public:
    PublicEntry() : PublicEntry(ViewUse::kReads) {}
    explicit PublicEntry(ViewUse use) : watched_(Open(use)) {}
    ~PublicEntry() {
        if (--depth_ != 0) return;
        if (Model().anyStale || Model().linksStale) ApplyStaleGrids();
        if (watched_) ReportAccessibleChanges();
    }
    PublicEntry(const PublicEntry&) = delete;
    PublicEntry& operator=(const PublicEntry&) = delete;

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
