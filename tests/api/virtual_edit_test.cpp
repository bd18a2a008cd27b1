// Writes, sorts and row changes of a virtual grid go through its source exactly: edits and
// pastes are written there (refusals change nothing and are told), undo writes back there, the
// header sorts there or not at all, and a source that throws or gives malformed text breaks
// nothing.
#include <gtest/gtest.h>

#include "interact/shortcuts.h"
#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

// The middle of the billion rows that SetUp opens. It still fits an int, so the casts to int in
// the calls below lose nothing.
constexpr int64_t kFar = 500000000;

// Each test starts with the cursor on column 1 of row kFar, and Menu, paste and copy act from
// there. A test that changes this start must also change the cells it expects.
class VirtualEdit : public VirtualGrid {
  protected:
    void SetUp() override {
        VirtualGrid::SetUp();
        Open(1000000000);
        Grid_SetCursor64(grid, 1, kFar);
    }
    bool Editing() { return Record(grid).editing > 0; }
    // The text the source makes up for a cell nobody has edited, column and row joined by a slash:
    // Was(1) is "1/500000000". The tests compare against it to show that a cell is untouched or
    // restored.
    std::string Was(int column, int64_t row = kFar) {
        return CountingSource::Computed(column, row);
    }
};

TEST_F(VirtualEdit, ACommitWritesThroughTheSourceAndUndoWritesBack) {
    // The editor opens on the cell's own text and the typing goes on at its end, so the commit
    // below writes "1/500000000x".
    EXPECT_EQ(Menu(GRID_MENU_ENTER), GRID_EVENT_EDIT_STARTED);
    HeadlessTypeText("x");
    EXPECT_EQ(Menu(GRID_MENU_ENTER), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(source->edits.at({1, kFar}), Was(1) + "x");
    EXPECT_EQ(Grid_GetCellText(grid, 1, static_cast<int>(kFar)), Was(1) + "x");
    Bar(10);  // the edited row leaves the window
    ASSERT_EQ(Grid_Undo(grid), 1);
    // Undo writes the old text through the source as one more edit. The entry therefore stays in
    // the map with its former value instead of disappearing from it.
    EXPECT_EQ(source->edits.at({1, kFar}), Was(1));
    EXPECT_EQ(Grid_GetCursorRow64(grid), kFar) << "undo shows the cell it wrote";
    ASSERT_EQ(Grid_Redo(grid), 1);
    EXPECT_EQ(source->edits.at({1, kFar}), Was(1) + "x");
}

TEST_F(VirtualEdit, ARefusedCommitKeepsTheEditorOpenAndChangesNothing) {
    source->refusedColumns = {1};
    Menu(GRID_MENU_ENTER);
    HeadlessTypeText("x");
    EXPECT_EQ(Menu(GRID_MENU_ENTER), GRID_EVENT_EDIT_REFUSED);
    EXPECT_TRUE(Editing());
    EXPECT_TRUE(source->edits.empty());
    // A refused commit leaves no undo step, as there is nothing in the source to take back.
    EXPECT_EQ(Grid_CanUndo(grid), 0);
    // The same commit asked for by a call instead of a key answers -1 and also leaves the editor
    // open.
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_COMMITTED), -1);
    EXPECT_TRUE(Editing());
    Menu(GRID_MENU_ESCAPE);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Grid_GetCellText(grid, 1, static_cast<int>(kFar)), Was(1));
}

TEST_F(VirtualEdit, APasteWritesThroughTheSourceAndCountsWhatItRefused) {
    source->refusedColumns = {2};
    // Two rows of three cells land on columns 1 to 3 of rows kFar and kFar + 1. Column 2 refuses
    // "b" and "e", so the paste answers 2 and four of the six cells are written.
    HostSetClipboardText("a\tb\tc\r\nd\te\tf");
    EXPECT_EQ(Grid_PasteClipboard(grid), 2);
    EXPECT_EQ(source->edits.size(), 4u);
    EXPECT_EQ(source->edits.at({1, kFar}), "a");
    EXPECT_EQ(source->edits.at({3, kFar + 1}), "f");
    EXPECT_EQ(source->edits.count({2, kFar}), 0u);
    // One undo takes back the whole paste, across both rows.
    ASSERT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(source->edits.at({1, kFar}), Was(1));
    EXPECT_EQ(source->edits.at({3, kFar + 1}), Was(3, kFar + 1));
}

