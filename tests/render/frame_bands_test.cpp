// A repaint redraws only the bands whose content changed. After every kind of change the
// picture must equal a repaint of every band, and a repaint after a cursor step must leave the
// rows it did not touch alone.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/headless/headless_backend.h"
#include "layout/grid_layout.h"
#include "render/painter.h"
#include "support/grid_fixture.h"
#include "support/paint_check.h"

using namespace gridgadget;

namespace {

class Bands : public RatioGridTest {
  protected:
    void SetUp() override {
        RatioGridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 500, 300, 5, 30);
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 5; ++c) Grid_SetCellText(grid, c, r, std::to_string(r * 10 + c));
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnType(grid, 2, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, 2, 1);
        Grid_SetActiveGrid(grid, -1);
        Grid_Redraw(grid);
    }
    int grid = 0;
};

TEST_P(Bands, EveryChangeShowsAsAFullRepaintWouldShowIt) {
    struct Case {
        const char* name;
        std::function<void(int)> change;
    };
    int image = HostCreateImage(HOST_ANY, 30, 10);
    const Case cases[] = {
        {"cell text", [](int g) { Grid_SetCellText(g, 1, 2, "changed"); }},
        {"cell access", [](int g) { Grid_SetCellAccess(g, 3, 4, GRID_ACCESS_NONE); }},
        {"summed cell", [](int g) { Grid_SetCellText(g, 2, 29, "1000"); }},
        {"cursor", [](int g) { Grid_SetCursor(g, 3, 5); }},
        {"selection", [](int g) { Grid_SelectRange(g, 1, 1, 3, 6); }},
        {"active grid", [](int) { Grid_SetActiveGrid(0, -1); }},
        {"grid access", [](int g) { Grid_SetGridAccess(g, -1); }},
        {"cell colour", [](int g) { Grid_SetCellColor(g, 0x80FF80); }},
        {"text colour", [](int g) { Grid_SetTextColor(g, 0x0000FF); }},
        {"line colour", [](int g) { Grid_SetLineColor(g, 0x202020); }},
        {"back colour", [](int g) { Grid_SetBackColor(g, 0x404080); }},
        {"header colour", [](int g) { Grid_SetHeaderColor(g, 0xFF8080); }},
        {"selection colour", [](int g) { Grid_SetSelectionColor(g, 0x00FFFF); }},
        {"column colour", [](int g) { Grid_SetColumnColor(g, 1, 0xFFC0C0); }},
        {"row colour", [](int g) { Grid_SetRowColor(g, 3, 0xC0C0FF); }},
        {"grid lines off", [](int g) { Grid_SetGridLines(g, -1); }},
        {"column width", [](int g) { Grid_SetColumnWidth(g, 0, 30); }},
        {"hidden column", [](int g) { Grid_SetColumnWidth(g, 1, -1); }},
        {"row height", [](int g) { Grid_SetRowHeight(g, 2, 40); }},
        {"column header", [](int g) { Grid_SetColumnHeader(g, 4, "Header"); }},
        {"header alignment", [](int g) { Grid_SetColumnHeaderAlign(g, 4, 1); }},
        {"row header", [](int g) { Grid_SetRowHeader(g, 7, "seven"); }},
        {"row header width", [](int g) { Grid_SetRowHeaderWidth(g, 80); }},
        {"column type", [](int g) { Grid_SetColumnType(g, 0, GRID_TYPE_CHECKBOX); }},
        {"column mask",
         [](int g) {
             Grid_SetColumnType(g, 3, GRID_TYPE_USER);
             Grid_SetColumnFormat(g, 3, "#0.00");
         }},
        {"decimal character", [](int g) { Grid_SetDecimalChar(g, ","); }},
        {"sort", [](int g) { Grid_SortColumn(g, 1, -1); }},
        {"scroll", [](int g) { Grid_SetCursor(g, 0, 29); }},
        {"delete row", [](int g) { Grid_DeleteRow(g, 0); }},
        {"insert column", [](int g) { Grid_InsertColumnText(g, 1, "new"); }},
        {"delete column", [](int g) { Grid_DeleteColumn(g, 2); }},
        {"row gadget",
         [](int g) {
             Grid_SetRowGadget(g, 1, HostCreateTextField(HOST_ANY, 0, 0, 10, 10, ""), 40, 1);
         }},
        {"image picture replaced",
         [image](int g) {
             Grid_SetColumnType(g, 4, GRID_TYPE_IMAGE);
             Grid_SetCellText(g, 4, 0, std::to_string(image));
             Grid_Redraw(g);
             HostStartDrawing(image);
             HostBox(0, 0, 30, 10, 0x0000FF);
             HostStopDrawing();
         }},
        {"resize", [](int g) { Grid_Resize(g, 0, 0, 400, 200, 1); }},
        {"summed cell, totals in view",
         [](int g) {
             Grid_SetCursor(g, 2, 29);
             Grid_SetCellText(g, 2, 28, "123456");
         }},
        {"second summed column, totals in view",
         [](int g) {
             Grid_SetColumnType(g, 3, GRID_TYPE_FLOAT);
             Grid_SetColumnSum(g, 3, 1);
         }},
        {"summed cell widening its total", [](int g) { Grid_SetCellText(g, 3, 27, "9e12"); }},
        {"summed cell left of another", [](int g) { Grid_SetCellText(g, 2, 27, "-1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(FindGrid(grid), 1);
        c.change(grid);
        Grid_Redraw(grid);
        ASSERT_EQ(FindGrid(grid), 1);
        EXPECT_EQ(CheckBandsOfGrid(CurrentGrid()), "");
    }
}

// A cursor step redraws the two rows it concerns; the others keep their pixels even when
// something outside the painter's view has drawn over them.
TEST_P(Bands, CursorStepRedrawsOnlyItsRows) {
    Grid_SetCursor(grid, 1, 3);
    GridRecord& g = Record(grid);
    HostStartDrawing(g.backingImage);
    HostBox(0, 22 * 9, 500, 1, 0x123456);  // inside row 7, which the step does not touch
    HostStopDrawing();
    Grid_SetCursor(grid, 1, 4);
    EXPECT_EQ(HeadlessPixel(g.backingImage, 100, 22 * 9), 0x123456u);
    EXPECT_NE(HeadlessPixel(g.backingImage, 150, 22 * 5 + 10),
              HeadlessPixel(g.backingImage, 150, 22 * 6 + 10));
    g.bandKeys.clear();  // a repaint from scratch clears the mark
    Grid_Redraw(grid);
    EXPECT_NE(HeadlessPixel(g.backingImage, 100, 22 * 9), 0x123456u);
}

// An edit of a summed cell redraws its row and the totals cell of its column; the other totals
// cells keep their pixels even when something outside the painter's view has drawn over them.
TEST_P(Bands, SummedCellEditRedrawsOnlyItsTotalsCell) {
    Grid_SetColumnType(grid, 4, GRID_TYPE_NUMBER);
    Grid_SetColumnSum(grid, 4, 1);
    Grid_SetCursor(grid, 0, 29);
    GridRecord& g = Record(grid);
    GridLayout layout = LayOutGrid(g);
    ASSERT_TRUE(layout.totalsShown);
    int y = layout.rowsEnd + 10, x2 = 0, x4 = 0;
    for (const ColumnSpan& span : layout.columns) {
        if (span.column == 2) x2 = span.x + span.width - 10;
        if (span.column == 4) x4 = span.x + span.width / 2;
    }
    auto column2Total = [&] {
        std::vector<uint32_t> pixels;
        for (int x = x2 - 40; x <= x2; ++x) pixels.push_back(HeadlessPixel(g.backingImage, x, y));
        return pixels;
    };
    std::vector<uint32_t> before = column2Total();
    HostStartDrawing(g.backingImage);
    HostBox(x4, y, 1, 1, 0x123456);  // inside column 4's totals cell, which the edit leaves
    HostStopDrawing();
    Grid_SetCellText(grid, 2, 27, "888888888");
    EXPECT_EQ(HeadlessPixel(g.backingImage, x4, y), 0x123456u);
    EXPECT_NE(column2Total(), before);
    g.bandKeys.clear();  // a repaint from scratch clears the mark
    Grid_Redraw(grid);
    EXPECT_NE(HeadlessPixel(g.backingImage, x4, y), 0x123456u);
}

// A summed image column's totals cell shows its sum as a number, never a picture of that number:
// making or freeing a picture under it leaves the cell as it is.
TEST_P(Bands, TotalsOfImageColumnsKeepToTheirSum) {
    static constexpr int32_t kPicture = 4470;  // the sum of column 4: 4 + 14 + ... + 294
    Grid_SetColumnType(grid, 4, GRID_TYPE_IMAGE);
    Grid_SetColumnSum(grid, 4, 1);
    Grid_SetCursor(grid, 4, 29);  // the totals row in view
    ASSERT_FLOAT_EQ(Grid_GetColumnSumValue(grid, 4), kPicture);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"picture made", [] { ASSERT_EQ(HostCreateImage(kPicture, 30, 10), kPicture); }},
        {"picture freed", [] { HostFreeImage(kPicture); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Grid_Redraw(grid);
        ASSERT_EQ(FindGrid(grid), 1);
        EXPECT_EQ(CheckBandsOfGrid(CurrentGrid()), "");
    }
}

}  // namespace

INSTANTIATE_AT_BOTH_RATIOS(Bands);
