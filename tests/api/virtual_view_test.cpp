// A virtual grid's frames, keys, wheel, scroll bar and clicks over sources of a hundred to
// billions of rows: only drawn cells are asked for, and every row can be reached and left.
#include <gtest/gtest.h>

#include <algorithm>

#include "gridgadget/grid_reader.h"
#include "interact/shortcuts.h"
#include "interact/wheel.h"
#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

class VirtualView : public VirtualGrid, public testing::WithParamInterface<int64_t> {};

// Every asked cell lies in the view, and was asked once.
void ExpectOnlyShownCellsAsked(const CountingSource& source, int64_t first, int64_t last,
                               int lastColumn) {
    EXPECT_EQ(source.reads, static_cast<int64_t>(source.asked.size())) << "a cell asked twice";
    EXPECT_EQ(static_cast<int64_t>(source.asked.size()), (last - first + 1) * (lastColumn + 1));
    for (auto [column, row] : source.asked) {
        EXPECT_GE(row, first);
        EXPECT_LE(row, last);
        EXPECT_LE(column, lastColumn);
    }
}

TEST_P(VirtualView, AFrameAsksOnlyForTheCellsItDraws) {
    Open(GetParam());
    GridRecord& g = Record(grid);
    ExpectOnlyShownCellsAsked(*source, 0, LastShown(), g.lastVisibleColumn);
    EXPECT_EQ(Grid_GetRowCount(grid), GetParam());
    source->ResetCounts();
    Grid_Redraw(grid);
    EXPECT_EQ(source->reads, 0) << "a repaint asks again for cells it has";
    // Memory follows the window, not the source.
    EXPECT_LE(g.rowCount, std::max<int64_t>(kWindowRows, 0));
    EXPECT_EQ(g.rowCount, std::min<int64_t>(GetParam(), kWindowRows));
}

