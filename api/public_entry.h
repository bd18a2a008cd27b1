// The one apply point: every public call opens a PublicEntry; when the outermost one closes,
// each grid with stale bits is painted once and the current grid is left as the call left it.
//   Grid_* { PublicEntry entry; ... MarkPictureStale ... } -> ~PublicEntry -> ApplyStaleGrids
//     -> ReleaseOrphanedChildGrids (when links are stale)
//     -> PaintGrid per stale grid -> PlaceDetailGadgets
#pragma once

#include "model/records.h"

namespace gridgadget {

void ApplyStaleGrids();

class PublicEntry {
  public:
    PublicEntry() { ++depth_; }
    ~PublicEntry() {
        if (--depth_ == 0 && (Model().anyStale || Model().linksStale)) ApplyStaleGrids();
    }
    PublicEntry(const PublicEntry&) = delete;
    PublicEntry& operator=(const PublicEntry&) = delete;

  private:
    static inline int depth_ = 0;
};

}  // namespace gridgadget
