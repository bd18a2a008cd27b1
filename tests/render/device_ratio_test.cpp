// A grid painted at device pixel ratios 1, 1.25, 1.5 and 2 on the headless host: its backing
// image holds device pixels, every grid line covers whole device pixels without a blended one,
// cells meet without a seam, text has ink, a frame after scrolling equals a full repaint, and a
// ratio change paints the grid anew. Coordinates given to the grid stay logical throughout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gridgadget/headless_host.h"
#include "host/headless/headless_backend.h"
#include "support/grid_fixture.h"
#include "support/output.h"
#include "support/paint_check.h"
#include "support/text_extent.h"

using namespace gridgadget;

namespace {

constexpr int kHeader = 50;  // row header width
constexpr int kRow = 22;     // default row height
constexpr int kColumn = 72;  // default column width
constexpr uint32_t kLine = 0xBBBBBB, kPaper = 0xFFFFFF;

int Device(int v, double ratio) {
    return static_cast<int>(ToDevice(v, ratio));
}

class DeviceRatio : public GridTest, public testing::WithParamInterface<double> {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(HeadlessSetDevicePixelRatio(GetParam()));
        grid = Grid_Create(-1, 0, 0, 500, 300, 5, 40);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetCellText(grid, 0, 0, "Sharp text");
        Grid_SetCellText(grid, 1, 0, "12345");
        Grid_SetCursor(grid, 4, 5);  // away from the cells looked at
    }
    const Image32& Picture() { return *Headless().FindImage(Record(grid).backingImage); }
    uint32_t At(int x, int y) { return Picture().Row(y)[x] & 0xFFFFFFu; }
    double ratio() const { return GetParam(); }
    static int CellX(int c) { return kHeader + kColumn * c; }
    static int CellY(int r) { return kRow + kRow * r; }
    int grid = 0;
};

TEST_P(DeviceRatio, BackingImageHoldsDevicePixelsAndSizesStayLogical) {
    const GridRecord& g = Record(grid);
    EXPECT_EQ(HostImageWidth(g.backingImage), g.imageWidth);
    EXPECT_EQ(HostImageHeight(g.backingImage), g.imageHeight);
    EXPECT_EQ(Picture().width, Device(g.imageWidth, ratio()));
    EXPECT_EQ(Picture().height, Device(g.imageHeight, ratio()));
    EXPECT_EQ(Grid_GetColumnWidth(grid, 0), kColumn);
    std::string name = std::to_string(static_cast<int>(ratio() * 100));
    std::string png = TestOutputPath(name.insert(0, "device_ratio_").append(".png"));
    EXPECT_TRUE(HeadlessSavePng(g.backingImage, png));
}

// Across a row of empty cells every device pixel is paper or line, and the line between two
// cells covers exactly the device pixels of its logical column: none blended, none missing.
TEST_P(DeviceRatio, GridLinesCoverWholeDevicePixelsWithoutSeams) {
    int y0 = Device(CellY(2), ratio()), y1 = Device(CellY(3) - 1, ratio());
    for (int y = y0; y < y1; ++y)
        for (int x = Device(kHeader, ratio()); x < Device(CellX(4), ratio()); ++x) {
            bool onLine = false;
            for (int c = 1; c <= 4; ++c)
                onLine |= x >= Device(CellX(c) - 1, ratio()) && x < Device(CellX(c), ratio());
            ASSERT_EQ(At(x, y), onLine ? kLine : kPaper) << x << "," << y;
        }
    // The horizontal line under row 2, all its device rows, from one cell into the next.
    for (int y = Device(CellY(3) - 1, ratio()); y < Device(CellY(3), ratio()); ++y)
        for (int x = Device(CellX(0), ratio()); x < Device(CellX(2), ratio()); ++x)
            ASSERT_EQ(At(x, y), kLine) << x << "," << y;
}

