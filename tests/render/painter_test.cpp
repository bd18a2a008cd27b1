// The painter's decisive pixels on the headless host: backgrounds, grid lines, symbols, the
// check box, image scaling, text alignment, and what the painter records for the editors.
#include <gtest/gtest.h>

#include <functional>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "gridgadget/grid_reader.h"

#include "host/headless/headless_backend.h"
#include "model/attribute_store.h"
#include "render/cell_content.h"
#include "render/painter.h"
#include "support/grid_fixture.h"
#include "support/output.h"
#include "support/sum_check.h"

using namespace gridgadget;

namespace {

// The fixture sets no sizes of its own, so these three must equal the defaults the library paints
// with; the cell coordinates below are computed from them.
constexpr int kHeader = 50;  // row header width
constexpr int kRow = 22;     // default row height
constexpr int kColumn = 72;  // default column width

class Painter : public RatioGridTest {
  protected:
    void SetUp() override {
        RatioGridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 500, 300, 5, 6);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
    }
    uint32_t Pixel(int x, int y) { return HeadlessPixel(Record(grid).backingImage, x, y); }
    // Top-left pixel of data cell (c, r) with the default geometry.
    static int CellX(int c) { return kHeader + kColumn * c; }
    static int CellY(int r) { return kRow + kRow * r; }
    int grid = 0;
};

TEST_P(Painter, PaintedBackgroundsFollowTheSelectionAndFocus) {
    Grid_SetCellAccess(grid, 1, 0, GRID_ACCESS_READONLY);
    Grid_SetCellAccess(grid, 2, 0, GRID_ACCESS_NONE);
    Grid_SelectRange(grid, 0, 0, 3, 0);
    Grid_SetActiveGrid(grid, -1);
    EXPECT_EQ(Pixel(CellX(0) + 30, CellY(0) + 15), 0xFFFF00u);  // selected, active
    EXPECT_EQ(Pixel(CellX(1) + 30, CellY(0) + 15), 0xDFDF80u);  // read-only, selected
    EXPECT_EQ(Pixel(CellX(2) + 30, CellY(0) + 15), 0xE0E0E0u);  // no access stays locked
    EXPECT_EQ(Pixel(CellX(4) + 30, CellY(0) + 15), 0xFFFFFFu);
    Grid_SetActiveGrid(0, -1);
    EXPECT_EQ(Pixel(CellX(0) + 30, CellY(0) + 15), 0xFFFFDDu);  // selected, inactive
    Grid_SetGridAccess(grid, -1);
    EXPECT_EQ(Pixel(CellX(0) + 30, CellY(0) + 15), 0xDFDF80u);
    EXPECT_EQ(Pixel(CellX(4) + 30, CellY(0) + 15), 0xE0E0E0u);
}

TEST_P(Painter, HeadersOfTheSelectionAreMarked) {
    Grid_SelectRange(grid, 1, 1, 2, 3);
    EXPECT_EQ(Pixel(CellX(1) + 60, 3), 0xA0FFFFu);
    EXPECT_EQ(Pixel(CellX(0) + 60, 3), 0xBBFFFFu);
    EXPECT_EQ(Pixel(40, CellY(2) + 18), 0xA0FFFFu);
    EXPECT_EQ(Pixel(40, CellY(4) + 18), 0xBBFFFFu);
    EXPECT_EQ(Pixel(3, 3), 0xBBFFFFu);  // corner
}

TEST_P(Painter, GridLinesOnAndOff) {
    int right = CellX(1) - 1, bottom = CellY(1) - 1;
    EXPECT_EQ(Pixel(right, CellY(0) + 10), 0xBBBBBBu);
    EXPECT_EQ(Pixel(CellX(0) + 10, bottom), 0xBBBBBBu);
    EXPECT_EQ(Pixel(kHeader - 1, 5), 0x999999u);  // back colour between header cells
    Grid_SetGridLines(grid, -1);
    EXPECT_NE(Pixel(right, CellY(0) + 10), 0xBBBBBBu);
    EXPECT_NE(Pixel(kHeader - 1, 5), 0x999999u);
}

