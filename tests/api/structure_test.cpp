// Inserting, deleting, clearing and freeing, with the runs of every grid kept apart and the
// row and column records following their rows and columns.
#include "model/cell_store.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Two filled grids are the common start. Because a is created before b, its six cells come first
// and b's run begins at cell 6, so any change to the size of a has to move b without disturbing
// its texts.
class Structure : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        a = Grid_Create(-1, 0, 0, 400, 300, 3, 2);
        b = Grid_Create(-1, 0, 0, 400, 300, 2, 2);
        Fill(a, "a");
        Fill(b, "b");
    }
    // Each text is the prefix, the column and the row, so "a10" was written at column 1, row 0,
    // and a test can see from the text where a cell came from.
    static void Fill(int grid, const std::string& prefix) {
        for (int r = 0; r < Grid_GetRowCount(grid); ++r)
            for (int c = 0; c < Grid_GetColumnCount(grid); ++c)
                Grid_SetCellText(grid, c, r, prefix + std::to_string(c) + std::to_string(r));
    }
    // Every grid's run starts where the earlier grids' runs end.
    static void ExpectRunsConsistent() {
        // Running total of the cells of the grids passed so far: with a at 6 cells and b at 4, the
        // expected starts are 0 and 6. The order of creation matters, since it is the order of the
        // runs.
        int32_t first = 0;
        for (GridRecord* g : GridsInCreationOrder()) {
            EXPECT_EQ(g->firstCell, first);
            EXPECT_EQ(g->cellCount, g->columnCount * g->rowCount);
            EXPECT_EQ(static_cast<int>(g->rows.size()), g->rowCount);
            EXPECT_EQ(static_cast<int>(g->slotOf.size()), g->columnCount);
            // Stored cells are counted against slotCount and not columnCount; it is slotOf that
            // has exactly one entry per column.
            for (auto& row : g->rows) EXPECT_EQ(static_cast<int>(row.cells.size()), g->slotCount);
            first += g->cellCount;
        }
    }
    // Checks the first and last cell of b, the two ends where a run shifted by the wrong amount
    // would show.
    void ExpectBIntact() {
        EXPECT_EQ(Grid_GetCellText(b, 0, 0), "b00");
        EXPECT_EQ(Grid_GetCellText(b, 1, 1), "b11");
    }
    int a = 0, b = 0;
};

TEST_F(Structure, RowInsertAndDeleteMoveTheLaterRuns) {
    Grid_InsertRow(a, 1);
    // One more row of three columns moves b from 6 to 9, while a keeps its start because it is the
    // earlier grid.
    EXPECT_EQ(Record(b).firstCell, 9);
    EXPECT_EQ(Record(a).firstCell, 0);
    EXPECT_EQ(Grid_GetCellText(a, 0, 1), "");
    EXPECT_EQ(Grid_GetCellText(a, 0, 2), "a01");
    ExpectBIntact();
    Grid_DeleteRow(a, 1);
    EXPECT_EQ(Record(b).firstCell, 6);
    EXPECT_EQ(Grid_GetCellText(a, 0, 1), "a01");
    ExpectBIntact();
    ExpectRunsConsistent();
}

TEST_F(Structure, InsertPositions) {
    struct Case {
        int index;
        int newRow;  // where the new, empty row lands in a grid of 2 rows
    };
    for (Case c : {Case{2, 2}, Case{-1, 2}, Case{9, 2}, Case{0, 0}, Case{1, 1}, Case{65536, 2}}) {
        int g = Grid_Create(-1, 0, 0, 200, 100, 1, 2);
        Grid_SetCellText(g, 0, 0, "x");
        Grid_SetCellText(g, 0, 1, "y");
        Grid_InsertRow(g, c.index);
        EXPECT_EQ(Grid_GetRowCount(g), 3);
        EXPECT_EQ(Grid_GetCellText(g, 0, c.newRow), "") << c.index;
    }
    ExpectRunsConsistent();
}

