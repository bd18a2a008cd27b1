// A table behind a grid, as a person uses it: the cells shown come from the database, Ctrl+End
// reaches its last row, a header sort orders the table, and an edit the database refuses keeps
// the editor open with the person's text while the row keeps its value.
#include "gridgadget/sqlite_source.h"
#include "interact/interact_fixture.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

class GridOverSqlite : public Interaction {
  protected:
    void SetUp() override {
        Interaction::SetUp();
        {
            RawDatabase raw(path);
            MakeNumberedTable(raw, kRows, false);
            raw.Run(
                "CREATE TABLE c(id INTEGER PRIMARY KEY, n INTEGER CHECK (n >= 0));"
                "INSERT INTO c(n) VALUES (1), (2), (3);");
        }
        Grid_Free(grid);
        grid = Grid_Create(-1, kLeft, kTop, 700, 300, 4, 0);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetHeaderSort(grid, 1);
        Grid_SetColumnType(grid, 2, GRID_TYPE_FLOAT);
        Grid_SetActiveGrid(grid, -1);
    }
    static constexpr int64_t kRows = 50000;
    ScratchFolder folder;
    std::string path = folder.File("shop.db");
};

TEST_F(GridOverSqlite, CellsComeFromTheTableAndCtrlEndReachesItsLastRow) {
    SqliteSource table(path, "t");
    ASSERT_TRUE(table.IsOpen()) << table.LastError();
    Grid_SetDataSource(grid, &table);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "row 1");
    EXPECT_EQ(Grid_GetCellText(grid, 1, 41999), "row 42000");
    EXPECT_EQ(Key(HOST_MOD_CONTROL + HOST_KEY_END), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow64(grid), kRows - 1);
    EXPECT_EQ(Grid_GetCellText(grid, 1, static_cast<int>(kRows - 1)), "row 50000");
    EXPECT_GE(Grid_GetFirstVisibleRow64(grid), kRows - 20);  // the last rows are in view
    Grid_SetDataSource(grid, nullptr);
}

TEST_F(GridOverSqlite, AHeaderSortOrdersTheTable) {
    SqliteSource table(path, "t");
    Grid_SetDataSource(grid, &table);
    Grid_SortColumn(grid, 3, GRID_SORT_DESCENDING);  // n = id * 37 % 1000, highest first
    EXPECT_EQ(Grid_GetCellText(grid, 3, 0), "999");
    Grid_SortColumn(grid, 0, GRID_SORT_ASCENDING);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "row 1");
    Grid_SetDataSource(grid, nullptr);
}

TEST_F(GridOverSqlite, ARefusedEditKeepsTheEditorAndTheRow) {
    SqliteSource checked(path, "c");
    Grid_SetDataSource(grid, &checked);
    Grid_SetColumnType(grid, 1, GRID_TYPE_LONG);
    Grid_SetCursor(grid, 1, 0);
    HeadlessTypeText("-5");  // typed over the cell: the editor opens with it
    DispatchAll();
    ASSERT_GT(Record(grid).editing, 0);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_REFUSED);  // CHECK (n >= 0)
    EXPECT_GT(Record(grid).editing, 0);                        // still open with what was typed
    EXPECT_FALSE(checked.LastError().empty());
    Grid_PerformEvent(grid, GRID_EVENT_EDIT_CANCELLED);
    EXPECT_EQ(RawDatabase(path).Text("SELECT n FROM c WHERE id = 1"), "1");
    Grid_SetCursor(grid, 1, 1);
    HeadlessTypeText("27");
    DispatchAll();
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(RawDatabase(path).Text("SELECT n FROM c WHERE id = 2"), "27");
    Grid_SetDataSource(grid, nullptr);
}

// While the rows are sorted by a column, its edit is refused with the reason kept for the person,
// as is an edit of the rowid's column; the row stays where it is shown, and another column's edit
// and its undo write the row the person saw.
TEST_F(GridOverSqlite, AColumnThatOrdersTheRowsIsRefusedAndUndoWritesTheRowShown) {
    SqliteSource table(path, "t");
    Grid_SetDataSource(grid, &table);
    Grid_SortColumn(grid, 3, GRID_SORT_DESCENDING);
    const std::string id = Grid_GetCellText(grid, 0, 0), n = Grid_GetCellText(grid, 3, 0);
    struct {
        int column;
        const char* typed;
        int answer;
    } cases[] = {
        {3, "5", GRID_EVENT_EDIT_REFUSED},
        {0, "77777", GRID_EVENT_EDIT_REFUSED},
        {1, "seen", GRID_EVENT_EDIT_COMMITTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        Grid_SetCursor(grid, c.column, 0);
        HeadlessTypeText(c.typed);
        DispatchAll();
        EXPECT_EQ(Key(HOST_KEY_RETURN), c.answer);
        if (c.answer != GRID_EVENT_EDIT_REFUSED) continue;
        EXPECT_NE(table.LastError().find("orders the rows"), std::string::npos)
            << table.LastError();
        Grid_PerformEvent(grid, GRID_EVENT_EDIT_CANCELLED);
    }
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("SELECT n || ' ' || label FROM t WHERE id = " + id), n + " seen");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), id) << "the row stays in its place";
    ASSERT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(raw.Text("SELECT label FROM t WHERE id = " + id), "row " + id);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM t WHERE label = 'seen'"), "0");
    Grid_SetDataSource(grid, nullptr);
}

}  // namespace