TEST_P(Painter, ColumnAndRowColours) {
    Grid_SetRowColor(grid, 1, 0xDCFFDC);
    Grid_SetColumnColor(grid, 3, 0xDCDCFF);
    Grid_SetCursor(grid, 3, 5);  // away from the cells looked at, without scrolling
    EXPECT_EQ(Pixel(CellX(0) + 30, CellY(1) + 12), 0xDCFFDCu);
    EXPECT_EQ(Pixel(CellX(3) + 30, CellY(1) + 12), 0xDCDCFFu);
    EXPECT_EQ(Pixel(CellX(3) + 30, CellY(4) + 12), 0xDCDCFFu);
}

TEST_P(Painter, SigmaSortMarkerAndExpander) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_NUMBER);
    Grid_SetColumnSum(grid, 0, 1);
    Grid_SetColumnSum(grid, 1, 1);  // a text column: no totals cell
    Grid_SortColumn(grid, 2, GRID_SORT_ASCENDING);
    int child = Grid_Create(-1, 0, 0, 300, 100, 2, 2);
    Grid_SetRowGadget(grid, 1, child, 50, 1);
    Grid_SetRowGadgetMode(grid, 1);
    Grid_Redraw(grid);
    const uint32_t symbol = GRID_SYMBOL_COLOR;
    // Totals row under the last of the six rows.
    int x = CellX(0), y = CellY(6);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Pixel(x + 2 + i, y + 4), symbol) << i;
        EXPECT_EQ(Pixel(x + 2 + i, y + kRow - 6), symbol) << i;
    }
    EXPECT_NE(Pixel(x + 10, y + 4), symbol);
    EXPECT_EQ(Pixel(x + 2 + 6 - 1, y + 4 + 6), symbol);  // the diagonal reaches the middle
    EXPECT_EQ(Pixel(CellX(1) + 30, y + 10), 0x999999u);  // summed text column: nothing drawn
    // Ascending marker: base line at q + 8 from p, tip at (p + 4, q).
    int p = CellX(2) + kColumn - kRow / 2 - 4, q = kRow / 2 - 4;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Pixel(p + i, q + 8), symbol) << i;
    EXPECT_NE(Pixel(p - 1, q + 8), symbol);
    EXPECT_EQ(Pixel(p + 4, q + 1), symbol);
    // Collapsed expander in row 1's header: vertical edge at p, from q to q + 7.
    int ep = kHeader - kRow / 2 - 4, eq = CellY(1) + kRow / 2 - 4;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Pixel(ep, eq + i), symbol) << i;
    EXPECT_EQ(Pixel(ep + 7, eq + 4), symbol);
    Grid_SortColumn(grid, 2, GRID_SORT_DESCENDING);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Pixel(p + i, q), symbol) << i;
}

TEST_P(Painter, CheckBoxWithItsX) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_CHECKBOX);
    Grid_SetCellText(grid, 0, 0, "1");
    Grid_SetCellText(grid, 0, 1, "2");
    Grid_SetCursor(grid, 3, 5);  // away from the cells looked at, without scrolling
    int s = kRow / 2;            // 11
    int bx = CellX(0) + 2 + kColumn / 2 - s / 2, by = CellY(0) + 2 + kRow / 2 - s / 2 - 3;
    EXPECT_EQ(Pixel(bx, by), 0u);
    EXPECT_EQ(Pixel(bx + s - 1, by + s - 1), 0u);
    EXPECT_EQ(Pixel(bx + 5, by + 5), 0u);  // the X crosses the middle
    EXPECT_EQ(Pixel(bx + s, by), 0xFFFFFFu);
    int by1 = by + kRow;
    EXPECT_EQ(Pixel(bx, by1), 0u);                 // the outline of value 2
    EXPECT_EQ(Pixel(bx + 5, by1 + 5), 0xFFFFFFu);  // but no X
}

TEST_P(Painter, ImageShrinksToTheCell) {
    int image = HostCreateImage(HOST_ANY, 100, 50);
    HostStartDrawing(image);
    HostBox(0, 0, 100, 50, 0x0000FF);
    HostStopDrawing();
    Grid_SetColumnWidth(grid, 0, 60);
    Grid_SetColumnType(grid, 0, GRID_TYPE_IMAGE);
    Grid_SetCellText(grid, 0, 0, std::to_string(image));
    Grid_SetCursor(grid, 3, 5);  // away from the cells looked at, without scrolling
    int x = CellX(0) + 2, y = CellY(0) + 2;
    EXPECT_EQ(Pixel(x, y), 0x0000FFu);
    EXPECT_EQ(Pixel(x + 35, y + 17), 0x0000FFu);
    EXPECT_NE(Pixel(x + 36, y + 5), 0x0000FFu);
    EXPECT_NE(Pixel(x + 5, y + 18), 0x0000FFu);
}