TEST_F(Structure, InsertRowTextSplitsAtLineFeeds) {
    // With two columns, the third piece "three" finds no cell in the row.
    int g = Grid_Create(-1, 0, 0, 200, 100, 2, 0);
    Grid_InsertRowText(g, 0, "one\ntwo\nthree");
    // Only the line feed separates cells; the carriage return stays inside the text.
    Grid_InsertRowText(g, -1, "whole\r text");
    EXPECT_EQ(Grid_GetCellText(g, 0, 0), "one");
    EXPECT_EQ(Grid_GetCellText(g, 1, 0), "two");
    EXPECT_EQ(Grid_GetCellText(g, 0, 1), "whole\r text");
    EXPECT_EQ(Grid_GetCellText(g, 1, 1), "");
    // A column text is split downwards, one piece per row, and the former column 1 moves to column
    // 2.
    Grid_InsertColumnText(g, 1, "p\nq");
    EXPECT_EQ(Grid_GetCellText(g, 1, 0), "p");
    EXPECT_EQ(Grid_GetCellText(g, 1, 1), "q");
    EXPECT_EQ(Grid_GetCellText(g, 2, 0), "two");
}

TEST_F(Structure, ColumnsInsertAndDelete) {
    Grid_InsertColumn(a, 0);
    EXPECT_EQ(Grid_GetColumnCount(a), 4);
    EXPECT_EQ(Grid_GetCellText(a, 1, 1), "a01");
    // Four columns by two rows make eight cells in a, so b now starts at 8.
    EXPECT_EQ(Record(b).firstCell, 8);
    ExpectBIntact();
    Grid_DeleteColumn(a, 99);  // past the end: the last column
    // The columns left are the new empty one and the old 0 and 1, so "a10" is found in column 2.
    EXPECT_EQ(Grid_GetCellText(a, 2, 0), "a10");
    Grid_DeleteColumn(a, 0);
    // Unlike an index past the end, a negative one deletes nothing: the count stays at 2 after the
    // empty column went.
    Grid_DeleteColumn(a, -1);
    EXPECT_EQ(Grid_GetColumnCount(a), 2);
    EXPECT_EQ(Grid_GetCellText(a, 1, 1), "a11");
    ExpectBIntact();
    ExpectRunsConsistent();
}

TEST_F(Structure, DeleteRowEdges) {
    Grid_DeleteRow(a, 2);  // rowCount: the last row
    EXPECT_EQ(Grid_GetRowCount(a), 1);
    EXPECT_EQ(Grid_GetCellText(a, 0, 0), "a00");
    // A negative index is ignored here too, although inserting takes it as an append.
    Grid_DeleteRow(a, -1);
    EXPECT_EQ(Grid_GetRowCount(a), 1);
    Grid_DeleteRow(a, 0);
    // The second delete meets a grid without rows and must leave the count at 0.
    Grid_DeleteRow(a, 0);
    EXPECT_EQ(Grid_GetRowCount(a), 0);
    ExpectBIntact();
    ExpectRunsConsistent();
}

TEST_F(Structure, RecordsFollowTheirRowsAndColumns) {
    int g = Grid_Create(-1, 0, 0, 400, 300, 4, 6);
    for (int r = 0; r < 6; ++r)
        Grid_SetRowHeader(g, r, std::string(1, 'r').append(std::to_string(r)));
    Grid_DeleteRow(g, 3);
    // The records behind the deleted row move up by one, so "r4" is now at row 3.
    EXPECT_EQ(Grid_GetRowHeader(g, 3), "r4");
    EXPECT_EQ(Grid_GetRowHeader(g, 4), "r5");
    EXPECT_EQ(Grid_GetRowHeader(g, 2), "r2");  // row 3's own record went with the row
    Grid_InsertRow(g, 0);
    // The new row has no record of its own and shows its default number, while "r0" has moved down
    // with its row.
    EXPECT_EQ(Grid_GetRowHeader(g, 0), "1");
    EXPECT_EQ(Grid_GetRowHeader(g, 1), "r0");
    Grid_SetColumnHeader(g, 2, "C");
    Grid_InsertColumn(g, 1);
    // The header follows its column from 2 to 3 on the insert, then back to 2 when column 0 is
    // deleted.
    EXPECT_EQ(Grid_GetColumnHeader(g, 3), "C");
    Grid_DeleteColumn(g, 0);
    EXPECT_EQ(Grid_GetColumnHeader(g, 2), "C");
}