TEST_P(VirtualView, KeysReachTheLastRowAndComeBack) {
    Open(GetParam());
    int64_t last = GetParam() - 1;
    struct Step {
        int menu;
        int64_t cursor;  // -1: one page below the row before
    };
    EXPECT_EQ(Menu(GRID_MENU_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow64(grid), 1);
    Menu(GRID_MENU_PAGE_DOWN);
    int64_t page = Grid_GetCursorRow64(grid) - 1;
    EXPECT_GT(page, 5);
    source->ResetCounts();
    Menu(GRID_MENU_CTRL_END);
    EXPECT_EQ(Grid_GetCursorRow64(grid), last);
    EXPECT_EQ(Grid_GetCursorRow(grid), static_cast<int>(last));
    EXPECT_EQ(LastShown(), last);
    for (auto [column, row] : source->asked) EXPECT_GE(row, FirstShown()) << column;
    Menu(GRID_MENU_UP);
    EXPECT_EQ(Grid_GetCursorRow64(grid), last - 1);
    Menu(GRID_MENU_PAGE_UP);
    EXPECT_EQ(Grid_GetCursorRow64(grid), last - 1 - page);
    Menu(GRID_MENU_CTRL_HOME);
    EXPECT_EQ(Grid_GetCursorRow64(grid), 0);
    EXPECT_EQ(FirstShown(), 0);
    EXPECT_EQ(Grid_GetCellText(grid, 3, static_cast<int>(last)), CountingSource::Computed(3, last));
}

TEST_P(VirtualView, TheBarReachesTheLastRowAndTheWheelComesBack) {
    Open(GetParam());
    int64_t last = GetParam() - 1;
    Bar(last);  // past the bar's maximum: as far as it goes
    EXPECT_EQ(LastShown(), last);
    int64_t first = FirstShown();
    EXPECT_GT(first, last - 20);
    EXPECT_EQ(Bar(first - 5), GRID_EVENT_SCROLL_VERTICAL);
    EXPECT_EQ(FirstShown(), first - 5);
    HeadlessWheel(GridWindow, X(1), Y(2), HOST_WHEEL_NOTCH);  // toward the top
    EXPECT_EQ(DispatchAll(), GRID_EVENT_SCROLL_VERTICAL);
    EXPECT_EQ(FirstShown(), first - 5 - kWheelRowsPerNotch);
    HeadlessWheel(GridWindow, X(1), Y(2), -2 * HOST_WHEEL_NOTCH);
    DispatchAll();
    first = first - 5 + kWheelRowsPerNotch;
    EXPECT_EQ(FirstShown(), first);
    Click(Record(grid).imageView, X(2), Y(3));
    EXPECT_EQ(Grid_GetCursorRow64(grid), first + 3);
    EXPECT_EQ(Grid_GetCursorColumn(grid), 2);
    Bar(0);
    EXPECT_EQ(FirstShown(), 0);
    EXPECT_EQ(Grid_GetCursorRow64(grid), first + 3) << "the bar moves the view, not the cursor";
}

INSTANTIATE_TEST_SUITE_P(Rows, VirtualView,
                         testing::Values(int64_t{100}, int64_t{1000000}, int64_t{1000000000}));

// Down and Up across the window's edge: the window moves under the view and every row shows
// its own cells.
TEST_F(VirtualGrid, StepsAcrossTheWindowsEdgeShowEachRowsCells) {
    Open(1000000);
    int64_t start = kWindowRows - kWindowRows / kWindowMarginShare - 15;
    Grid_SetCursor64(grid, 0, start);
    int64_t base = Record(grid).virtualRows->rowBase;
    for (int k = 1; k <= 40; ++k) {
        Menu(GRID_MENU_DOWN);
        ASSERT_EQ(Grid_GetCursorRow64(grid), start + k);
    }
    GridRecord& g = Record(grid);
    EXPECT_NE(g.virtualRows->rowBase, base) << "the window stayed";
    for (int r = g.firstVisibleRow; r <= g.lastVisibleRow; ++r)
        EXPECT_EQ(g.CellIn(1, r).text.View(), CountingSource::Computed(1, SourceRowOf(g, r)));
    for (int k = 1; k <= 40; ++k) Menu(GRID_MENU_UP);
    EXPECT_EQ(Grid_GetCursorRow64(grid), start);
}

// Every cell of the window marked fetched holds its own source row's text: rows that stay in
// a moved window keep their cells, and rows that come in are asked again.
std::string FetchedCellsMismatch(GridRecord& g) {
    const VirtualRows& v = *g.virtualRows;
    for (int r = 0; r < g.rowCount; ++r)
        for (int c = 0; c < g.columnCount; ++c) {
            if (!((v.fetched[static_cast<size_t>(r)][c >> 6] >> (c & 63)) & 1)) continue;
            int64_t row = SourceRowOf(g, r);
            if (g.CellIn(c, r).text.View() != CountingSource::Computed(c, row))
                return "cell " + std::to_string(c) + "/" + std::to_string(row) + " holds " +
                       std::string(g.CellIn(c, r).text.View());
        }
    return "";
}

// Moves of the window by a few rows either way, by half of it and past all of it, each
// after every row of the view had been fetched.
TEST_F(VirtualGrid, AMovedWindowKeepsEachFetchedCellWithItsRow) {
    constexpr int64_t kMiddle = 500000;
    constexpr int kMargin = kWindowRows / kWindowMarginShare;
    struct Move {
        const char* name;
        int menu;  // 0: the bar to row
        int presses;
        int64_t fromEdge;  // the cursor's start, rows inside the margin's edge it crosses
        int64_t barRow;
    };
    const Move moves[] = {
        {"Down across the bottom margin", GRID_MENU_DOWN, 40, 15, 0},
        {"Up across the top margin", GRID_MENU_UP, 40, 15, 0},
        {"PageDowns across the bottom margin", GRID_MENU_PAGE_DOWN, 4, 15, 0},
        {"the bar half a window on", 0, 0, 0, kMiddle + kWindowRows / 2},
        {"the bar past the window", 0, 0, 0, kMiddle + 3 * kWindowRows},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        Open(1000000);
        Grid_SetCursor64(grid, 0, kMiddle);
        GridRecord& g = Record(grid);
        int64_t base = g.virtualRows->rowBase;
        int64_t bottomEdge = base + kWindowRows - kMargin;
        if (move.menu == GRID_MENU_UP)
            Grid_SetCursor64(grid, 0, base + kMargin + move.fromEdge);
        else if (move.menu != 0)
            Grid_SetCursor64(grid, 0, bottomEdge - move.fromEdge);
        ASSERT_EQ(Record(grid).virtualRows->rowBase, base);
        for (int k = 0; k < move.presses; ++k) Menu(move.menu);
        if (move.menu == 0) Bar(move.barRow);
        GridRecord& moved = Record(grid);
        EXPECT_NE(moved.virtualRows->rowBase, base) << "the window stayed";
        EXPECT_EQ(FetchedCellsMismatch(moved), "");
        for (int r = moved.firstVisibleRow; r <= moved.lastVisibleRow; ++r)
            EXPECT_EQ(moved.CellIn(2, r).text.View(),
                      CountingSource::Computed(2, SourceRowOf(moved, r)));
        EXPECT_EQ(CheckVirtualWindow(), "");
        Grid_Free(grid);
        grid = 0;
    }
}

// A cursor the bar left far behind comes back with the next key.
TEST_F(VirtualGrid, AKeyBringsBackACursorTheViewLeft) {
    Open(1000000000);
    Grid_SetCursor64(grid, 1, 10);
    Bar(500000000);
    EXPECT_EQ(Grid_GetCursorRow64(grid), 10);
    EXPECT_EQ(Grid_GetCursorRow(grid), 10);
    Menu(GRID_MENU_DOWN);
    EXPECT_EQ(Grid_GetCursorRow64(grid), 11);
    EXPECT_LE(FirstShown(), 11);
    EXPECT_GE(LastShown(), 11);
}

TEST_F(VirtualGrid, IntReadOutsOfRowsPastTheIntRangeAnswerMinusOne) {
    int64_t rows = int64_t{3000000000};
    Open(rows);
    Menu(GRID_MENU_CTRL_END);
    EXPECT_EQ(Grid_GetCursorRow64(grid), rows - 1);
    EXPECT_EQ(Grid_GetCursorRow(grid), -1);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), -1);
    EXPECT_EQ(Grid_GetRowCount(grid), -1);
    int c1, r1, c2, r2;
    Grid_GetSelection(grid, c1, r1, c2, r2);
    EXPECT_EQ(r2, -1);
}

