// What a change leaves to redo: stores and operations mark it on the grid they changed, and the
// public call that started the work applies it once on its way out (render/apply.h), so that one
// call paints each grid it changed once.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

inline constexpr uint8_t kStalePicture = 1;        // repaint unless the redraw switch is off
inline constexpr uint8_t kStalePictureForced = 2;  // repaint even with the switch off

// A picture with the redraw switch off is not marked: it would not be painted anyway.
inline void MarkPictureStale(GridRecord& g) {
    if (g.redraw != 1) return;
    g.stale |= kStalePicture;
    Model().anyStale = true;
}
inline void MarkPictureStaleForced(GridRecord& g) {
    g.stale |= kStalePictureForced;
    Model().anyStale = true;
}

}  // namespace gridgadget