// Columns [x0, x1) that hold text pixels in one cell row band.
std::pair<int, int> InkColumns(int image, int x0, int x1, int y0, int y1, uint32_t paper) {
    // Scanning column by column from the left, the first pixel that differs from paper fixes
    // first, and each later one moves last. Both ends are inclusive, and {-1, -1} means no ink.
    // Grid lines would count as ink, so callers end the range before the right and bottom lines.
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (HeadlessPixel(image, x, y) != paper) {
                if (first < 0) first = x;
                last = x;
            }
    return {first, last};
}

// The totals cell of an image column shows its sum as a number, as an integer column of the same
// cells does beside it, and never a picture: the sum of picture numbers names no picture, even
// when one happens to carry that number.
TEST_P(Painter, ImageColumnTotalsShowTheirSumAsANumber) {
    constexpr uint32_t kBlue = 0x0000FF;
    int picture = HostCreateImage(HOST_ANY, 30, 10);
    HostStartDrawing(picture);
    HostBox(0, 0, 30, 10, kBlue);
    HostStopDrawing();
    std::string number = std::to_string(picture);
    const int8_t types[] = {GRID_TYPE_IMAGE, GRID_TYPE_LONG};
    for (int c = 0; c < 2; ++c) {
        Grid_SetColumnType(grid, c, types[c]);
        Grid_SetColumnSum(grid, c, 1);
        Grid_SetCellText(grid, c, 0, number);  // the other rows are empty: the sum is the picture
    }
    Grid_SetCursor(grid, 3, 5);
    int image = Record(grid).backingImage, y = CellY(6);
    const uint32_t paper = Pixel(CellX(1) + kColumn - 2, y + 1);
    for (int x = CellX(0); x < CellX(1); ++x)
        for (int dy = 0; dy < kRow; ++dy) ASSERT_NE(Pixel(x, y + dy), kBlue) << x << "," << dy;
    // Past the sigma, the same digits at the same place in both cells.
    constexpr int kPastSigma = 12;
    auto [imageFirst, imageLast] =
        InkColumns(image, CellX(0) + kPastSigma, CellX(1) - 1, y + 1, y + kRow - 1, paper);
    auto [longFirst, longLast] =
        InkColumns(image, CellX(1) + kPastSigma, CellX(2) - 1, y + 1, y + kRow - 1, paper);
    ASSERT_GE(longFirst, 0) << "the integer column's sum is drawn";
    EXPECT_EQ(imageFirst, longFirst - kColumn);
    EXPECT_EQ(imageLast, longLast - kColumn);
    EXPECT_EQ(HostInstalledGridReader()->TotalText(grid, 0), number);
}

TEST_P(Painter, TypedTextIsRightAlignedAndCutFromTheLeft) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_NUMBER);
    Grid_SetCellText(grid, 0, 0, "12");
    Grid_SetCellText(grid, 0, 1, "123456789012");
    Grid_SetCellText(grid, 1, 0, "plain text that is far too long for one cell");
    Grid_SetCursor(grid, 3, 5);  // away from the cells looked at, without scrolling
    int image = Record(grid).backingImage;
    auto [first, last] =
        InkColumns(image, CellX(0), CellX(1) - 1, CellY(0) + 1, CellY(1) - 1, 0xFFFFFF);
    EXPECT_GT(first, CellX(0) + 20);  // right-aligned
    EXPECT_LE(last, CellX(1) - 3);    // ends two pixels before the edge
    auto [cutFirst, cutLast] =
        InkColumns(image, CellX(0), CellX(1) - 1, CellY(1) + 1, CellY(2) - 1, 0xFFFFFF);
    EXPECT_GE(cutFirst, CellX(0));
    EXPECT_LE(cutLast, CellX(1) - 3);
    // The cut keeps the low-order digits: "...,00" fits, the leading digits go.
    std::string shown =
        CellDisplayText("123456789012", GRID_TYPE_NUMBER, "", UsesPointDecimal(CurrentGrid()));
    HostStartDrawing(image);
    EXPECT_LE(HostTextWidth(FitSuffix(shown, kColumn)), kColumn);
    EXPECT_EQ(FitSuffix(shown, kColumn).back(), '0');
    HostStopDrawing();
    auto [textFirst, textLast] =
        InkColumns(image, CellX(1), CellX(2) - 1, CellY(0) + 1, CellY(1) - 1, 0xFFFFFF);
    EXPECT_LE(textFirst, CellX(1) + 4);  // plain text starts at the left
}

