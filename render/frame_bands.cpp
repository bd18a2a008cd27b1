// Band bookkeeping: each band's key and place, compared with the band the last frame drew at the
// same place; the strip that bands are drawn into; the rows a scroll moves; and what changed.
#include "render/frame_bands.h"

#include <algorithm>
#include <vector>

#include "gridgadget/host.h"

namespace gridgadget {

namespace {

int Bottom(const BandRecord& band) {
    return band.top + band.height;
}

// The first row span that scrolls: frozen rows stay in place above it. Null when none shows.
const RowSpan* FirstScrollingRow(const GridLayout& layout) {
    for (const RowSpan& span : layout.rows)
        if (span.y >= layout.frozenRowsEnd) return &span;
    return nullptr;
}

// How far the rows moved: the offset of the first scrolling row of this frame that the last
// one drew below top.
bool RowOffset(const std::vector<BandRecord>& last, const GridLayout& layout, int top, int& dy) {
    for (const RowSpan& span : layout.rows) {
        if (span.y < top) continue;
        for (const BandRecord& band : last)
            if (band.row == span.row && band.key != 0 && band.top >= top) {
                dy = span.y - band.top;
                return true;
            }
    }
    return false;
}

}  // namespace

FrameBands::FrameBands(GridRecord& g) : g_(g) {
    if (g.stripImage == 0 || HostImageWidth(g.stripImage) != g.imageWidth) {
        if (g.stripImage != 0) HostFreeImage(g.stripImage);
        g.stripImage = HostCreateImage(HOST_ANY, g.imageWidth, kStripHeight);
    }
    g.lastBands.swap(g.bandKeys);
    g.bandKeys.clear();
    g.lastBandParts.swap(g.bandParts);
    g.bandParts.clear();
}

FrameBands::~FrameBands() = default;

// The scrolling rows area of either frame runs from its first scrolling row band to the end of
// its last one; what both show is moved once, and the bands it carried keep their keys at their
// new place. Frozen rows, above, are never moved.
void FrameBands::MoveRows(const GridLayout& layout) {
    std::vector<BandRecord>& last = g_.lastBands;
    const RowSpan* first = FirstScrollingRow(layout);
    int dy = 0, newTop = first ? first->y : 0;
    if (!first || !RowOffset(last, layout, newTop, dy) || dy == 0) return;
    // Moved rows that would land between device pixels are drawn at their new place instead.
    if (!HostMovesRowsExactly(g_.backingImage, dy)) return;
    int oldTop = g_.imageHeight, oldBottom = 0;
    for (const BandRecord& band : last)
        if (band.row >= 0 && band.top >= newTop) {
            oldTop = std::min(oldTop, band.top);
            oldBottom = std::max(oldBottom, Bottom(band));
        }
    oldBottom = std::min<int>(oldBottom, g_.imageHeight);
    int newBottom = std::min<int>(layout.rowsEnd, g_.imageHeight);
    int to = std::max(oldTop + dy, newTop), end = std::min(oldBottom + dy, newBottom);
    if (end <= to) return;
    HostScrollImageRows(g_.backingImage, to - dy, end - to, dy);
    g_.changedRects.push_back({0, to, g_.imageWidth, end - to, dy});
    // The rows the move uncovers may hold anything now: only bands clear of both places stay.
    int turnedTop = std::min(to, to - dy), turnedBottom = std::max(end, end - dy);
    std::vector<BandRecord> kept;
    kept.reserve(last.size());
    for (const BandRecord& band : last) {
        if (band.row >= 0 && band.top >= to - dy && Bottom(band) <= end - dy)
            kept.push_back(
                {band.key, band.top + dy, band.height, band.row, band.parts, band.partCount});
        else if (Bottom(band) <= turnedTop || band.top >= turnedBottom)
            kept.push_back(band);
    }
    std::sort(kept.begin(), kept.end(),
              [](const BandRecord& a, const BandRecord& b) { return a.top < b.top; });
    last.swap(kept);
}

bool FrameBands::Unchanged(int top, int height, uint64_t key, int row, const BandParts* parts) {
    BandRecord record{key, top, height, row, static_cast<uint32_t>(g_.bandParts.size()), 0};
    if (parts) {
        g_.bandParts.insert(g_.bandParts.end(), parts->keys.begin(), parts->keys.end());
        record.partCount = static_cast<uint32_t>(parts->keys.size());
    }
    g_.bandKeys.push_back(record);
    left_ = 0;
    right_ = g_.imageWidth;
    const std::vector<BandRecord>& last = g_.lastBands;
    while (match_ < last.size() && last[match_].top < top) ++match_;
    if (key == 0 || match_ >= last.size()) return false;
    const BandRecord& band = last[match_];
    if (band.top != top || band.height != height) return false;
    if (band.key == key) return true;
    if (parts && band.row == row && band.partCount == record.partCount)
        LimitToChangedParts(band, *parts);
    return false;
}

// The same row at the same place: only the parts whose keys changed can look different, and
// the pixels just left of them, where their texts may begin. The last part ends at the image's
// right edge, as a text there may run past its cell.
void FrameBands::LimitToChangedParts(const BandRecord& last, const BandParts& parts) {
    int left = g_.imageWidth, right = 0;
    for (size_t i = 0; i < parts.keys.size(); ++i) {
        if (parts.keys[i] == g_.lastBandParts[last.parts + i]) continue;
        left = std::min(left, i == 0 ? 0 : parts.ends[i - 1]);
        right = std::max(right, parts.ends[i]);
    }
    if (right <= left) return;  // nothing of its own changed: the whole band is compared
    left_ = std::max(0, left - kTextOverhang);
    right_ = right;
}

void FrameBands::Changed(int top, int height) {
    if (height > 0) g_.changedRects.push_back({0, top, g_.imageWidth, height});
}

bool FrameBands::Begin(int top, int height, uint64_t key, int row, const BandParts* parts) {
    if (Unchanged(top, height, key, row, parts)) return false;
    top_ = top;
    height_ = std::min(height, kStripHeight);
    HostStartDrawing(g_.stripImage);
    HostDrawingOrigin(0, -top);
    HostDrawingMode(HOST_MODE_TRANSPARENT);
    if (g_.font != 0) HostDrawingFont(g_.font);
    return true;
}

// Only the parts of the band that differ from what the backing image holds are copied and
// reported: a cursor step changes a few cells of its rows, not the rows' whole width.
void FrameBands::End() {
    HostStopDrawing();
    HostCopyChangedRows(g_.stripImage, 0, g_.backingImage, top_, height_, left_, right_ - left_,
                        g_.changedRects);
    HostStartDrawing(g_.backingImage);
}

void FrameBands::Fill(int top, int height, uint32_t color, uint64_t frameKey, int row) {
    uint64_t key = (frameKey ^ color) | 1;
    if (height <= 0 || Unchanged(top, height, key, row, nullptr)) return;
    HostStartDrawing(g_.backingImage);
    HostBox(0, top, g_.imageWidth, height, color);
    Changed(top, std::min<int>(height, g_.imageHeight - top));
}

// Moved rows first, as they were moved before anything was drawn over them; then the drawn
// rectangles, those of the same columns that touch joined.
void ShowFrameChanges(GridRecord& g) {
    std::vector<HostRect>& rects = g.changedRects;
    std::stable_sort(rects.begin(), rects.end(), [](const HostRect& a, const HostRect& b) {
        if ((a.movedBy != 0) != (b.movedBy != 0)) return a.movedBy != 0;
        if (a.movedBy != 0) return false;
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    std::vector<HostRect> joined;
    for (const HostRect& r : rects) {
        HostRect* last = joined.empty() ? nullptr : &joined.back();
        if (last && r.movedBy == 0 && last->movedBy == 0 && last->x == r.x &&
            last->width == r.width && r.y <= last->y + last->height)
            last->height = std::max(last->height, r.y + r.height - last->y);
        else
            joined.push_back(r);
    }
    HostShowChangedImage(g.imageView, HostImageHandle(g.backingImage), joined);
    rects.clear();
}

}  // namespace gridgadget