// A deleted column's record must not stay behind under its neighbour's index, where which of the
// two a lookup finds would depend on what was read last.
TEST_F(Structure, DeletedIndexLeavesNoRecordBehind) {
    int g = Grid_Create(-1, 0, 0, 400, 300, 4, 6);
    Grid_SetColumnHeader(g, 0, "A");
    // The checkbox type marks the record of the column about to go; if it later showed under
    // column 0, that record would have outlived its column.
    Grid_SetColumnType(g, 1, GRID_TYPE_CHECKBOX);
    Grid_DeleteColumn(g, 1);
    Grid_SetColumnHeader(g, 0, "A2");
    EXPECT_EQ(Grid_GetColumnType(g, 0), GRID_TYPE_STRING);
    Grid_SetRowHeader(g, 2, "two");
    Grid_SetRowHeight(g, 3, 40);
    Grid_DeleteRow(g, 3);
    Grid_SetRowHeader(g, 2, "two again");
    // Compared with the untouched row 0, so the test does not depend on the standard height; a
    // leftover record would give 40.
    EXPECT_EQ(Grid_GetRowHeight(g, 2), Grid_GetRowHeight(g, 0));
}

TEST_F(Structure, GridsWithoutColumnsOrRows) {
    int empty = Grid_Create(-1, 0, 0, 200, 100, 0, 0);
    Grid_InsertColumn(empty, 0);
    // A grid without columns refuses a new column but accepts a new row, which then has no cells.
    EXPECT_EQ(Grid_GetColumnCount(empty), 0);
    Grid_InsertRow(empty, 0);
    EXPECT_EQ(Grid_GetRowCount(empty), 1);
    Grid_ClearAll(a);
    EXPECT_EQ(Grid_GetColumnCount(a), 0);
    EXPECT_EQ(Grid_GetCursorColumn(a), -1);
    Grid_InsertColumn(a, 0);
    Grid_InsertRow(a, 0);
    // After clearing all there are no columns, and the column insert is refused again, so the new
    // row adds no cells.
    EXPECT_EQ(Record(a).cellCount, 0);
    Grid_ClearRows(b);
    Grid_InsertRow(b, 0);
    // Clearing only the rows keeps both columns, so one new row brings two cells.
    EXPECT_EQ(Record(b).cellCount, 2);
    ExpectRunsConsistent();
}

TEST_F(Structure, AnEmptyEarlierGridKeepsItsCellsOutOfTheLaterRun) {
    // Drops the fixture's grids from the order, which makes first the earliest grid with its run
    // at cell 0.
    Grid_Init();
    int first = Grid_Create(-1, 0, 0, 200, 100, 2, 0);  // no cells: shares its firstCell
    int second = Grid_Create(-1, 0, 0, 200, 100, 2, 1);
    Grid_SetCellText(second, 0, 0, "second");
    // An empty run ends where it starts, so both grids begin at the same cell. The insert below
    // must give its two cells to first and push second to 2.
    EXPECT_EQ(Record(first).firstCell, Record(second).firstCell);
    Grid_InsertRowText(first, 0, "mine\nalso mine");
    EXPECT_EQ(Record(second).firstCell, 2);
    EXPECT_EQ(Grid_GetCellText(second, 0, 0), "second");
    EXPECT_EQ(Grid_GetCellText(first, 1, 0), "also mine");
    ExpectRunsConsistent();
}

TEST_F(Structure, CountsStopAtTheirWidths) {
    // 127 is the largest signed byte and 32767, used for the rows below, the largest signed 16-bit
    // number. At these limits an insert is refused, so the count cannot wrap to a negative value.
    int wide = Grid_Create(-1, 0, 0, 200, 100, 127, 1);
    Grid_InsertColumn(wide, 0);
    EXPECT_EQ(Grid_GetColumnCount(wide), 127);
    int tall = Grid_Create(-1, 0, 0, 200, 100, 1, 32767);
    Grid_SetRedraw(tall, -1);
    Grid_InsertRow(tall, 0);
    EXPECT_EQ(Grid_GetRowCount(tall), 32767);
    ExpectRunsConsistent();
}