// A text cut to its cell's width may still reach past the cell's right line; the next cell is
// drawn over that, whatever the width.
TEST_P(Painter, TextPastItsCellIsCoveredByTheNextCell) {
    Grid_SetCursor(grid, 3, 5);  // away from the cells looked at, without scrolling
    Grid_SetCellText(grid, 0, 0, "WWWWWWWWWWWWWWWWWWWWWWWW");
    for (int width = 8; width <= 40; ++width) {
        Grid_SetColumnWidth(grid, 0, width);
        int next = kHeader + width;
        auto [first, last] = InkColumns(Record(grid).backingImage, next, next + kColumn - 1,
                                        CellY(0), CellY(1) - 1, 0xFFFFFF);
        EXPECT_EQ(first, -1) << "width " << width << ": ink up to " << last;
    }
}

TEST(FitText, CutsWholeCharactersAndEnds) {
    UseHeadlessHost();
    int image = HostCreateImage(HOST_ANY, 10, 10);
    HostStartDrawing(image);
    // Width zero or less leaves no room, and the result is the empty text, not an error.
    EXPECT_EQ(FitPrefix("", -5), "");
    EXPECT_EQ(FitPrefix("abc", -5), "");
    EXPECT_EQ(FitSuffix("abc", -1), "");
    // Nine characters of two bytes each in UTF-8, so an odd length would mean a character was
    // split.
    std::string umlauts = "äöüäöüäöü";
    for (int width = 0; width < 80; ++width) {
        std::string head = FitPrefix(umlauts, width), tail = FitSuffix(umlauts, width);
        EXPECT_EQ(head.size() % 2, 0u) << width;  // two bytes a character, never half
        EXPECT_EQ(tail.size() % 2, 0u) << width;
        EXPECT_LE(HostTextWidth(head), width);
    }
    // A cut must also work on a text of five million bytes. The size check keeps an empty or
    // nearly empty result from passing.
    std::string huge(5'000'000, 'x');
    EXPECT_LE(HostTextWidth(FitPrefix(huge, 100)), 100);
    EXPECT_GT(FitPrefix(huge, 100).size(), 5u);
    HostStopDrawing();
}

// The cut is the loop "drop a character while the text is too wide", from the end or the start.
TEST(FitText, KeepsTheLongestPartThatFits) {
    UseHeadlessHost();
    int image = HostCreateImage(HOST_ANY, 10, 10);
    HostStartDrawing(image);
    // The plain reference for both functions: it measures the text again after each dropped
    // character. Comparing for equality proves that the cut fits and also that no further
    // character would have fitted.
    auto dropWhileTooWide = [](std::string text, int width, bool fromStart) {
        while (!text.empty() && HostTextWidth(text) > width) {
            // In UTF-8 the bytes of the form 10xxxxxx continue a character. From the start, at
            // moves past them to the next character; from the end, it moves back to the last
            // character's first byte. For a trailing "€", three bytes long, it steps back twice
            // and all three go.
            size_t at = fromStart ? 1 : text.size() - 1;
            if (fromStart)
                while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
                    ++at;
            else
                while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
            text = fromStart ? text.substr(at) : text.substr(0, at);
        }
        return text;
    };
    // The samples cover a formatted number, glyphs of very different widths, and characters of
    // one, two and three bytes side by side.
    for (std::string text :
         {"4.161.520,00", "Wide text WWWWWWWWWWWWWWWWWWWW 1234567890 end", "äöü€x€äöü"})
        for (int width = 0; width < 140; width += 3) {
            EXPECT_EQ(FitPrefix(text, width), dropWhileTooWide(text, width, false))
                << text << " " << width;
            EXPECT_EQ(FitSuffix(text, width), dropWhileTooWide(text, width, true))
                << text << " " << width;
        }
    HostStopDrawing();
}

