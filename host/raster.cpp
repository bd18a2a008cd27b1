// Software rasterizer on 32-bit images; every primitive clips to the image first.
#include "host/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gridgadget {

namespace {

// Pixel bounds in image coordinates. Both clip functions keep x1 >= x0 and y1 >= y0, so
// differences of the bounds are never negative and a loop over an empty span runs zero times.
struct Span {
    int x0, y0, x1, y1;  // half-open, already clipped
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Normalises a box with possibly negative sizes and clips it, in 64-bit to avoid overflow.
[[gnu::noinline]] Span ClipOutsideBox(const Image32& image, int x, int y, int w, int h) {
    int64_t ax = x, ay = y, bx = int64_t{x} + w, by = int64_t{y} + h;
    // A negative size reaches back from x without covering x itself: x = 10, w = -4 gives the
    // columns 6 to 9.
    if (bx < ax) std::swap(ax, bx);
    if (by < ay) std::swap(ay, by);
    ax = std::max<int64_t>({ax, 0, image.clip.x0});
    ay = std::max<int64_t>({ay, 0, image.clip.y0});
    bx = std::min<int64_t>({bx, image.width, image.clip.x1});
    by = std::min<int64_t>({by, image.height, image.clip.y1});
    // A box wholly outside comes out with its start past the limit, so the end is raised to the
    // start. At x = 150 in an image 100 wide, both ends become 150 and the span is empty.
    return {static_cast<int>(ax), static_cast<int>(ay), static_cast<int>(std::max(ax, bx)),
            static_cast<int>(std::max(ay, by))};
}

// A box already inside the image and its clip, the common case, is checked here inline.
inline Span ClipBox(const Image32& image, int x, int y, int w, int h) {
    const ClipRect& c = image.clip;
    // The sums are compared in 64 bits because x + w may overflow an int. Once they pass, the same
    // sums fit and are taken in plain int below.
    if (w >= 0 && h >= 0 && x >= 0 && y >= 0 && x >= c.x0 && y >= c.y0 &&
        int64_t{x} + w <= std::min(image.width, c.x1) &&
        int64_t{y} + h <= std::min(image.height, c.y1))
        return {x, y, x + w, y + h};
    return ClipOutsideBox(image, x, y, w, h);
}

// Tests the image and its clip for a single pixel, for callers such as DrawLine that cannot clip a
// whole box beforehand.
void PutPixel(Image32& image, int x, int y, uint32_t pixel) {
    const ClipRect& c = image.clip;
    if (x >= 0 && y >= 0 && x < image.width && y < image.height && x >= c.x0 && y >= c.y0 &&
        x < c.x1 && y < c.y1)
        image.Row(y)[x] = pixel;
}

// A 1:1 row copy that streams past the caches: the target image is larger than they are, and
// nothing reads it back soon.
void CopyRow(uint32_t* to, const uint32_t* from, int n) {
#if defined(__SSE2__)
    int k = 0;
    // Streaming stores need a target aligned to 16 bytes, so pixels are stored singly up to that
    // boundary: an address 8 bytes past one takes two of them. The source may have any alignment,
    // as it is read with unaligned loads.
    for (; k < n && (reinterpret_cast<uintptr_t>(to + k) & 15) != 0; ++k) to[k] = from[k];
    for (; k + 4 <= n; k += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
    // The last zero to three pixels, which do not fill a block.
    for (; k < n; ++k) to[k] = from[k];
#else
    std::copy(from, from + n, to);
#endif
}

}  // namespace

// under * (255 - alpha) + over * alpha, divided by 255 and rounded, two channels at a time.
uint32_t MixPixel(uint32_t under, uint32_t over, uint32_t alpha) {
    // alpha must be 0 to 255; a larger value would wrap here.
    uint32_t inverse = 255 - alpha;
    // Red and blue lie 16 bits apart, and each sum is at most 255 * 255 + 128 = 65153, so neither
    // carries into the other. The added 128 in each is the rounding half.
    uint32_t rb = (under & 0xFF00FFu) * inverse + (over & 0xFF00FFu) * alpha + 0x800080u;
    // Adding the value's own high byte before the shift turns a division by 256 into one by 255.
    // For 200 under 100 at alpha 51: 45900 + 128 = 46028, plus 179 is 46207, shifted gives 180,
    // which is 45900 / 255.
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    // Green stays in bits 8 to 15, so its products and its rounding half are 256 times those of a
    // channel at bit 0.
    uint32_t g = (under & 0x00FF00u) * inverse + (over & 0x00FF00u) * alpha + 0x008000u;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    // The top byte is set whatever the inputs held there, so a mixed pixel is opaque.
    return 0xFF000000u | rb | g;
}

// Negative sizes are accepted and fill to the left of x or above y, as ClipOutsideBox normalises
// them.
void FillBox(Image32& image, int x, int y, int w, int h, uint32_t color) {
    Span s = ClipBox(image, x, y, w, h);
    if (s.Empty()) return;
    uint32_t pixel = OpaquePixel(color);
    if (s.x1 - s.x0 == 1) {  // a vertical line: one store a row
        for (int row = s.y0; row < s.y1; ++row) image.Row(row)[s.x0] = pixel;
        return;
    }
    for (int row = s.y0; row < s.y1; ++row) {
        uint32_t* to = image.Row(row) + s.x0;
        std::fill(to, to + (s.x1 - s.x0), pixel);
    }
}

// Drawing the same box twice with one colour restores the image. The mask keeps the top byte out
// of it, so opaque pixels stay opaque.
void XorBox(Image32& image, int x, int y, int w, int h, uint32_t color) {
    Span s = ClipBox(image, x, y, w, h);
    for (int row = s.y0; row < s.y1; ++row)
        for (int col = s.x0; col < s.x1; ++col) image.Row(row)[col] ^= (color & 0xFFFFFFu);
}

// The sizes count pixels including the one at (x, y), in either direction: x = 10 covers columns
// 10 to 13 for w = 4 and 7 to 10 for w = -4. FillBox, by contrast, leaves x out for a negative
// size.
void OutlineBox(Image32& image, int x, int y, int w, int h, uint32_t color) {
    if (w == 0 || h == 0) return;
    int64_t ax = x, ay = y, bx = int64_t{x} + w - (w > 0 ? 1 : -1),
            by = int64_t{y} + h - (h > 0 ? 1 : -1);
    if (bx < ax) std::swap(ax, bx);
    if (by < ay) std::swap(ay, by);
    // Far edges are pulled in to -1 or 2^30 so that the sizes below fit an int. An edge left of or
    // above the image stays at a negative coordinate and is clipped away, not moved onto the
    // border.
    auto clampInt = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1, 1 << 30)); };
    int left = clampInt(ax), top = clampInt(ay), right = clampInt(bx), bottom = clampInt(by);
    FillBox(image, left, top, right - left + 1, 1, color);
    FillBox(image, left, bottom, right - left + 1, 1, color);
    // The corners are written twice, which is harmless because the fill stores the same pixel
    // instead of blending.
    FillBox(image, left, top, 1, bottom - top + 1, color);
    FillBox(image, right, top, 1, bottom - top + 1, color);
}

