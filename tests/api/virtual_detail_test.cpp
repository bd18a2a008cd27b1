// Detail rows and row attributes of a virtual grid, kept by source row: a child grid opened under
// rows far down, the scroll bar, keys and clicks around it, rows the source drops, and the row
// calls a virtual grid takes or refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "gridgadget/grid_reader.h"
#include "interact/shortcuts.h"
#include "layout/grid_layout.h"
#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

constexpr int64_t kRows = 1000000000;
constexpr int kDetail = 100;  // pixels of the child grid's detail area

class VirtualDetail : public VirtualGrid {
  protected:
    void SetUp() override {
        VirtualGrid::SetUp();
        Open(kRows);
        child = Grid_Create(-1, 0, 0, 400, kDetail, 3, 4);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetActiveGrid(grid, -1);
    }
    // Expands the child grid under source row `row` with Space on it.
    int ExpandAt(int64_t row) {
        Grid_SetRowGadget(grid, static_cast<int>(row), child, kDetail, 1);
        Grid_SetCursor64(grid, 0, row);
        return Key(HOST_KEY_SPACE);
    }
    // The window y of the top of view row k (0 the first shown), below the column header.
    static int RowTop(int k) { return kTop + 22 + 22 * k; }
    const HeadlessGadget& ChildGadget() { return *Headless().FindGadget(child); }
    int child = 0;
};

class DetailFarDown : public VirtualDetail, public testing::WithParamInterface<int64_t> {};

// Space opens the child grid under its row and hands it the keyboard; Escape gives it back; a
// click on the row header opens and closes it again; the event cell names the source row.
TEST_P(DetailFarDown, TheChildGridOpensUnderItsRowAndCloses) {
    int64_t row = GetParam();
    ASSERT_EQ(ExpandAt(row), GRID_EVENT_ROW_EXPANDED);
    int column = 0, eventRow = 0;
    EXPECT_EQ(Grid_GetEventCell(grid, column, eventRow), GRID_EVENT_ROW_EXPANDED);
    EXPECT_EQ(eventRow, static_cast<int>(row));
    EXPECT_EQ(Grid_GetActiveGrid(), child);
    int k = static_cast<int>(row - FirstShown());
    ASSERT_GE(k, 0);
    EXPECT_FALSE(ChildGadget().hidden);
    EXPECT_EQ(ChildGadget().y, RowTop(k + 1) + 1) << "the detail area starts under its row";
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow(child), 1) << "the keys drive the child grid";
    EXPECT_EQ(Grid_GetCursorRow64(grid), row);
    EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_ROW_COLLAPSED);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_TRUE(ChildGadget().hidden);
    int header = kLeft + 25, middle = RowTop(k) + 11;
    EXPECT_EQ(Click(Record(grid).imageView, header, middle), GRID_EVENT_ROW_EXPANDED);
    EXPECT_FALSE(ChildGadget().hidden);
    Grid_SetActiveGrid(grid, -1);
    EXPECT_EQ(Click(Record(grid).imageView, header, middle), GRID_EVENT_ROW_COLLAPSED);
    EXPECT_TRUE(ChildGadget().hidden);
}

// Under an open detail area the clicks and Grid_RowAt land on the rows drawn there, and the area
// itself is no row.
TEST_P(DetailFarDown, HitsBelowAnOpenDetailAreaFindTheirRows) {
    int64_t row = std::min(GetParam(), kRows - 2);  // a row below it to hit
    ASSERT_EQ(ExpandAt(row), GRID_EVENT_ROW_EXPANDED);
    Grid_SetActiveGrid(grid, 1);
    Record(child).subGridState = 1;  // let the parent take the clicks
    Bar(row);
    int k = static_cast<int>(row - FirstShown());
    int inDetail = RowTop(k + 1) + kDetail / 2, below = RowTop(k + 1) + kDetail + 11;
    EXPECT_EQ(Grid_RowAt(grid, X(1), inDetail), -1);
    EXPECT_EQ(Grid_RowAt(grid, X(1), below), static_cast<int>(row + 1));
    EXPECT_EQ(Press(Record(grid).imageView, X(1), inDetail), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_GetCursorRow64(grid), row);
    Press(Record(grid).imageView, X(1), below);
    EXPECT_EQ(Grid_GetCursorRow64(grid), row + 1);
}

