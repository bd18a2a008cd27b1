// Undo and redo of what a person does to a grid: every kind of step undone and redone byte for
// byte, random mixed sequences replayed against the states they passed through, the changes
// that clear a history, each grid with its own history, and the keys while an editor is open.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "interact/interact_fixture.h"
#include "interact/shortcuts.h"

using namespace gridgadget;

namespace {

constexpr int32_t kCtrlZ = HOST_MOD_CONTROL + HOST_KEY_Z;
constexpr int32_t kCtrlY = HOST_MOD_CONTROL + HOST_KEY_Y;
constexpr int32_t kCtrlShiftZ = HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_Z;

// What a step may change: every cell's text in row order, the sort marker and the widths.
struct GridState {
    std::vector<std::string> texts;
    int sortColumn = 0, sortDirection = 0;
    std::vector<int> sortKeys;  // column, direction of each key of a sort by several
    std::vector<int> widths;    // as Grid_GetColumnWidth reads them
    bool operator==(const GridState&) const = default;
};

GridState StateOf(int grid) {
    GridState state;
    for (int r = 0; r < Grid_GetRowCount(grid); ++r)
        for (int c = 0; c < Grid_GetColumnCount(grid); ++c)
            state.texts.push_back(Grid_GetCellText(grid, c, r));
    for (int c = 0; c < Grid_GetColumnCount(grid); ++c)
        state.widths.push_back(Grid_GetColumnWidth(grid, c));
    FindGrid(grid);
    state.sortColumn = CurrentGrid().sortColumn;
    state.sortDirection = CurrentGrid().sortDirection;
    for (int k = 0; k < Grid_GetSortKeyCount(grid); ++k) {
        int column = 0, direction = 0;
        Grid_GetSortKey(grid, k, column, direction);
        state.sortKeys.insert(state.sortKeys.end(), {column, direction});
    }
    return state;
}

// The fixture's cell geometry, for the cases of the tables.
struct At : Interaction {
    using Interaction::HeaderY;
    using Interaction::X;
    using Interaction::Y;
};

// Return opens the editor on (c, r), the text is typed at its end, Return commits.
void EditCell(int grid, int c, int r, const std::string& typed) {
    Grid_SetCursor(grid, c, r);
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    HeadlessTypeText(typed);
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
}

int32_t ViewOf(int grid) {
    FindGrid(grid);
    return CurrentGrid().imageView;
}

// The window x of the border right of column c, all columns 72 wide.
int BorderX(int c) {
    return 10 + 50 + 72 * (c + 1);
}

// A drag of the border whose grab zone lies right of window x border, to x `to`.
void DragBorder(int grid, int border, int to) {
    Press(ViewOf(grid), border + 1, At::HeaderY());
    HeadlessMoveMouse(GridWindow, (border + to) / 2, At::HeaderY());
    DispatchAll();
    Release(to, At::HeaderY());
}

void Paste(int grid, int c, int r, const std::string& text) {
    HostSetClipboardText(text);
    Grid_SetCursor(grid, c, r);
    Grid_PasteClipboard(grid);
}

// "" when the states are the same, else where they first differ.
std::string Difference(const GridState& a, const GridState& b) {
    if (a.sortColumn != b.sortColumn || a.sortDirection != b.sortDirection)
        return "sort marker " + std::to_string(a.sortColumn) + "/" +
               std::to_string(a.sortDirection) + " against " + std::to_string(b.sortColumn) + "/" +
               std::to_string(b.sortDirection);
    if (a.texts.size() != b.texts.size()) return "cell counts";
    for (size_t i = 0; i < a.texts.size(); ++i)
        if (a.texts[i] != b.texts[i])
            return "cell " + std::to_string(i) + ": \"" + a.texts[i] + "\" against \"" +
                   b.texts[i] + "\"";
    return "";
}

class Undo : public Interaction {
  protected:
    void EditCell(int c, int r, const std::string& typed) { ::EditCell(grid, c, r, typed); }
    void Paste(int c, int r, const std::string& text) { ::Paste(grid, c, r, text); }
};

struct StepCase {
    const char* name;
    std::function<void(int grid)> setUp;  // the application's own calls, not recorded
    std::function<void(int grid)> act;    // what a person does: one step
    Interaction::Selection selected;      // after the undo
};

class EveryStep : public Undo, public testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, UndoRestoresAndRedoRepeatsByteForByte) {
    const StepCase& step = GetParam();
    if (step.setUp) step.setUp(grid);
    EXPECT_EQ(Grid_CanUndo(grid), 0);
    GridState before = StateOf(grid);
    step.act(grid);
    GridState after = StateOf(grid);
    ASSERT_NE(after, before);
    ASSERT_EQ(Grid_CanUndo(grid), 1);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_UNDONE);
        EXPECT_EQ(StateOf(grid), before);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(Grid_CanUndo(grid), 0);
        EXPECT_EQ(Grid_CanRedo(grid), 1);
        EXPECT_EQ(Key(round == 0 ? kCtrlY : kCtrlShiftZ), GRID_EVENT_REDONE);
        EXPECT_EQ(StateOf(grid), after);
        EXPECT_EQ(Grid_CanRedo(grid), 0);
    }
    EXPECT_EQ(Key(kCtrlY), GRID_EVENT_NONE);  // nothing left to redo
}

