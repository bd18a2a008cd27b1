// Images kept by number, each with a handle that stays unique for the life of the backend, and
// drawing on the one image that HostStartDrawing chose, mapped to its device pixels.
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

int ClampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Whether v times ratio is a whole number, as far as doubles tell.
bool Whole(double v) {
    return std::abs(v - std::round(v)) < 1e-9;
}

}  // namespace

int32_t RasterHost::Store(int32_t image, Image32 picture, double ratio, int width, int height,
                          bool made) {
    if (image == HOST_ANY) {
        while (images_.count(next_image_)) ++next_image_;
        image = next_image_++;
    }
    FreeImage(image);
    Slot& slot = images_[image];
    slot.image = std::make_unique<Image32>(std::move(picture));
    slot.handle = next_handle_++;
    slot.ratio = ratio;
    slot.width = width;
    slot.height = height;
    slot.made = made;
    handles_[slot.handle] = image;
    return image;
}

int32_t RasterHost::CreateImage(int32_t image, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return 0;
    int w = ClampInt(ToDevice(width, ratio_)), h = ClampInt(ToDevice(height, ratio_));
    return Store(image, Image32(std::max(w, 1), std::max(h, 1)), ratio_, width, height, true);
}

int32_t RasterHost::LoadImage(int32_t image, const std::string& file) {
    std::optional<Image32> picture = LoadImageFile(file);
    if (!picture) return 0;
    int w = picture->width, h = picture->height;
    return Store(image, std::move(*picture), 1.0, w, h, false);
}

bool RasterHost::SetDevicePixelRatio(double ratio) {
    if (!(ratio >= kMinRatio && ratio <= kMaxRatio)) return false;  // NaN too
    if (ratio == ratio_) return true;
    ratio_ = ratio;
    bool remade = false;
    for (auto& [number, slot] : images_) {
        if (!slot.made || slot.ratio == ratio) continue;
        if (target_ == slot.image.get()) StopDrawing();
        int w = ClampInt(ToDevice(slot.width, ratio)), h = ClampInt(ToDevice(slot.height, ratio));
        *slot.image = Image32(std::max(w, 1), std::max(h, 1));
        handles_.erase(slot.handle);
        slot.handle = next_handle_++;
        handles_[slot.handle] = number;
        slot.ratio = ratio;
        remade = true;
    }
    if (remade) HostRepaintAll();
    return true;
}

double RasterHost::ImageRatio(int32_t image) const {
    auto it = images_.find(image);
    return it == images_.end() ? 1.0 : it->second.ratio;
}

const RasterHost::Slot* RasterHost::SlotByHandle(int64_t handle) const {
    auto it = handles_.find(handle);
    if (it == handles_.end()) return nullptr;
    auto slot = images_.find(it->second);
    return slot == images_.end() ? nullptr : &slot->second;
}

double RasterHost::ImageRatioByHandle(int64_t handle) const {
    const Slot* slot = SlotByHandle(handle);
    return slot ? slot->ratio : 1.0;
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
    auto it = images_.find(image);
    return it == images_.end() ? 0 : it->second.width;
}

int RasterHost::ImageHeight(int32_t image) {
    auto it = images_.find(image);
    return it == images_.end() ? 0 : it->second.height;
}