TEST_F(Structure, AutoSortPlacesTheNewRow) {
    int g = Grid_Create(-1, 0, 0, 400, 300, 1, 3);
    Grid_SetCellText(g, 0, 0, "c");
    Grid_SetCellText(g, 0, 1, "a");
    Grid_SetCellText(g, 0, 2, "b");
    Grid_SortColumn(g, 0, GRID_SORT_DESCENDING);
    Grid_SetAutoSort(g, 0);
    // Index 0 is asked for, but the descending order c, b, a decides: "bb" is greater than "b" and
    // less than "c", so the row lands at 1 and "a" moves to 3.
    Grid_InsertRowText(g, 0, "bb");
    EXPECT_EQ(Grid_GetCellText(g, 0, 0), "c");
    EXPECT_EQ(Grid_GetCellText(g, 0, 1), "bb");
    EXPECT_EQ(Grid_GetCellText(g, 0, 3), "a");
}

TEST_F(Structure, ActivateAndResize) {
    GridRecord& g = Record(a);
    // Kept to show that the resize goes on using the same image number, so anything that holds it
    // stays valid.
    int32_t image = g.backingImage;
    Grid_SetRedraw(a, -1);
    Grid_SetActiveGrid(a, 1);
    EXPECT_EQ(Grid_GetActiveGrid(), a);
    Grid_SetActiveGrid(4242, -1);  // any number is taken
    EXPECT_EQ(Grid_GetActiveGrid(), 4242);
    Grid_Resize(a, 10, 20, 300, 200, 1);
    EXPECT_EQ(g.backingImage, image);
    EXPECT_EQ(HostGadgetX(a), 10);
    Grid_SetWindowPosition(a, 30, 40);
    EXPECT_EQ(g.windowX, 30);
    EXPECT_EQ(g.windowY, 40);
}

TEST_F(Structure, FreeReleasesOnlyItsOwnGrid) {
    Grid_SetColumnHeader(a, 0, "A0");
    Grid_SetRowHeader(a, 0, "first");
    Grid_SetColumnHeader(b, 0, "B0");
    int32_t view = Record(a).imageView;
    Grid_Free(a);
    EXPECT_FALSE(HostIsGadget(a));
    EXPECT_FALSE(HostIsGadget(view));
    EXPECT_EQ(FindGrid(a), -1);
    EXPECT_EQ(Record(b).firstCell, 0);
    ExpectBIntact();
    EXPECT_EQ(Grid_GetColumnHeader(b, 0), "B0");
    EXPECT_EQ(Grid_GetCellText(0, 0, 0), "");  // the freed record is refused
    Grid_Free(a);                              // twice: nothing
    // Its number is the host's: no grid is made under it again, and its records stay gone.
    int again = Grid_Create(a, 0, 0, 400, 300, 3, 2);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(FindGrid(a), -1);
    EXPECT_EQ(Grid_GetColumnHeader(a, 0), "");
    EXPECT_EQ(Grid_GetRowHeader(a, 0), "");
    EXPECT_EQ(Grid_GetCellText(a, 0, 0), "");
    ExpectRunsConsistent();
}

// The backing image and the gadgets stay with the application; the painter's strip goes.
TEST_F(Structure, InitReleasesOnlyThePaintersStrip) {
    int32_t strip = Record(a).stripImage, backing = Record(a).backingImage;
    // Without this check the test would also pass if the strip had never been made.
    ASSERT_TRUE(HostIsImage(strip));
    Grid_Init();
    EXPECT_FALSE(HostIsImage(strip));
    EXPECT_TRUE(HostIsImage(backing));
    EXPECT_TRUE(HostIsGadget(a));
}

TEST_F(Structure, DeletingScrolledRowsKeepsTheViewInsideTheGrid) {
    int tall = Grid_Create(-1, 0, 0, 300, 200, 3, 60);
    Grid_SetCursor(tall, 0, 50);
    EXPECT_GT(Record(tall).firstVisibleRow, 30);
    // Deleting from the last row upwards keeps every index valid and leaves rows 0 to 3, so the
    // first visible row has to come back from beyond 30 to below 4.
    for (int r = 59; r >= 4; --r) Grid_DeleteRow(tall, r);
    EXPECT_LT(Record(tall).firstVisibleRow, 4);
    // A column of 400 in a grid 300 wide makes the cursor's move to column 2 scroll sideways. Once
    // columns 2 and 1 are gone, only column 0 is left to be the first visible one.
    Grid_SetColumnWidth(tall, 0, 400);
    Grid_SetCursor(tall, 2, 0);
    Grid_DeleteColumn(tall, 2);
    Grid_DeleteColumn(tall, 1);
    EXPECT_EQ(Record(tall).firstVisibleColumn, 0);
}