const std::string kLong(300, 'w');  // a text on the heap, with a two-byte length in the step

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryStep,
    testing::Values(
        StepCase{"TextEditorCommit", nullptr, [](int g) { EditCell(g, 1, 2, "x"); }, {1, 2, 1, 2}},
        StepCase{"LongTextCommit", nullptr, [](int g) { EditCell(g, 4, 7, kLong); }, {4, 7, 4, 7}},
        StepCase{"SpinEditorCommit",
                 [](int g) {
                     Grid_SetColumnType(g, 3, GRID_TYPE_LONG);
                     Grid_SetColumnEditor(g, 3, GRID_EDITOR_SPIN);
                     Grid_SetColumnRange(g, 3, 0, 10);
                     Grid_SetCellText(g, 3, 1, "5");
                 },
                 [](int g) {
                     Grid_SetCursor(g, 3, 1);
                     Key(HOST_KEY_RETURN);
                     Key(HOST_KEY_UP);
                     Key(HOST_KEY_RETURN);
                 },
                 {3, 1, 3, 1}},
        StepCase{"CheckBoxToggleByKey",
                 [](int g) { Grid_SetColumnType(g, 0, GRID_TYPE_CHECKBOX); },
                 [](int g) {
                     Grid_SetCursor(g, 0, 4);
                     Key(HOST_KEY_RETURN);  // "0/4" becomes "1"; the undo brings "0/4" back
                 },
                 {0, 4, 0, 4}},
        StepCase{"CheckBoxToggleByDoubleClick",
                 [](int g) { Grid_SetColumnType(g, 5, GRID_TYPE_CHECKBOX); },
                 [](int g) {
                     Grid_SetCursor(g, 5, 6);
                     DoubleClick(ViewOf(g), At::X(5), At::Y(6));
                 },
                 {5, 6, 5, 6}},
        StepCase{"PasteBlock",
                 nullptr,
                 [](int g) { Paste(g, 2, 5, "a\tb\r\nc\td\r\ne"); },
                 {2, 5, 3, 7}},
        StepCase{"PasteReadByColumnType",
                 [](int g) {
                     Grid_SetColumnType(g, 1, GRID_TYPE_EUR);
                     Grid_SetColumnType(g, 2, GRID_TYPE_CHECKBOX);
                 },
                 [](int g) { Paste(g, 1, 0, "1.221,11 EUR\t\r\n7\tX"); },
                 {1, 0, 2, 1}},
        StepCase{"PasteAroundReadOnlyAndEmptyFields",
                 [](int g) { Grid_SetCellAccess(g, 1, 1, GRID_ACCESS_READONLY); },
                 [](int g) { Paste(g, 0, 0, "p\t\tq\r\nr\ts\t" + kLong); },
                 {0, 0, 2, 1}},
        StepCase{"HeaderSort",
                 [](int g) {
                     Grid_SetHeaderSort(g, 1);
                     Grid_SetCellText(g, 1, 0, "b");
                     Grid_SetCellText(g, 1, 1, "a");
                     Grid_SelectRange(g, 2, 3, 4, 5);
                 },
                 [](int g) { DoubleClick(ViewOf(g), At::X(1), At::HeaderY()); },
                 {2, 3, 4, 5}},
        StepCase{"HeaderSortReversed",
                 [](int g) {
                     Grid_SetHeaderSort(g, 1);
                     Grid_SortColumn(g, 3, GRID_SORT_ASCENDING);
                 },
                 [](int g) { DoubleClick(ViewOf(g), At::X(3), At::HeaderY()); },
                 {0, 0, 0, 0}},
        StepCase{"HeaderSortAddingASecondKey",
                 [](int g) {
                     Grid_SetHeaderSort(g, 1);
                     Grid_SetCellText(g, 1, 0, "b");
                     Grid_SetCellText(g, 3, 1, "z");
                     Grid_SortColumn(g, 1, GRID_SORT_ASCENDING);
                 },
                 [](int g) { DoubleClick(ViewOf(g), At::X(3), At::HeaderY(), HOST_MOD_SHIFT); },
                 {0, 0, 0, 0}},
        StepCase{"DeleteClear",
                 [](int g) {
                     Grid_SetCellText(g, 1, 1, "one");
                     Grid_SetCellText(g, 2, 2, kLong);
                     Grid_SelectRange(g, 1, 1, 2, 2);
                 },
                 [](int) { Key(HOST_KEY_DELETE); },
                 {1, 1, 2, 2}},
        StepCase{"CommitThatResorts",
                 [](int g) {
                     Grid_SetAutoSort(g, 1);
                     Grid_SortColumn(g, 2, GRID_SORT_ASCENDING);
                 },
                 [](int g) {
                     Grid_SetCursor(g, 2, 0);
                     Key(HOST_KEY_RETURN);
                     for (int i = 0; i < 3; ++i) Key(HOST_KEY_BACK);
                     HeadlessTypeText("9");  // "9" sorts after "2/7": to the last row
                     Key(HOST_KEY_RETURN);
                 },
                 {2, 0, 2, 0}},
        StepCase{"BorderDrag",
                 [](int g) {
                     Grid_SetColumnResize(g, 1);
                     Grid_SetCursor(g, 3, 3);
                 },
                 [](int g) { DragBorder(g, BorderX(1), BorderX(1) + 40); },
                 {3, 3, 3, 3}},
        StepCase{"BorderDragOpensAHiddenColumn",
                 [](int g) {
                     Grid_SetColumnResize(g, 1);
                     Grid_SetColumnWidth(g, 2, -1);
                     Grid_SetCursor(g, 3, 3);
                 },
                 [](int g) { DragBorder(g, BorderX(1), BorderX(1) + 30); },
                 {3, 3, 3, 3}},
        // The double click's first click grabs the border and its release ends that drag:
        // with the fit, one step.
        StepCase{"DoubleClickOnABorderFits",
                 [](int g) {
                     Grid_SetColumnResize(g, 1);
                     Grid_SetCellText(g, 1, 4, "a text wider than the column");
                     Grid_SetCursor(g, 3, 3);
                 },
                 [](int g) {
                     Click(ViewOf(g), BorderX(1) + 1, At::HeaderY());
                     DoubleClick(ViewOf(g), BorderX(1) + 1, At::HeaderY());
                     Release(BorderX(1) + 1, At::HeaderY());
                 },
                 {3, 3, 3, 3}},
        StepCase{"ApplicationGroup",
                 nullptr,
                 [](int g) {
                     Grid_BeginUndoStep(g);
                     Grid_SetCellText(g, 0, 0, "p");
                     Grid_BeginUndoStep(g);  // steps nest: still one step
                     Grid_SortColumn(g, 3, GRID_SORT_DESCENDING);
                     Grid_EndUndoStep(g);
                     Grid_SetCellText(g, 5, 0, "q");
                     Grid_SetCellText(g, 0, 0, "pp");  // a cell written twice
                     Grid_EndUndoStep(g);
                 },
                 // Row 0, written before the sort, and row 7, which stood first after it.
                 {0, 0, 5, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// A person's random mix of steps, undos and redos on one grid: after every undo and redo the
// grid holds exactly the state the oracle expects; then everything is undone back to the
// start and redone to the end.
class MixedSequence : public Undo {
  protected:
    void SetUp() override {
        Undo::SetUp();
        Grid_SetColumnType(grid, 0, GRID_TYPE_CHECKBOX);
        Grid_SetColumnType(grid, 1, GRID_TYPE_EUR);
        Grid_SetHeaderSort(grid, 1);
    }
    std::string RandomText() {
        static const char* const kTexts[] = {"", "a", "12.5", "1.221,11 EUR", "X", "zz\tq"};
        int pick = Below(8);
        if (pick < 6) return kTexts[pick];
        return std::string(static_cast<size_t>(Below(400)), static_cast<char>('a' + Below(26)));
    }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    // One step of a person or of the application's group; every kind writes or sorts.
    void RandomStep() {
        lastKind = Below(5);
        switch (lastKind) {
            case 0:
                EditCell(2 + Below(4), Below(8), RandomText() + "e");
                break;
            case 1:
                Grid_SetCursor(grid, 0, Below(8));
                ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);  // the check box toggles
                break;
            case 2: {
                std::string text = "w";
                text.append(RandomText());
                for (int line = Below(3); line > 0; --line) {
                    text.append("\t").append(RandomText());
                    text.append("\r\n").append(RandomText());
                }
                Paste(Below(6), Below(8), text);
                break;
            }
            case 3:
                Grid_SetCursor(grid, 0, 0);  // back to the first column, so X() is on its column
                ASSERT_EQ(DoubleClick(view, X(Below(6)), HeaderY()), GRID_EVENT_SORTED);
                break;
            default:
                Grid_BeginUndoStep(grid);
                Grid_SetCellText(grid, Below(6), Below(8), RandomText());
                if (Below(2) == 0) Grid_SortColumn(grid, Below(6), Below(2) == 0 ? 1 : -1);
                Grid_SetCellText(grid, Below(6), Below(8), RandomText());
                Grid_EndUndoStep(grid);
        }
    }
    std::mt19937 random;
    int lastKind = 0;
};

TEST_F(MixedSequence, ReplaysAgainstTheStatesItPassedThrough) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        random.seed(seed);
        Grid_ClearUndo(grid);
        std::vector<GridState> states = {StateOf(grid)};
        size_t at = 0;
        for (int i = 0; i < 60; ++i) {
            int what = Below(6);
            if (what == 0) {
                EXPECT_EQ(Grid_Undo(grid), at > 0 ? 1 : 0) << seed << " " << i;
                if (at > 0) --at;
            } else if (what == 1) {
                EXPECT_EQ(Grid_Redo(grid), at + 1 < states.size() ? 1 : 0) << seed << " " << i;
                if (at + 1 < states.size()) ++at;
            } else {
                RandomStep();
                states.resize(++at);  // a new step drops what was left to redo
                states.push_back(StateOf(grid));
            }
            ASSERT_EQ(Difference(StateOf(grid), states[at]), "")
                << "seed " << seed << " step " << i << " did " << what << " kind " << lastKind;
            ASSERT_EQ(CheckGridInvariants(), "") << "seed " << seed << " step " << i;
        }
        while (Grid_Undo(grid) == 1) --at;
        EXPECT_EQ(at, 0u) << seed;
        EXPECT_EQ(StateOf(grid), states.front()) << seed;
        while (Grid_Redo(grid) == 1) ++at;
        EXPECT_EQ(at, states.size() - 1) << seed;
        EXPECT_EQ(StateOf(grid), states.back()) << seed;
    }
}

