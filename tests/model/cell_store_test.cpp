// Cell addressing in the shared list, texts and access levels.
#include "model/cell_store.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

using CellStore = GridTest;

// An entry's index is the grid's first cell + row * columns + column. Cell (3, 2) is 2 * 10 + 3 =
// 23 in the first grid and 50 + 23 = 73 in the second. Row -1 gives 9 - 10 = -1 in the first grid,
// before the list, but 50 - 10 + 9 = 49 in the second, which is a real entry.
TEST_F(CellStore, IndexesInTheSharedList) {
    int first = Grid_Create(-1, 0, 0, 300, 200, 10, 5);
    int second = Grid_Create(-1, 0, 0, 300, 200, 10, 5);
    FindGrid(first);
    EXPECT_EQ(SelectCell(CurrentGrid(), 3, 2), 23);
    EXPECT_EQ(SelectCell(CurrentGrid(), 9, -1), -1);
    FindGrid(second);
    EXPECT_EQ(SelectCell(CurrentGrid(), 3, 2), 73);
    // The entry just before the second run is the first grid's last cell.
    FindGrid(first);
    StoreCellText(CurrentGrid(), 9, 4, "last of first");
    FindGrid(second);
    EXPECT_EQ(SelectCell(CurrentGrid(), 9, -1), 49);
    EXPECT_EQ(CellTextOf(CurrentGrid(), 9, -1), "last of first");
}

TEST_F(CellStore, TextAndAccessRoundTrip) {
    FindGrid(Grid_Create(-1, 0, 0, 300, 200, 3, 3));
    EXPECT_EQ(CellTextOf(CurrentGrid(), 1, 1), "");
    EXPECT_EQ(CellAccessOf(CurrentGrid(), 1, 1), 0);
    StoreCellText(CurrentGrid(), 1, 1, "hello");
    EXPECT_EQ(CellTextOf(CurrentGrid(), 1, 1), "hello");
    // A long text and then an empty one check that a cell can grow and shrink without keeping old
    // characters.
    std::string long_text(1000, 'x');
    StoreCellText(CurrentGrid(), 1, 1, long_text);
    EXPECT_EQ(CellTextOf(CurrentGrid(), 1, 1), long_text);
    StoreCellText(CurrentGrid(), 1, 1, "");
    EXPECT_EQ(CellTextOf(CurrentGrid(), 1, 1), "");
    StoreCellAccess(CurrentGrid(), 2, 2, -16);
    EXPECT_EQ(CellAccessOf(CurrentGrid(), 2, 2), -16);
}

// Reads with row -1 can reach the neighbouring grid's entry, but writes must not. Here the second
// run starts at 4, so (1, -1) computes to 4 - 2 + 1 = 3, and (5, 5) to 4 + 10 + 5 = 19, past the
// list's 8 entries.
TEST_F(CellStore, WritesNeverLeaveTheGrid) {
    int first = Grid_Create(-1, 0, 0, 300, 200, 2, 2);
    int second = Grid_Create(-1, 0, 0, 300, 200, 2, 2);
    FindGrid(second);
    StoreCellText(CurrentGrid(), 1, -1, "stray");  // list entry 3 belongs to the first grid
    StoreCellText(CurrentGrid(), 5, 5, "stray");
    FindGrid(first);
    EXPECT_EQ(CellTextOf(CurrentGrid(), 1, 1), "");
}

TEST_F(CellStore, RedrawOffStoresWithoutPainting) {
    GridRecord& g = Record(Grid_Create(-1, 0, 0, 300, 200, 3, 3));
    g.redraw = -1;
    // Sampled after redraw is switched off and before the write, so a repaint that changed this
    // pixel would show.
    uint32_t before = HeadlessPixel(g.backingImage, 5, 5);
    StoreCellText(CurrentGrid(), 0, 0, "changed");
    EXPECT_EQ(CellTextOf(CurrentGrid(), 0, 0), "changed");
    EXPECT_EQ(HeadlessPixel(g.backingImage, 5, 5), before);
}

}  // namespace
