// Row attributes, cells, the cursor and the selection through the public operations.
#include <string>
#include <vector>

#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

class RowCell : public GridTest {
  protected:
    // Every test starts from a fresh grid of six columns and eight rows, so column 6 and row 8 are
    // the first indices outside it.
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
    Grid_SetRowHeader(grid, 65536, "row zero");  // past what a row index holds: refused
    EXPECT_EQ(Grid_GetRowHeader(grid, 0), "1");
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
    // Gadget number 0 detaches, and the stored height then becomes 0 even though 50 is passed.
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
    // This attachment is allowed and has to come first, because the reversed one below forms a
    // cycle only once child sits in a row of grid.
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
        // Each link must really hold before the next is made; a broken chain would make the
        // refusal at the end meaningless.
        ASSERT_EQ(Grid_GetRowGadget(chain[i - 1], 0), chain[i]);
    }
    // The last grid is 1001 links below the root, so the refusal must come from following the
    // whole chain and not from a limit on its depth.
    Grid_SetRowGadget(chain.back(), 0, grid, 40, 1);
    EXPECT_EQ(Grid_GetRowGadget(chain.back(), 0), 0);
    EXPECT_EQ(Record(grid).subGridState, 0);  // the root is still an ordinary grid
}

TEST_F(RowCell, CellsAndAccess) {
    Grid_SetCellText(grid, 2, 3, "hello");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 3), "hello");
    EXPECT_EQ(Grid_GetCellText(grid, 258, 3), "");  // column 258 is past the end, not column 2
    EXPECT_EQ(Grid_GetCellText(grid, 6, 3), "");
    Grid_SetCellText(grid, 6, 3, "outside");
    Grid_SetCellAccess(grid, 2, 3, -16);
    EXPECT_EQ(Grid_GetCellAccess(grid, 2, 3), -16);
    EXPECT_EQ(Grid_GetCellAccess(grid, 99, 99), 0);
}

// Texts along a row land where one call per cell would put them; cells outside the grid are
// left out, and a call with nothing to store changes nothing.
TEST_F(RowCell, CellTextsAlongARow) {
    const std::vector<std::string> texts = {"a", "b", "c", "a text longer than fifteen bytes"};
    struct Case {
        const char* name;
        int column, row, count;
        std::vector<std::string> row3;  // columns 0..5 of row 3 afterwards
    };
    const Case cases[] = {
        {"from the start", 0, 3, 3, {"a", "b", "c", "", "", ""}},
        {"into the middle", 2, 3, 4, {"", "", "a", "b", "c", "a text longer than fifteen bytes"}},
        {"past the last column", 4, 3, 4, {"", "", "", "", "a", "b"}},
        {"from left of the grid",
         -2,
         3,
         4,
         {"c", "a text longer than fifteen bytes", "", "", "", ""}},
        {"none", 0, 3, 0, {"", "", "", "", "", ""}},
        {"a negative count", 0, 3, -1, {"", "", "", "", "", ""}},
        {"all left of the grid", -4, 3, 4, {"", "", "", "", "", ""}},
        {"right of the grid", 6, 3, 4, {"", "", "", "", "", ""}},
        {"another row", 0, 8, 3, {"", "", "", "", "", ""}},
        {"a row left of the grid", 0, -1, 3, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 6; ++column) Grid_SetCellText(grid, column, 3, "");
        Grid_SetCellTexts(grid, c.column, c.row, texts.data(), c.count);
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(Grid_GetCellText(grid, column, 3), c.row3[column])
                << c.name << ", column " << column;
    }
    Grid_SetCellTexts(grid, 0, 3, nullptr, 3);
    Grid_SetCellTexts(grid, 0, 7, texts.data(), 3);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 7), "c");
    Grid_SetCellTexts(grid + 1000, 0, 7, texts.data() + 1, 1);  // no such grid
    EXPECT_EQ(Grid_GetCellText(grid, 0, 7), "a");
}

// What a row of texts changes is known as after single writes: a summed column's total follows
// the new value, and an undo step that holds the call gives the old texts back.
TEST_F(RowCell, CellTextsAlongARowKeepSumsAndUndo) {
    Grid_SetColumnType(grid, 1, GRID_TYPE_NUMBER);
    Grid_SetColumnSum(grid, 1, 1);
    for (int row = 0; row < 8; ++row) Grid_SetCellText(grid, 1, row, "1.5");
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 1), 12.0f);
    const std::vector<std::string> texts = {"x", "4.5", "y"};
    Grid_BeginUndoStep(grid);
    Grid_SetCellTexts(grid, 0, 5, texts.data(), 3);
    Grid_EndUndoStep(grid);
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 1), 15.0f);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 5), "y");
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 5), "");
    EXPECT_EQ(Grid_GetCellText(grid, 1, 5), "1.5");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 5), "");
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 1), 12.0f);
}

TEST_F(RowCell, CursorRespectsAccess) {
    Grid_SetCellAccess(grid, 1, 1, GRID_ACCESS_NONE);
    Grid_SetCellAccess(grid, 2, 2, -15);
    Grid_SetCursor(grid, 1, 1);
    // The refused move leaves the cursor in column 0, whereas the level -15 set on cell 2, 2 still
    // lets it in.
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
    // The corners come in reversed, and each axis is ordered by itself: the anchor takes the
    // smaller column and row, the cursor the larger.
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
    // Only the anchor is held back by the missing access; the far corner still moves the cursor to
    // 5, 7.
    EXPECT_EQ(g.cursorColumn, 5);
    EXPECT_EQ(g.cursorRow, 7);
    Grid_SelectRange(grid, 0, 0, 9, 9);  // outside: nothing
    EXPECT_EQ(g.cursorColumn, 5);
}

}  // namespace
