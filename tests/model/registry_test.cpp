// Grid creation, lookup and the runs of the shared cell list across several grids.
#include "model/cell_store.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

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
    EXPECT_EQ(SelectCell(CurrentGrid(), 3, 1), 63);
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
        {200, 5, 127, 5},  // clamped to the most a grid holds, never wrapped
        {3, -5, 3, 0},
        {383, 65538, 127, 32767},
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

// A dialog that opens and frees its grid again and again leaves nothing behind: the list holds
// the live grids and one record for all freed ones, which the number 0 finds.
TEST_F(Registry, FreedGridsLeaveOnlyOneRecordBehind) {
    int oldest = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    Grid_SetCellText(oldest, 1, 1, "kept");
    for (int i = 0; i < 1000; ++i) Grid_Free(Grid_Create(-1, 0, 0, 200, 100, 3, 3));
    EXPECT_EQ(Model().grids.size(), 1u);
    EXPECT_EQ(Grid_GetCellText(oldest, 1, 1), "kept");
    EXPECT_EQ(FindGrid(0), 1);
    EXPECT_EQ(CurrentGrid().gadget, 0);
    EXPECT_EQ(FindGrid(12345), -1);
    EXPECT_EQ(CurrentGrid().gadget, oldest);  // a miss still leaves the oldest grid current
    Grid_Free(oldest);
    int newer = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    EXPECT_EQ(FindGrid(12345), -1);
    EXPECT_EQ(CurrentGrid().gadget, 0);  // now the oldest record is a freed one
    EXPECT_EQ(FindGrid(newer), 1);
}

// A grid created under the number of a live grid replaces it whole: the earlier grid's
// gadgets, cells and records go, as with Grid_Free, and no zombie keeps them.
TEST_F(Registry, CreatingUnderALiveNumberFreesThatGrid) {
    int other = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    Grid_Create(7, 0, 0, 200, 100, 4, 4);
    Grid_SetCellText(7, 3, 3, "old");
    Grid_SetColumnHeader(7, 0, "old header");
    int32_t oldView = Record(7).imageView, oldImage = Record(7).backingImage;
    Grid_Create(7, 0, 0, 200, 100, 2, 2);
    EXPECT_EQ(Model().grids.size(), 2u);
    EXPECT_FALSE(HostIsGadget(oldView));
    EXPECT_FALSE(HostIsImage(oldImage));
    EXPECT_EQ(Record(7).columnCount, 2);
    EXPECT_EQ(Grid_GetColumnHeader(7, 0), "");
    EXPECT_EQ(CellListCount(), 8);
    EXPECT_TRUE(HostIsGadget(Record(other).imageView));
}

// Numbers the host allocates lie in its own range, so a grid created under a number the
// application picks never takes another grid's image view or scroll bar.
TEST_F(Registry, AllocatedNumbersStayOutOfTheApplicationsRange) {
    int allocated = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    GridRecord& g = Record(allocated);
    for (int32_t number : {allocated, g.imageView, g.vScrollBar, g.hScrollBar, g.backingImage})
        EXPECT_GE(number, HOST_FIRST_ALLOCATED);
    int32_t view = g.imageView;
    Grid_Create(1000001, 0, 0, 200, 100, 2, 2);
    Grid_Create(1000002, 0, 0, 200, 100, 2, 2);
    EXPECT_TRUE(HostIsGadget(view));
    EXPECT_EQ(Headless().FindGadget(view)->kind, GadgetKind::kImageView);
}

// A number from the host's range is refused whatever holds it (another grid's image view or
// scroll bar, a grid's own number, nothing yet): nothing is made and nothing is freed.
TEST_F(Registry, CreatingUnderAHostNumberIsRefused) {
    int other = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    Grid_SetCellText(other, 1, 1, "kept");
    GridRecord& g = Record(other);
    int32_t unused = HostCreateImage(HOST_ANY, 1, 1) + 1000;  // past every number handed out
    const struct {
        const char* what;
        int32_t number;
    } cases[] = {
        {"another grid's image view", g.imageView}, {"another grid's scroll bar", g.vScrollBar},
        {"a live grid's own number", other},        {"the first host number", HOST_FIRST_ALLOCATED},
        {"a host number not handed out", unused},   {"the largest number", INT32_MAX},
    };
    for (const auto& c : cases) {
        size_t grids = Model().grids.size();
        EXPECT_EQ(Grid_Create(c.number, 0, 0, 200, 100, 3, 3), 0) << c.what;
        EXPECT_EQ(Model().grids.size(), grids) << c.what;
        EXPECT_FALSE(HostIsGadget(unused)) << c.what;
        ASSERT_EQ(FindGrid(other), 1) << c.what;
        EXPECT_EQ(Grid_GetCellText(other, 1, 1), "kept") << c.what;
        for (int32_t gadget : {g.imageView, g.vScrollBar})
            ASSERT_TRUE(HostIsGadget(gadget)) << c.what;
        EXPECT_EQ(Headless().FindGadget(g.imageView)->kind, GadgetKind::kImageView) << c.what;
        EXPECT_EQ(Headless().FindGadget(g.vScrollBar)->kind, GadgetKind::kScrollBar) << c.what;
    }
}

TEST_F(Registry, InitEmptiesTheLists) {
    Grid_Create(3, 0, 0, 200, 100, 2, 2);
    Grid_Init();
    EXPECT_EQ(FindGrid(3), -1);
    EXPECT_EQ(CellListCount(), 0);
}

}  // namespace
