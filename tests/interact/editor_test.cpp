// In-place editors through Return, Escape and double clicks: every kind, its initial value,
// what a commit stores, and the decimal conversions.
#include "format/display_text.h"
#include "interact/interact_fixture.h"

using namespace gridgadget;

namespace {

// Drives the grid with simulated keys, mouse events and API calls, then checks three things: the
// answered event code, the stored cell text and the grid's record. A test usually prepares a
// column, opens an editor with Open, changes its text by typing or with HostSetText, and closes it
// by key or by Grid_PerformEvent. The record's editing and editorGadget carry the state between
// those steps; both are 0 again once an edit has ended.
class Editors : public Interaction {
  protected:
    // Looks the gadget up afresh on each call and dereferences the result unchecked, so it may be
    // called only while an editor is open.
    const HeadlessGadget& Editor() { return *Headless().FindGadget(Record(grid).editorGadget); }
    // The ASSERTs leave this helper, not the calling test, which then runs on without an editor.
    // The gadget check is needed beside the event code because a check box answers
    // GRID_EVENT_EDIT_STARTED too, without starting an edit.
    void Open(int column, int row) {
        Grid_SetCursor(grid, column, row);
        ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
        ASSERT_NE(Record(grid).editorGadget, 0);
    }
};

// Follows one cell through a stored edit and then a cancelled one, so the second half starts from
// the "1/x" that the first half left behind.
TEST_F(Editors, TextFieldCommitAndCancel) {
    Open(1, 1);
    EXPECT_EQ(Editor().kind, GadgetKind::kTextField);
    EXPECT_EQ(Editor().text, "1/1");
    EXPECT_EQ(Headless().FocusedGadget(), Record(grid).editorGadget);
    Key(HOST_KEY_LEFT);  // reaches the editor, not the grid
    EXPECT_EQ(Grid_GetCursorColumn(grid), 1);
    // The headless field deletes and types at the end of its text in spite of the Left press:
    // "1/1" becomes "1/" and then "1/x".
    Key(HOST_KEY_BACK);
    HeadlessTypeText("x");
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "1/x");
    EXPECT_EQ(Record(grid).editing, 0);
    EXPECT_EQ(Record(grid).editorGadget, 0);
    Open(1, 1);
    HeadlessTypeText("zzz");
    EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "1/x");
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);      // the shortcuts are back
    EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED);  // also with no editor
}

// Three separate reasons for a refusal, each tried on its own cell so that an earlier one cannot
// cause a later answer.
TEST_F(Editors, RefusedOnLockedCellsImagesAndLockedGrids) {
    Grid_SetCellAccess(grid, 1, 1, GRID_ACCESS_READONLY);
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_REFUSED);
    Grid_SetColumnType(grid, 2, GRID_TYPE_IMAGE);
    Grid_SetCursor(grid, 2, 1);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_REFUSED);
    Grid_SetCursor(grid, 3, 1);
    Grid_SetGridAccess(grid, 5);
    // Cell 3,1 has no access setting of its own and its column is no image column, so this refusal
    // comes from the grid's access alone.
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_REFUSED);
    // The same refusal by code is answered with -1, not with GRID_EVENT_EDIT_REFUSED.
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_STARTED), -1);
}

// A check box has no editor: Return or a double click stores the new state at once, and there is
// nothing left to commit or cancel.
TEST_F(Editors, CheckBoxesToggle) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_CHECKBOX);
    struct Case {
        const char* before;
        const char* after;
    };
    // Only "1" turns into "-1"; whatever else the cell holds, be it empty, "0", "X" or "-1", turns
    // into "1".
    for (Case c :
         {Case{"1", "-1"}, Case{"", "1"}, Case{"0", "1"}, Case{"X", "1"}, Case{"-1", "1"}}) {
        Grid_SetCellText(grid, 0, 2, c.before);
        Grid_SetCursor(grid, 0, 2);
        EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED) << c.before;
        EXPECT_EQ(Grid_GetCellText(grid, 0, 2), c.after) << c.before;
        // The toggle answers like an opened editor, so the record is what tells the two apart.
        EXPECT_EQ(Record(grid).editing, 0);
    }
    // The last case left "1" in the cell, so one more toggle gives "-1".
    EXPECT_EQ(DoubleClick(view, X(0), Y(2)), GRID_EVENT_EDIT_STARTED);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 2), "-1");
    // The toggle is already stored, so Escape does not take it back.
    Key(HOST_KEY_ESCAPE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 2), "-1");
    // On a read-only check box Return still answers GRID_EVENT_EDIT_STARTED, where a read-only
    // text cell answers GRID_EVENT_EDIT_REFUSED; the value stays as it was.
    Grid_SetCellAccess(grid, 0, 2, GRID_ACCESS_READONLY);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 2), "-1");
}

