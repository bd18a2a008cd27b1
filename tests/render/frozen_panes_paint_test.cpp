// The picture of a scrolled grid with frozen columns and rows: the freeze lines through every
// band, the cells of both parts drawn as an unfrozen grid draws them, and the ranks of a sort by
// several keys in the header. Writes frozen_grid.png for a look.
#include <gtest/gtest.h>

#include "host/headless/headless_backend.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "support/grid_fixture.h"
#include "support/output.h"

using namespace gridgadget;

namespace {

constexpr int kHeader = 50, kRow = 22, kColumn = 72;

class FrozenPaint : public RatioGridTest {
  protected:
    int Filled(int x, int y) {
        int g = Grid_Create(-1, x, y, 500, 300, 10, 40);
        Grid_SetColumnHeaderVisible(g, 1);
        Grid_SetRowHeaderVisible(g, 1);
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 40; ++r)
                Grid_SetCellText(g, c, r, std::to_string(c) + "/" + std::to_string(r));
        return g;
    }
    static void ScrollTo(int g, int column, int row) {
        FindGrid(g);
        AsOnePublicCall([&] {
            ScrollGridTo(CurrentGrid(), column, 0);
            ScrollGridTo(CurrentGrid(), row, 1);
        });
        Grid_Redraw(g);  // scrolling inside the library paints at the end of a public call
    }
    static uint32_t Pixel(int g, int x, int y) {
        return HeadlessPixel(Record(g).backingImage, x, y);
    }
    // Whether the w x h blocks at (ax, ay) of grid a and (bx, by) of grid b hold the same pixels.
    static bool SameBlock(int a, int ax, int ay, int b, int bx, int by, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Pixel(a, ax + x, ay + y) != Pixel(b, bx + x, by + y)) return false;
        return true;
    }
};

TEST_P(FrozenPaint, ScrolledFrozenGrid) {
    int frozen = Filled(0, 0);
    Grid_SetFrozenColumns(frozen, 1);
    Grid_SetFrozenRows(frozen, 2);
    Grid_SetCursor(frozen, 9, 39);  // the selection out of the compared cells
    ScrollTo(frozen, 4, 10);
    int plain = Filled(0, 0);
    Grid_SetCursor(plain, 9, 39);
    ScrollTo(plain, 4, 10);
    const uint32_t line = static_cast<uint32_t>(Grid_GetLineColor(frozen));
    const int edgeX = kHeader + kColumn, edgeY = kRow + 2 * kRow;  // where the frozen parts end
    // The vertical line through the header, a frozen row and scrolled rows.
    for (int y : {5, kRow + 5, edgeY + 5, edgeY + 5 * kRow + 5}) {
        EXPECT_EQ(Pixel(frozen, edgeX - 1, y), line) << y;
        EXPECT_EQ(Pixel(frozen, edgeX - 2, y), line) << y;
        EXPECT_NE(Pixel(frozen, edgeX - 3, y), line) << y;
    }
    // The horizontal line under the frozen rows, across the scrolling columns too.
    for (int x : {kHeader + 10, edgeX + 10, edgeX + 3 * kColumn}) {
        EXPECT_EQ(Pixel(frozen, x, edgeY - 1), line) << x;
        EXPECT_EQ(Pixel(frozen, x, edgeY - 2), line) << x;
        EXPECT_NE(Pixel(frozen, x, edgeY - 3), line) << x;
    }
    // Scrolled cell (4, 10) right of and under the lines looks as in the unfrozen grid.
    EXPECT_TRUE(SameBlock(frozen, edgeX, edgeY, plain, kHeader, kRow, kColumn - 1, kRow - 1));
    EXPECT_TRUE(SameBlock(frozen, edgeX + kColumn, edgeY + kRow, plain, kHeader + kColumn,
                          kRow + kRow, kColumn - 1, kRow - 1));
    // Frozen cell (0, 0) and the frozen column's row 10 hold their own texts.
    int top = Filled(0, 0);
    Grid_SetCursor(top, 9, 39);
    ScrollTo(top, 0, 0);
    EXPECT_TRUE(SameBlock(frozen, kHeader, kRow, top, kHeader, kRow, kColumn - 3, kRow - 1));
    EXPECT_FALSE(SameBlock(frozen, kHeader, edgeY, plain, kHeader, kRow, kColumn - 3, kRow - 1));
    // Row headers name the rows shown: row 10's header right under the frozen rows.
    EXPECT_TRUE(SameBlock(frozen, 0, edgeY, plain, 0, kRow, kHeader - 1, kRow - 1));
    ASSERT_TRUE(HeadlessSavePng(Record(frozen).backingImage,
                                TestOutputPath(AtThisRatio("frozen_grid.png"))));
}