// The start pixel is drawn and the end point (x + w, y + h) is not, so lines laid end to end do
// not share a pixel. A line with both sizes zero draws nothing.
void DrawLine(Image32& image, int x, int y, int w, int h, uint32_t color) {
    // Step i of max(|w|, |h|) steps advances the major axis by one and the minor axis by
    // i * minor / steps rounded; only the steps whose major coordinate lies inside are visited.
    int64_t dx = std::llabs(w), dy = std::llabs(h);
    int64_t steps = std::max(dx, dy);
    if (steps == 0) return;
    bool xMajor = dx >= dy;
    int64_t major0 = xMajor ? x : y, minor0 = xMajor ? y : x;
    int64_t majorSign = (xMajor ? w : h) < 0 ? -1 : 1, minorSign = (xMajor ? h : w) < 0 ? -1 : 1;
    int64_t minorSpan = xMajor ? dy : dx;
    int64_t majorLimit = xMajor ? image.width : image.height;
    int64_t minorLimit = xMajor ? image.height : image.width;
    int64_t first = 0, last = steps;  // half-open range of steps
    // Both branches solve 0 <= major < majorLimit for the step number, so a very long line costs
    // only its steps within the image. Going left from x = 105 in a width of 100, the first step
    // is 6, which lands on column 99.
    if (majorSign > 0) {
        first = std::max<int64_t>(first, -major0);
        last = std::min<int64_t>(last, majorLimit - major0);
    } else {
        first = std::max<int64_t>(first, major0 - majorLimit + 1);
        last = std::min<int64_t>(last, major0 + 1);
    }
    uint32_t pixel = OpaquePixel(color);
    for (int64_t i = first; i < last; ++i) {
        // The offset is rounded as a magnitude and then given its sign, so mirrored lines take
        // mirrored pixels. For w = 4, h = 2 the offsets are 0, 1, 1, 2.
        int64_t minor = minor0 + minorSign * ((2 * i * minorSpan + steps) / (2 * steps));
        // Tested while still in 64 bits, before the coordinate is narrowed to int. The clip
        // rectangle is left to PutPixel, since the range of steps considers only the image's size.
        if (minor < 0 || minor >= minorLimit) continue;
        int64_t major = major0 + majorSign * i;
        PutPixel(image, static_cast<int>(xMajor ? major : minor),
                 static_cast<int>(xMajor ? minor : major), pixel);
    }
}

