// Grid creation, lookup and the runs of the shared cell list across several grids.
#include "model/cell_store.h"
#include "support/grid_fixture.h"

namespace {

using Registry = GridTest;

TEST_F(Registry, CreateReturnsAllocatedOrGivenNumber) {
    int allocated = Grid_Create(-1, 0, 0, 200, 100, 3, 3);
    EXPECT_GT(allocated, 0);
    EXPECT_TRUE(HostIsGadget(allocated));
    EXPECT_EQ(Grid_Create(7, 0, 0, 200, 100, 3, 3), 7);
    EXPECT_EQ(FindGrid(7), 1);
    EXPECT_EQ(CurrentGrid().gadget, 7);
    EXPECT_EQ(FindGrid(allocated), 1);
    EXPECT_EQ(CurrentGrid().gadget, allocated);
}

TEST_F(Registry, RunsFollowCreationOrder) {
    int a = Grid_Create(-1, 0, 0, 200, 100, 10, 5);
    int empty = Grid_Create(-1, 0, 0, 200, 100, 0, 4);
    int b = Grid_Create(-1, 0, 0, 200, 100, 10, 2);
    EXPECT_EQ(Record(a).firstCell, 0);
    EXPECT_EQ(Record(a).cellCount, 50);
    EXPECT_EQ(Record(empty).firstCell, 50);
    EXPECT_EQ(Record(empty).cellCount, 0);
    EXPECT_EQ(Record(b).firstCell, 50);
    EXPECT_EQ(CellListCount(), 70);
    // Cell (3, 1) of b is list entry 50 + 3 + 10.
    FindGrid(b);
    EXPECT_EQ(SelectCell(3, 1), 63);
}

TEST_F(Registry, NewestGridIsFoundFirst) {
    Grid_Create(5, 0, 0, 200, 100, 1, 1);
    Record(5).defaultColumnWidth = 1;
    Grid_Create(5, 0, 0, 200, 100, 2, 2);
    EXPECT_EQ(Record(5).columnCount, 2);
    EXPECT_EQ(Model().grids.front()->gadget, 5);
}

TEST_F(Registry, MissLeavesLastGridCurrent) {
    EXPECT_EQ(FindGrid(1), -1);
    EXPECT_EQ(Model().currentGrid, nullptr);
    int first = Grid_Create(-1, 0, 0, 200, 100, 1, 1);
    Grid_Create(-1, 0, 0, 200, 100, 1, 1);
    EXPECT_EQ(FindGrid(12345), -1);
    EXPECT_EQ(CurrentGrid().gadget, first);  // the oldest grid is last in the list
}

TEST_F(Registry, NewGridDefaults) {
    GridRecord& g = Record(Grid_Create(-1, 10, 20, 300, 200, 4, 3));
    EXPECT_EQ(g.columnHeaderVisible, -1);
    EXPECT_EQ(g.rowHeaderVisible, -1);
    EXPECT_EQ(g.gridLines, 1);
    EXPECT_EQ(g.defaultColumnWidth, 72);
    EXPECT_EQ(g.defaultRowHeight, 22);
    EXPECT_EQ(g.cursorColumn, 0);
    EXPECT_EQ(g.cursorRow, 0);
    EXPECT_EQ(g.sortColumn, -1);
    EXPECT_EQ(g.sortDirection, 1);
    EXPECT_EQ(g.redraw, 1);
    EXPECT_EQ(g.colors[0], 0x999999u);
    EXPECT_EQ(g.colors[9], 0xFFFFDDu);
    EXPECT_EQ(Grid_GetActiveGrid(), 0);
    EXPECT_TRUE(HostIsImage(g.backingImage));
    EXPECT_TRUE(HostIsGadget(g.imageView));
    EXPECT_TRUE(HostIsGadget(g.vScrollBar));
    EXPECT_TRUE(HostIsGadget(g.hScrollBar));
}

TEST_F(Registry, OutOfRangeCountsAreSafe) {
    struct Case {
        int columns, rows, expectColumns, expectRows;
    };
    const Case cases[] = {
        {200, 5, 0, 5},       // 200 is -56 as a byte
        {3, -5, 3, 0},
        {383, 65538, 127, 2},  // truncated to a byte and a word
        {-1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        GridRecord& g = Record(Grid_Create(-1, 0, 0, 200, 100, c.columns, c.rows));
        EXPECT_EQ(g.columnCount, c.expectColumns) << c.columns;
        EXPECT_EQ(g.rowCount, c.expectRows) << c.rows;
        EXPECT_EQ(g.cellCount, c.expectColumns * c.expectRows);
    }
}

TEST_F(Registry, TinyAndHugeSizesKeepAnImage) {
    for (int size : {0, -1, -2, 5, 23, 24, 32767, 70000}) {
        GridRecord& g = Record(Grid_Create(-1, 0, 0, size, size, 2, 2));
        EXPECT_GE(g.imageWidth, 1) << size;
        EXPECT_GE(g.imageHeight, 1) << size;
    }
}

TEST_F(Registry, InitEmptiesTheLists) {
    Grid_Create(3, 0, 0, 200, 100, 2, 2);
    Grid_Init();
    EXPECT_EQ(FindGrid(3), -1);
    EXPECT_EQ(CellListCount(), 0);
}

}  // namespace