TEST_F(Undo, ANewStepDropsTheStepsLeftToRedo) {
    EditCell(0, 0, "a");
    EditCell(0, 1, "b");
    EXPECT_EQ(Grid_Undo(grid), 1);
    EditCell(0, 2, "c");
    EXPECT_EQ(Grid_CanRedo(grid), 0);
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Grid_Undo(grid), 0);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 1), "0/1");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 2), "0/2");
}

// The application's own calls stay out of the history unless grouped; an undo of an earlier
// edit finds its cell after the application sorted the rows.
TEST_F(Undo, ApplicationCallsAreNotRecorded) {
    Grid_SetCellText(grid, 0, 0, "app");
    Grid_SetCursorText(grid, "app too");
    EXPECT_EQ(Grid_CanUndo(grid), 0);
    EXPECT_EQ(Grid_Undo(grid), 0);
    EditCell(1, 2, "x");  // "1/2x", row 2
    Grid_SetCellText(grid, 0, 2, "zzz");
    Grid_SortColumn(grid, 0, GRID_SORT_ASCENDING);      // row 2 is now the last
    Grid_SetCellText(grid, 4, 4, "written meanwhile");  // kept by the undo
    ASSERT_EQ(Grid_GetCellText(grid, 1, 7), "1/2x");
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 7), "1/2");
    EXPECT_EQ(Grid_GetCellText(grid, 4, 4), "written meanwhile");
    EXPECT_EQ(Selected(), (Selection{1, 7, 1, 7}));
}