// Cells store numbers with a point whatever the editor shows; the conversion happens once on
// opening and once on committing.
TEST_F(Editors, DecimalCharacterConversion) {
    Grid_SetColumnType(grid, 2, GRID_TYPE_FLOAT);
    Grid_SetCellText(grid, 2, 0, "12.5");
    // No decimal character has been set yet, so the stored "12.5" opens with a comma, and "2,5"
    // typed with a comma is stored with a point.
    Open(2, 0);
    EXPECT_EQ(Editor().text, "12,5");
    HostSetText(Record(grid).editorGadget, "2,5");
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 0), "2.5");
    Open(2, 0);
    HostSetText(Record(grid).editorGadget, "2.5");
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 0), "2.5");  // a point that groups nothing is the point
    Grid_SetDecimalChar(grid, ".");
    Grid_SetCellText(grid, 2, 0, "12.5");
    Open(2, 0);
    EXPECT_EQ(Editor().text, "12.5");
    HostSetText(Record(grid).editorGadget, "1,5");
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_REFUSED);  // ',' groups thousands here
    EXPECT_EQ(Grid_GetCellText(grid, 2, 0), "12.5");
}

// Editors that hold a number as their gadget state instead of a text: the cell text is parsed into
// the state on opening and written back from it on commit.
TEST_F(Editors, SpinDateAddressAndTrackBar) {
    Grid_SetColumnEditor(grid, 0, GRID_EDITOR_SPIN);
    Grid_SetColumnRange(grid, 0, 0, 10);
    Grid_SetCellText(grid, 0, 0, "5");
    Open(0, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kSpinField);
    EXPECT_EQ(HostGetState(Record(grid).editorGadget), 5);
    // Eight steps up from 5 would reach 13; the column range stops the field at 10.
    for (int i = 0; i < 8; ++i) Key(HOST_KEY_UP);  // the arrows reach the spin field
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "10");

    Grid_SetColumnEditor(grid, 1, GRID_EDITOR_DATE);
    Grid_SetCellText(grid, 1, 0, "86400");
    Open(1, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kDatePicker);
    EXPECT_EQ(HostGetState(Record(grid).editorGadget), 86400);
    EXPECT_TRUE(Editor().attributes.empty());  // no range limits for 0 and 0
    // One step of the date picker is a day of 86400 seconds, which takes the state from 86400 to
    // 172800.
    Key(HOST_KEY_UP);
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "172800");

    Grid_SetColumnEditor(grid, 2, GRID_EDITOR_IPADDRESS);
    Grid_SetCellText(grid, 2, 0, "192.168.001.010");
    Open(2, 0);
    // The address is packed with its first part in the lowest byte, so 192 is read with no shift
    // and the last part with a shift of 24.
    int64_t state = HostGetState(Record(grid).editorGadget);
    EXPECT_EQ(state & 0xFF, 192);
    EXPECT_EQ((state >> 8) & 0xFF, 168);
    EXPECT_EQ((state >> 16) & 0xFF, 1);
    EXPECT_EQ((state >> 24) & 0xFF, 10);
    Key(HOST_KEY_RETURN);
    // The parts are read as decimal numbers, so "001" and "010" come back as 1 and 10 without
    // their leading zeros.
    EXPECT_EQ(Grid_GetCellText(grid, 2, 0), "192.168.1.10");

    Grid_SetColumnEditor(grid, 3, GRID_EDITOR_TRACKBAR);
    Grid_SetColumnRange(grid, 3, 0, 4);
    Grid_SetCellText(grid, 3, 0, "3");
    Open(3, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kTrackBar);
    // The first press moves the bar from 3 to 4, the upper end of the range, and the second has no
    // further effect.
    Key(HOST_KEY_RIGHT);
    Key(HOST_KEY_RIGHT);
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 0), "4");
}