// The child grid goes out of sight with its row when the view leaves it, and comes back with it.
TEST_P(DetailFarDown, TheChildGridLeavesTheViewWithItsRow) {
    int64_t row = std::min(GetParam(), kRows - 2);
    ASSERT_EQ(ExpandAt(row), GRID_EVENT_ROW_EXPANDED);
    int64_t away = row > kRows / 2 ? row - 5000 : row + 5000;
    Bar(away);
    EXPECT_TRUE(ChildGadget().hidden);
    Bar(row);
    EXPECT_FALSE(ChildGadget().hidden);
    EXPECT_EQ(ChildGadget().y, RowTop(static_cast<int>(row - FirstShown()) + 1) + 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, DetailFarDown,
                         testing::Values(int64_t{3}, int64_t{100000000}, kRows - 5, kRows - 1));

// The rows the view shows with the last one make room for a detail area open near the end, while
// the window stands far from there: the bar's end, Ctrl+End and PageDown all reach the last row.
// The detail gadget is a text field, whose row stays open while the cursor moves.
TEST_F(VirtualDetail, TheEndMakesRoomForADetailAreaOpenNearIt) {
    const int64_t last = kRows - 1;
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 200, kDetail, "detail");
    GridRecord& g = Record(grid);
    for (int64_t open : {last, last - 3, last - 12}) {
        SCOPED_TRACE(open);
        Grid_SetRowGadget(grid, static_cast<int>(open), field, kDetail, 0);
        Grid_SetCursor64(grid, 0, open);
        ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
        Grid_SetCursor64(grid, 0, 0);
        Bar(INT_MAX);
        EXPECT_EQ(LastShown(), last);
        EXPECT_EQ(g.vScrollMaximum, FirstShown()) << "the bar ends where the view does";
        EXPECT_EQ(DetailHeightOf(g, LocalRowOf(g, open)), kDetail);
        Bar(0);
        Menu(GRID_MENU_CTRL_END);
        EXPECT_EQ(Grid_GetCursorRow64(grid), last);
        EXPECT_EQ(LastShown(), last);
        EXPECT_TRUE(ShowsRowWhole(LayOutGrid(g), g, g.cursorRow));
        Grid_SetCursor64(grid, 0, last - 60);
        for (int k = 0; k < 8; ++k) Menu(GRID_MENU_PAGE_DOWN);
        EXPECT_EQ(Grid_GetCursorRow64(grid), last);
        EXPECT_TRUE(ShowsRowWhole(LayOutGrid(g), g, g.cursorRow));
        Menu(GRID_MENU_PAGE_UP);
        EXPECT_LT(Grid_GetCursorRow64(grid), last);
        EXPECT_TRUE(ShowsRowWhole(LayOutGrid(g), g, g.cursorRow));
        Grid_SetRowGadget(grid, static_cast<int>(open), 0, 0, 0);
    }
}

// Row attributes are kept by source row, for the rows given one only: a window's move keeps them
// on their rows, and a row far down shows its header and colour once the view gets there.
TEST_F(VirtualDetail, RowHeadersAndColoursStayOnTheirSourceRows) {
    const int64_t far = kRows - 2;
    Grid_SetRowHeader(grid, static_cast<int>(far), "far");
    Grid_SetRowColor(grid, static_cast<int>(far), 0x00FFEE);
    Grid_SetRowHeader(grid, 2, "near");
    EXPECT_EQ(Record(grid).virtualRows->rowRecords.size(), 2u) << "one record per row given one";
    EXPECT_EQ(Grid_GetRowHeader(grid, static_cast<int>(far)), "far");
    EXPECT_EQ(Grid_GetRowHeader(grid, static_cast<int>(far) - 1), std::to_string(far));
    EXPECT_EQ(Grid_GetRowColor(grid, static_cast<int>(far)), 0x00FFEE);
    EXPECT_EQ(Grid_GetRowColor(grid, 5), static_cast<int>(Record(grid).colors[GRID_COLOR_CELL]));
    EXPECT_EQ(HostInstalledGridReader()->RowHeader(grid, static_cast<int>(far)), "far");
    Bar(far - 3);
    GridRecord& g = Record(grid);
    int k = static_cast<int>(far - FirstShown());
    EXPECT_EQ(HeadlessPixel(g.backingImage, 50 + 72 * 1 + 30, 22 + 22 * k + 11), 0x00FFEEu);
    Grid_SetCursor64(grid, 0, 0);
    EXPECT_EQ(Grid_GetRowHeader(grid, 2), "near");
    EXPECT_EQ(Grid_GetRowHeader(grid, static_cast<int>(far)), "far") << "the window moved back";
}