// Text has ink and antialiased edges, its height grows with the ratio, and it stays in its cell.
TEST_P(DeviceRatio, TextIsDrawnAtDeviceSize) {
    int inked = 0, top = 1 << 30, bottom = -1;
    for (int y = Device(CellY(0), ratio()); y < Device(CellY(1) - 1, ratio()); ++y)
        for (int x = Device(CellX(0), ratio()); x < Device(CellX(1) - 1, ratio()); ++x)
            if (At(x, y) != kPaper) {
                ++inked;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(inked, 40 * ratio() * ratio());
    // Glyph height in device rows: about the logical cap height times the ratio.
    EXPECT_GE(bottom - top + 1, static_cast<int>(9 * ratio()));
    EXPECT_LE(bottom - top + 1, static_cast<int>(16 * ratio()));
}

// Latin drawn glyph by glyph with the glyphs of the device size keeps the pens of the logical
// size, so it ends where its measured width does: a right-aligned number ends at its cell's
// edge and a text that fits is not cut by the cell.
TEST_P(DeviceRatio, TextDrawnGlyphByGlyphEndsWhereItsWidthDoes) {
    EXPECT_EQ(
        GlyphByGlyphTextEndFault(
            ratio(), [](int32_t image) -> const Image32& { return *Headless().FindImage(image); }),
        "");
}

// Scrolls by rows of odd heights, which at fractional ratios land between device pixels and are
// drawn anew rather than moved: each frame equals a repaint of every band.
TEST_P(DeviceRatio, FramesAfterScrollsEqualFullRepaints) {
    for (int r = 0; r < 40; r += 3) Grid_SetRowHeight(grid, r, 17);
    for (int row : {20, 39, 7, 0, 25}) {
        Grid_SetCursor(grid, 2, row);
        ASSERT_EQ(CheckBandsOfAllGrids(), "") << "cursor at row " << row;
    }
    Grid_SetCellText(grid, 2, 25, "changed");
    EXPECT_EQ(CheckBandsOfAllGrids(), "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, DeviceRatio, testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& info) {
                             std::string name = std::to_string(static_cast<int>(info.param * 100));
                             return name.insert(0, 1, 'x');
                         });

TEST(DeviceRatioChange, RepaintsEveryGridAtTheNewRatio) {
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 0, 0, 400, 200, 3, 5);
    Grid_SetCellText(grid, 0, 0, "x");
    ASSERT_EQ(FindGrid(grid), 1);
    int32_t image = CurrentGrid().backingImage;
    int64_t handle = HostImageHandle(image);
    int width = Headless().FindImage(image)->width;
    // What the grid shows at 1, away from the text: the same at 2 once painted anew.
    std::vector<uint32_t> shown;
    for (int y = 30; y < 200; y += 7)
        for (int x = 0; x < 380; x += 5) shown.push_back(HeadlessPixel(image, x, y));
    ASSERT_TRUE(HeadlessSetDevicePixelRatio(2.0));
    EXPECT_EQ(Headless().FindImage(image)->width, 2 * width);
    EXPECT_NE(HostImageHandle(image), handle);  // what was shown is gone
    size_t i = 0;
    for (int y = 30; y < 200; y += 7)
        for (int x = 0; x < 380; x += 5)
            ASSERT_EQ(HeadlessPixel(image, x, y), shown[i++]) << x << "," << y;
    ASSERT_EQ(FindGrid(grid), 1);
    EXPECT_EQ(CheckBandsOfAllGrids(), "");
    // The window shows it in device pixels too.
    EXPECT_EQ(HeadlessWindowPixel(GridWindow, 30, 100), HeadlessPixel(image, 30, 100));
}

TEST(DeviceRatioChange, RatiosOutOfRangeAreRefused) {
    UseHeadlessHost();
    for (double wild : {0.0, -1.0, 0.25, 4.5, 100.0, std::nan("")}) {
        EXPECT_FALSE(HeadlessSetDevicePixelRatio(wild)) << wild;
        EXPECT_EQ(HeadlessDevicePixelRatio(), 1.0);
    }
    EXPECT_TRUE(HeadlessSetDevicePixelRatio(3.0));
    EXPECT_EQ(HeadlessDevicePixelRatio(), 3.0);
}

}  // namespace