// Deleting the rows or columns under the cursor leaves it on the last cell that is left.
TEST_F(Structure, TheCursorStaysOnACellThatExists) {
    Grid_SetCursor(a, 2, 1);
    Grid_DeleteRow(a, 1);
    Grid_DeleteColumn(a, 2);
    // The cursor was on the last column and last row, so each delete takes its place away and
    // moves it back by one, from 2, 1 to 1, 0.
    EXPECT_EQ(Grid_GetCursorColumn(a), 1);
    EXPECT_EQ(Grid_GetCursorRow(a), 0);
    EXPECT_EQ(Grid_GetCursorText(a), "a10");
}

TEST_F(Structure, KeysForAFreedActiveGridDoNothing) {
    Grid_SetActiveGrid(a, 1);
    Grid_Free(a);
    EXPECT_EQ(Grid_GetActiveGrid(), 0);     // never a freed grid
    Grid_Create(-1, 0, 0, 100, 100, 1, 1);  // shortcuts again
    HeadlessPressKey(GridWindow, HOST_KEY_DOWN);
    int event = HostWaitEvent();
    // The key still raises an event, since the shortcuts are bound, but with no active grid the
    // handler has nothing to move and reports none.
    EXPECT_EQ(Grid_HandleEvent(event, HostEventMenu()), GRID_EVENT_NONE);
}

// The window's keys stay bound while any grid is left; freeing the last grid removes them.
TEST_F(Structure, FreeingTheLastGridRemovesTheShortcuts) {
    // Presses a bound key and sees whether an event was queued. The queue is then emptied, so an
    // event from one call cannot count as a binding in the next.
    auto downIsBound = [] {
        HeadlessPressKey(GridWindow, HOST_KEY_DOWN);
        bool bound = Headless().PendingEvents() > 0;
        while (Headless().PendingEvents() > 0) HostWaitEvent();
        return bound;
    };
    Grid_Free(b);
    EXPECT_TRUE(downIsBound());
    Grid_Free(a);
    EXPECT_FALSE(downIsBound());
    Grid_Create(-1, 0, 0, 100, 100, 1, 1);
    EXPECT_TRUE(downIsBound());
}

}  // namespace

// What the view of a grid is fitted to: the image, the bars and how far the grid shows.
struct FittedView {
    int imageWidth, imageHeight, vHidden, hHidden, lastRow, lastColumn;
    int32_t vMaximum, hMaximum;
    int64_t vState, hState;
    // The defaulted comparison covers every field, so a field added here is compared without
    // further work.
    bool operator==(const FittedView&) const = default;
};

FittedView ViewOf(int grid) {
    // FindGrid has to run first, because CurrentGrid then refers to the grid it found. It gives 1
    // for a known grid and -1 for a freed one.
    EXPECT_EQ(FindGrid(grid), 1);
    const GridRecord& g = CurrentGrid();
    const HeadlessGadget& v = *Headless().FindGadget(g.vScrollBar);
    const HeadlessGadget& h = *Headless().FindGadget(g.hScrollBar);
    // The values follow the order in which FittedView declares its fields. They are copies, so a
    // result taken earlier can be compared after the grid has changed.
    return {g.imageWidth,        g.imageHeight, g.vScrollHidden, g.hScrollHidden, g.lastVisibleRow,
            g.lastVisibleColumn, v.maximum,     h.maximum,       v.state,         h.state};
}

