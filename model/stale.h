// What a change leaves to redo: stores and operations mark it on the grid they changed, and the
// public call that started the work applies it once on its way out (api/public_entry.h), so that
// one call paints each grid it changed once.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

inline constexpr uint8_t kStalePicture = 1;        // repaint unless the redraw switch is off
inline constexpr uint8_t kStalePictureForced = 2;  // repaint even with the switch off
// Scroll bars, viewport and last visible column and row to fit to the grid's counts. With the
// redraw switch off they stay unfitted until a call that looks at the view, so that bulk
// inserts fit them once rather than per row.
inline constexpr uint8_t kStaleView = 4;
// With kStaleView: the bars' ranges or the image size changed, so bars and image are made anew.
inline constexpr uint8_t kStaleViewRebuild = 8;
// With kStaleViewRebuild: the grid itself was resized, so the bars are chosen for the new size.
inline constexpr uint8_t kStaleGridResized = 16;

// A picture with the redraw switch off is not marked: it would not be painted anyway.
inline void MarkPictureStale(GridRecord& g) {
    if (g.redraw != 1) return;
    g.stale |= kStalePicture;
    Model().anyStale = true;
}
inline void MarkViewStale(GridRecord& g) {
    g.stale |= kStaleView;
    Model().anyStale = true;
}
inline void MarkViewRebuild(GridRecord& g) {
    g.stale |= kStaleView | kStaleViewRebuild;
    Model().anyStale = true;
}
inline void MarkPictureStaleForced(GridRecord& g) {
    g.stale |= kStalePictureForced;
    Model().anyStale = true;
}

}  // namespace gridgadget