// Scales by taking the nearest source pixel at or before each position, and blends by the source's
// top byte. Sizes of zero or less draw nothing; they do not mirror.
void DrawStretched(Image32& image, const Image32& source, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || source.width <= 0 || source.height <= 0) return;
    Span s = ClipBox(image, x, y, w, h);
    // Copying whole rows skips the test of each pixel's alpha, so it is taken only for a source
    // marked opaque at its own size. Clipped rows and columns are skipped in the source too.
    if (w == source.width && h == source.height && source.opaque) {
        for (int row = s.y0; row < s.y1; ++row)
            CopyRow(image.Row(row) + s.x0, source.Row(row - y) + (s.x0 - x), s.x1 - s.x0);
#if defined(__SSE2__)
        // Streaming stores are weakly ordered; the fence puts them all before any store that
        // follows, once for the whole image instead of once a row.
        _mm_sfence();
#endif
        return;
    }
    for (int row = s.y0; row < s.y1; ++row) {
        // The span keeps row - y within 0 to h - 1, so sy stays inside the source. Ten source rows
        // drawn on four take rows 0, 2, 5 and 7.
        int64_t sy = (int64_t{row} - y) * source.height / h;
        const uint32_t* from = source.Row(static_cast<int>(sy));
        uint32_t* to = image.Row(row);
        for (int col = s.x0; col < s.x1; ++col) {
            uint32_t p = from[(int64_t{col} - x) * source.width / w];
            uint32_t alpha = p >> 24;
            if (alpha == 255)
                to[col] = p;
            else if (alpha != 0)
                to[col] = MixPixel(to[col], p, alpha);
        }
    }
}