namespace {

// Rows that would leave the image are cut off; memmove copies overlapping rows in order, and
// rows stored out of order are copied one by one. In device rows.
void MoveRows(Image32* picture, int top, int height, int dy) {
    if (!picture || dy == 0) return;
    int from = std::max(top, -dy), to = std::min(top + height, picture->height - dy);
    from = std::max(from, 0);
    to = std::min(to, picture->height);
    if (to <= from) return;
    size_t row = static_cast<size_t>(picture->width);
    if (!picture->InOrder()) {  // row by row, the rows moved over first
        for (int k = 0; k < to - from; ++k) {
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

// Logical rows top .. top + height moved by dy, in the device rows of an image at ratio.
struct DeviceRows {
    int top, height, dy;
    DeviceRows(int t, int h, int d, double ratio) {
        int64_t first = ToDevice(t, ratio);
        top = ClampInt(first);
        height = ClampInt(ToDevice(int64_t{t} + h, ratio) - first);
        dy = ClampInt(ToDevice(int64_t{t} + d, ratio) - first);
    }
};

}  // namespace

void RasterHost::MoveImageRows(int32_t image, int top, int height, int dy) {
    DeviceRows rows(top, height, dy, ImageRatio(image));
    MoveRows(FindImage(image), rows.top, rows.height, rows.dy);
}

// The rows are turned: the rows uncovered get the pixels of the rows moved over.
void RasterHost::ScrollImageRows(int32_t image, int top, int height, int dy) {
    DeviceRows rows(top, height, dy, ImageRatio(image));
    if (Image32* picture = FindImage(image)) TurnRows(*picture, rows.top, rows.height, rows.dy);
}

bool RasterHost::MovesRowsExactly(int32_t image, int dy) {
    return Whole(dy * ImageRatio(image));
}

namespace {

// Whether n pixels differ: one pass of XORs, which the compiler vectorizes, instead of a call.
bool Differ(const uint32_t* p, const uint32_t* q, int n) {
    // Collects every differing bit, so the result is zero only when all n pixels match.
    uint32_t difference = 0;
    for (int i = 0; i < n; ++i) difference |= p[i] ^ q[i];
    return difference != 0;
}

// Copies the blocks of HOST_CHANGE_BLOCK columns from left to right that differ in any of the
// rows, in one pass down the rows: a block is compared until its first differing row and copied
// from there on (the rows above are equal already), so each target pixel is read once and each
// run of changed blocks in a row is one copy while the row is in cache. Answers one flag per
// block, set where it changed.
std::vector<uint8_t> CopyChangedBlocks(const Image32& a, int aTop, Image32& b, int bTop, int height,
                                       int left, int right) {
    int blocks = (right - left + HOST_CHANGE_BLOCK - 1) / HOST_CHANGE_BLOCK;
    std::vector<uint8_t> changed(static_cast<size_t>(blocks), 0);
    auto changes = [&](const uint32_t* p, const uint32_t* q, int k) {
        if (changed[k]) return true;
        int x = left + k * HOST_CHANGE_BLOCK, n = std::min(HOST_CHANGE_BLOCK, right - x);
        return (changed[k] = Differ(p + x, q + x, n)) != 0;
    };
    for (int y = 0; y < height; ++y) {
        const uint32_t* p = a.Row(aTop + y);
        uint32_t* q = b.Row(bTop + y);
        for (int k = 0; k < blocks;) {
            if (!changes(p, q, k)) {
                ++k;
                continue;
            }
            int end = k + 1;
            while (end < blocks && changes(p, q, end)) ++end;
            int from = left + k * HOST_CHANGE_BLOCK;
            int to = std::min(left + end * HOST_CHANGE_BLOCK, right);
            std::memcpy(q + from, p + from, static_cast<size_t>(to - from) * 4);
            k = end + 1;  // the block that ended the run is equal in this row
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
    if (!source || !target || source == target || source->width != target->width) return;
    double ratio = ImageRatio(to);
    if (ratio != ImageRatio(from)) return;
    if (ratio != 1.0) {  // in device pixels, and the rectangle copied back in logical ones
        DeviceRows rows(toTop, height, 0, ratio);
        int64_t left = ToDevice(x, ratio);
        std::vector<HostRect> copied;
        CopyChangedDeviceRows(*source, ClampInt(ToDevice(fromTop, ratio)), *target, rows.top,
                              rows.height, ClampInt(left),
                              ClampInt(ToDevice(int64_t{x} + width, ratio) - left), copied);
        for (const HostRect& r : copied) {
            int x0 = static_cast<int>(std::floor(r.x / ratio));
            int x1 = static_cast<int>(std::ceil((r.x + r.width) / ratio));
            changed.push_back({x0, toTop, x1 - x0, height});
        }
        return;
    }
    CopyChangedDeviceRows(*source, fromTop, *target, toTop, height, x, width, changed);
}

void RasterHost::CopyChangedDeviceRows(Image32& sourceImage, int fromTop, Image32& targetImage,
                                       int toTop, int height, int x, int width,
                                       std::vector<HostRect>& changed) {
    Image32* source = &sourceImage;
    Image32* target = &targetImage;
    int skip = std::max({0, -fromTop, -toTop});
    fromTop += skip;
    toTop += skip;
    height = std::min({height - skip, source->height - fromTop, target->height - toTop});
    int first = std::max(x, 0), last = std::min(x + width, target->width);
    if (height <= 0 || last <= first) return;
    std::vector<uint8_t> blocks =
        CopyChangedBlocks(*source, fromTop, *target, toTop, height, first, last);
    int left = last, right = first;
    for (size_t k = 0; k < blocks.size(); ++k) {
        if (!blocks[k]) continue;
        int at = first + static_cast<int>(k) * HOST_CHANGE_BLOCK;
        left = std::min(left, at);
        right = std::min(at + HOST_CHANGE_BLOCK, last);
    }
    if (right > left) changed.push_back({left, toTop, right - left, height});
}

bool RasterHost::StartDrawing(int32_t image) {
    StopDrawing();
    target_ = FindImage(image);
    target_ratio_ = ImageRatio(image);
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

// The origin moves the image under the drawing: a coordinate lands where it would land in the
// image at that place, so that a band drawn into a strip at origin (0, -top) and copied to row
// top has the edges a drawing straight into the image would give it.
int64_t RasterHost::Device(int64_t v) const {
    return ToDevice(v, target_ratio_);
}
int64_t RasterHost::DeviceX(int64_t x) const {
    return Device(x) - Device(-int64_t{origin_x_});
}
int64_t RasterHost::DeviceY(int64_t y) const {
    return Device(y) - Device(-int64_t{origin_y_});
}

void RasterHost::DeviceBox(int x, int y, int w, int h, int& dx, int& dy, int& dw, int& dh) const {
    int64_t x0 = DeviceX(x), y0 = DeviceY(y);
    dx = ClampInt(x0);
    dy = ClampInt(y0);
    dw = ClampInt(DeviceX(int64_t{x} + w) - x0);
    dh = ClampInt(DeviceY(int64_t{y} + h) - y0);
}

void RasterHost::ClipOutput(int x, int y, int width, int height) {
    if (!target_) return;
    int64_t x0 = DeviceX(x), y0 = DeviceY(y);
    target_->clip = {ClampInt(x0), ClampInt(y0), ClampInt(DeviceX(int64_t{x} + std::max(width, 0))),
                     ClampInt(DeviceY(int64_t{y} + std::max(height, 0)))};
}

void RasterHost::UnclipOutput() {
    if (target_) target_->clip = ClipRect{};
}

// Each side of the outline is the device box of its logical pixel row or column.
void RasterHost::DeviceOutline(int x, int y, int w, int h, uint32_t color) {
    if (w == 0 || h == 0) return;
    int64_t left = std::min<int64_t>(x, int64_t{x} + w),
            right = std::max<int64_t>(x, int64_t{x} + w);
    int64_t top = std::min<int64_t>(y, int64_t{y} + h),
            bottom = std::max<int64_t>(y, int64_t{y} + h);
    auto fill = [&](int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        int64_t a = DeviceX(x0), b = DeviceY(y0);
        FillBox(*target_, ClampInt(a), ClampInt(b), ClampInt(DeviceX(x1) - a),
                ClampInt(DeviceY(y1) - b), color);
    };
    fill(left, top, right, top + 1);
    fill(left, bottom - 1, right, bottom);
    fill(left, top, left + 1, bottom);
    fill(right - 1, top, right, bottom);
}

void RasterHost::Box(int x, int y, int width, int height, uint32_t color) {
    if (!target_) return;
    if (target_ratio_ != 1.0 && (mode_ & HOST_MODE_OUTLINED)) {
        DeviceOutline(x, y, width, height, color);
        return;
    }
    DeviceBox(x, y, width, height, x, y, width, height);
    if (mode_ & HOST_MODE_OUTLINED)
        OutlineBox(*target_, x, y, width, height, color);
    else if (mode_ & HOST_MODE_XOR)
        XorBox(*target_, x, y, width, height, color);
    else
        FillBox(*target_, x, y, width, height, color);
}

// A line of logical pixels: a straight one is the device box of the pixels it covers, a slanted
// one is drawn with a pen as wide as one logical pixel.
void RasterHost::DeviceLine(int x, int y, int w, int h, uint32_t color) {
    if (w == 0 && h == 0) return;
    if (w == 0 || h == 0) {
        // The end point is left out: a line left or up covers the pixels from x + w + 1 to x.
        int64_t x0 = w < 0 ? int64_t{x} + w + 1 : x, y0 = h < 0 ? int64_t{y} + h + 1 : y;
        int64_t x1 = w == 0 ? x0 + 1 : x0 + std::llabs(w),
                y1 = h == 0 ? y0 + 1 : y0 + std::llabs(h);
        int64_t a = DeviceX(x0), b = DeviceY(y0);
        FillBox(*target_, ClampInt(a), ClampInt(b), ClampInt(DeviceX(x1) - a),
                ClampInt(DeviceY(y1) - b), color);
        return;
    }
    int64_t x0 = DeviceX(x), y0 = DeviceY(y);
    int dw = ClampInt(DeviceX(int64_t{x} + w) - x0), dh = ClampInt(DeviceY(int64_t{y} + h) - y0);
    int pen = std::max(1, ClampInt(Device(1)));
    for (int i = 0; i < pen; ++i)
        for (int j = 0; j < pen; ++j)
            DrawLine(*target_, ClampInt(x0 + i), ClampInt(y0 + j), dw, dh, color);
}

void RasterHost::Line(int x, int y, int width, int height, uint32_t color) {
    if (!target_) return;
    if (target_ratio_ != 1.0)
        DeviceLine(x, y, width, height, color);
    else
        DrawLine(*target_, x + origin_x_, y + origin_y_, width, height, color);
}

int RasterHost::DrawText(int x, int y, std::string_view text, uint32_t color) {
    if (!target_) return x;
    if (target_ratio_ == 1.0) {
        int ox = x + origin_x_, oy = y + origin_y_;
        if (!(mode_ & HOST_MODE_TRANSPARENT)) {
            // Opaque text sits on a white box as tall as the font's line.
            FillBox(*target_, ox, oy, MeasureText(text, font_), LineHeight(font_), 0xFFFFFF);
        }
        return RenderText(*target_, ox, oy, text, color, font_) - origin_x_;
    }
    // At another ratio the text is laid out in logical pixels as at 1 and drawn with glyphs
    // made for the device size.
    int width = MeasureText(text, font_);
    if (!(mode_ & HOST_MODE_TRANSPARENT)) {
        int bx, by, bw, bh;
        DeviceBox(x, y, width, LineHeight(font_), bx, by, bw, bh);
        FillBox(*target_, bx, by, bw, bh, 0xFFFFFF);
    }
    RenderText(*target_, ClampInt(DeviceX(x)), ClampInt(DeviceY(y)), text, color, font_);
    return x + width;
}

int RasterHost::TextWidth(std::string_view text) {
    if (text.empty()) return 0;
    return MeasureText(text, font_);
}

bool RasterHost::PieceWidths(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                             std::vector<int>& widths) {
    return MeasurePieces(text, cuts, fromStart, widths, font_);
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
    if (!target_ || !source || source == target_) return;
    int dx, dy, dw, dh;
    DeviceBox(x, y, width, height, dx, dy, dw, dh);
    // A picture drawn at its own size stays as it is; one scaled to a device size is smoothed.
    if (target_ratio_ == 1.0 || (dw == source->width && dh == source->height))
        DrawStretched(*target_, *source, dx, dy, dw, dh);
    else
        DrawSmoothed(*target_, *source, dx, dy, dw, dh);
}

std::string RasterHost::FormatDate(const std::string& mask, int64_t date) {
    return FormatDateByMask(mask, date);
}

}  // namespace gridgadget
