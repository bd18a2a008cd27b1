// Band bookkeeping: one key per band in frame order, compared with the last frame's key at the
// same index, and the strip that bands are drawn into.
#include "render/frame_bands.h"

#include <algorithm>

#include "host/host.h"

namespace gridgadget {

namespace {

uint64_t PlacedKey(uint64_t key, int top, int height) {
    uint64_t placed = (key ^ (static_cast<uint64_t>(static_cast<uint32_t>(top)) << 32 |
                              static_cast<uint32_t>(height))) *
                      0xD6E8FEB86659FD93ull;
    return placed == 0 ? 1 : placed;
}

}  // namespace

FrameBands::FrameBands(GridRecord& g) : g_(g) {
    if (g.stripImage == 0 || HostImageWidth(g.stripImage) != g.imageWidth) {
        if (g.stripImage != 0) HostFreeImage(g.stripImage);
        g.stripImage = HostCreateImage(HOST_ANY, g.imageWidth, kStripHeight);
    }
}

FrameBands::~FrameBands() {
    g_.bandKeys.resize(next_);
}

bool FrameBands::Unchanged(int top, int height, uint64_t key) {
    uint64_t placed = key == 0 ? 0 : PlacedKey(key, top, height);
    size_t index = next_++;
    if (index >= g_.bandKeys.size()) g_.bandKeys.resize(index + 1, 0);
    bool same = placed != 0 && g_.bandKeys[index] == placed;
    g_.bandKeys[index] = placed;
    return same;
}

bool FrameBands::Begin(int top, int height, uint64_t key) {
    if (Unchanged(top, height, key)) return false;
    top_ = top;
    height_ = std::min(height, kStripHeight);
    HostStartDrawing(g_.stripImage);
    HostDrawingOrigin(0, -top);
    HostDrawingMode(HOST_MODE_TRANSPARENT);
    if (g_.font != 0) HostDrawingFont(g_.font);
    return true;
}

void FrameBands::End() {
    HostStartDrawing(g_.backingImage);
    HostClipOutput(0, top_, g_.imageWidth, height_);
    HostDrawImage(HostImageHandle(g_.stripImage), 0, top_, g_.imageWidth, kStripHeight);
    HostUnclipOutput();
}

void FrameBands::Fill(int top, int height, uint32_t color, uint64_t frameKey) {
    if (height <= 0 || Unchanged(top, height, frameKey ^ color)) return;
    HostStartDrawing(g_.backingImage);
    HostBox(0, top, g_.imageWidth, height, color);
}

}  // namespace gridgadget
