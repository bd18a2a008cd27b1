// Pixel rules of the shared rasterizer: line end points, outlines, clipping, stretching.
#include <gtest/gtest.h>

#include "host/raster.h"

namespace {

constexpr uint32_t kInk = 0x112233;
constexpr uint32_t kPaper = 0xFFFFFF;

struct Canvas {
    Image32 image{20, 12, OpaquePixel(kPaper)};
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
    EXPECT_EQ(canvas.Count(), 2 * 11 + 2 * 3);
}

TEST(Box, FillClipsAnyCoordinates) {
    struct Case {
        int x, y, w, h, expected;
    };
    const Case cases[] = {
        {-5, -5, 7, 7, 4},            // only the 2 x 2 corner is inside
        {18, 10, 100, 100, 4},        // past the bottom-right corner
        {5, 5, -3, -2, 6},            // negative sizes extend left and up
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
    DrawLine(canvas.image, -1000000, 5, 2000000, 0, kInk);
    EXPECT_EQ(canvas.Count(), 20);
    DrawLine(canvas.image, 2147483000, -2147483000, -2147483000, 2147483000, kInk);
}

TEST(Stretch, ScalesAndClips) {
    Image32 source(2, 2);
    source.pixels = {OpaquePixel(1), OpaquePixel(2), OpaquePixel(3), OpaquePixel(4)};
    Canvas canvas;
    DrawStretched(canvas.image, source, 18, 10, 4, 4);
    EXPECT_EQ(canvas.At(18, 10), 1u);
    EXPECT_EQ(canvas.At(19, 11), 1u);
    DrawStretched(canvas.image, source, 0, 0, 4, 4);
    EXPECT_EQ(canvas.At(3, 3), 4u);
    EXPECT_EQ(canvas.At(2, 0), 2u);
    DrawStretched(canvas.image, source, 0, 0, -4, 4);  // nothing, no crash
}

TEST(Coverage, BlendsPartially) {
    Canvas canvas;
    const uint8_t coverage[] = {255, 0, 128};
    BlendCoverage(canvas.image, 19, 0, coverage, 3, 1, 3, 0x000000);
    EXPECT_EQ(canvas.At(19, 0), 0u);
}

}  // namespace
