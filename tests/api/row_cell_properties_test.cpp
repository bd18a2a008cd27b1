// Row attributes, cells, the cursor and the selection through the public operations.
#include <vector>

#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

class RowCell : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 600, 400, 6, 8);
    }
    int grid = 0;
};

TEST_F(RowCell, RowHeadersAndHeights) {
    EXPECT_EQ(Grid_GetRowHeader(grid, 0), "1");
    EXPECT_EQ(Grid_GetRowHeader(grid, 1), "2");
    Grid_SetRowHeader(grid, 1, "Total");
    EXPECT_EQ(Grid_GetRowHeader(grid, 1), "Total");
    Grid_SetRowHeader(grid, 1, "");
    EXPECT_EQ(Grid_GetRowHeader(grid, 1), "2");
    struct Case {
        int stored, read;
    };
    for (Case c : {Case{40, 40}, Case{127, 127}, Case{200, 22}, Case{0, 22}, Case{-5, 22}}) {
        Grid_SetRowHeight(grid, 3, c.stored);
        EXPECT_EQ(Grid_GetRowHeight(grid, 3), c.read) << c.stored;
    }
    Grid_SetRowHeader(grid, 65536, "row zero");  // low 16 bits
    EXPECT_EQ(Grid_GetRowHeader(grid, 0), "row zero");
    EXPECT_EQ(Grid_GetRowHeader(grid, 8), "");
    EXPECT_EQ(Grid_GetRowHeader(grid, -1), "");
}

TEST_F(RowCell, RowGadgetsAttachHiddenAndDetach) {
    int child = Grid_Create(-1, 0, 0, 300, 100, 2, 2);
    Grid_SetRowGadget(grid, 2, child, 100, 1);
    EXPECT_EQ(Grid_GetRowGadget(grid, 2), child);
    EXPECT_TRUE(Headless().FindGadget(child)->hidden);
    EXPECT_EQ(Record(child).subGridState, 1);
    FindGrid(grid);
    RowRecord* r = Model().rows.Find(grid, 2);
    EXPECT_EQ(r->gadgetState, -1);
    EXPECT_EQ(r->gadgetHeight, 100);
    Grid_SetRowGadget(grid, 2, 0, 50, 0);
    EXPECT_EQ(Grid_GetRowGadget(grid, 2), 0);
    EXPECT_EQ(r->gadgetHeight, 0);
    Grid_SetRowGadget(grid, 3, 987654, 50, 0);  // no such gadget
    EXPECT_EQ(Grid_GetRowGadget(grid, 3), 0);
}

TEST_F(RowCell, RowGadgetsCannotContainTheirOwnGrid) {
    int child = Grid_Create(-1, 0, 0, 300, 100, 2, 2);
    Grid_SetRowGadget(grid, 0, grid, 100, 1);
    EXPECT_EQ(Grid_GetRowGadget(grid, 0), 0);
    Grid_SetRowGadget(grid, 0, child, 100, 1);
    Grid_SetRowGadget(child, 0, grid, 100, 1);  // would close a cycle
    EXPECT_EQ(Grid_GetRowGadget(child, 0), 0);
}

// However long the chain of grids in rows of grids, closing it into a ring is refused.
TEST_F(RowCell, ALongChainCannotBeClosedIntoARing) {
    constexpr int kChain = 1002;
    std::vector<int> chain{grid};
    for (int i = 1; i < kChain; ++i) {
        chain.push_back(Grid_Create(-1, 0, 0, 100, 60, 1, 1));
        Grid_SetRowGadget(chain[i - 1], 0, chain[i], 40, 1);
        ASSERT_EQ(Grid_GetRowGadget(chain[i - 1], 0), chain[i]);
    }
    Grid_SetRowGadget(chain.back(), 0, grid, 40, 1);
    EXPECT_EQ(Grid_GetRowGadget(chain.back(), 0), 0);
    EXPECT_EQ(Record(grid).subGridState, 0);  // the root is still an ordinary grid
}

TEST_F(RowCell, CellsAndAccess) {
    Grid_SetCellText(grid, 2, 3, "hello");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 3), "hello");
    EXPECT_EQ(Grid_GetCellText(grid, 258, 3), "hello");  // column 258 is 2
    EXPECT_EQ(Grid_GetCellText(grid, 6, 3), "");
    Grid_SetCellText(grid, 6, 3, "outside");
    Grid_SetCellAccess(grid, 2, 3, -16);
    EXPECT_EQ(Grid_GetCellAccess(grid, 2, 3), -16);
    EXPECT_EQ(Grid_GetCellAccess(grid, 99, 99), 0);
}

TEST_F(RowCell, CursorRespectsAccess) {
    Grid_SetCellAccess(grid, 1, 1, GRID_ACCESS_NONE);
    Grid_SetCellAccess(grid, 2, 2, -15);
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Grid_GetCursorColumn(grid), 0);
    Grid_SetCursor(grid, 2, 2);
    EXPECT_EQ(Grid_GetCursorColumn(grid), 2);
    EXPECT_EQ(Grid_GetCursorRow(grid), 2);
    Grid_SetCursorText(grid, "at cursor");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 2), "at cursor");
    EXPECT_EQ(Grid_GetCursorText(grid), "at cursor");
    EXPECT_EQ(Grid_GetCursorAccess(grid), -15);
    Grid_SetGridAccess(grid, 16);  // no cursor any more
    Grid_SetCursorText(grid, "nowhere");
    Grid_SetCursorAccess(grid, 5);
    EXPECT_EQ(Grid_GetCursorText(grid), "");
    EXPECT_EQ(Grid_GetCursorAccess(grid), 0);
}

// -1 is no whole row or column: a cell outside the grid leaves cursor and selection alone.
TEST_F(RowCell, SetCursorOutsideTheGridChangesNothing) {
    struct Cell {
        int column, row;
    };
    for (Cell outside : {Cell{-1, 3}, Cell{3, -1}, Cell{-1, -1}, Cell{6, 0}, Cell{0, 8}}) {
        Grid_SelectRange(grid, 1, 2, 4, 6);
        Grid_SetCursor(grid, outside.column, outside.row);
        int c1, r1, c2, r2;
        Grid_GetSelection(grid, c1, r1, c2, r2);
        EXPECT_EQ(std::vector<int>({c1, r1, c2, r2}), std::vector<int>({1, 2, 4, 6}))
            << outside.column << "," << outside.row;
    }
}

TEST_F(RowCell, SelectRangeNormalisesTheCorners) {
    Grid_SelectRange(grid, 4, 6, 1, 2);
    GridRecord& g = Record(grid);
    EXPECT_EQ(g.anchorColumn, 1);
    EXPECT_EQ(g.anchorRow, 2);
    EXPECT_EQ(g.cursorColumn, 4);
    EXPECT_EQ(g.cursorRow, 6);
    Grid_SetCellAccess(grid, 0, 0, GRID_ACCESS_NONE);
    Grid_SelectRange(grid, 0, 0, 5, 7);  // the first cell has no access: the old anchor stays
    EXPECT_EQ(g.anchorColumn, 1);
    EXPECT_EQ(g.anchorRow, 2);
    EXPECT_EQ(g.cursorColumn, 5);
    EXPECT_EQ(g.cursorRow, 7);
    Grid_SelectRange(grid, 0, 0, 9, 9);  // outside: nothing
    EXPECT_EQ(g.cursorColumn, 5);
}

}  // namespace