TEST_P(Painter, RecordsTheCursorCellAndTheLastVisible) {
    Grid_SetCursor(grid, 2, 3);
    GridRecord& g = Record(grid);
    EXPECT_EQ(g.cursorCellX, CellX(2));
    EXPECT_EQ(g.cursorCellY, CellY(3));
    EXPECT_EQ(g.lastVisibleColumn, 4);
    EXPECT_EQ(g.lastVisibleRow, 5);
}

TEST_P(Painter, RedrawOffKeepsTheOldPicture) {
    Grid_SetRedraw(grid, -1);
    Grid_SetCellColor(grid, 0x0000FF);
    EXPECT_EQ(Pixel(CellX(3) + 30, CellY(3) + 10), 0xFFFFFFu);
    Grid_Redraw(grid);
    EXPECT_EQ(Pixel(CellX(3) + 30, CellY(3) + 10), 0x0000FFu);
}

TEST_P(Painter, EmptyGridShowsOnlyTheBackColour) {
    int empty = Grid_Create(-1, 0, 0, 200, 100, 0, 5);
    GridRecord& g = Record(empty);
    EXPECT_EQ(HeadlessPixel(g.backingImage, 10, 10), 0x999999u);
    EXPECT_EQ(HeadlessPixel(g.backingImage, g.imageWidth - 1, g.imageHeight - 1), 0x999999u);
}

TEST_P(Painter, SumsFollowTheirCells) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_FLOAT);
    Grid_SetColumnSum(grid, 0, 1);
    for (int r = 0; r < 6; ++r) Grid_SetCellText(grid, 0, r, "0.1");
    Grid_Redraw(grid);
    float expected = 0.0f;
    for (int r = 0; r < 6; ++r) expected = expected + 0.1f;
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), expected);
    Grid_SetCellText(grid, 0, 2, "10");
    EXPECT_FLOAT_EQ(Grid_GetColumnSumValue(grid, 0), 10.5f);
    Grid_DeleteRow(grid, 0);
    EXPECT_FLOAT_EQ(Grid_GetColumnSumValue(grid, 0), 10.4f);
    Grid_SetColumnSum(grid, 0, 0);
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 0.0f);
}