// Covers how the item string is split at its line breaks, how the cell text picks the starting
// item, and what each kind does when it has no match or no items.
TEST_F(Editors, ListsAndCombos) {
    const std::string items = "Input 1\r\nInput 2\r\nInput 3";
    Grid_SetColumnEditor(grid, 0, GRID_EDITOR_LIST);
    Grid_SetColumnItems(grid, 0, items);
    Grid_SetCellText(grid, 0, 0, "Input 2");
    Open(0, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kListView);
    EXPECT_EQ(Editor().items.size(), 3u);
    // The state is the zero-based index of the item equal to the cell text, so "Input 2" starts at
    // 1 and one Down reaches "Input 3".
    EXPECT_EQ(HostGetState(Record(grid).editorGadget), 1);
    // Three items open two grid rows high: 2 * 22 - 1 = 43 pixels.
    EXPECT_EQ(Editor().height, 2 * 22 - 1);
    Key(HOST_KEY_DOWN);
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "Input 3");

    Grid_SetCellText(grid, 0, 1, "no match");
    Open(0, 1);
    // A text that equals no item opens the list with nothing selected, which the state reports as
    // -1.
    EXPECT_EQ(HostGetState(Record(grid).editorGadget), -1);
    Key(HOST_KEY_ESCAPE);

    Grid_SetColumnEditor(grid, 1, GRID_EDITOR_COMBO);
    Grid_SetColumnItems(grid, 1, "A\r\n\r\nB\r\n");  // empty items are skipped
    Grid_SetCellText(grid, 1, 0, "B");
    Open(1, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kComboBox);
    EXPECT_EQ(Editor().items, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Editor().text, "B");
    // The combo box can be typed into: "!" is appended to "B", and the result is stored although
    // it is not among the items.
    HeadlessTypeText("!");
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "B!");

    // This kind opens the same list gadget but leaves it empty, even though the column has items.
    Grid_SetColumnEditor(grid, 2, GRID_EDITOR_LIST_UNFILLED);
    Grid_SetColumnItems(grid, 2, items);
    Open(2, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kListView);
    EXPECT_TRUE(Editor().items.empty());
    EXPECT_GE(Editor().height, 22 - 1);  // at least one row high
    Key(HOST_KEY_ESCAPE);

    Grid_SetColumnEditor(grid, 3, GRID_EDITOR_LIST);  // no items: a text field
    Open(3, 0);
    EXPECT_EQ(Editor().kind, GadgetKind::kTextField);
}

// The lower bound of the list height: one row of 22 less one pixel, as high as a plain cell
// editor.
TEST_F(Editors, OneItemListIsOneRowHigh) {
    Grid_SetColumnEditor(grid, 0, GRID_EDITOR_LIST);
    Grid_SetColumnItems(grid, 0, "only");
    Open(0, 0);
    EXPECT_EQ(Editor().height, 22 - 1);
}

// A single click selects an item and keeps the edit open; a double click commits the selected
// item.
TEST_F(Editors, MouseOnAListEditor) {
    Grid_SetColumnEditor(grid, 0, GRID_EDITOR_LIST);
    Grid_SetColumnItems(grid, 0, "a\r\nb\r\nc\r\nd\r\ne\r\nf");
    Open(0, 0);
    const HeadlessGadget& list = Editor();
    // The offset of two item heights plus 2 pixels falls into the third item, index 2, which is
    // "c".
    int ih = list.height / 5;
    int top = kTop + 22;
    // The posted event carries just the gadget and the kind of click, so the mouse has to be in
    // place before it is dispatched.
    HeadlessSetMouse(GridWindow, X(0), top + ih * 2 + 2);
    HeadlessPostEvent(HOST_EVENT_GADGET, list.number, HOST_EVENT_TYPE_LEFT_CLICK);
    DispatchAll();
    EXPECT_EQ(HostGetState(list.number), 2);
    EXPECT_GT(Record(grid).editing, 0);
    HeadlessPostEvent(HOST_EVENT_GADGET, list.number, HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK);
    DispatchAll();
    EXPECT_EQ(Record(grid).editing, 0);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "c");
}

