// Frozen columns and rows: what lies under a pixel and what the read-outs say with the grid
// scrolled in both directions past a hidden column and a frozen row's open detail area; the
// frozen counts through inserts, deletes and clamping; the scroll bars over the scrolling part.
#include "host/headless/headless_backend.h"
#include "layout/grid_hits.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

constexpr int kOx = 10, kOy = 10;

// A grid at (10, 10) with both headers, 12 columns of 72 pixels from x 50 and 40 rows of 22 from
// y 22. Columns 0 and 1 and rows 0 and 1 are frozen: the frozen columns end at x 194, the frozen
// rows with row 1's 40-pixel detail area at y 106. Column 5 is hidden.
class FrozenPanes : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        int child = HostCreateTextField(HOST_ANY, 0, 0, 100, 40, "detail");
        grid = Grid_Create(-1, kOx, kOy, 400, 300, 12, 40);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnResize(grid, 1);
        Grid_SetColumnWidth(grid, 5, -1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetRowGadget(grid, 1, child, 40, 0);
        FindGrid(grid);
        RowRecordOf(CurrentGrid(), 1)->gadgetState = 1;
        Grid_SetFrozenColumns(grid, 2);
        Grid_SetFrozenRows(grid, 2);
    }
    // Scrolls as the scroll bars do: the first scrolling column and row.
    void ScrollTo(int column, int row) {
        FindGrid(grid);
        AsOnePublicCall([&] {
            ScrollGridTo(CurrentGrid(), column, 0);
            ScrollGridTo(CurrentGrid(), row, 1);
        });
    }
    GridHit At(int x, int y) {
        GridRecord& g = Record(grid);
        return HitTest(g, LayOutGrid(g), kOx + x, kOy + y);
    }
    int grid = 0;
};

TEST_F(FrozenPanes, LayoutPutsTheFrozenPartsFirst) {
    ScrollTo(4, 10);
    GridRecord& g = Record(grid);
    GridLayout layout = LayOutGrid(g);
    ASSERT_GE(layout.columns.size(), 5u);
    EXPECT_EQ(layout.columns[1].column, 1);
    EXPECT_EQ(layout.columns[2].column, 4);
    EXPECT_EQ(layout.columns[2].x, 194);
    EXPECT_EQ(layout.frozenColumnsEnd, 194);
    ASSERT_GE(layout.rows.size(), 3u);
    EXPECT_EQ(layout.rows[1].detail, 40);
    EXPECT_EQ(layout.rows[2].row, 10);
    EXPECT_EQ(layout.rows[2].y, 106);
    EXPECT_EQ(layout.frozenRowsEnd, 106);
    EXPECT_EQ(g.lastVisibleColumn, layout.columns.back().column);
    EXPECT_EQ(g.lastVisibleRow, layout.rows.back().row);
}

// (x, y) in grid image coordinates, for the grid scrolled to (4, 10) unless the case scrolls
// elsewhere.
TEST_F(FrozenPanes, HitTestScrolledInBothDirections) {
    struct Case {
        const char* name;
        int x, y;
        GridPlace place;
        int column, row, border;
        int firstColumn = 4, firstRow = 10;
    };
    const Case cases[] = {
        {"frozen cell", 86, 33, GridPlace::kCell, 0, 0, -1},
        {"frozen column, scrolled row", 86, 117, GridPlace::kCell, 0, 10, -1},
        {"scrolled column, frozen row", 230, 33, GridPlace::kCell, 4, 0, -1},
        {"scrolled both ways", 230, 117, GridPlace::kCell, 4, 10, -1},
        {"right of the hidden column", 300, 139, GridPlace::kCell, 6, 11, -1},
        {"the freeze line's pixel belongs to the last frozen column", 194, 33, GridPlace::kCell, 1,
         0, -1},
        {"grab zone right of the last frozen column", 195, 11, GridPlace::kColumnBorder, 4,
         kWholeLine, 1},
        {"grab zone of the hidden column", 267, 11, GridPlace::kColumnBorder, 6, kWholeLine, 5},
        {"header of a scrolled column", 300, 11, GridPlace::kColumnHeader, 6, kWholeLine, -1},
        {"detail area of a frozen row", 230, 86, GridPlace::kDetailArea, 4, 1, -1},
        {"row header of a frozen row", 25, 55, GridPlace::kRowHeader, kWholeLine, 1, -1},
        {"row header of a scrolled row", 25, 139, GridPlace::kRowHeader, kWholeLine, 11, -1},
        {"not scrolled: the first scrolling column follows the frozen ones", 230, 117,
         GridPlace::kCell, 2, 2, -1, 0, 0},
        {"scrolled horizontally only", 230, 117, GridPlace::kCell, 7, 2, -1, 7, 0},
        {"scrolled vertically only", 230, 117, GridPlace::kCell, 2, 30, -1, 0, 30},
    };
    for (const Case& c : cases) {
        SetUp();
        ScrollTo(c.firstColumn, c.firstRow);
        GridHit hit = At(c.x, c.y);
        EXPECT_EQ(static_cast<int>(hit.place), static_cast<int>(c.place)) << c.name;
        EXPECT_EQ(hit.column, c.column) << c.name;
        if (c.place != GridPlace::kColumnBorder) {
            EXPECT_EQ(hit.row, c.row) << c.name;
        }
        EXPECT_EQ(hit.border, c.border) << c.name;
        bool cell = c.place == GridPlace::kCell;
        EXPECT_EQ(Grid_ColumnAt(grid, kOx + c.x, kOy + c.y), cell ? c.column : -1) << c.name;
        EXPECT_EQ(Grid_RowAt(grid, kOx + c.x, kOy + c.y), cell ? c.row : -1) << c.name;
    }
}