namespace {

// The four source pixels around a sample point, mixed by its fractions (0 .. 256).
uint32_t Bilinear(const Image32& source, int x0, int y0, uint32_t fx, uint32_t fy) {
    // At the last column or row the neighbour is the pixel itself, so the edge colour continues
    // outward.
    int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
    const uint32_t* top = source.Row(y0);
    const uint32_t* bottom = source.Row(y1);
    uint32_t p[4] = {top[x0], top[x1], bottom[x0], bottom[x1]};
    // The four weights add up to 65536, so a channel's sum is at most 255 * 65536 and still fits
    // 32 bits with the rounding half added.
    uint32_t w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 0;
        for (int k = 0; k < 4; ++k) sum += ((p[k] >> shift) & 0xFFu) * w[k];
        // Halfway between 0 and 255 the sum is 255 * 32768, and the rounding makes it 128. Alpha
        // is mixed in the same way as the colours, separately from them.
        out |= ((sum + 32768) >> 16) << shift;
    }
    return out;
}

}  // namespace

// Scales by mixing the four source pixels nearest each sample point. When shrinking to less than
// half, source pixels between those groups are not read.
void DrawSmoothed(Image32& image, const Image32& source, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || source.width <= 0 || source.height <= 0) return;
    Span s = ClipBox(image, x, y, w, h);
    // Sample points at pixel centres, in 1/256 of a source pixel.
    int64_t stepX = (int64_t{source.width} << 8) / w, stepY = (int64_t{source.height} << 8) / h;
    for (int row = s.y0; row < s.y1; ++row) {
        // The 128 taken off is half a source pixel, as weights count from pixel centres. Two
        // source rows drawn on four have stepY = 128 and give -64 (raised to 0), 64, 192 and 320;
        // the last is row 1 with fraction 64, whose lower neighbour is row 1 again.
        int64_t sy = std::max<int64_t>(0, (2 * (int64_t{row} - y) + 1) * stepY / 2 - 128);
        int y0 = static_cast<int>(std::min<int64_t>(sy >> 8, source.height - 1));
        uint32_t* to = image.Row(row);
        for (int col = s.x0; col < s.x1; ++col) {
            int64_t sx = std::max<int64_t>(0, (2 * (int64_t{col} - x) + 1) * stepX / 2 - 128);
            int x0 = static_cast<int>(std::min<int64_t>(sx >> 8, source.width - 1));
            uint32_t p = Bilinear(source, x0, y0, static_cast<uint32_t>(sx & 255),
                                  static_cast<uint32_t>(sy & 255));
            uint32_t alpha = p >> 24;
            if (alpha == 255)
                to[col] = p;
            else if (alpha != 0)
                to[col] = MixPixel(to[col], p, alpha);
        }
    }
}

namespace {

#if defined(__SSE2__)
// Four pixels at a time: the same rounding as MixPixel, in 16-bit lanes.
void BlendFour(uint32_t* to, const uint8_t* coverage, __m128i colorLow, __m128i colorHigh) {
    const __m128i zero = _mm_setzero_si128();
    uint32_t four;
    // Reads exactly four bytes, with no demand on their alignment.
    std::memcpy(&four, coverage, 4);
    __m128i alpha = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    // Coverages a b c d become aabbccdd here and then aaaa bbbb and cccc dddd, so each of a
    // pixel's four channels meets its own copy.
    alpha = _mm_unpacklo_epi16(alpha, alpha);
    __m128i alphaLow = _mm_unpacklo_epi32(alpha, alpha),
            alphaHigh = _mm_unpackhi_epi32(alpha, alpha);
    __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    // The largest intermediate value, 65153 + 254, fits an unsigned 16-bit lane, and the shifts
    // are logical ones, so no lane is taken as negative.
    auto mix = [&](__m128i under, __m128i over, __m128i a) {
        __m128i t = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(full, a)), _mm_mullo_epi16(over, a)),
            half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    __m128i low = mix(_mm_unpacklo_epi8(pixels, zero), colorLow, alphaLow);
    __m128i high = mix(_mm_unpackhi_epi8(pixels, zero), colorHigh, alphaHigh);
    __m128i result =
        _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), result);
}