// The editor's rectangle is worked out from the cell's place in the grid, and a cell that reaches
// past the drawn area gets a narrower editor.
TEST_F(Editors, PlacementOverTheCellCutAtTheDrawnArea) {
    Open(2, 3);
    // Left of column 2 lie the row header of 50 and two columns of 72; above row 3 lie the header
    // and three rows of 22 each. The size is one pixel less than the cell's 72 by 22.
    EXPECT_EQ(Editor().x, kLeft + 2 + 50 + 72 * 2);
    EXPECT_EQ(Editor().y, kTop + 2 + 22 + 22 * 3);
    EXPECT_EQ(Editor().width, 71);
    EXPECT_EQ(Editor().height, 21);
    Key(HOST_KEY_ESCAPE);
    int narrow = Grid_Create(-1, 10, 10, 100, 100, 1, 2);
    Grid_SetColumnWidth(narrow, 0, 200);
    Grid_SetActiveGrid(narrow, 1);
    Grid_SetCursor(narrow, 0, 1);
    // A reference, so that the gadget number and the cell position read further down are the
    // current ones after the second opening.
    GridRecord& g = Record(narrow);
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    const HeadlessGadget& cut = *Headless().FindGadget(g.editorGadget);
    // The column is 200 wide in a grid of 100, so the editor ends at the right edge of the picture
    // instead of at the cell's edge.
    EXPECT_EQ(cut.width, g.imageWidth - g.cursorCellX);
    Key(HOST_KEY_ESCAPE);
    // Moving the grid has to show in the next editor: its x is counted from the new window
    // position, not from where the grid was created.
    Grid_SetWindowPosition(narrow, 100, 200);
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Headless().FindGadget(g.editorGadget)->x, 100 + 4 + g.cursorCellX);
}

// A cursor move by code ends the edit without storing, and gives the keys back to the grid.
TEST_F(Editors, MovingTheCursorDiscardsTheEdit) {
    Open(1, 1);
    HeadlessTypeText("lost");
    Grid_SetCursor(grid, 2, 2);
    EXPECT_EQ(Record(grid).editing, 0);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "1/1");
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
}

// The commit itself triggers the sort, which uses column 1 because that is the column last sorted.
// "zzz" comes after all the "1/..." texts, so the row goes from 0 to 7, the last of eight.
TEST_F(Editors, CommitInTheSortColumnSortsAgain) {
    Grid_SortColumn(grid, 1, GRID_SORT_ASCENDING);
    Grid_SetAutoSort(grid, 0);
    Open(1, 0);
    HostSetText(Record(grid).editorGadget, "zzz");
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 7), "zzz");
}

// The record still holds the number of a gadget that is gone. Return notices this, has no text to
// read, ends the edit as cancelled and clears the number.
TEST_F(Editors, AnEditorFreedByTheApplication) {
    Open(1, 1);
    HostFree(Record(grid).editorGadget);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_CANCELLED);  // nothing was stored
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "1/1");
    EXPECT_EQ(Record(grid).editorGadget, 0);
}

// By code, 1 means done and -1 means not done: a commit needs an open editor, so the first call
// fails and the same call succeeds after a start.
TEST_F(Editors, PerformEventCodes) {
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_COMMITTED), -1);
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_STARTED), 1);
    HostSetText(Record(grid).editorGadget, "by code");
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_COMMITTED), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "by code");
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_CANCELLED), -1);  // no parent grid
}

}  // namespace