// Inserts with the redraw switch off fit the view when it is next looked at, to what the same
// inserts with the switch on fitted it to.
TEST_F(Structure, InsertsWithRedrawOffFitTheViewWhenItIsLookedAt) {
    struct Case {
        const char* name;
        int columns, rows, scrollTo;
        // Plain function pointers are enough because the lambdas capture nothing; the grid comes
        // in as the argument.
        void (*inserts)(int grid);
        void (*look)(int grid);
    };
    auto appendRows = [](int grid) {
        for (int i = 0; i < 20; ++i) Grid_InsertRow(grid, -1);
    };
    // Five inserts, one delete and one insert turn 100 rows into 105, all changed near the top
    // while the view is scrolled down to row 40.
    auto rowsAtTheTop = [](int grid) {
        for (int i = 0; i < 5; ++i) Grid_InsertRowText(grid, 0, "x");
        Grid_DeleteRow(grid, 3);
        Grid_InsertRow(grid, 3);
    };
    auto appendColumns = [](int grid) {
        for (int i = 0; i < 10; ++i) Grid_InsertColumn(grid, -1);
    };
    auto switchOn = [](int grid) { Grid_SetRedraw(grid, 1); };
    auto readFirstRow = [](int grid) { Grid_GetFirstVisibleRow(grid); };
    for (const Case& c : {
             Case{"rows past the view's height", 3, 4, 0, appendRows, switchOn},
             Case{"rows at the top of a scrolled grid", 20, 100, 40, rowsAtTheTop, readFirstRow},
             Case{"columns past the view's width", 3, 4, 0, appendColumns, readFirstRow},
         }) {
        SCOPED_TRACE(c.name);
        // The two grids are alike and get the same cursor and inserts. Only the redraw switch
        // differs, so any difference in the final view comes from putting the fitting off.
        int shown = Grid_Create(-1, 0, 0, 400, 300, c.columns, c.rows);
        int bulk = Grid_Create(-1, 0, 0, 400, 300, c.columns, c.rows);
        for (int grid : {shown, bulk}) Grid_SetCursor(grid, 0, c.scrollTo);
        FittedView before = ViewOf(bulk);
        c.inserts(shown);
        Grid_SetRedraw(bulk, -1);
        c.inserts(bulk);
        c.look(bulk);
        EXPECT_EQ(ViewOf(bulk), ViewOf(shown));
        // Guards the comparison above: if the inserts left the view as it was, a bulk grid that
        // was never fitted would also match.
        EXPECT_NE(ViewOf(shown), before) << "the inserts change the view";
        Grid_Free(shown);
        Grid_Free(bulk);
    }
}

// A new row reuses the room of the row deleted before it, which must not bring back any of
// that row's texts or access levels, whatever the columns did in between.
TEST_F(Structure, ANewRowIsEmptyWhateverTheDeletedRowHeld) {
    // The cases differ in what the deleted row leaves in its room: short texts, texts too long for
    // a string's own buffer, or access levels. The between step can also change the number of
    // columns before that room is used again.
    struct Case {
        const char* name;
        const char* text;
        int access;
        void (*between)(int grid);
    };
    auto nothing = [](int) {};
    auto insertColumn = [](int grid) { Grid_InsertColumn(grid, 0); };
    auto deleteColumn = [](int grid) { Grid_DeleteColumn(grid, 0); };
    for (const Case& c : {
             Case{"short texts", "ab", 0, nothing},
             Case{"texts held on the heap", "a text longer than fifteen bytes", 0, nothing},
             Case{"read-only cells", "", -3, nothing},
             Case{"no-access cells, a column inserted", "cd", -20, insertColumn},
             Case{"long texts, a column deleted", "another text that lives on the heap", 0,
                  deleteColumn},
         }) {
        SCOPED_TRACE(c.name);
        int grid = Grid_Create(-1, 0, 0, 400, 300, 4, 3);
        for (int col = 0; col < 4; ++col) {
            Grid_SetCellText(grid, col, 1, c.text);
            Grid_SetCellAccess(grid, col, 1, c.access);
        }
        Grid_DeleteRow(grid, 1);
        c.between(grid);
        // The new row goes to index 0 although row 1 was deleted, so a leftover would be tied to
        // the reused room and not to the row index.
        Grid_InsertRow(grid, 0);
        // The count is read again because the between step may have made it 5 or 3, and an
        // inserted column's cell must be empty as well.
        for (int col = 0; col < Grid_GetColumnCount(grid); ++col) {
            EXPECT_EQ(Grid_GetCellText(grid, col, 0), "") << col;
            EXPECT_EQ(Grid_GetCellAccess(grid, col, 0), 0) << col;
        }
        ExpectRunsConsistent();
        Grid_Free(grid);
    }
}