// Rows are all of the default height: a height is refused and reads back as the default.
// Rows outside the source are refused as in any grid.
TEST_F(VirtualDetail, RowCallsOutsideWhatAVirtualGridKeepsChangeNothing) {
    Grid_SetRowHeight(grid, 4, 50);
    EXPECT_EQ(Grid_GetRowHeight(grid, 4), Grid_GetDefaultRowHeight(grid));
    for (int row : {-1, INT_MAX}) {
        Grid_SetRowHeader(grid, row, "x");
        Grid_SetRowGadget(grid, row, child, kDetail, 1);
        EXPECT_EQ(Grid_GetRowHeader(grid, row), "");
        EXPECT_EQ(Grid_GetRowGadget(grid, row), 0);
    }
    EXPECT_TRUE(Record(grid).virtualRows->rowRecords.empty());
}

// Rows coming or going keep each row's attributes on its source row; a detail area on a row past
// the new end closes, and the child grid it held gives the keyboard back.
TEST_F(VirtualDetail, RowsGoingCloseTheDetailAreasPastTheEndOnly) {
    int other = Grid_Create(-1, 0, 0, 300, 60, 2, 2);
    Grid_SetRowGadget(grid, 10, other, 60, 1);
    Grid_SetRowHeader(grid, 10, "ten");
    ASSERT_EQ(ExpandAt(500), GRID_EVENT_ROW_EXPANDED);
    ASSERT_EQ(Grid_GetActiveGrid(), child);
    source->SetRows(300);
    Grid_DataChanged(grid, -1, -1);
    EXPECT_EQ(Grid_GetActiveGrid(), grid) << "the keyboard came back from the closed area";
    EXPECT_TRUE(ChildGadget().hidden);
    EXPECT_EQ(Record(child).parentGrid, 0);
    EXPECT_EQ(Grid_GetRowGadget(grid, 10), other);
    EXPECT_EQ(Grid_GetRowHeader(grid, 10), "ten");
    source->SetRows(1000);
    Grid_DataChanged(grid, -1, -1);
    EXPECT_EQ(Grid_GetRowGadget(grid, 500), 0) << "the dropped row came back without attributes";
    EXPECT_EQ(Grid_GetRowGadget(grid, 10), other);
}

// Leaving virtual mode drops the rows' attributes and closes an open child grid; freeing a child
// held by a virtual row detaches it; a grid never goes inside itself through virtual rows.
TEST_F(VirtualDetail, SourceSwitchesAndFreedGridsLeaveNoLinkBehind) {
    ASSERT_EQ(ExpandAt(100000000), GRID_EVENT_ROW_EXPANDED);
    Grid_SetDataSource(grid, nullptr);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_TRUE(ChildGadget().hidden);
    Grid_SetDataSource(grid, source.get());
    EXPECT_EQ(Grid_GetRowGadget(grid, 100000000), 0);

    int holder = Grid_Create(-1, 0, 0, 300, 60, 2, 2);
    Grid_SetRowGadget(grid, 200000000, holder, 60, 1);
    Grid_SetRowGadget(holder, 1, grid, 60, 1);
    EXPECT_EQ(Grid_GetRowGadget(holder, 1), 0) << "the grid would hold itself";
    Grid_Free(holder);
    EXPECT_EQ(Grid_GetRowGadget(grid, 200000000), 0);
    ASSERT_EQ(ExpandAt(300000000), GRID_EVENT_ROW_EXPANDED);
    Grid_Free(grid);
    grid = 0;
    EXPECT_EQ(Record(child).subGridState, 0) << "the child is an ordinary grid again";
}