namespace {

// The application changes the grid while the user types in an open editor (a refresh timer):
// the commit still lands in the cell the editor was opened on, wherever it moved, and when that
// cell is gone the edit is cancelled and stores nothing.
TEST_F(Editors, ACommitLandsInTheEditedCellAfterChangesUnderIt) {
    // The changes are lambdas without captures, since they have to convert to plain function
    // pointers; the grid therefore comes in as a parameter.
    struct Case {
        const char* name;
        void (*change)(int grid);
        int code;         // what Return answers
        int column, row;  // where the edited cell "1/3" is then; -1: gone
    };
    // The edited cell starts at column 1, row 3 of eight rows. Sorting descending mirrors it to
    // row 7 - 3 = 4, an inserted row pushes it to 4, and a deleted one pulls it to 2.
    const Case cases[] = {
        {"sorted descending", [](int g) { Grid_SortColumn(g, 1, GRID_SORT_DESCENDING); },
         GRID_EVENT_EDIT_COMMITTED, 1, 4},
        {"row inserted above", [](int g) { Grid_InsertRow(g, 0); }, GRID_EVENT_EDIT_COMMITTED, 1,
         4},
        {"row deleted above", [](int g) { Grid_DeleteRow(g, 0); }, GRID_EVENT_EDIT_COMMITTED, 1, 2},
        {"column deleted before", [](int g) { Grid_DeleteColumn(g, 0); }, GRID_EVENT_EDIT_COMMITTED,
         0, 3},
        {"column inserted before", [](int g) { Grid_InsertColumn(g, 0); },
         GRID_EVENT_EDIT_COMMITTED, 2, 3},
        {"edited row deleted", [](int g) { Grid_DeleteRow(g, 3); }, GRID_EVENT_EDIT_CANCELLED, -1,
         -1},
        {"edited column deleted", [](int g) { Grid_DeleteColumn(g, 1); }, GRID_EVENT_EDIT_CANCELLED,
         -1, -1},
        {"deleted and inserted again",
         [](int g) {
             // The new column stands at the same index but is not the one being edited, so the
             // edit is cancelled: the cell is followed by identity, not by position.
             Grid_DeleteColumn(g, 1);
             Grid_InsertColumn(g, 1);
         },
         GRID_EVENT_EDIT_CANCELLED, -1, -1},
        {"rows cleared", [](int g) { Grid_ClearRows(g); }, GRID_EVENT_EDIT_CANCELLED, -1, -1},
        {"all cleared", [](int g) { Grid_ClearAll(g); }, GRID_EVENT_EDIT_CANCELLED, -1, -1},
        {"column's editor kind changed",
         [](int g) { Grid_SetColumnEditor(g, 1, GRID_EDITOR_DATE); }, GRID_EVENT_EDIT_COMMITTED, 1,
         3},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once for the test; running it again gives each case
        // a fresh grid, unaffected by the changes of the case before.
        SetUp();
        Open(1, 3);
        HostSetText(Record(grid).editorGadget, "typed");
        c.change(grid);
        // Taken after the change and before Return, so that any difference found below comes from
        // the commit alone.
        std::vector<std::string> before;
        for (int col = 0; col < Grid_GetColumnCount(grid); ++col)
            for (int r = 0; r < Grid_GetRowCount(grid); ++r)
                before.push_back(Grid_GetCellText(grid, col, r));
        EXPECT_EQ(Key(HOST_KEY_RETURN), c.code) << c.name;
        EXPECT_EQ(Record(grid).editing, 0) << c.name;
        // Walks the snapshot in the order it was filled, rows within columns; both loops have to
        // keep the same nesting for the index to match.
        size_t at = 0;
        for (int col = 0; col < Grid_GetColumnCount(grid); ++col) {
            for (int r = 0; r < Grid_GetRowCount(grid); ++r, ++at) {
                // A gone cell is given as -1,-1, which no pass of the loops equals, so every
                // remaining cell must then be unchanged.
                bool edited = col == c.column && r == c.row;
                EXPECT_EQ(Grid_GetCellText(grid, col, r), edited ? "typed" : before[at])
                    << c.name << ": cell " << col << "," << r;
            }
        }
    }
}

// What Grid_PerformEvent answers for a commit: 1 only when the text was stored.
TEST_F(Editors, PerformEventCommitAnswersWhetherItStored) {
    struct Case {
        const char* name;
        void (*change)(int grid);
        int answer;
    };
    // The deleted row 2 is the one being edited here, so no cell is left to take the text.
    const Case cases[] = {
        {"nothing changed", [](int) {}, 1},
        {"editor freed by the application", [](int g) { HostFree(Record(g).editorGadget); }, -1},
        {"edited row deleted", [](int g) { Grid_DeleteRow(g, 2); }, -1},
        {"rows cleared", [](int g) { Grid_ClearRows(g); }, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        Open(0, 2);
        HostSetText(Record(grid).editorGadget, "typed");
        c.change(grid);
        EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_COMMITTED), c.answer) << c.name;
        // The edit is over even when the answer is -1; a text refused by a number column is
        // different and leaves the editor open.
        EXPECT_EQ(Record(grid).editing, 0) << c.name;
    }
}