TEST_F(Undo, AnUndoClosesTheApplicationsOpenStepFirst) {
    Grid_BeginUndoStep(grid);
    Grid_SetCellText(grid, 0, 0, "a");
    EXPECT_EQ(Grid_CanUndo(grid), 1);
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
    Grid_EndUndoStep(grid);  // nothing open any more: no effect
    Grid_EndUndoStep(grid);
    Grid_SetCellText(grid, 0, 0, "b");
    EXPECT_EQ(Grid_CanRedo(grid), 1);  // the application's write was not recorded
    EXPECT_EQ(Grid_Redo(grid), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "a");
}

TEST_F(Undo, UndoFarAwayScrollsTheChangedCellsIntoView) {
    Grid_Free(grid);
    grid = Grid_Create(-1, kLeft, kTop, 700, 300, 6, 500);
    Grid_SetActiveGrid(grid, -1);
    EditCell(2, 400, "far");
    Grid_SetCursor(grid, 0, 0);
    ASSERT_EQ(Grid_GetFirstVisibleRow(grid), 0);
    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_UNDONE);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 400), "");
    EXPECT_EQ(Grid_GetCursorRow(grid), 400);
    EXPECT_GT(Grid_GetFirstVisibleRow(grid), 300);
    EXPECT_LE(Grid_GetFirstVisibleRow(grid), 400);
    // The cursor stays on the cell while the scroll bar moves away from it.
    EXPECT_EQ(Key(kCtrlY), GRID_EVENT_REDONE);
    HostSetState(Record(grid).vScrollBar, 0);
    ASSERT_EQ(Grid_PerformEvent(grid, GRID_EVENT_SCROLL_VERTICAL), 1);
    ASSERT_EQ(Grid_GetFirstVisibleRow(grid), 0);
    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_UNDONE);
    EXPECT_EQ(Grid_GetCursorRow(grid), 400);
    EXPECT_GT(Grid_GetFirstVisibleRow(grid), 300);
    EXPECT_LE(Grid_GetFirstVisibleRow(grid), 400);
}

