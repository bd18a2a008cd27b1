// Frozen rows of a virtual grid: the source's first rows stay on top wherever the view stands,
// drawn from their own cells, and keys, clicks and the bar cross between them and the rows far
// below as in a stored grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "interact/key_moves.h"
#include "interact/shortcuts.h"
#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

constexpr int64_t kRows = 1000000000;
constexpr int kFrozen = 2;
constexpr int64_t kMiddle = 500000000;

class VirtualFrozen : public VirtualGrid {
  protected:
    void SetUp() override {
        VirtualGrid::SetUp();
        Open(kRows);
        Grid_SetFrozenRows(grid, kFrozen);
    }
    // The source row drawn at view row k (0 the top one), as the hit test finds it.
    int RowShownAt(int k) { return Grid_RowAt(grid, X(1), Y(k)); }
};

TEST_F(VirtualFrozen, TheSourcesFirstRowsStayOnTopFarDown) {
    EXPECT_EQ(Grid_GetFrozenRows(grid), kFrozen);
    source->ResetCounts();
    Bar(kMiddle);
    EXPECT_EQ(FirstShown(), kMiddle);
    EXPECT_EQ(RowShownAt(0), 0);
    EXPECT_EQ(RowShownAt(1), 1);
    EXPECT_EQ(RowShownAt(2), kMiddle);
    GridRecord& g = Record(grid);
    EXPECT_EQ(g.CellIn(3, 1).text.View(), CountingSource::Computed(3, 1));
    EXPECT_EQ(g.CellIn(3, g.firstVisibleRow).text.View(), CountingSource::Computed(3, kMiddle));
    for (auto [column, row] : source->asked)
        EXPECT_TRUE(row < kFrozen || (row >= kMiddle && row <= LastShown())) << row;
    Bar(0);
    EXPECT_EQ(FirstShown(), kFrozen) << "the bar starts past the frozen rows";
    Bar(INT_MAX);
    EXPECT_EQ(LastShown(), kRows - 1);
    EXPECT_EQ(RowShownAt(0), 0);
}