// A selection far longer than the window: its corners stay, the copy streams every row.
TEST_F(VirtualGrid, ACopyOfRowsBeyondTheWindowStreamsThemFromTheSource) {
    Open(1000000);
    Grid_SetColumnHeaderVisible(grid, -1);
    Grid_SelectRange(grid, 4, 5, 5, 100004);
    int c1, r1, c2, r2;
    Grid_GetSelection(grid, c1, r1, c2, r2);
    EXPECT_EQ(r1, 5);
    EXPECT_EQ(r2, 100004);
    source->ResetCounts();
    Grid_CopySelection(grid);
    std::string text = HostGetClipboardText();
    EXPECT_EQ(source->reads, 2 * 100000);
    EXPECT_EQ(text.substr(0, 10), "4/5\t5/5\r\n4");
    EXPECT_EQ(text.substr(text.size() - 17), "4/100004\t5/100004");
    EXPECT_EQ(static_cast<int64_t>(std::count(text.begin(), text.end(), '\n')), 99999);
}

TEST_F(VirtualGrid, TheReaderSeesTheSourcesRowsAndCells) {
    Open(1000000000);
    const HostGridReader& reader = *HostInstalledGridReader();
    EXPECT_EQ(reader.RowCount(grid), 1000000000);
    HostCellFacts facts = reader.CellFacts(grid, 2, 999999999);
    EXPECT_EQ(facts.text, "2/999999999");
    EXPECT_EQ(reader.RowHeader(grid, 999999999), "1000000000");
    Grid_SetCursor64(grid, 3, 700000000);
    int column = -1, row = -1;
    ASSERT_TRUE(reader.Cursor(grid, column, row));
    EXPECT_EQ(row, 700000000);
    EXPECT_TRUE(reader.CellFacts(grid, 3, 700000000).cursor);
}

}  // namespace
}  // namespace gridgadget
