// The totals of summed columns over many blocks of rows: after every kind of change, with the
// totals row in view, each shown total equals a fresh sum of its column's cells in row order and
// shows the digits of their exact sum, and the frame equals a repaint of every band.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "format/display_text.h"
#include "format/number_mask.h"
#include "gridgadget/grid_reader.h"
#include "model/attribute_store.h"
#include "support/grid_fixture.h"
#include "support/paint_check.h"
#include "support/sum_check.h"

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
    // "" when every summed column's total is what a fresh sum gives and shows the exact sum,
    // else the first that does not.
    std::string CheckSums() {
        for (int c = 0; c < kSummed; ++c)
            if (std::string finding = CheckColumnSum(grid, c); !finding.empty()) return finding;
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

// Totals of a full stored grid of 32,767 rows show the exact sum to the last place the mask
// shows, where a float holds about seven digits and a plain double sum drifts in the cents.
class ExactTotals : public GridTest {};

TEST_F(ExactTotals, ManyRowsSumToTheLastShownPlace) {
    constexpr int kFullRows = 32767;
    struct Case {
        const char* name;
        int8_t type;
        const char* format;
        std::function<std::string(int)> text;  // by row
        const char* total;                     // as the totals row shows it
    };
    const Case cases[] = {
        {"dollars below zero", GRID_TYPE_USD, "", [](int) { return "-9999999.99"; },
         "-327.669.999.672,33 USD"},
        {"dollars", GRID_TYPE_USD, "", [](int) { return "12345678.96"; }, "404.530.862.482,32 USD"},
        {"cents", GRID_TYPE_EUR, "", [](int) { return "0.01"; }, "327,67 EUR"},
        {"cancelling", GRID_TYPE_USD, "",
         [](int r) { return r % 2 ? "1000000000.01" : "-1000000000"; }, "-999.999.836,17 USD"},
        {"tenths", GRID_TYPE_NUMBER, "", [](int r) { return r % 2 ? "0.2" : "0.1"; }, "4.915,00"},
        {"millionths", GRID_TYPE_FLOAT, "", [](int) { return "0.000001"; }, "0,032767  "},
        {"six decimals", GRID_TYPE_FLOAT, "", [](int) { return "1234.567891"; },
         "40.453.086,084397  "},
        {"percent", GRID_TYPE_PERCENT, "", [](int) { return "0.000123"; }, "403,0341 %"},
        {"own mask", GRID_TYPE_USER, "#.##0,00 kg", [](int r) { return std::to_string(r) + ".35"; },
         "536.833.229,45 kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int g = Grid_Create(-1, 0, 0, 400, 200, 1, kFullRows);
        Grid_SetRedraw(g, -1);
        Grid_SetColumnType(g, 0, c.type);
        Grid_SetColumnFormat(g, 0, c.format);
        for (int r = 0; r < kFullRows; ++r) Grid_SetCellText(g, 0, r, c.text(r));
        Grid_SetColumnSum(g, 0, 1);
        Grid_SetRedraw(g, 1);
        double sum = Grid_GetColumnSumDouble(g, 0);
        EXPECT_EQ(CellDisplayText(DigitText(sum), c.type, c.format, false), c.total);
        EXPECT_EQ(HostInstalledGridReader()->TotalText(g, 0), c.total);
        EXPECT_EQ(Grid_GetColumnSumValue(g, 0), static_cast<float>(sum));
        Grid_SetCellText(g, 0, kFullRows / 2, "0");  // one cell changed: the same exactness
        EXPECT_EQ(CheckColumnSum(g, 0), "");
        Grid_Free(g);
    }
}

TEST_F(ExactTotals, PointDecimalSettingAndColumnsWithoutTotals) {
    int g = Grid_Create(-1, 0, 0, 400, 200, 2, 3);
    Grid_SetDecimalChar(g, ".");
    for (int c = 0; c < 2; ++c) {
        Grid_SetColumnType(g, c, c == 0 ? GRID_TYPE_USD : GRID_TYPE_STRING);
        for (int r = 0; r < 3; ++r) Grid_SetCellText(g, c, r, "12345678.96");
        Grid_SetColumnSum(g, c, 1);
    }
    EXPECT_EQ(HostInstalledGridReader()->TotalText(g, 0), "37,037,036.88 USD");
    EXPECT_EQ(DigitText(Grid_GetColumnSumDouble(g, 0)), "37037036.880000");
    EXPECT_EQ(Grid_GetColumnSumDouble(g, 1), 0.0);  // a text column has no totals cell
    Grid_SetColumnSum(g, 0, 0);
    EXPECT_EQ(Grid_GetColumnSumDouble(g, 0), 0.0);
    EXPECT_EQ(Grid_GetColumnSumDouble(g, 5), 0.0);
    EXPECT_EQ(Grid_GetColumnSumDouble(-7, 0), 0.0);
    Grid_Free(g);
}

}  // namespace
