// Pixel rules of the shared rasterizer: line end points, outlines, clipping, stretching.
#include <gtest/gtest.h>

#include "host/raster.h"

using namespace gridgadget;

namespace {

// Draws in one ink colour on small white canvases and checks chosen pixels together with the
// number of inked ones, so that stray pixels show up as well as missing ones. Cases that count
// from zero get a canvas of their own. Coordinates far outside the image check clipping and
// integer limits. Blending is compared with a plain per-channel formula, and the last test narrows
// the clip rectangle to see that fills, lines and copies respect it.
constexpr uint32_t kInk = 0x112233;
constexpr uint32_t kPaper = 0xFFFFFF;

struct Canvas {
    Image32 image{20, 12, OpaquePixel(kPaper)};
    // The top byte is masked off here and in Count, so comparisons concern the colour alone.
    uint32_t At(int x, int y) const { return image.Row(y)[x] & 0xFFFFFF; }
    int Count() const {
        int n = 0;
        for (uint32_t p : image.pixels) n += (p & 0xFFFFFF) == kInk;
        return n;
    }
};

TEST(Line, EndPointIsExcluded) {
    struct Case {
        const char* name;
        // Width and height are the signed offset to the end point: "up right" starts at (1, 9) and
        // moves by (8, -8), so it stops at (8, 2) and leaves (9, 1) as paper.
        int x, y, w, h;
        std::vector<std::pair<int, int>> drawn;
        std::pair<int, int> excluded;
    };
    const Case cases[] = {
        {"right", 2, 3, 8, 0, {{2, 3}, {9, 3}}, {10, 3}},
        {"left", 10, 3, -4, 0, {{10, 3}, {7, 3}}, {6, 3}},
        {"down", 4, 1, 0, 8, {{4, 1}, {4, 8}}, {4, 9}},
        {"diagonal", 1, 1, 5, 5, {{1, 1}, {5, 5}}, {6, 6}},
        {"up right", 1, 9, 8, -8, {{1, 9}, {8, 2}}, {9, 1}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        DrawLine(canvas.image, c.x, c.y, c.w, c.h, kInk);
        for (auto [px, py] : c.drawn) EXPECT_EQ(canvas.At(px, py), kInk) << c.name;
        EXPECT_EQ(canvas.At(c.excluded.first, c.excluded.second), kPaper) << c.name;
        // The longer of the two offsets gives the number of pixels; a gap or a doubled step would
        // change it.
        EXPECT_EQ(canvas.Count(), std::max(std::abs(c.w), std::abs(c.h))) << c.name;
    }
}

TEST(Line, ZeroLengthDrawsNothing) {
    Canvas canvas;
    DrawLine(canvas.image, 3, 3, 0, 0, kInk);
    EXPECT_EQ(canvas.Count(), 0);
}

TEST(Box, OutlineIsOnePixelBorder) {
    Canvas canvas;
    OutlineBox(canvas.image, 2, 2, 11, 5, kInk);
    EXPECT_EQ(canvas.At(2, 2), kInk);
    EXPECT_EQ(canvas.At(12, 6), kInk);
    EXPECT_EQ(canvas.At(12, 2), kInk);
    EXPECT_EQ(canvas.At(7, 4), kPaper);
    EXPECT_EQ(canvas.At(13, 2), kPaper);
    // Two full rows of 11 plus two side pixels on each of the 3 rows between: 28, with no corner
    // counted twice.
    EXPECT_EQ(canvas.Count(), 2 * 11 + 2 * 3);
}

TEST(Box, FillClipsAnyCoordinates) {
    struct Case {
        int x, y, w, h, expected;
    };
    // The extreme cases sit at the limits of a 32-bit integer: a box from -2147483647 with width
    // 2147483647 ends at column 0, which is excluded, while the largest box covers all 20 x 12 =
    // 240 pixels.
    const Case cases[] = {
        {-5, -5, 7, 7, 4},      // only the 2 x 2 corner is inside
        {18, 10, 100, 100, 4},  // past the bottom-right corner
        {5, 5, -3, -2, 6},      // negative sizes extend left and up
        {0, 0, 0, 5, 0},
        {-2147483647, 0, 2147483647, 1, 0},
        {0, 0, 2147483647, 2147483647, 240},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        FillBox(canvas.image, c.x, c.y, c.w, c.h, kInk);
        EXPECT_EQ(canvas.Count(), c.expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        Canvas outline;
        OutlineBox(outline.image, c.x, c.y, c.w, c.h, kInk);  // must stay inside the image
    }
}

TEST(Line, FarOutsideIsSafe) {
    Canvas canvas;
    // Crosses the whole of row 5, so exactly the 20 visible columns are inked.
    DrawLine(canvas.image, -1000000, 5, 2000000, 0, kInk);
    EXPECT_EQ(canvas.Count(), 20);
    DrawLine(canvas.image, 2147483000, -2147483000, -2147483000, 2147483000, kInk);
}

TEST(Stretch, ScalesAndClips) {
    Image32 source(2, 2);
    // Four distinct values identify the source pixel behind each result: 1 and 2 above, 3 and 4
    // below.
    source.pixels = {OpaquePixel(1), OpaquePixel(2), OpaquePixel(3), OpaquePixel(4)};
    Canvas canvas;
    // At double size each source pixel covers 2 x 2, and just that much fits at the bottom-right
    // corner, so both pixels checked there show source pixel 1.
    DrawStretched(canvas.image, source, 18, 10, 4, 4);
    EXPECT_EQ(canvas.At(18, 10), 1u);
    EXPECT_EQ(canvas.At(19, 11), 1u);
    DrawStretched(canvas.image, source, 0, 0, 4, 4);
    EXPECT_EQ(canvas.At(3, 3), 4u);
    EXPECT_EQ(canvas.At(2, 0), 2u);
    DrawStretched(canvas.image, source, 0, 0, -4, 4);  // nothing, no crash
}

// The exact rounding of under * (255 - a) + over * a over 255, channel by channel.
uint32_t Reference(uint32_t under, uint32_t over, uint32_t a) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: 200 over 0 with alpha 1 gives 327 / 255 = 1,
        // where plain division would give 0. Ties cannot occur because 255 is odd.
        out |= ((u * (255 - a) + o * a + 127) / 255) << shift;
    }
    return out;
}

TEST(Coverage, EveryAlphaBlendsExactlyAndClips) {
    // One row of 256 coverage values over a row of varied pixels, in groups of four and alone.
    Image32 image(300, 1);
    std::vector<uint8_t> coverage(256);
    for (int i = 0; i < 256; ++i) {
        // As 7 is odd, the 256 products modulo 256 are all different: every coverage value occurs
        // once, in mixed order.
        coverage[i] = static_cast<uint8_t>(i * 7 % 256);
        image.pixels[i + 3] = OpaquePixel((i * 2654435761u) & 0xFFFFFF);
    }
    // Blending overwrites the row in place, so the expected values need the original pixels.
    std::vector<uint32_t> before(image.pixels);
    const uint32_t ink = 0x3377CC;
    BlendCoverage(image, 3, 0, coverage.data(), 256, 1, 256, ink);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(image.pixels[i + 3] & 0xFFFFFF,
                  Reference(before[i + 3] & 0xFFFFFF, ink, coverage[i]))
            << i;
    EXPECT_EQ(image.pixels[2], before[2]);
    Canvas canvas;
    const uint8_t edge[] = {255, 255, 255, 255, 255, 255};
    BlendCoverage(canvas.image, 17, 0, edge, 6, 1, 6, 0x000000);  // cut at the right edge
    EXPECT_EQ(canvas.Count(), 0);
    // Columns 17 to 19 take the first three coverage values; full coverage leaves pure black in
    // the last column.
    EXPECT_EQ(canvas.At(19, 0), 0u);
}

TEST(Clip, KeepsDrawingInsideTheRectangle) {
    Canvas canvas;
    // Left, top, right and bottom, the last two excluded: 5 columns by 4 rows remain, and column
    // 10 is already outside.
    canvas.image.clip = {5, 2, 10, 6};
    FillBox(canvas.image, 0, 0, 20, 12, kInk);
    DrawLine(canvas.image, 0, 0, 20, 12, kInk);
    EXPECT_EQ(canvas.Count(), 5 * 4);
    EXPECT_EQ(canvas.At(5, 2), kInk);
    EXPECT_EQ(canvas.At(10, 2), kPaper);
    Image32 source(20, 12, OpaquePixel(kInk));
    Canvas copy;
    // Leaves row 3 alone, so a copy of the full picture may ink just 20 pixels.
    copy.image.clip = {0, 3, 20, 4};
    DrawStretched(copy.image, source, 0, 0, 20, 12);  // the 1:1 copy honours the clip too
    EXPECT_EQ(copy.Count(), 20);
}

}  // namespace