TEST_F(FrozenPanes, ReadOutsNameTheScrollingPart) {
    EXPECT_EQ(Grid_GetFirstVisibleColumn(grid), 2);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 2);
    ScrollTo(6, 20);
    EXPECT_EQ(Grid_GetFirstVisibleColumn(grid), 6);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 20);
    ScrollTo(1, 0);  // a scroll bar never reaches into the frozen part
    EXPECT_EQ(Grid_GetFirstVisibleColumn(grid), 2);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 2);
    Grid_SetFrozenColumns(grid, 0);
    Grid_SetFrozenRows(grid, 0);
    ScrollTo(0, 0);
    EXPECT_EQ(Grid_GetFirstVisibleColumn(grid), 0);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 0);
}

TEST_F(FrozenPanes, ScrollBarsCoverTheScrollingPart) {
    GridRecord& g = Record(grid);
    const HeadlessGadget* vertical = Headless().FindGadget(g.vScrollBar);
    const HeadlessGadget* horizontal = Headless().FindGadget(g.hScrollBar);
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(vertical->minimum, 2);
    EXPECT_EQ(horizontal->minimum, 2);
    EXPECT_EQ(vertical->state, 2);
    EXPECT_EQ(horizontal->state, 2);
    ScrollTo(5, 12);
    EXPECT_EQ(Headless().FindGadget(g.vScrollBar)->state, 12);
    EXPECT_EQ(Headless().FindGadget(g.hScrollBar)->state, 5);
}

// Inserting inside the frozen part grows it, at or past its end leaves it; deleting inside
// shrinks it; the counts clamp to the grid's.
TEST_F(FrozenPanes, CountsFollowInsertsDeletesAndClamping) {
    struct Case {
        const char* name;
        void (*act)(int grid);
        int columns, rows;
    };
    const Case cases[] = {
        {"insert column 1", [](int g) { Grid_InsertColumn(g, 1); }, 3, 2},
        {"insert column 2, at the line", [](int g) { Grid_InsertColumn(g, 2); }, 2, 2},
        {"delete column 0", [](int g) { Grid_DeleteColumn(g, 0); }, 1, 2},
        {"delete column 3", [](int g) { Grid_DeleteColumn(g, 3); }, 2, 2},
        {"insert row 0", [](int g) { Grid_InsertRow(g, 0); }, 2, 3},
        {"insert row 2, at the line", [](int g) { Grid_InsertRow(g, 2); }, 2, 2},
        {"delete row 1", [](int g) { Grid_DeleteRow(g, 1); }, 2, 1},
        {"delete row 30", [](int g) { Grid_DeleteRow(g, 30); }, 2, 2},
        {"more than the counts",
         [](int g) {
             Grid_SetFrozenColumns(g, 500);
             Grid_SetFrozenRows(g, 99999);
         },
         12, 40},
        {"negative", [](int g) { Grid_SetFrozenColumns(g, -3); }, 0, 2},
        {"clearing the rows", [](int g) { Grid_ClearRows(g); }, 2, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.act(grid);
        EXPECT_EQ(Grid_GetFrozenColumns(grid), c.columns) << c.name;
        EXPECT_EQ(Grid_GetFrozenRows(grid), c.rows) << c.name;
        EXPECT_EQ(CheckGridInvariants(), "") << c.name;
    }
}

// Everything frozen: the layout shows the frozen parts and the scroll position stays on the
// last column and row, as the counts allow.
TEST_F(FrozenPanes, EverythingFrozen) {
    Grid_SetFrozenColumns(grid, 12);
    Grid_SetFrozenRows(grid, 40);
    GridRecord& g = Record(grid);
    EXPECT_EQ(g.firstVisibleColumn, 11);
    EXPECT_EQ(g.firstVisibleRow, 39);
    GridLayout layout = LayOutGrid(g);
    EXPECT_EQ(layout.columns.front().column, 0);
    EXPECT_EQ(layout.rows.front().row, 0);
    EXPECT_EQ(At(86, 117).row, 2);
}

}  // namespace
