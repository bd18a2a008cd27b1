// The totals of summed columns over many blocks of rows: after every kind of change, with the
// totals row in view, each shown total equals the float sum of its column's cells in row order,
// and the frame equals a repaint of every band.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "format/cell_value.h"
#include "model/attribute_store.h"
#include "support/grid_fixture.h"
#include "support/paint_check.h"

using namespace gridgadget;

namespace {

constexpr int kRows = 700;  // a few blocks of running sums, the last one partly filled
constexpr int kSummed = 3;

// Column 0 holds tenths, which round as they add up; column 1 a large value every few rows and
// tiny ones between, which the running sum swallows; column 2 whole numbers; column 3 text.
std::string StartText(int c, int r) {
    if (c == 0) return std::to_string(r / 10) + "." + std::to_string(r % 10);
    if (c == 1) return r % 50 == 0 ? "16777216" : "0.0001";
    if (c == 2) return std::to_string(r * 3);
    return "name " + std::to_string(r);
}

class ColumnSums : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 500, 300, kSummed + 1, kRows);
        Grid_SetRedraw(grid, -1);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c <= kSummed; ++c) Grid_SetCellText(grid, c, r, StartText(c, r));
        for (int c = 0; c < kSummed; ++c) {
            Grid_SetColumnType(grid, c, c == 0 ? GRID_TYPE_FLOAT : GRID_TYPE_NUMBER);
            Grid_SetColumnSum(grid, c, 1);
        }
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRedraw(grid, 1);
        ShowTotals();
    }
    // The cursor on the last row scrolls the totals row into view and paints it.
    void ShowTotals() { Grid_SetCursor(grid, 0, Grid_GetRowCount(grid) - 1); }
    // "" when every summed column's total is its row-order sum, else the first that is not.
    std::string CheckSums() {
        for (int c = 0; c < kSummed; ++c) {
            float expected = 0.0f;
            for (int r = 0; r < Grid_GetRowCount(grid); ++r)
                expected = expected + FloatValueOf(Grid_GetCellText(grid, c, r));
            float got = Grid_GetColumnSumValue(grid, c);
            bool same = std::isnan(expected)
                            ? std::isnan(got)
                            : std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(expected);
            if (!same)
                return "column " + std::to_string(c) + ": " + std::to_string(got) + " instead of " +
                       std::to_string(expected);
        }
        return "";
    }
    int grid = 0;
};

TEST_F(ColumnSums, TotalsInViewFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void(int)> change;
    };
    const Case cases[] = {
        {"first row", [](int g) { Grid_SetCellText(g, 0, 0, "12.7"); }},
        {"middle block", [](int g) { Grid_SetCellText(g, 0, 300, "-5.25"); }},
        {"last row", [](int g) { Grid_SetCellText(g, 2, kRows - 1, "1e6"); }},
        {"swallowed by the running sum", [](int g) { Grid_SetCellText(g, 1, 260, "0.0002"); }},
        {"block end", [](int g) { Grid_SetCellText(g, 1, 255, "3"); }},
        {"block start", [](int g) { Grid_SetCellText(g, 1, 256, "-16777216"); }},
        {"one cell in each of two columns",
         [](int g) {
             Grid_SetCellText(g, 0, 10, "0.3");
             Grid_SetCellText(g, 2, 500, "7");
         }},
        {"two cells of one column",
         [](int g) {
             Grid_SetRedraw(g, -1);
             Grid_SetCellText(g, 2, 1, "100");
             Grid_SetCellText(g, 2, 600, "-100");
             Grid_SetRedraw(g, 1);
         }},
        {"not a number", [](int g) { Grid_SetCellText(g, 0, 5, "abc"); }},
        {"nan", [](int g) { Grid_SetCellText(g, 1, 400, "nan"); }},
        {"nan replaced", [](int g) { Grid_SetCellText(g, 1, 400, "1"); }},
        {"cell emptied", [](int g) { Grid_SetCellText(g, 2, 699, ""); }},
        {"delete row", [](int g) { Grid_DeleteRow(g, 100); }},
        {"insert row", [](int g) { Grid_InsertRowText(g, 257, "1.5\n2\n3\nnew"); }},
        {"sort", [](int g) { Grid_SortColumn(g, 3, 1); }},
        {"written after sort", [](int g) { Grid_SetCellText(g, 0, 650, "9.9"); }},
        {"type off and on",
         [](int g) {
             Grid_SetColumnType(g, 1, GRID_TYPE_STRING);
             Grid_SetCellText(g, 1, 3, "250");
             Grid_SetColumnType(g, 1, GRID_TYPE_NUMBER);
         }},
        {"sum off, written, sum on",
         [](int g) {
             Grid_SetColumnSum(g, 2, 0);
             Grid_SetCellText(g, 2, 20, "-3000");
             Grid_SetColumnSum(g, 2, 1);
         }},
        {"undo of a step of writes",
         [](int g) {
             Grid_BeginUndoStep(g);
             Grid_SetCellText(g, 0, 30, "100.5");
             Grid_SetCellText(g, 2, 640, "9");
             Grid_EndUndoStep(g);
             Grid_Undo(g);
         }},
        {"paste of many cells",
         [](int g) {
             std::string text;
             for (int r = 0; r < 300; ++r)
                 text += std::to_string(r) + ".5\t" + std::to_string(r % 3) + "\t-1\r\n";
             HostSetClipboardText(text);
             Grid_SetCursor(g, 0, 200);
             Grid_PasteClipboard(g);
         }},
        {"rows cleared and refilled",
         [](int g) {
             Grid_ClearRows(g);
             Grid_InsertRowText(g, 0, "0.1\n0.2\n0.3\nx");
             Grid_InsertRowText(g, 0, "1\n2\n3\ny");
             Grid_SetCellText(g, 0, 1, "0.7");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(grid);
        EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
        ShowTotals();
        EXPECT_EQ(CheckSums(), "");
        EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
    }
}

// Totals forgotten, as after a bulk load, are read again for all columns together, in memory
// order however the rows were shuffled.
TEST_F(ColumnSums, ForgottenTotalsAreReadAgain) {
    Grid_SortColumn(grid, 2, -1);
    GridRecord& g = Record(grid);
    g.summedValues.clear();
    for (int c = 0; c < kSummed; ++c) FindColumnRecord(g, c)->sumStamp = 0;
    g.bandKeys.clear();
    Grid_Redraw(grid);
    EXPECT_EQ(CheckSums(), "");
    Grid_SetCellText(grid, 1, 3, "5");
    EXPECT_EQ(CheckSums(), "");
}

}  // namespace