// Text over a plain background: when every pixel of the box is `under`, the tinted glyph is the
// result and is copied whole. The box is checked first without a branch per four pixels, and the
// usual glyph widths get loops of a fixed width.
template <int kBlocks>
bool CopyTintedBlocks(uint32_t* first, ptrdiff_t stride, int rows, const uint32_t* ready, int pitch,
                      uint32_t under, int blocks) {
    // A kBlocks of 0 stands for a count known only at run time, taken from blocks.
    int n = kBlocks > 0 ? kBlocks : blocks;
    __m128i unders = _mm_set1_epi32(static_cast<int>(under));
    // Starts as all ones and keeps them only while every comparison matches; a single differing
    // pixel clears some for good.
    __m128i same = _mm_set1_epi32(-1);
    for (int row = 0; row < rows; ++row)
        for (int b = 0; b < n; ++b) {
            const uint32_t* at = first + row * stride + 4 * b;
            __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            same = _mm_and_si128(same, _mm_cmpeq_epi32(four, unders));
        }
    // The checking pass writes nothing, so after false the caller can blend the untouched box.
    if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    for (int row = 0; row < rows; ++row)
        for (int b = 0; b < n; ++b)
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(first + row * stride + 4 * b),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(ready + row * pitch + 4 * b)));
    return true;
}

// Returns true when the box is finished and false when nothing was written and BlendCoverage must
// do the work.
bool CopyTintedOverPlain(Image32& image, const Span& s, int x, int y, int pitch,
                         const uint32_t* tinted, uint32_t under) {
    int width = s.x1 - s.x0, rows = s.y1 - s.y0;
    if (width % 4 != 0 || !image.InOrder()) return false;  // the blocks walk rows by stride
    uint32_t* first = image.Row(s.y0) + s.x0;
    // Skips the rows and columns that clipping took off the top and left, so the remaining pixels
    // keep their places in the glyph.
    const uint32_t* ready = tinted + static_cast<ptrdiff_t>(s.y0 - y) * pitch + (s.x0 - x);
    switch (width / 4) {
        case 1:
            return CopyTintedBlocks<1>(first, image.width, rows, ready, pitch, under, 1);
        case 2:
            return CopyTintedBlocks<2>(first, image.width, rows, ready, pitch, under, 2);
        case 3:
            return CopyTintedBlocks<3>(first, image.width, rows, ready, pitch, under, 3);
        default:
            return CopyTintedBlocks<0>(first, image.width, rows, ready, pitch, under, width / 4);
    }
}
#endif

}  // namespace

// tinted may be null. Otherwise it has the layout of coverage and must hold the finished pixels of
// this colour over under, with under itself where coverage is 0: wherever the target equals under,
// it is copied without looking at the coverage.
void BlendCoverage(Image32& image, int x, int y, const uint8_t* coverage, int w, int h, int pitch,
                   uint32_t color, const uint32_t* tinted, uint32_t under) {
    Span s = ClipBox(image, x, y, w, h);
    uint32_t pixel = OpaquePixel(color);
#if defined(__SSE2__)
    // The colour's channels widened to 16 bits, for two pixels. Both halves of a block of four use
    // the same value, hence it is passed twice to BlendFour.
    __m128i colors =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pixel)), _mm_setzero_si128());
    __m128i unders = _mm_set1_epi32(static_cast<int>(under));
    if (tinted && CopyTintedOverPlain(image, s, x, y, pitch, tinted, under)) return;
#endif
    for (int row = s.y0; row < s.y1; ++row) {
        ptrdiff_t line = static_cast<ptrdiff_t>(row - y) * pitch;
        const uint8_t* from = coverage + line;
        const uint32_t* ready = tinted ? tinted + line : nullptr;
        uint32_t* to = image.Row(row);
        int col = s.x0;
#if defined(__SSE2__)
        for (; col + 4 <= s.x1; col += 4) {
            if (ready) {
                __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + col));
                // A box that is not plain throughout can still have plain blocks of four, which
                // take the ready pixels.
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, unders)) == 0xFFFF) {
                    _mm_storeu_si128(
                        reinterpret_cast<__m128i*>(to + col),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(ready + (col - x))));
                    continue;
                }
            }
            uint32_t four;
            std::memcpy(&four, from + (col - x), 4);
            // Glyph boxes have many blocks wholly outside or inside the shape; these two tests
            // spare them the mixing.
            if (four == 0) continue;
            if (four == 0xFFFFFFFFu) {
                to[col] = to[col + 1] = to[col + 2] = to[col + 3] = pixel;
                continue;
            }
            BlendFour(to + col, from + (col - x), colors, colors);
        }
