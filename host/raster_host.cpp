// Images kept by number, each with a handle that stays unique for the life of the backend, and
// drawing on the one image that HostStartDrawing chose.
#include "host/raster_host.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "host/date_format.h"
#include "host/image_codec.h"

namespace gridgadget {

namespace {
// Backing images are bounded so that a wild size cannot exhaust memory.
constexpr int kMaxImageSide = HOST_MAX_IMAGE_SIDE;
}  // namespace

// Puts a picture under a number and returns that number. HOST_ANY takes the next number not in
// use, stepping over numbers callers chose themselves. The picture gets a fresh handle even when
// it replaces one under the same number.
int32_t RasterHost::Store(int32_t image, Image32 picture) {
    if (image == HOST_ANY) {
        while (images_.count(next_image_)) ++next_image_;
        image = next_image_++;
    }
    // Freeing first drops the old handle from handles_, so it cannot lead to the new picture, and
    // ends drawing on the old one.
    FreeImage(image);
    Slot& slot = images_[image];
    slot.image = std::make_unique<Image32>(std::move(picture));
    slot.handle = next_handle_++;
    handles_[slot.handle] = image;
    return image;
}

int32_t RasterHost::CreateImage(int32_t image, int width, int height) {
    // 0 reports failure, and a refused size leaves a picture already stored under this number as
    // it was.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return 0;
    return Store(image, Image32(width, height));
}

int32_t RasterHost::LoadImage(int32_t image, const std::string& file) {
    std::optional<Image32> picture = LoadImageFile(file);
    // The file is decoded before Store runs, so a failed load keeps the earlier picture of this
    // number.
    if (!picture) return 0;
    return Store(image, std::move(*picture));
}

void RasterHost::FreeImage(int32_t image) {
    auto it = images_.find(image);
    if (it == images_.end()) return;
    // target_ is a bare pointer into the slot. Cleared here, it makes later drawing calls do
    // nothing instead of writing to freed pixels.
    if (target_ == it->second.image.get()) target_ = nullptr;
    handles_.erase(it->second.handle);
    images_.erase(it);
}

Image32* RasterHost::FindImage(int32_t image) {
    auto it = images_.find(image);
    return it == images_.end() ? nullptr : it->second.image.get();
}

bool RasterHost::IsImage(int32_t image) {
    return FindImage(image) != nullptr;
}

int64_t RasterHost::ImageHandle(int32_t image) {
    auto it = images_.find(image);
    return it == images_.end() ? 0 : it->second.handle;
}

// Goes from handle to number to picture. FreeImage erases the handle, so one kept from a freed or
// replaced image yields nullptr.
Image32* RasterHost::ImageByHandle(int64_t handle) {
    auto it = handles_.find(handle);
    return it == handles_.end() ? nullptr : FindImage(it->second);
}

int RasterHost::ImageWidth(int32_t image) {
    Image32* picture = FindImage(image);
    return picture ? picture->width : 0;
}

int RasterHost::ImageHeight(int32_t image) {
    Image32* picture = FindImage(image);
    return picture ? picture->height : 0;
}

// Rows that would leave the image are cut off; memmove copies overlapping rows in order, and
// rows stored out of order are copied one by one.
void RasterHost::MoveImageRows(int32_t image, int top, int height, int dy) {
    Image32* picture = FindImage(image);
    if (!picture || dy == 0) return;
    // Keeps the rows y for which y and y + dy both lie in the image. With 10 rows, top 0 and
    // height 10, dy = 3 leaves rows 0 to 6, which land on 3 to 9; dy = -3 leaves rows 3 to 9,
    // which land on 0 to 6.
    int from = std::max(top, -dy), to = std::min(top + height, picture->height - dy);
    from = std::max(from, 0);
    to = std::min(to, picture->height);
    if (to <= from) return;
    size_t row = static_cast<size_t>(picture->width);
    if (!picture->InOrder()) {  // row by row, the rows moved over first
        for (int k = 0; k < to - from; ++k) {
            // Moving down starts at the last row and moving up at the first, so each row is read
            // before another is copied over it.
            int y = dy > 0 ? to - 1 - k : from + k;
            std::memcpy(picture->Row(y + dy), picture->Row(y), row * sizeof(uint32_t));
        }
        return;
    }
    uint32_t* pixels = picture->pixels.data();
    std::memmove(pixels + static_cast<size_t>(from + dy) * row,
                 pixels + static_cast<size_t>(from) * row,
                 static_cast<size_t>(to - from) * row * sizeof(uint32_t));
}

// The rows are turned: the rows uncovered get the pixels of the rows moved over.
void RasterHost::ScrollImageRows(int32_t image, int top, int height, int dy) {
    if (Image32* picture = FindImage(image)) TurnRows(*picture, top, height, dy);
}

namespace {

// Whether n pixels differ: one pass of XORs, which the compiler vectorizes, instead of a call.
bool Differ(const uint32_t* p, const uint32_t* q, int n) {
    // Collects every differing bit, so the result is zero only when all n pixels match.
    uint32_t difference = 0;
    for (int i = 0; i < n; ++i) difference |= p[i] ^ q[i];
    return difference != 0;
}

// Which blocks of HOST_CHANGE_BLOCK columns from left to right differ in any of the rows, one
// flag per block.
std::vector<bool> ChangedBlocks(const Image32& a, int aTop, const Image32& b, int bTop, int height,
                                int left, int right) {
    // Rounds up: with blocks of B columns, 2B + 1 columns make 3 blocks, the last one column wide.
    int blocks = (right - left + HOST_CHANGE_BLOCK - 1) / HOST_CHANGE_BLOCK;
    std::vector<bool> changed(static_cast<size_t>(blocks), false);
    for (int y = 0; y < height; ++y) {
        const uint32_t* p = a.Row(aTop + y);
        const uint32_t* q = b.Row(bTop + y);
        for (int k = 0; k < blocks; ++k) {
            // One differing row settles a block, so later rows skip it.
            if (changed[k]) continue;
            int x = left + k * HOST_CHANGE_BLOCK, n = std::min(HOST_CHANGE_BLOCK, right - x);
            changed[k] = Differ(p + x, q + x, n);
        }
    }
    return changed;
}

}  // namespace

// Rows outside either image are left out.
void RasterHost::CopyChangedRows(int32_t from, int fromTop, int32_t to, int toTop, int height,
                                 int x, int width, std::vector<HostRect>& changed) {
    Image32* source = FindImage(from);
    Image32* target = FindImage(to);
    // Equal widths let one column range serve both images.
    if (!source || !target || source == target || source->width != target->width) return;
    // Both tops move down together so that rows stay paired. With fromTop -2, toTop 3 and height
    // 10, skip is 2: copying starts at rows 0 and 5 with at most 8 rows left.
    int skip = std::max({0, -fromTop, -toTop});
    fromTop += skip;
    toTop += skip;
    height = std::min({height - skip, source->height - fromTop, target->height - toTop});
    int first = std::max(x, 0), last = std::min(x + width, target->width);
    if (height <= 0 || last <= first) return;
    std::vector<bool> blocks = ChangedBlocks(*source, fromTop, *target, toTop, height, first, last);
    // Starts inside out, so that right > left holds only once a run has been copied.
    int left = last, right = first;
    for (size_t k = 0; k < blocks.size();) {
        if (!blocks[k]) {
            ++k;
            continue;
        }
        // Neighbouring changed blocks are joined into one run and copied with a single memcpy per
        // row.
        size_t end = k;
        while (end < blocks.size() && blocks[end]) ++end;
        int at = first + static_cast<int>(k) * HOST_CHANGE_BLOCK;
        int w = std::min(first + static_cast<int>(end) * HOST_CHANGE_BLOCK, last) - at;
        for (int y = 0; y < height; ++y)
            std::memcpy(target->Row(toTop + y) + at, source->Row(fromTop + y) + at,
                        static_cast<size_t>(w) * 4);
        left = std::min(left, at);
        right = at + w;
        k = end;
    }
    // Appends one rectangle in target coordinates, from the first changed block to the last. If
    // blocks 0 and 3 changed, it also spans 1 and 2, which were not copied.
    if (right > left) changed.push_back({left, toTop, right - left, height});
}

bool RasterHost::StartDrawing(int32_t image) {
    // Lifts the clip from the previous target, which would otherwise keep it. Mode, font and
    // origin start afresh below, while the front colour carries over.
    StopDrawing();
    target_ = FindImage(image);
    mode_ = 0;
    font_ = 0;
    origin_x_ = origin_y_ = 0;
    return target_ != nullptr;
}

void RasterHost::StopDrawing() {
    if (target_) target_->clip = ClipRect{};
    target_ = nullptr;
}

// Shifts the drawing calls that follow. A clip already set stays put, since ClipOutput stores it
// in image coordinates.
void RasterHost::DrawingOrigin(int x, int y) {
    origin_x_ = x;
    origin_y_ = y;
}

void RasterHost::ClipOutput(int x, int y, int width, int height) {
    if (!target_) return;
    // Sums in 64 bits, then clamps, so extreme coordinates cannot overflow int. A negative size
    // counts as 0 and gives an empty clip.
    int64_t x0 = int64_t{x} + origin_x_, y0 = int64_t{y} + origin_y_;
    auto bound = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    target_->clip = {bound(x0), bound(y0), bound(x0 + std::max(width, 0)),
                     bound(y0 + std::max(height, 0))};
}

void RasterHost::UnclipOutput() {
    if (target_) target_->clip = ClipRect{};
}

void RasterHost::Box(int x, int y, int width, int height, uint32_t color) {
    if (!target_) return;
    x += origin_x_;
    y += origin_y_;
    // Outlining wins when both mode bits are set.
    if (mode_ & HOST_MODE_OUTLINED)
        OutlineBox(*target_, x, y, width, height, color);
    else if (mode_ & HOST_MODE_XOR)
        XorBox(*target_, x, y, width, height, color);
    else
        FillBox(*target_, x, y, width, height, color);
}

void RasterHost::Line(int x, int y, int width, int height, uint32_t color) {
    if (target_) DrawLine(*target_, x + origin_x_, y + origin_y_, width, height, color);
}

int RasterHost::DrawText(int x, int y, std::string_view text, uint32_t color) {
    if (!target_) return x;
    int ox = x + origin_x_, oy = y + origin_y_;
    if (!(mode_ & HOST_MODE_TRANSPARENT)) {
        // Opaque text sits on a white box as tall as the font's line.
        FillBox(*target_, ox, oy, MeasureText(text, font_), LineHeight(font_), 0xFFFFFF);
    }
    // RenderText returns an image coordinate; taking the origin off lets the caller pass the
    // result as the next x. With origin 100, x 5 and text 30 wide, drawing starts at 105, ends at
    // 135 and returns 35.
    return RenderText(*target_, ox, oy, text, color, font_) - origin_x_;
}

int RasterHost::TextWidth(std::string_view text) {
    if (text.empty()) return 0;
    return MeasureText(text, font_);
}

void RasterHost::DrawingMode(int32_t mode) {
    mode_ = mode;
}
void RasterHost::FrontColor(uint32_t color) {
    // Only kept for CurrentFrontColor; the drawing methods here take their colour as an argument.
    front_color_ = color;
}
void RasterHost::DrawingFont(int64_t font) {
    // -1 selects font 0, the one StartDrawing sets.
    font_ = font == -1 ? 0 : font;
}

void RasterHost::DrawImage(int64_t handle, int x, int y, int width, int height) {
    Image32* source = ImageByHandle(handle);
    // An image is not drawn onto itself, as its pixels would be read while being overwritten.
    if (!target_ || !source || source == target_) return;
    DrawStretched(*target_, *source, x + origin_x_, y + origin_y_, width, height);
}

std::string RasterHost::FormatDate(const std::string& mask, int64_t date) {
    return FormatDateByMask(mask, date);
}

}  // namespace gridgadget