// An open detail area under the last frozen row stays in the frozen part: the line runs under
// it, and the scrolling rows start below it.
TEST_P(FrozenPaint, FreezeLineUnderAFrozenRowsDetailArea) {
    int g = Filled(0, 0);
    int field = HostCreateTextField(HOST_ANY, 0, 0, 100, 40, "detail");
    Grid_SetRowGadgetMode(g, 1);
    Grid_SetRowGadget(g, 1, field, 40, 0);
    FindGrid(g);
    RowRecordOf(CurrentGrid(), 1)->gadgetState = 1;
    Grid_SetFrozenRows(g, 2);
    ScrollTo(g, 0, 10);
    const uint32_t line = static_cast<uint32_t>(Grid_GetLineColor(g));
    const uint32_t back = static_cast<uint32_t>(Grid_GetBackColor(g));
    const int edgeY = kRow + 2 * kRow + 40;
    EXPECT_EQ(Pixel(g, kHeader + 10, edgeY - 1), line);
    EXPECT_EQ(Pixel(g, kHeader + 10, edgeY - 2), line);
    EXPECT_EQ(Pixel(g, kHeader + 10, edgeY - 3), back);
    EXPECT_EQ(Pixel(g, kHeader + 10, kRow + 2 * kRow - 1), Grid_GetLineColor(g))
        << "row 1's own grid line above its detail area";
    int plain = Filled(0, 0);
    Grid_SetCursor(plain, 9, 39);
    ScrollTo(plain, 0, 10);
    ScrollTo(g, 0, 10);
    EXPECT_TRUE(SameBlock(g, kHeader, edgeY, plain, kHeader, kRow, kColumn - 1, kRow - 1));
}

// Two sort keys show their ranks left of their direction marks; a single key shows none.
TEST_P(FrozenPaint, SortKeyRanksInTheHeader) {
    int g = Filled(0, 0);
    auto inked = [&](int column) {
        int markerLeft = kHeader + kColumn * column + kColumn - kRow / 2 - 4;
        uint32_t header = static_cast<uint32_t>(Grid_GetHeaderColor(g));
        int count = 0;
        for (int y = 2; y < kRow - 2; ++y)
            for (int x = markerLeft - 10; x < markerLeft - 1; ++x)
                count += Pixel(g, x, y) != header;
        return count;
    };
    Grid_SortColumn(g, 2, GRID_SORT_ASCENDING);
    EXPECT_EQ(inked(2), 0);
    int columns[] = {2, 0}, directions[] = {GRID_SORT_ASCENDING, GRID_SORT_DESCENDING};
    Grid_SortColumns(g, columns, directions, 2);
    EXPECT_GT(inked(2), 0);
    EXPECT_GT(inked(0), 0);
    EXPECT_EQ(inked(1), 0);
}

// The picture for the README: two frozen key columns and a frozen row, scrolled both ways to
// the totals row, sorted by two keys.
TEST_P(FrozenPaint, ReadmeSnapshot) {
    int g = Grid_Create(-1, 0, 0, 560, 230, 9, 60);
    Grid_SetColumnHeaderVisible(g, 1);
    Grid_SetRowHeaderVisible(g, 1);
    const char* headers[] = {"Item", "Group", "Q1", "Q2", "Q3", "Q4", "Total", "Share", "Note"};
    for (int c = 0; c < 9; ++c) Grid_SetColumnHeader(g, c, headers[c]);
    for (int c = 2; c <= 6; ++c) {
        Grid_SetColumnType(g, c, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(g, c, 1);
    }
    Grid_SetColumnType(g, 7, GRID_TYPE_PERCENT);
    Grid_SetColumnWidth(g, 7, 90);
    for (int r = 0; r < 60; ++r) {
        Grid_SetCellText(g, 0, r, "Item " + std::to_string(r + 1));
        Grid_SetCellText(g, 1, r, std::string(1, static_cast<char>('A' + r % 3)));
        int total = 0;
        for (int c = 2; c <= 5; ++c) {
            int v = (r * 37 + c * 11) % 90 + 10;
            total += v;
            Grid_SetCellText(g, c, r, std::to_string(v) + ".5");
        }
        Grid_SetCellText(g, 6, r, std::to_string(total) + ".0");
        Grid_SetCellText(g, 7, r, "0." + std::to_string(10 + r % 80));
        Grid_SetCellText(g, 8, r, r % 4 == 0 ? "check" : "");
    }
    int columns[] = {1, 6}, directions[] = {GRID_SORT_ASCENDING, GRID_SORT_DESCENDING};
    Grid_SortColumns(g, columns, directions, 2);
    Grid_SetFrozenColumns(g, 2);
    Grid_SetFrozenRows(g, 1);
    Grid_SetActiveGrid(g, -1);
    Grid_SetCursor(g, 6, 57);
    ScrollTo(g, 4, 54);  // the last rows and the totals row under them
    ASSERT_TRUE(HeadlessSavePng(Record(g).backingImage,
                                TestOutputPath(AtThisRatio("frozen_sorted_grid.png"))));
}

}  // namespace

INSTANTIATE_AT_BOTH_RATIOS(FrozenPaint);