#endif
        // Finishes the up to three pixels left of a row, or does the whole row where SSE2 is not
        // available, with the same results as the blocks.
        for (; col < s.x1; ++col) {
            uint32_t alpha = from[col - x];
            if (ready && to[col] == under)
                to[col] = ready[col - x];
            else if (alpha == 255)
                to[col] = pixel;
            else if (alpha != 0)
                to[col] = MixPixel(to[col], pixel, alpha);
        }
    }
}

// Like BlendCoverage, but with a colour for each pixel. The opacity comes from alpha alone; the
// top byte of colors plays no part in the mixing.
void BlendColors(Image32& image, int x, int y, const uint32_t* colors, const uint8_t* alpha, int w,
                 int h, int pitch) {
    Span s = ClipBox(image, x, y, w, h);
    for (int row = s.y0; row < s.y1; ++row) {
        // With x already taken off, the image column indexes both arrays directly.
        ptrdiff_t line = static_cast<ptrdiff_t>(row - y) * pitch - x;
        uint32_t* to = image.Row(row);
        for (int col = s.x0; col < s.x1; ++col) {
            uint32_t a = alpha[line + col];
            if (a == 255)
                to[col] = OpaquePixel(colors[line + col]);
            else if (a != 0)
                to[col] = MixPixel(to[col], colors[line + col], a);
        }
    }
}

// Moves rows by dy (down when positive) by reordering storedRow, without copying pixels. The rows
// they displace land in the places left free, so those still show old content until painted. Whole
// rows move, and the clip is not consulted.
void TurnRows(Image32& image, int top, int height, int dy) {
    // Keeps the rows whose old and new places both lie in the image. With 100 rows, top = 10,
    // height = 50 and dy = -20, rows 20 to 59 move to 0 to 39.
    int64_t from = std::max<int64_t>({top, -int64_t{dy}, 0});
    int64_t to =
        std::min<int64_t>({int64_t{top} + height, image.height - int64_t{dy}, image.height});
    if (dy == 0 || to <= from) return;
    // The table starts as the identity, row y stored at y; later moves permute what earlier ones
    // left.
    if (image.InOrder()) {
        image.storedRow.resize(static_cast<size_t>(image.height));
        std::iota(image.storedRow.begin(), image.storedRow.end(), 0);
    }
    // Overlapping places need a rotation, as swap_ranges requires separate ranges. Moving rows 0
    // to 9 down by 3 rotates 0 to 12: the old rows 10 to 12 come to 0 to 2. Either way each stored
    // row stays in the table exactly once.
    auto rows = image.storedRow.begin();
    if (std::abs(int64_t{dy}) >= to - from)  // apart: the two places trade rows
        std::swap_ranges(rows + from, rows + to, rows + from + dy);
    else if (dy > 0)
        std::rotate(rows + from, rows + to, rows + to + dy);
    else
        std::rotate(rows + from + dy, rows + from, rows + to);
}

// Returns a copy with the rows in the order they are shown, for users that read the pixels as one
// block; the image keeps its own order.
std::vector<uint32_t> PixelsInOrder(const Image32& image) {
    if (image.InOrder()) return image.pixels;
    std::vector<uint32_t> pixels;
    pixels.reserve(image.pixels.size());
    for (int y = 0; y < image.height; ++y)
        pixels.insert(pixels.end(), image.Row(y), image.Row(y) + image.width);
    return pixels;
}

}  // namespace gridgadget