struct ClearCase {
    const char* name;
    std::function<void(int)> change;
    bool clears;
};

class StructuralChange : public Undo, public testing::WithParamInterface<ClearCase> {};

TEST_P(StructuralChange, ClearsTheHistoryOrKeepsIt) {
    EditCell(1, 1, "a");
    EXPECT_EQ(Grid_Undo(grid), 1);
    EditCell(2, 2, "b");
    EditCell(3, 3, "c");
    EXPECT_EQ(Grid_Undo(grid), 1);  // one step to undo, one to redo
    GetParam().change(grid);
    bool kept = !GetParam().clears;
    EXPECT_EQ(Grid_CanUndo(grid), kept ? 1 : 0);
    EXPECT_EQ(Grid_CanRedo(grid), kept ? 1 : 0);
    EXPECT_EQ(Grid_Undo(grid), kept ? 1 : 0);
    if (kept) {  // the cursor is on the cell the undo wrote, wherever a sort moved its row
        EXPECT_EQ(Grid_GetCellText(grid, 2, Grid_GetCursorRow(grid)), "2/2");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StructuralChange,
    testing::Values(
        ClearCase{"InsertRow", [](int g) { Grid_InsertRow(g, 0); }, true},
        ClearCase{"InsertRowText", [](int g) { Grid_InsertRowText(g, 9, "t"); }, true},
        ClearCase{"DeleteRow", [](int g) { Grid_DeleteRow(g, 7); }, true},
        ClearCase{"InsertColumn", [](int g) { Grid_InsertColumn(g, 6); }, true},
        ClearCase{"InsertColumnText", [](int g) { Grid_InsertColumnText(g, 0, "t"); }, true},
        ClearCase{"DeleteColumn", [](int g) { Grid_DeleteColumn(g, 5); }, true},
        ClearCase{"ClearRows", [](int g) { Grid_ClearRows(g); }, true},
        ClearCase{"ClearAll", [](int g) { Grid_ClearAll(g); }, true},
        ClearCase{"ColumnTypeChange", [](int g) { Grid_SetColumnType(g, 4, GRID_TYPE_FLOAT); },
                  true},
        ClearCase{"ClearUndo", [](int g) { Grid_ClearUndo(g); }, true},
        ClearCase{"SameColumnType", [](int g) { Grid_SetColumnType(g, 4, GRID_TYPE_STRING); },
                  false},
        ClearCase{"DeleteRowOutside", [](int g) { Grid_DeleteRow(g, -1); }, false},
        ClearCase{"ColumnWidth", [](int g) { Grid_SetColumnWidth(g, 2, 90); }, false},
        ClearCase{"Sort", [](int g) { Grid_SortColumn(g, 0, GRID_SORT_DESCENDING); }, false},
        ClearCase{"Resize", [](int g) { Grid_Resize(g, 10, 10, 600, 250, 0); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, FreeingAGridForgetsItsHistory) {
    EditCell(0, 0, "a");
    int number = grid;
    Grid_Free(grid);
    EXPECT_EQ(Grid_CanUndo(number), 0);
    EXPECT_EQ(Grid_Undo(number), 0);
    grid = Grid_Create(number, kLeft, kTop, 700, 300, 6, 8);
    EXPECT_EQ(Grid_CanUndo(grid), 0);
}

// Ctrl+Z in an open editor is the editor's: the grid's undo neither runs nor loses its steps.
TEST_F(Undo, AnOpenEditorKeepsCtrlZForItsOwnText) {
    EditCell(0, 0, "a");
    Grid_SetCursor(grid, 1, 1);
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_NONE);
    EXPECT_EQ(Key(kCtrlY), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_Undo(grid), 0);
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_UNDONE), -1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0a");
    EXPECT_GT(Record(grid).editing, 0);
    EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED);
    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_UNDONE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_REDONE), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0a");
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_REDONE), -1);
}

