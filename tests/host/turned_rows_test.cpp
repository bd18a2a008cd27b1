// Rows turned in place instead of copied: where each row ends up, and that drawing, copying and
// saving a turned picture give what they give on the same picture stored in order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/headless/headless_backend.h"
#include "host/image_codec.h"
#include "host/raster.h"
#include "support/output.h"

using namespace gridgadget;

namespace {

constexpr int kWidth = 24;

// A picture whose row y is filled with the digit of y.
Image32 Numbered(const std::string& rows) {
    Image32 image(kWidth, static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) FillBox(image, 0, y, kWidth, 1, rows[y] - '0');
    return image;
}

std::string RowsOf(const Image32& image) {
    std::string rows;
    for (int y = 0; y < image.height; ++y)
        rows += static_cast<char>('0' + (image.Row(y)[0] & 0xFF));
    return rows;
}

TEST(TurnedRows, MovedRowsLandWhereACopyPutsThemAndTheCoveredFillTheLeft) {
    struct Case {
        const char* name;
        int top, height, dy;
        const char* rows;
    };
    const Case cases[] = {
        {"down by two", 2, 3, 2, "01562347"},
        {"up by one", 3, 4, -1, "01345627"},
        {"apart: the places trade", 1, 2, 4, "05634127"},
        {"cut at the bottom", 5, 3, 2, "01234765"},
        {"cut at the top", 0, 3, -1, "12034567"},
        {"no move", 2, 3, 0, "01234567"},
        {"nothing inside", 9, 3, -2, "01234567"},
        {"far beyond", 0, 8, 1 << 30, "01234567"},
    };
    for (const Case& c : cases) {
        Image32 image = Numbered("01234567");
        TurnRows(image, c.top, c.height, c.dy);
        EXPECT_EQ(RowsOf(image), c.rows) << c.name;
    }
    Image32 twice = Numbered("01234567");
    TurnRows(twice, 2, 3, 2);
    TurnRows(twice, 1, 6, -1);
    EXPECT_EQ(RowsOf(twice), "15623407");
}

// Each drawing call on a turned picture and on the same picture in order.
TEST(TurnedRows, DrawingCopyingAndSavingSeeThePictureInOrder) {
    UseHeadlessHost();
    HeadlessHost& host = Headless();
    int32_t inOrder = HostCreateImage(HOST_ANY, kWidth, 8);
    int32_t turned = HostCreateImage(HOST_ANY, kWidth, 8);
    int32_t strip = HostCreateImage(HOST_ANY, kWidth, 3);
    HostStartDrawing(strip);
    HostBox(0, 0, kWidth, 3, 0x336699);
    HostStopDrawing();
    HostScrollImageRows(turned, 1, 5, 2);
    ASSERT_FALSE(host.FindImage(turned)->InOrder());
    // A glyph over plain paper, which the in-order picture copies from its tinted form.
    uint8_t coverage[4 * 8];
    uint32_t tinted[4 * 8];
    const uint32_t paper = OpaquePixel(0xFFFFFF);
    for (int i = 0; i < 32; ++i) {
        coverage[i] = static_cast<uint8_t>(i * 8);
        tinted[i] = MixPixel(paper, 0x0000FF, coverage[i]);
    }
    for (int32_t image : {inOrder, turned}) {
        HostStartDrawing(image);
        HostBox(0, 0, kWidth, 8, 0xFFFFFF);
        HostBox(3, 1, 5, 6, 0x112233);
        HostBox(10, 0, 1, 8, 0x445566);
        HostLine(0, 7, 10, -7, 0x778899);
        HostStopDrawing();
        BlendCoverage(*host.FindImage(image), 12, 0, coverage, 4, 8, 4, 0x0000FF, tinted, paper);
        std::vector<HostRect> changed;
        HostCopyChangedRows(strip, 0, image, 4, 3, 0, kWidth, changed);
        HostMoveImageRows(image, 0, 4, 3);
        HostMoveImageRows(image, 5, 3, -2);
    }
    const std::vector<uint32_t> want = PixelsInOrder(*host.FindImage(inOrder));
    EXPECT_EQ(PixelsInOrder(*host.FindImage(turned)), want);
    std::string path = TestOutputPath("turned-rows.png");
    ASSERT_TRUE(SavePngFile(*host.FindImage(turned), path));
    std::optional<Image32> saved = LoadImageFile(path);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pixels, want);
    for (int32_t image : {inOrder, turned, strip}) HostFreeImage(image);
}

}  // namespace