// The summed column's total after a row is deleted and a new one put in its room: the new row
// adds nothing, whatever the deleted row's cells held and whether the grid was being drawn,
// and a number written into the new row counts at once.
TEST_F(Structure, SumsOverARowMadeInADeletedRowsRoom) {
    // Each case varies the form of the deleted number, its neighbour, the access level and the
    // redraw switch, while the sums stay the same: 11, then 3, then 7.
    struct Case {
        const char* name;
        const char* kept;   // the summed cell of the row that is deleted
        const char* other;  // its neighbour in the same row
        int access;
        int redraw;  // 1 on, -1 off
    };
    for (const Case& c : {
             Case{"short numbers", "8", "x", 0, 1},
             Case{"a number held on the heap", "8.000000000000000000", "x", 0, 1},
             Case{"one long text among short ones", "8", "a text longer than fifteen bytes", 0, -1},
             Case{"read-only cells, redraw off", "8", "y", -3, -1},
             Case{"read-only level -1 next to short texts", "8", "y", -1, 1},
         }) {
        SCOPED_TRACE(c.name);
        int grid = Grid_Create(-1, 0, 0, 400, 300, 2, 3);
        Grid_SetColumnType(grid, 0, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, 0, 1);
        Grid_SetCellText(grid, 0, 0, "1");
        Grid_SetCellText(grid, 0, 2, "2");
        Grid_SetCellText(grid, 0, 1, c.kept);
        Grid_SetCellText(grid, 1, 1, c.other);
        Grid_SetCellAccess(grid, 0, 1, c.access);
        Grid_SetCellAccess(grid, 1, 1, c.access);
        // 1 + 8 + 2, read before the delete so that a total kept from here would show as wrong
        // later. Such small whole numbers are exact in a float and can be compared directly.
        EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 11.0f);
        Grid_SetRedraw(grid, c.redraw);
        Grid_DeleteRow(grid, 1);
        Grid_InsertRow(grid, 0);
        // The new empty row stands above the rows with 1 and 2. A result of 11 would mean that the
        // deleted 8 still counts.
        EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 3.0f);
        EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "");
        EXPECT_EQ(Grid_GetCellAccess(grid, 0, 0), 0);
        // Writing 4 into the new row must raise the total from 3 to 7 at the next read, even in
        // the cases where redraw is off.
        Grid_SetCellText(grid, 0, 0, "4");
        EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 7.0f);
        Grid_SetRedraw(grid, 1);
        Grid_Free(grid);
    }
}

// Access levels stay with their cells when columns come and go: a column added at the end of
// every row's cells, one put in a deleted column's room, and rows that hold no level at all.
TEST_F(Structure, AccessLevelsFollowTheirCellsThroughColumnChanges) {
    struct Case {
        const char* name;
        void (*change)(int grid);
        std::vector<std::vector<int>> expected;  // by row, then column, once changed
    };
    for (const Case& c : {
             Case{"a column inserted first",
                  [](int g) { Grid_InsertColumn(g, 0); },
                  {{0, 0, 0, -20}, {0, 0, -5, 0}, {0, 0, 0, 0}}},
             Case{"a column appended",
                  [](int g) { Grid_InsertColumn(g, 3); },
                  {{0, 0, -20, 0}, {0, -5, 0, 0}, {0, 0, 0, 0}}},
             Case{"a column deleted, another in its room",
                  [](int g) {
                      Grid_DeleteColumn(g, 1);
                      Grid_InsertColumn(g, 1);
                  },
                  {{0, 0, -20}, {0, 0, 0}, {0, 0, 0}}},
         }) {
        SCOPED_TRACE(c.name);
        int grid = Grid_Create(-1, 0, 0, 400, 300, 3, 3);
        Grid_SetCellAccess(grid, 2, 0, -20);
        Grid_SetCellAccess(grid, 1, 1, -5);
        c.change(grid);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < Grid_GetColumnCount(grid); ++col)
                EXPECT_EQ(Grid_GetCellAccess(grid, col, r), c.expected[r][col])
                    << "column " << col << " row " << r;
        ExpectRunsConsistent();
        Grid_Free(grid);
    }
}