// Each step starts with the view at kMiddle and the cursor clicked onto a view row.
TEST_F(VirtualFrozen, KeysCrossBetweenTheFrozenRowsAndTheRowsFarBelow) {
    struct Case {
        const char* name;
        int clicked;  // view row
        int menu;
        int64_t cursor, first;  // after the key: the cursor and the first row shown past the frozen
    };
    constexpr int64_t kAPageBelow = -2;  // the cursor a page below the clicked row
    const Case cases[] = {
        {"down out of the frozen rows", 1, GRID_MENU_DOWN, kFrozen, kFrozen},
        {"up into the rows above the view", 2, GRID_MENU_UP, kMiddle - 1, kMiddle - 1},
        {"within the frozen rows", 1, GRID_MENU_UP, 0, kMiddle},
        {"a page down out of the frozen rows", 1, GRID_MENU_PAGE_DOWN, kAPageBelow, -1},
        {"to the end", 0, GRID_MENU_CTRL_END, kRows - 1, -1},
        {"to the start", 3, GRID_MENU_CTRL_HOME, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar(kMiddle);
        Click(Record(grid).imageView, X(1), Y(c.clicked));
        ASSERT_EQ(Grid_GetCursorRow64(grid), RowShownAt(c.clicked));
        ASSERT_EQ(FirstShown(), kMiddle) << "a click keeps the view";
        int64_t cursor =
            c.cursor == kAPageBelow ? c.clicked + FullyVisibleRows(Record(grid)) : c.cursor;
        Menu(c.menu);
        EXPECT_EQ(Grid_GetCursorRow64(grid), cursor);
        EXPECT_GE(LastShown(), Grid_GetCursorRow64(grid));
        if (c.first >= 0) {
            EXPECT_EQ(FirstShown(), c.first);
        }
        EXPECT_EQ(RowShownAt(0), 0);
    }
}

// Steps and jumps that move the window by a few rows, by half of it and past all of it leave the
// frozen rows with their own cells, and every row in view with its source row's.
TEST_F(VirtualFrozen, MovesOfTheWindowKeepTheFrozenRowsCells) {
    constexpr int kMargin = kWindowRows / kWindowMarginShare;
    struct Move {
        const char* name;
        int menu;  // 0: the bar to barRow
        int presses;
        int64_t barRow;
    };
    const Move moves[] = {
        {"Down across the bottom margin", GRID_MENU_DOWN, 40, 0},
        {"Up across the top margin", GRID_MENU_UP, 40, 0},
        {"the bar half a window on", 0, 0, kMiddle + kWindowRows / 2},
        {"the bar past the window", 0, 0, kMiddle + 3 * kWindowRows},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        Bar(kMiddle);
        Grid_SetCursor64(grid, 0, kMiddle);
        GridRecord& g = Record(grid);
        int64_t base = g.virtualRows->rowBase;
        if (move.menu == GRID_MENU_DOWN)
            Grid_SetCursor64(grid, 0, base + kWindowRows - kMargin - 15);
        if (move.menu == GRID_MENU_UP) Grid_SetCursor64(grid, 0, base + kMargin + 15);
        ASSERT_EQ(g.virtualRows->rowBase, base);
        for (int k = 0; k < move.presses; ++k) Menu(move.menu);
        if (move.menu == 0) Bar(move.barRow);
        EXPECT_NE(g.virtualRows->rowBase, base) << "the window stayed";
        for (int r = 0; r < kFrozen; ++r)
            EXPECT_EQ(g.CellIn(2, r).text.View(), CountingSource::Computed(2, r));
        for (int r = g.firstVisibleRow; r <= g.lastVisibleRow; ++r)
            EXPECT_EQ(g.CellIn(2, r).text.View(), CountingSource::Computed(2, SourceRowOf(g, r)));
        EXPECT_EQ(CheckVirtualWindow(), "");
    }
}

// A source that shrinks below the frozen count leaves as many frozen rows as it has.
TEST_F(VirtualFrozen, ASourceOfFewerRowsFreezesWhatItHas) {
    Bar(kMiddle);
    source->SetRows(1);
    Grid_DataChanged(grid, -1, -1);
    EXPECT_EQ(Grid_GetFrozenRows(grid), 1);
    source->SetRows(kRows);
    Grid_DataChanged(grid, -1, -1);
    Bar(kMiddle);
    EXPECT_EQ(RowShownAt(0), 0);
    EXPECT_EQ(RowShownAt(1), kMiddle);
    Grid_SetFrozenRows(grid, 0);
    EXPECT_EQ(RowShownAt(0), kMiddle);
}

// A freeze takes no more rows than the smallest window holds, so that a view made smaller, and
// its window with it, keeps every frozen row.
TEST_F(VirtualFrozen, AFreezeFitsTheSmallestWindow) {
    Grid_Resize(grid, kLeft, kTop, 700, 30000, 0);
    ASSERT_GT(Record(grid).rowCount, kWindowRows);
    Grid_SetFrozenRows(grid, kWindowRows + 100);
    EXPECT_EQ(Grid_GetFrozenRows(grid), kMostFrozenRows);
    Grid_Resize(grid, kLeft, kTop, 700, 300, 0);
    Bar(kMiddle);
    EXPECT_EQ(Record(grid).rowCount, kWindowRows);
    EXPECT_EQ(Grid_GetFrozenRows(grid), kMostFrozenRows);
    EXPECT_EQ(RowShownAt(0), 0);
}

// However many rows are frozen, the window keeps room below them: the cursor reaches any row
// there, steps on from it, and the ends stay reachable.
TEST_F(VirtualFrozen, ManyFrozenRowsLeaveEveryRowBelowThemReachable) {
    for (int frozen : {kWindowRows / 2 + 1000, kMostFrozenRows, kWindowRows}) {
        SCOPED_TRACE(frozen);
        Grid_SetFrozenRows(grid, frozen);
        int64_t held = Grid_GetFrozenRows(grid);
        EXPECT_EQ(held, std::min(frozen, kMostFrozenRows));
        for (int64_t row : {held, held + 1, kWindowRows + int64_t{5}, kMiddle, kRows - 2}) {
            SCOPED_TRACE(row);
            Grid_SetCursor64(grid, 0, row);
            EXPECT_EQ(Grid_GetCursorRow64(grid), row);
            Menu(GRID_MENU_DOWN);
            EXPECT_EQ(Grid_GetCursorRow64(grid), row + 1);
            Menu(GRID_MENU_UP);
            EXPECT_EQ(Grid_GetCursorRow64(grid), row);
        }
        Menu(GRID_MENU_CTRL_END);
        EXPECT_EQ(Grid_GetCursorRow64(grid), kRows - 1);
        Menu(GRID_MENU_CTRL_HOME);
        EXPECT_EQ(Grid_GetCursorRow64(grid), 0);
        EXPECT_EQ(CheckVirtualWindow(), "");
    }
}

}  // namespace
}  // namespace gridgadget
