// The demo's two grids as the program builds them, on the headless host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "demo/demo_grids.h"
#include "model/attribute_store.h"
#include "support/driver.h"
#include "support/grid_fixture.h"
#include "support/output.h"

using namespace gridgadget;

namespace {

// Each test starts with the demo built and one run of its loop done: SetUp queues a size event and
// then a close event, and RunDemoLoop takes them before the body begins.
class Demo : public testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessHost();
        std::filesystem::current_path(GRID_DEMO_DIR);  // where test.bmp is
        // A failed build ends SetUp here, and GoogleTest then skips the test body, so no test goes
        // on with a half-built demo.
        ASSERT_TRUE(BuildDemo(demo));
        HeadlessPostEvent(HOST_EVENT_SIZE_WINDOW, 0);
        HeadlessPostEvent(HOST_EVENT_CLOSE_WINDOW, 0);
        RunDemoLoop(demo);
    }
    // Colours come back with red in the low byte: the light red of column 5 reads as 0xDCDCFF.
    uint32_t Pixel(int x, int y) { return HeadlessWindowPixel(GridWindow, x, y); }
    DemoGrids demo;
};

TEST_F(Demo, MainGridAsConfigured) {
    const char* headers[] = {"String",     "Long",     "Float",    "Formatted", "Percentage",
                             "US Dollars", "User Fmt", "Checkbox", "Date",      "Images"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(Grid_GetColumnHeader(demo.mainGrid, c), headers[c]);
    EXPECT_EQ(Grid_GetRowHeight(demo.mainGrid, 3), 40);
    EXPECT_EQ(Grid_GetColumnWidth(demo.mainGrid, 8), 90);
    EXPECT_EQ(Grid_GetActiveGrid(), demo.mainGrid);
    EXPECT_TRUE(HostIsImage(demo.testImage));
    // Row 1 light green except in column 5, which is light red in every row.
    int y1 = 10 + 22 + 22 + 10, y4 = 10 + 22 + 22 * 3 + 40 + 10;
    // x0 = 96 lies 36 pixels into column 0, and x5 = 554 lies 50 pixels into column 5, past two
    // columns of 72 and three of 100. Downwards, y4 = 148 counts row 3 with its height of 40, so a
    // wrong row height would move the sampled point too.
    int x0 = 10 + 50 + 36, x5 = 10 + 50 + 72 + 72 + 100 * 3 + 50;
    EXPECT_EQ(Pixel(x0, y1), 0xDCFFDCu);
    EXPECT_EQ(Pixel(x5, y1), 0xDCDCFFu);
    EXPECT_EQ(Pixel(x5, y4), 0xDCDCFFu);
    EXPECT_EQ(Grid_GetCellText(demo.mainGrid, 9, 0), std::to_string(demo.testImage));
}

// Names in Japanese, Arabic and Hebrew stand in the String column below the first rows.
TEST_F(Demo, NamesInSeveralScripts) {
    const char* names[] = {"山田 太郎", "محمد علي", "דוד כהן"};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Grid_GetCellText(demo.mainGrid, 0, 2 + k), names[k]);
    ASSERT_TRUE(HeadlessSaveWindowPng(GridWindow, TestOutputPath("demo_names.png")));
}

TEST_F(Demo, DetailGridIsHiddenUntilItsRowExpands) {
    EXPECT_TRUE(Headless().FindGadget(demo.detailGrid)->hidden);
    EXPECT_EQ(Grid_GetColumnWidth(demo.detailGrid, 1), 0);
    EXPECT_EQ(Grid_GetCellAccess(demo.detailGrid, 2, 2), GRID_ACCESS_NONE);
    EXPECT_EQ(Grid_GetCellAccess(demo.detailGrid, 3, 3), GRID_ACCESS_READONLY);
    Grid_SetCursor(demo.mainGrid, 0, 2);
    // Space on row 2 of the main grid expands that row; the keys after it go to the detail grid
    // without the test moving the focus.
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    EXPECT_FALSE(Headless().FindGadget(demo.detailGrid)->hidden);
    Key(HOST_KEY_RIGHT);
    EXPECT_EQ(Grid_GetCursorColumn(demo.detailGrid), 2);  // the hidden column is skipped
    Key(HOST_KEY_DOWN);
    Key(HOST_KEY_DOWN);  // (2, 2) has no access: skipped
    EXPECT_EQ(Grid_GetCursorRow(demo.detailGrid), 3);
    ASSERT_TRUE(HeadlessSaveWindowPng(GridWindow, TestOutputPath("demo_expanded.png")));
}

TEST_F(Demo, CopyAndPasteShortcuts) {
    Grid_SelectRange(demo.mainGrid, 0, 0, 1, 0);
    HeadlessPressKey(GridWindow, HOST_KEY_CTRL_C);
    HeadlessPostEvent(HOST_EVENT_CLOSE_WINDOW, 0);
    RunDemoLoop(demo);
    // The copy begins with byte 7 and a line of column headers; tabs part the cells, CRLF parts
    // the lines, and no line break ends the text.
    EXPECT_EQ(HostGetClipboardText(), "\x07String\tLong\r\nTESTING\t5");
    Grid_SetCursor(demo.mainGrid, 0, 4);
    HeadlessPressKey(GridWindow, HOST_KEY_CTRL_V);
    HeadlessPostEvent(HOST_EVENT_CLOSE_WINDOW, 0);
    RunDemoLoop(demo);
    // Only the cells land in row 4: the header line that went to the clipboard with them is not
    // pasted.
    EXPECT_EQ(Grid_GetCellText(demo.mainGrid, 0, 4), "TESTING");
    EXPECT_EQ(Grid_GetCellText(demo.mainGrid, 1, 4), "5");
}

TEST_F(Demo, WindowSizeEventRebuildsOnlyMainGrid) {
    // FindGrid makes the detail grid current and the lambda returns its record, so the reference
    // still means that grid after the loop has run.
    GridRecord& detail = *[&] {
        FindGrid(demo.detailGrid);
        return &CurrentGrid();
    }();
    // Copied by value before the loop, since reading it through the reference afterwards would
    // show a changed handle as equal to itself.
    int32_t detailImage = detail.backingImage;
    HeadlessPostEvent(HOST_EVENT_SIZE_WINDOW, 0);
    HeadlessPostEvent(HOST_EVENT_CLOSE_WINDOW, 0);
    RunDemoLoop(demo);
    EXPECT_EQ(HostGadgetX(demo.mainGrid), 10);
    EXPECT_EQ(HostGadgetWidth(demo.mainGrid), 743);
    EXPECT_EQ(detail.backingImage, detailImage);
}

TEST(DemoPicture, BrokenPicturesShowThePlaceholder) {
    UseHeadlessHost();
    std::filesystem::path dir = std::filesystem::path(TestOutputPath("broken-bmp"));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    // The temporary stream closes the file at the end of this statement, so its bytes are written
    // out before BuildDemo looks for the picture.
    std::ofstream("test.bmp") << "BM\x36\0\0\0 truncated";
    DemoGrids demo;
    ASSERT_TRUE(BuildDemo(demo));
    EXPECT_FALSE(HostIsImage(demo.testImage));
    EXPECT_NE(demo.testImage, 0);  // 0 draws nothing, not the placeholder
    EXPECT_EQ(Grid_GetCellText(demo.mainGrid, 9, 0), std::to_string(demo.testImage));
}

}  // namespace