// A detail area that closes because its row goes (the source shrank past it, or another source
// came) gives back what it took: a text field the arrow keys, a child grid its clicks.
TEST_F(VirtualDetail, ADroppedDetailRowGivesBackKeysAndClicks) {
    struct Case {
        const char* name;
        bool childGrid;
        bool newSource;  // else the rows shrink past it
    };
    const Case cases[] = {
        {"child grid, rows dropped", true, false},
        {"child grid, source switched", true, true},
        {"text field, rows dropped", false, false},
        {"text field, source switched", false, true},
    };
    const int64_t open = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t gadget =
            c.childGrid ? child : HostCreateTextField(HOST_ANY, 0, 0, 200, kDetail, "detail");
        Grid_SetRowGadget(grid, static_cast<int>(open), gadget, kDetail, c.childGrid ? 1 : 0);
        Grid_SetCursor64(grid, 0, open);
        ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
        if (c.newSource) {
            Grid_SetDataSource(grid, source.get());
        } else {
            source->SetRows(300);
            Grid_DataChanged(grid, -1, -1);
        }
        EXPECT_TRUE(Headless().FindGadget(gadget)->hidden);
        Grid_SetActiveGrid(grid, -1);
        Grid_SetCursor64(grid, 0, 5);
        EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED) << "the arrow keys came back";
        EXPECT_EQ(Grid_GetCursorRow64(grid), 6);
        if (c.childGrid) {
            GridRecord& held = Record(child);
            EXPECT_EQ(held.subGridState, 0);
            // The application shows it on its own, beside the grid.
            Grid_Resize(child, kLeft, kTop + 320, 400, kDetail, 0);
            HostHide(child, false);
            Press(held.imageView, kLeft + 100, kTop + 320 + 40);
            EXPECT_EQ(Grid_GetActiveGrid(), child) << "a click on the child activates it";
        }
        source->SetRows(kRows);
        Grid_DataChanged(grid, -1, -1);
        Grid_SetActiveGrid(grid, -1);
    }
}

// A text field the application takes off this grid's row and opens under another grid's, while
// this grid's redraw is off, stays shown there when this grid paints again.
TEST_F(VirtualDetail, AGadgetMovedToAnotherGridStaysShownThere) {
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 200, kDetail, "detail");
    Grid_SetRowGadget(grid, 3, field, kDetail, 0);
    Grid_SetCursor64(grid, 0, 3);
    ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    ASSERT_FALSE(Headless().FindGadget(field)->hidden);
    Grid_SetRedraw(grid, -1);
    Grid_SetRowGadget(grid, 3, 0, 0, 0);
    int other = Grid_Create(-1, 10, 320, 700, 300, 3, 10);
    Grid_SetRowHeaderVisible(other, 1);
    Grid_SetRowGadgetMode(other, 1);
    Grid_SetRowGadget(other, 1, field, kDetail, 0);
    Grid_SetActiveGrid(other, -1);
    Grid_SetCursor(other, 0, 1);
    ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    ASSERT_FALSE(Headless().FindGadget(field)->hidden);
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    EXPECT_FALSE(Headless().FindGadget(field)->hidden) << "the old grid hid another's gadget";
}

// A row whose header, colour and gadget are all back to none keeps no record, and reads as a
// row that never had one.
TEST_F(VirtualDetail, ARowBackToItsDefaultsKeepsNoRecord) {
    const int row = 70000;
    auto& records = Record(grid).virtualRows->rowRecords;
    Grid_SetRowHeader(grid, row, "h");
    Grid_SetRowColor(grid, row, 0x112233);
    Grid_SetRowGadget(grid, row, child, kDetail, 1);
    Grid_SetRowHeader(grid, row, "");
    Grid_SetRowColor(grid, row, 0);
    EXPECT_EQ(records.size(), 1u) << "the gadget still needs the record";
    Grid_SetRowGadget(grid, row, 0, 0, 0);
    EXPECT_TRUE(records.empty());
    Grid_SetRowHeader(grid, row + 1, "");
    EXPECT_TRUE(records.empty()) << "an empty write makes no record";
    EXPECT_EQ(Grid_GetRowHeader(grid, row), std::to_string(row + 1));
    EXPECT_EQ(Grid_GetRowColor(grid, row), static_cast<int>(Record(grid).colors[GRID_COLOR_CELL]));
}

}  // namespace
}  // namespace gridgadget
