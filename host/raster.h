// The software rasterizer every backend draws with: filled and outlined boxes, lines without
// their end point, stretched images and glyph coverage blending, all clipped to the image.
// Pixels are 0xAABBGGRR; drawing writes opaque pixels and ignores the alpha of colours.
#pragma once

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridgadget {

// Drawing stays inside this rectangle (half-open) as well as inside the image.
struct ClipRect {
    int x0 = INT32_MIN, y0 = INT32_MIN, x1 = INT32_MAX, y1 = INT32_MAX;
};

// Rows are stored in order until TurnRows turns some of them in place; from then on storedRow
// says where each row is stored, and Row(y) is the one way to a row's pixels.
struct Image32 {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;    // width * height, row by row in storage order
    std::vector<int32_t> storedRow;  // the storage row of each row; empty while in order
    bool opaque = true;              // every pixel has alpha 255: copies need no blending
    ClipRect clip;

    Image32() = default;
    Image32(int w, int h, uint32_t fill = 0xFF000000u)
        : width(w),
          height(h),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill),
          opaque((fill >> 24) == 255) {}
    bool InOrder() const { return storedRow.empty(); }
    uint32_t* Row(int y) { return pixels.data() + Offset(y); }
    const uint32_t* Row(int y) const { return pixels.data() + Offset(y); }

  private:
    size_t Offset(int y) const {
        return static_cast<size_t>(InOrder() ? y : storedRow[static_cast<size_t>(y)]) * width;
    }
};

// Moves rows top .. top + height by dy rows (down when positive) and the rows they cover into
// the rows they leave, keeping the rows in between: a turn in place, which moves no pixels.
// Rows that would leave the image are cut off, as by a copy.
void TurnRows(Image32& image, int top, int height, int dy);
// The pixels row by row in order, as a picture in order would hold them.
std::vector<uint32_t> PixelsInOrder(const Image32& image);

inline constexpr uint32_t OpaquePixel(uint32_t color) {
    return color | 0xFF000000u;
}

// v logical pixels in device pixels at ratio device pixels each, rounded to a whole one: the
// edge every drawing at that ratio puts there.
inline int64_t ToDevice(int64_t v, double ratio) {
    return ratio == 1.0 ? v
                        : static_cast<int64_t>(std::floor(static_cast<double>(v) * ratio + 0.5));
}

// A w x h box at (x, y); negative sizes extend left or up from (x, y).
void FillBox(Image32& image, int x, int y, int w, int h, uint32_t color);
// Inverts the colour bits of a box (xor with color).
void XorBox(Image32& image, int x, int y, int w, int h, uint32_t color);
// The 1-pixel border of the same box.
void OutlineBox(Image32& image, int x, int y, int w, int h, uint32_t color);
// From (x, y) towards (x + w, y + h); the end point itself is not drawn.
void DrawLine(Image32& image, int x, int y, int w, int h, uint32_t color);
// Draws source stretched to w x h at (x, y), blending by the source alpha.
void DrawStretched(Image32& image, const Image32& source, int x, int y, int w, int h);
// The same with bilinear smoothing, for pictures drawn at a device pixel ratio.
void DrawSmoothed(Image32& image, const Image32& source, int x, int y, int w, int h);
// Blends an 8-bit coverage bitmap (pitch bytes a row) in colour at (x, y). Where tinted is
// given it holds the same bitmap already blended over the opaque pixel under (same pitch), and
// pixels that are still under take it as it is.
void BlendCoverage(Image32& image, int x, int y, const uint8_t* coverage, int w, int h, int pitch,
                   uint32_t color, const uint32_t* tinted = nullptr, uint32_t under = 0);
// Blends a colour bitmap at (x, y): each pixel's colour (0x00BBGGRR) by its alpha in alpha,
// both pitch entries a row.
void BlendColors(Image32& image, int x, int y, const uint32_t* colors, const uint8_t* alpha, int w,
                 int h, int pitch);
// under * (255 - alpha) + over * alpha, divided by 255 and rounded per channel; opaque.
uint32_t MixPixel(uint32_t under, uint32_t over, uint32_t alpha);

}  // namespace gridgadget
