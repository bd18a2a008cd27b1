// The one apply point: every public call opens a PublicEntry; when the outermost one closes,
// each grid with stale bits is painted once and the current grid is left as the call left it;
// then, while a backend watches for assistive technology, what the call changed is reported.
//   Grid_* { PublicEntry entry; ... MarkPictureStale ... } -> ~PublicEntry -> ApplyStaleGrids
//     -> ReleaseOrphanedChildGrids (when links are stale)
//     -> PaintGrid per stale grid -> PlaceDetailGadgets
//     -> ReportAccessibleChanges (when watched)
#pragma once

#include "api/accessible_watch.h"
#include "model/records.h"

namespace gridgadget {

void ApplyStaleGrids();

class PublicEntry {
  public:
    PublicEntry() : watched_(depth_++ == 0 && BeginAccessibleWatch()) {}
    ~PublicEntry() {
        if (--depth_ != 0) return;
        if (Model().anyStale || Model().linksStale) ApplyStaleGrids();
        if (watched_) ReportAccessibleChanges();
    }
    PublicEntry(const PublicEntry&) = delete;
    PublicEntry& operator=(const PublicEntry&) = delete;

  private:
    static inline int depth_ = 0;
    bool watched_;
};

}  // namespace gridgadget
