// Composes what a headless window shows: image views with their pictures, containers clipping
// their children, scroll bars and editors as plain shapes; in device pixels, at the backend's
// device pixel ratio.
#include <algorithm>

#include "host/headless/headless_backend.h"

namespace gridgadget {

namespace {

constexpr uint32_t kWindowColor = 0xF0F0F0;
constexpr uint32_t kFrameColor = 0x808080;
constexpr uint32_t kTroughColor = 0xE0E0E0;
constexpr uint32_t kThumbColor = 0xA0A0A0;

// Copies source 1:1 onto canvas at (x, y), keeping to a w x h window of source.
void Blit(Image32& canvas, const Image32& source, int x, int y, int w, int h) {
    // A source larger than the w x h window is cropped and a smaller one is not enlarged: in a
    // view 80 wide, a picture 100 wide gives 80 columns and one 60 wide gives 60.
    w = std::min(w, source.width);
    h = std::min(h, source.height);
    if (w <= 0 || h <= 0) return;
    Image32 part(w, h);
    for (int row = 0; row < h; ++row)
        std::copy(source.Row(row), source.Row(row) + w, part.Row(row));
    DrawStretched(canvas, part, x, y, w, h);
}

}  // namespace

void HeadlessHost::ComposeGadget(const HeadlessGadget& g, Image32& canvas) {
    // A hidden container returns here before its children are visited, so they vanish with it
    // while their own flags stay as they were.
    if (g.hidden || g.width <= 0 || g.height <= 0) return;
    double ratio = DevicePixelRatio();
    auto d = [ratio](int64_t v) { return static_cast<int>(ToDevice(v, ratio)); };
    // A box of logical pixels, filled in device pixels.
    auto fill = [&](int x, int y, int w, int h, uint32_t color) {
        // The width is the difference of two converted edges, not d(w): the box x = 1, w = 1 ends
        // at d(2), just where a box at x = 2 begins, so rounding leaves no gap or overlap.
        FillBox(canvas, d(x), d(y), d(int64_t{x} + w) - d(x), d(int64_t{y} + h) - d(y), color);
    };
    switch (g.kind) {
        case GadgetKind::kContainer: {
            // Children are drawn on a canvas of the container's own size with its corner as the
            // origin; this clips them and lets their x and y stay relative to the container.
            Image32 inner(d(g.width), d(g.height), OpaquePixel(kWindowColor));
            ComposeChildren(g.window, g.number, inner);
            Blit(canvas, inner, d(g.x), d(g.y), inner.width, inner.height);
            break;
        }
        case GadgetKind::kImageView:
            if (const Image32* picture = ImageByHandle(g.state))
                Blit(canvas, *picture, d(g.x), d(g.y), d(g.width), d(g.height));
            break;
        case GadgetKind::kScrollBar: {
            fill(g.x, g.y, g.width, g.height, kTroughColor);
            int64_t span = std::max<int64_t>(1, int64_t{g.maximum} - g.minimum + 1);
            int length = g.vertical ? g.height : g.width;
            // Range 0 to 99, page 10 and length 200 give span 100 and thumb 200 * 10 / 100 = 20;
            // at state 50 the offset is 180 * 50 / 99 = 90. The thumb is at least 8 logical pixels
            // long.
            int thumb = std::max(8, static_cast<int>(length * std::max(g.page, 1) / span));
            int offset = static_cast<int>((length - thumb) * (g.state - g.minimum) /
                                          std::max<int64_t>(1, span - 1));
            if (g.vertical)
                fill(g.x + 2, g.y + offset, g.width - 4, thumb, kThumbColor);
            else
                fill(g.x + offset, g.y + 2, thumb, g.height - 4, kThumbColor);
            break;
        }
        default: {
            fill(g.x, g.y, g.width, g.height, 0xFFFFFF);
            // At ratio 2 the frame is two outlines: a 20 x 10 field gives one of 40 x 20 and, a
            // pixel further in, one of 38 x 18.
            int border = std::max(1, d(1));
            for (int k = 0; k < border; ++k)
                OutlineBox(canvas, d(g.x) + k, d(g.y) + k, d(g.width) - 2 * k, d(g.height) - 2 * k,
                           kFrameColor);
            // The contents get a canvas of their own, so that long text or surplus rows are cut
            // off at its edge. Each side is at least 1, even for a gadget narrower than its
            // margins.
            Image32 inner(std::max(1, d(g.width - 4)), std::max(1, d(g.height - 2)), 0xFFFFFFFFu);
            std::string shown = g.kind == GadgetKind::kListView ? "" : GetText(g.number);
            FontEngine& font = FontAt(ratio);
            if (g.kind == GadgetKind::kListView) {
                int line = font.LineHeight();
                for (size_t i = 0; i < g.items.size(); ++i) {
                    int top = static_cast<int>(i) * line;
                    if (static_cast<int64_t>(i) == g.state)
                        FillBox(inner, 0, top, inner.width, line, 0xD77800);
                    font.Draw(inner, 0, top, g.items[i],
                              static_cast<int64_t>(i) == g.state ? 0xFFFFFF : 0);
                }
            } else {
                font.Draw(inner, 0, d(1), shown, 0);
            }
            Blit(canvas, inner, d(g.x + 2), d(g.y + 1), inner.width, inner.height);
            break;
        }
    }
}

// order_ runs from bottom to top, so later siblings paint over earlier ones. at() throws for a
// number missing from gadgets_, hence both must change together. Container 0 stands for the window
// itself.
void HeadlessHost::ComposeChildren(int32_t window, int32_t container, Image32& canvas) {
    for (int32_t number : order_) {
        const HeadlessGadget& g = gadgets_.at(number);
        if (g.window == window && g.parent == container) ComposeGadget(g, canvas);
    }
}

bool HeadlessHost::ComposeWindow(int32_t window, Image32& out) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    double ratio = DevicePixelRatio();
    out = Image32(static_cast<int>(ToDevice(it->second.width, ratio)),
                  static_cast<int>(ToDevice(it->second.height, ratio)), OpaquePixel(kWindowColor));
    ComposeChildren(window, 0, out);
    return true;
}

int32_t HeadlessHost::GadgetAt(int32_t window, int x, int y) const {
    // Later gadgets lie on top. A gadget is hit when the point lies inside it and inside every
    // container around it, and none of them is hidden.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const HeadlessGadget& g = gadgets_.at(*it);
        if (g.window != window || g.kind == GadgetKind::kContainer) continue;
        int px = x, py = y;  // the point in the coordinates of the current gadget's parent
        std::vector<const HeadlessGadget*> chain;
        // The chain runs from the gadget outwards until parent 0, and the loop below walks it
        // backwards, turning the window position into each parent's coordinates. With a 100 x 100
        // container at (30, 20), the point (50, 40) becomes (20, 20) inside it, which hits a 50 x
        // 50 view at (10, 10).
        for (const HeadlessGadget* p = &g; p; p = p->parent ? &gadgets_.at(p->parent) : nullptr)
            chain.push_back(p);
        bool hit = true;
        for (auto c = chain.rbegin(); c != chain.rend() && hit; ++c) {
            const HeadlessGadget& part = **c;
            hit = !part.hidden && px >= part.x && py >= part.y && px < part.x + part.width &&
                  py < part.y + part.height;
            px -= part.x;
            py -= part.y;
        }
        if (hit) return g.number;
    }
    return 0;
}

}  // namespace gridgadget