// Each grid keeps its own history, a child grid too; Ctrl+Z works on the grid with the keyboard.
TEST_F(Undo, EachGridItsOwnHistory) {
    int other = Grid_Create(-1, 10, 320, 300, 70, 3, 2);
    int child = Grid_Create(-1, 0, 0, 600, 100, 4, 3);
    Grid_SetRowGadget(grid, 2, child, 100, 1);
    Grid_SetRowGadgetMode(grid, 1);
    Grid_SetActiveGrid(grid, -1);
    EditCell(0, 0, "main");
    Grid_SetCursor(grid, 0, 2);
    ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);  // into the child
    ASSERT_EQ(Grid_GetActiveGrid(), child);
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    HeadlessTypeText("child");
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    HostSetClipboardText("pasted");
    Grid_SetCursor(other, 1, 1);
    Grid_PasteClipboard(other);

    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_UNDONE);  // the child's
    EXPECT_EQ(Grid_GetCellText(child, 0, 0), "");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0main");
    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_NONE);  // the child has no more
    ASSERT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_ROW_COLLAPSED);
    EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_UNDONE);  // the parent's
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
    EXPECT_EQ(Grid_GetCellText(other, 1, 1), "pasted");
    EXPECT_EQ(Grid_CanRedo(child), 1);
    Grid_Free(child);  // freeing one grid leaves the others' histories
    EXPECT_EQ(Grid_Undo(other), 1);
    EXPECT_EQ(Grid_GetCellText(other, 1, 1), "");
    EXPECT_EQ(Grid_Redo(grid), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0main");
}

// The keys write cells only where a person may edit; the application's call still undoes.
TEST_F(Undo, KeysNeedAGridThatTakesEdits) {
    EditCell(0, 0, "a");
    for (int access : {GRID_ACCESS_READONLY, 5}) {
        Grid_SetGridAccess(grid, access);
        EXPECT_EQ(Key(kCtrlZ), GRID_EVENT_NONE) << access;
        EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0a") << access;
    }
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Key(kCtrlY), GRID_EVENT_NONE);
    Grid_SetGridAccess(grid, GRID_ACCESS_FULL);
    EXPECT_EQ(Key(kCtrlY), GRID_EVENT_REDONE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0a");
}

TEST_F(Undo, CallsOnUnknownOrFreedGridsDoNothing) {
    for (int number : {0, 12345}) {
        EXPECT_EQ(Grid_BeginUndoStep(number), 0);
        EXPECT_EQ(Grid_EndUndoStep(number), 0);
        EXPECT_EQ(Grid_Undo(number), 0);
        EXPECT_EQ(Grid_Redo(number), 0);
        EXPECT_EQ(Grid_CanUndo(number), 0);
        EXPECT_EQ(Grid_CanRedo(number), 0);
        EXPECT_EQ(Grid_ClearUndo(number), 0);
        EXPECT_EQ(Grid_SetUndoLimit(number, 5), 0);
    }
}

}  // namespace