// An open editor can always be closed, also when its column has become a check-box column
// under it (by type, or by a deletion that slides one under the cursor).
TEST_F(Editors, AnEditorUnderACheckBoxColumnStillCloses) {
    // The answers are of two kinds: event codes for the keys, and the result of Grid_PerformEvent
    // for the commit code.
    struct Closer {
        const char* name;
        int (*close)(int grid);
        int answer;
        bool stores;
    };
    const Closer closers[] = {
        {"Return", [](int) { return Key(HOST_KEY_RETURN); }, GRID_EVENT_EDIT_COMMITTED, true},
        {"Escape", [](int) { return Key(HOST_KEY_ESCAPE); }, GRID_EVENT_EDIT_CANCELLED, false},
        {"commit code", [](int g) { return Grid_PerformEvent(g, GRID_EVENT_EDIT_COMMITTED); }, 1,
         true},
        {"cancel code",
         [](int g) {
             // The result of the cancel call is dropped and 0 returned in its place, so this row
             // checks the effects on the grid and not the answer.
             Grid_PerformEvent(g, GRID_EVENT_EDIT_CANCELLED);
             return 0;
         },
         0, false},
    };
    struct Change {
        const char* name;
        void (*apply)(int grid);
        int column;  // where the edited cell is afterwards
    };
    const Change changes[] = {
        {"type set", [](int g) { Grid_SetColumnType(g, 1, GRID_TYPE_CHECKBOX); }, 1},
        {"slid under",
         [](int g) {
             // Column 2 becomes the check-box column, and deleting column 0 slides it to index 1,
             // where the editor was opened. The edited cell itself slides to column 0 and has to
             // be the one that takes the text.
             Grid_SetColumnType(g, 2, GRID_TYPE_CHECKBOX);
             Grid_DeleteColumn(g, 0);
         },
         0},
    };
    // Every change meets every way of closing, two times four combinations, each on a grid built
    // anew.
    for (const Change& change : changes) {
        for (const Closer& closer : closers) {
            SetUp();
            Open(1, 1);
            HostSetText(Record(grid).editorGadget, "1");
            change.apply(grid);
            EXPECT_EQ(closer.close(grid), closer.answer) << change.name << ", " << closer.name;
            EXPECT_EQ(Record(grid).editing, 0) << change.name << ", " << closer.name;
            EXPECT_EQ(Record(grid).editorGadget, 0) << change.name << ", " << closer.name;
            // The original "1/1" also shows that cancelling does not toggle the cell, since a
            // toggle would leave "1" there.
            EXPECT_EQ(Grid_GetCellText(grid, change.column, 1), closer.stores ? "1" : "1/1")
                << change.name << ", " << closer.name;
            EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED) << "keys are back";
        }
    }
}

// Moving the cursor while an editor is open closes it; the next Return opens or toggles the new
// cell and never commits the old text there.
TEST_F(Editors, MovingTheCursorOffACheckBoxEditorCancelsIt) {
    // The type changes while the editor is open, so the cursor move must end the edit by what is
    // open and not by what the column now is.
    Open(1, 1);
    HostSetText(Record(grid).editorGadget, "stale");
    Grid_SetColumnType(grid, 1, GRID_TYPE_CHECKBOX);
    Grid_SetCursor(grid, 3, 3);
    EXPECT_EQ(Record(grid).editing, 0);
    // Two presses on the new cell: the first opens its own editor, the second commits that
    // editor's unchanged "3/3", so "stale" reaches neither cell.
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "3/3");
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "1/1");
}

}  // namespace