TEST_P(Painter, RichGridSnapshot) {
    int image = HostCreateImage(HOST_ANY, 100, 50);
    HostStartDrawing(image);
    HostBox(0, 0, 100, 50, 0x30A030);
    HostBox(20, 10, 60, 30, 0xF0F0F0);
    HostStopDrawing();
    int rich = Grid_Create(-1, 0, 0, 760, 260, 8, 20);
    Grid_SetRedraw(rich, -1);
    Grid_SetColumnHeaderVisible(rich, 1);
    Grid_SetRowHeaderVisible(rich, 1);
    const char* headers[] = {"String", "Float", "Number", "Percent",
                             "USD",    "Check", "Date",   "Image"};
    const int types[] = {GRID_TYPE_STRING, GRID_TYPE_FLOAT,    GRID_TYPE_NUMBER, GRID_TYPE_PERCENT,
                         GRID_TYPE_USD,    GRID_TYPE_CHECKBOX, GRID_TYPE_DATE,   GRID_TYPE_IMAGE};
    for (int c = 0; c < 8; ++c) {
        Grid_SetColumnHeader(rich, c, headers[c]);
        Grid_SetColumnType(rich, c, types[c]);
    }
    Grid_SetColumnHeaderAlign(rich, 3, GRID_ALIGN_RIGHT);
    Grid_SetColumnHeaderAlign(rich, 4, GRID_ALIGN_CENTER);
    Grid_SetColumnFormat(rich, 6, "%dd.%mm.%yyyy");
    Grid_SetColumnWidth(rich, 1, 100);
    Grid_SetColumnWidth(rich, 2, 90);
    Grid_SetColumnWidth(rich, 4, 110);
    Grid_SetColumnSum(rich, 2, 1);
    Grid_SetColumnSum(rich, 4, 1);
    Grid_SetColumnColor(rich, 4, 0xDCDCFF);
    Grid_SetRowColor(rich, 1, 0xDCFFDC);
    Grid_SetRowHeight(rich, 3, 40);
    for (int r = 0; r < 20; ++r) {
        Grid_SetCellText(rich, 0, r, "Row " + std::to_string(r + 1));
        Grid_SetCellText(rich, 1, r, std::to_string(r * 13.25));
        Grid_SetCellText(rich, 2, r, std::to_string(1221.105 * (r + 1)));
        Grid_SetCellText(rich, 3, r, std::to_string(0.0456789 * r));
        Grid_SetCellText(rich, 4, r, std::to_string(150286 + r));
        Grid_SetCellText(rich, 5, r, r % 2 ? "1" : "0");
        Grid_SetCellText(rich, 6, r, std::to_string(1700000000 + r * 86400));
    }
    Grid_SetCellText(rich, 7, 3, std::to_string(image));
    Grid_SetCellText(rich, 7, 4, "424242");
    Grid_SetCellText(rich, 0, 2, "No Edit");
    Grid_SetCellAccess(rich, 0, 2, GRID_ACCESS_READONLY);
    Grid_SetCellText(rich, 1, 2, "No Access");
    Grid_SetCellAccess(rich, 1, 2, GRID_ACCESS_NONE);
    Grid_SortColumn(rich, 0, GRID_SORT_DESCENDING);
    Grid_SelectRange(rich, 1, 4, 3, 6);
    Grid_SetActiveGrid(rich, 1);
    Grid_SetRedraw(rich, 1);
    Grid_Redraw(rich);
    GridRecord& g = Record(rich);
    EXPECT_EQ(g.vScrollHidden, 0);  // 20 rows do not fit
    ASSERT_TRUE(HeadlessSavePng(g.backingImage, TestOutputPath(AtThisRatio("rich_grid.png"))));
    ASSERT_TRUE(
        HeadlessSaveWindowPng(GridWindow, TestOutputPath(AtThisRatio("rich_grid_window.png"))));
}

}  // namespace

// The cached sum must equal a fresh row-order sum of the cells after any change, whether the
// cache reads one written cell again or the whole column.
TEST_P(Painter, CachedSumsEqualAFreshSumAfterEveryChange) {
    Grid_SetColumnType(grid, 1, GRID_TYPE_FLOAT);
    Grid_SetColumnSum(grid, 1, 1);
    for (int r = 0; r < 6; ++r) Grid_SetCellText(grid, 1, r, std::to_string(r) + ".3");
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"one cell", [&] { Grid_SetCellText(grid, 1, 2, "7.7"); }},
        {"another cell", [&] { Grid_SetCellText(grid, 1, 4, "1e3"); }},
        {"two cells unseen",
         [&] {
             Grid_SetRedraw(grid, -1);
             Grid_SetCellText(grid, 1, 0, "0.25");
             Grid_SetCellText(grid, 1, 5, "-8");
             Grid_SetRedraw(grid, 1);
         }},
        {"cursor text",
         [&] {
             Grid_SetCursor(grid, 1, 3);
             Grid_SetCursorText(grid, "12.5");
         }},
        {"other column", [&] { Grid_SetCellText(grid, 2, 3, "99"); }},
        {"sort", [&] { Grid_SortColumn(grid, 1, -1); }},
        {"written after sort", [&] { Grid_SetCellText(grid, 1, 0, "0.1"); }},
        {"insert row", [&] { Grid_InsertRowText(grid, 2, "x\n3.5"); }},
        {"delete row", [&] { Grid_DeleteRow(grid, 0); }},
        {"written after delete", [&] { Grid_SetCellText(grid, 1, 4, "2.2"); }},
        {"paste",
         [&] {
             HostSetClipboardText("4.5\r\n5.5");
             Grid_SetCursor(grid, 1, 1);
             Grid_PasteClipboard(grid);
         }},
        {"clear", [&] { Grid_ClearRows(grid); }},
        {"refilled",
         [&] {
             Grid_InsertRowText(grid, 0, "a\n1.5");
             Grid_SetCellText(grid, 1, 0, "2.5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid_GetColumnSumValue(grid, 1);  // the cache as of before the change
        c.change();
        EXPECT_EQ(CheckColumnSum(grid, 1), "");
    }
}

INSTANTIATE_AT_BOTH_RATIOS(Painter);