// A percent cell copied and pasted back keeps the value it holds, not the four decimals shown.
TEST_F(VirtualEdit, APercentCellPastedBackKeepsItsValue) {
    constexpr const char* kThird = "0.3333333333333333";
    Grid_SetColumnType(grid, 1, GRID_TYPE_PERCENT);
    ASSERT_EQ(Grid_SetCellText(grid, 1, static_cast<int>(kFar), kThird), 0);
    Grid_CopySelection(grid);
    EXPECT_EQ(Grid_PasteClipboard(grid), 0);
    EXPECT_EQ(Grid_GetCellText(grid, 1, static_cast<int>(kFar)), kThird);
}

TEST_F(VirtualEdit, SetCellTextAnswersARefusal) {
    EXPECT_EQ(Grid_SetCellText(grid, 0, 7, "new"), 0);
    EXPECT_EQ(source->edits.at({0, 7}), "new");
    source->refusedColumns = {0};
    EXPECT_EQ(Grid_SetCellText(grid, 0, 7, "newer"), -1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 7), "new");
    // Column 3 is not among the refused columns, so the -1 below comes from the exception alone.
    source->throwOnWrite = true;
    EXPECT_EQ(Grid_SetCellText(grid, 3, 7, "lost?"), -1);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 7), Was(3, 7));
}

// Header double clicks on column 2: the source sorts, or says it cannot and nothing happens.
TEST_F(VirtualEdit, TheHeaderSortsThroughTheSourceOrNotAtAll) {
    int32_t view = Record(grid).imageView;
    int headerY = kTop + 11;
    Grid_SetHeaderSort(grid, 1);
    Grid_SetCellText(grid, 0, 0, "kept");
    // The count starts again here, so that the reads checked below belong to the sort and not to
    // the first frame.
    source->ResetCounts();
    EXPECT_EQ(DoubleClick(view, X(2), headerY), GRID_EVENT_SORTED);
    EXPECT_EQ(source->lastSort, (std::vector<std::pair<int, int>>{{2, GRID_SORT_ASCENDING}}));
    EXPECT_GT(source->reads, 0) << "the rows in view are asked again";
    EXPECT_EQ(Grid_GetSortKeyCount(grid), 1);
    // A second double click on the same header turns the direction round.
    DoubleClick(view, X(2), headerY);
    EXPECT_EQ(source->lastSort, (std::vector<std::pair<int, int>>{{2, GRID_SORT_DESCENDING}}));
    // With sorting refused, a double click on column 3 must neither open an editor nor replace the
    // sort key, which stays on column 2, descending.
    source->AllowSort(false);
    EXPECT_EQ(DoubleClick(view, X(3), headerY), GRID_EVENT_NONE);
    EXPECT_FALSE(Editing());
    int column = -1, direction = 0;
    Grid_GetSortKey(grid, 0, column, direction);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(direction, GRID_SORT_DESCENDING);
}

TEST_F(VirtualEdit, RowsThatGoKeepTheCursorSelectionAndViewOnRowsThatExist) {
    Grid_SelectRange(grid, 0, static_cast<int>(kFar - 3), 2, static_cast<int>(kFar));
    source->SetRows(1000);
    Grid_DataChanged(grid, 0, -1);
    EXPECT_EQ(Grid_GetRowCount(grid), 1000);
    int c1, r1, c2, r2;
    Grid_GetSelection(grid, c1, r1, c2, r2);
    // Both ends of the selection lay far past the new end, so both come to the last row left, 999.
    // The Up below then reaches 998, which shows that the cursor went there too.
    EXPECT_EQ(r1, 999);
    EXPECT_EQ(r2, 999);
    EXPECT_EQ(LastShown(), 999);
    EXPECT_EQ(Menu(GRID_MENU_UP), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow64(grid), 998);
    // The source passes through no rows at all and grows again. The cursor must find its way from
    // the empty grid to the new last row.
    source->SetRows(0);
    Grid_DataChanged(grid, 0, -1);
    EXPECT_EQ(Grid_GetRowCount(grid), 0);
    source->SetRows(5000000);
    Grid_DataChanged(grid, 0, -1);
    Menu(GRID_MENU_CTRL_END);
    EXPECT_EQ(Grid_GetCursorRow64(grid), 4999999);
}