namespace {

// A number typed into a number column is read with the grid's decimal character; what reads as
// no number or as more than one is refused, and the editor stays open with the text as typed.
// An integer column stores whole numbers only, and refuses the others, which it would read as
// another number.
TEST_F(Editors, TypedNumbersUnderEachDecimalSetting) {
    // A null stored text marks a refusal, which lets one field give both the expected outcome and
    // the expected value.
    constexpr const char* kRefused = nullptr;
    constexpr int kFloat = GRID_TYPE_FLOAT, kLong = GRID_TYPE_LONG;
    struct Case {
        int type;
        const char* setting;  // Grid_SetDecimalChar; nullptr: never set
        const char* typed;
        const char* stored;
    };
    // Under the comma setting, which is also the default, a point followed by three digits groups:
    // "1.234" is 1234. In "42.5" it cannot group and is read as the decimal point. Under the point
    // setting a comma can only group, so "12,5" is refused. An integer column takes "1.234,0"
    // because its fraction is zero.
    const Case cases[] = {
        {kFloat, nullptr, "42.5", "42.5"},
        {kFloat, nullptr, "1.234", "1234"},
        {kFloat, nullptr, "1.234,5", "1234.5"},
        {kFloat, nullptr, "12,5", "12.5"},
        {kFloat, nullptr, "1.2.3", kRefused},
        {kFloat, nullptr, "abc", kRefused},
        {kFloat, ",", "42.5", "42.5"},
        {kFloat, ",", "1.234", "1234"},
        {kFloat, ",", "1.234,5", "1234.5"},
        {kFloat, ",", "12,5", "12.5"},
        {kFloat, ",", "1.2.3", kRefused},
        {kFloat, ",", "abc", kRefused},
        {kFloat, ".", "42.5", "42.5"},
        {kFloat, ".", "1.234", "1.234"},
        {kFloat, ".", "1.234,5", kRefused},
        {kFloat, ".", "12,5", kRefused},
        {kFloat, ".", "1.2.3", kRefused},
        {kFloat, ".", "abc", kRefused},
        {kFloat, nullptr, "", ""},  // clearing the cell
        {kLong, nullptr, "42", "42"},
        {kLong, nullptr, "1.234", "1234"},
        {kLong, nullptr, "1.234,0", "1234"},
        {kLong, nullptr, "-7", "-7"},
        {kLong, nullptr, "42.5", kRefused},
        {kLong, nullptr, "abc", kRefused},
        {kLong, ".", "1,234", "1234"},
        {kLong, ".", "42.5", kRefused},
        {kLong, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        // Left uncalled for a null setting, so that those rows test the default itself.
        if (c.setting) Grid_SetDecimalChar(grid, c.setting);
        Grid_SetColumnType(grid, 2, c.type);
        // A known old value, which a refused commit must leave in the cell.
        Grid_SetCellText(grid, 2, 1, "7");
        std::string name =
            std::to_string(c.type) + " " + (c.setting ? c.setting : "default") + " " + c.typed;
        Open(2, 1);
        HostSetText(Record(grid).editorGadget, c.typed);
        if (c.stored) {
            EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED) << name;
            EXPECT_EQ(Grid_GetCellText(grid, 2, 1), c.stored) << name;
            continue;
        }
        EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_REFUSED) << name;
        // The refusal did not end the edit, so the same text can be tried again by code and is
        // turned down there as well.
        EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_EDIT_COMMITTED), -1) << name;
        EXPECT_GT(Record(grid).editing, 0) << name;
        EXPECT_EQ(Editor().text, c.typed) << name;
        EXPECT_EQ(Grid_GetCellText(grid, 2, 1), "7") << name;
        EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED) << name;
        EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED) << name << ": keys are back";
    }
}

// Each number column opens with the number written with the decimal character its cells show,
// and committing it unchanged stores the same text; other columns keep their text as typed.
TEST_F(Editors, NumbersOpenAsTheCellShowsThemAndCommitUnchanged) {
    struct Case {
        int type;
        const char* setting;
        const char* stored;
        const char* shown;
    };
    // A percent is shifted by two places, 0.456789 to 45,6789. String and date columns are not
    // converted, so "86400.5" keeps its point even under the default comma.
    const Case cases[] = {
        {GRID_TYPE_FLOAT, nullptr, "1221.105", "1221,105"},
        {GRID_TYPE_EUR, ",", "-0.5", "-0,5"},
        {GRID_TYPE_PERCENT, nullptr, "0.456789", "45,6789"},  // the shown hundredfold
        {GRID_TYPE_USER, "x", "12.5", "12,5"},                // any other character shows ','
        {GRID_TYPE_NUMBER, ".", "1221.105", "1221.105"},
        {GRID_TYPE_STRING, nullptr, "1.2.3", "1.2.3"},
        {GRID_TYPE_LONG, nullptr, "-12", "-12"},
        {GRID_TYPE_DATE, nullptr, "86400.5", "86400.5"},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.setting) Grid_SetDecimalChar(grid, c.setting);
        Grid_SetColumnType(grid, 3, c.type);
        Grid_SetCellText(grid, 3, 2, c.stored);
        Open(3, 2);
        EXPECT_EQ(Editor().text, c.shown) << c.type << " " << c.stored;
        EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED) << c.type << " " << c.stored;
        // Compared as text, so a round trip that changed the digits or their number would fail
        // even if the value were equal.
        EXPECT_EQ(Grid_GetCellText(grid, 3, 2), c.stored) << c.type;
    }
}