TEST_F(VirtualEdit, ChangedRowsAreAskedAgain) {
    // Without this the cells asked for by earlier frames would still be listed, and the check that
    // row kFar + 1 was not asked would fail.
    source->ResetCounts();
    // This changes the source behind the grid's back, so the grid learns of it only through
    // Grid_DataChanged.
    source->edits[{1, kFar}] = "changed elsewhere";
    Grid_DataChanged(grid, kFar, 1);
    EXPECT_EQ(source->asked.count({1, kFar}), 1u);
    EXPECT_EQ(source->asked.count({1, kFar + 1}), 0u) << "unchanged rows are not asked again";
    EXPECT_EQ(Grid_GetCellText(grid, 1, static_cast<int>(kFar)), "changed elsewhere");
}

TEST_F(VirtualEdit, NoSourceMakesAnEmptyStoredGridAgain) {
    Grid_SetColumnHeader(grid, 2, "Price");
    Grid_SetDataSource(grid, nullptr);
    EXPECT_EQ(Grid_GetRowCount(grid), 0);
    EXPECT_EQ(Grid_GetColumnCount(grid), kColumns);
    EXPECT_EQ(Grid_GetColumnHeader(grid, 2), "Price");
    // Column count and headers outlive the source but the rows do not, so a row has to be added
    // before a cell can be written.
    Grid_InsertRow(grid, -1);
    Grid_SetCellText(grid, 2, 0, "stored");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 0), "stored");
    EXPECT_EQ(Grid_GetRowCount(grid), 1);
    // The fixture still holds the source, so its count can show that the write above stayed in the
    // grid.
    EXPECT_EQ(source->writes, 0);
}

// A virtual grid's rows are the source's: the grid neither inserts nor deletes them.
TEST_F(VirtualEdit, RowStructureCallsChangeNothing) {
    Grid_InsertRow(grid, 3);
    Grid_DeleteRow(grid, 3);
    Grid_ClearRows(grid);
    Grid_SetRowHeight(grid, 4, 50);
    EXPECT_EQ(Grid_GetRowCount(grid), 1000000000);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 3), Was(0, 3));
}

TEST_F(VirtualEdit, ASourceThatThrowsOrGivesMalformedTextBreaksNothing) {
    // The length is given as 7 bytes. In UTF-8 the first two bytes can never occur, and the last
    // one starts a character that is cut off.
    source->edits[{0, kFar}] = std::string("\xff\xfe ok \xc3", 7);
    Grid_DataChanged(grid, kFar, 1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, static_cast<int>(kFar)), std::string("\xff\xfe ok \xc3", 7))
        << "the bytes are kept as they came";
    source->throwOnRead = true;
    // The range runs past the last row on purpose. Marking the rows as changed makes the grid turn
    // to the source again, which now throws.
    Grid_DataChanged(grid, 0, 2000000000);
    Menu(GRID_MENU_PAGE_DOWN);
    // A read that throws answers empty text and lets no exception out to the caller.
    EXPECT_EQ(Grid_GetCellText(grid, 1, 3), "");
    Grid_CopySelection(grid);
    source->throwOnRead = false;
    // The empty answer was not kept as the cell's text: once the source answers again, so does the
    // cell.
    EXPECT_EQ(Grid_GetCellText(grid, 1, 3), Was(1, 3));
}

}  // namespace
}  // namespace gridgadget