// A person edits what the cell shows: a percent as its hundredfold value, with or without the
// sign, and a currency or formatted number with its grouping and suffix as shown.
TEST_F(Editors, NumberColumnsTakeWhatTheirCellsShow) {
    struct Case {
        int type;
        const char* format;
        const char* setting;
        const char* typed;
        const char* stored;  // nullptr: refused
        const char* shown;   // the cell afterwards
    };
    // Dividing a percent by 100 moves the point and keeps the typed digits: "50" is stored as
    // "0.50" and "-0,5" as "-0.005". A suffix is accepted once and only if it is the column's own,
    // so "5 % %", USD in a EUR column and EUR in a plain float column are refused, as is a suffix
    // without a number.
    const Case cases[] = {
        {GRID_TYPE_PERCENT, "", nullptr, "50", "0.50", "50,0000 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "50%", "0.50", "50,0000 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "50 %", "0.50", "50,0000 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "45,6789 %", "0.456789", "45,6789 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "-0,5", "-0.005", "-0,5000 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "1.234,5 %", "12.345", "1.234,5000 %"},
        {GRID_TYPE_PERCENT, "", ".", "12.5%", "0.125", "12.5000 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "", "", ""},  // clearing the cell
        {GRID_TYPE_PERCENT, "", nullptr, "%", nullptr, "7,0000 %"},
        {GRID_TYPE_PERCENT, "", nullptr, "5 % %", nullptr, "7,0000 %"},
        {GRID_TYPE_EUR, "", nullptr, "1.234,50 EUR", "1234.50", "1.234,50 EUR"},
        {GRID_TYPE_EUR, "", nullptr, "1.234,50EUR", "1234.50", "1.234,50 EUR"},
        {GRID_TYPE_EUR, "", nullptr, "1234,50", "1234.50", "1.234,50 EUR"},
        {GRID_TYPE_EUR, "", nullptr, "EUR", nullptr, "0,07 EUR"},
        {GRID_TYPE_EUR, "", nullptr, "1.234,50 USD", nullptr, "0,07 EUR"},
        {GRID_TYPE_USD, "", nullptr, "-9.999.999,99 USD", "-9999999.99", "-9.999.999,99 USD"},
        {GRID_TYPE_USD, "", ".", "1,234.50 USD", "1234.50", "1,234.50 USD"},
        {GRID_TYPE_NUMBER, "", nullptr, "12.345.678,96", "12345678.96", "12.345.678,96"},
        {GRID_TYPE_USER, "$ ##0.00", ".", "$ 7.50", "7.50", "$ 7.50"},
        {GRID_TYPE_FLOAT, "", nullptr, "1,5 EUR", nullptr, "0,070000  "},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.setting) Grid_SetDecimalChar(grid, c.setting);
        Grid_SetColumnType(grid, 2, c.type);
        Grid_SetColumnFormat(grid, 2, c.format);
        // The old value decides what a refused row shows afterwards: 0.07 appears as "7,0000 %",
        // "0,07 EUR" or "0,070000", depending on the type.
        Grid_SetCellText(grid, 2, 1, c.type == GRID_TYPE_USER ? "7" : "0.07");
        std::string name = std::to_string(c.type) + " \"" + c.typed + "\"";
        Open(2, 1);
        HostSetText(Record(grid).editorGadget, c.typed);
        int answer = Key(HOST_KEY_RETURN);
        std::string stored = Grid_GetCellText(grid, 2, 1);
        // Checked before the outcomes part, so for a refused text it proves that the cell still
        // shows its old value.
        EXPECT_EQ(CellDisplayText(stored, static_cast<int8_t>(c.type), c.format,
                                  UsesPointDecimal(Record(grid))),
                  c.shown)
            << name;
        if (!c.stored) {
            EXPECT_EQ(answer, GRID_EVENT_EDIT_REFUSED) << name;
            EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED) << name;
            continue;
        }
        EXPECT_EQ(answer, GRID_EVENT_EDIT_COMMITTED) << name;
        EXPECT_EQ(stored, c.stored) << name;
    }
}

// Typed into a percent cell, opened and committed unchanged: what was typed is what shows.
TEST_F(Editors, APercentTypedIntoItsCellShowsAsTyped) {
    // Typing with no editor open starts the edit by itself, and the typed text replaces the cell's
    // content instead of being added to it.
    Grid_SetColumnType(grid, 2, GRID_TYPE_PERCENT);
    Grid_SetCursor(grid, 2, 1);
    HeadlessTypeText("50");
    // The typed text has to be dispatched to the grid first, so that an editor is open when Return
    // arrives.
    DispatchAll();
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(CellDisplayText(Grid_GetCellText(grid, 2, 1), GRID_TYPE_PERCENT, "", false),
              "50,0000 %");
    Grid_SetCellText(grid, 2, 1, "0.12345678");
    Open(2, 1);
    EXPECT_EQ(Editor().text, "12,345678");  // every stored digit, not the four shown
    // Because the editor holds all the digits, committing it untouched does not round the value to
    // the four decimals the cell displays.
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 1), "0.12345678");
}

}  // namespace
