// Every key and mouse case of the grid's key map, wheel, drags, auto-fit, type-to-edit and
// tooltips, run on the headless host and on the Qt host against one fixed grid: 14 columns
// with column 3 hidden, 60 rows scrolled to row 30, no-access cells at both ends of row 35, a
// read-only cell, a child grid on row 33, a number and a check-box column. Each case starts
// from the cursor on (4, 35) and states the selection, first visible column and row it leaves
// (or the texts, widths, cursor shape and tooltip).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "model/grid_registry.h"
#include "qt/backend_driver.h"
#include "qt/qt_grid_fixture.h"

namespace {

constexpr int kColumns = 14, kRows = 60, kHidden = 3, kNumbers = 5, kChecks = 6;
constexpr int kChildRow = 33, kStartColumn = 4, kStartRow = 35;
const char kLongText[] = "a text far too long for its cell";

// Window position of the middle of column c, row r, with the view at its start (column 0 and
// row 30 first; column 3 hidden takes no room).
int X(int c) {
    return 10 + 50 + 72 * (c > kHidden ? c - 1 : c) + 36;
}
int Y(int r) {
    return 10 + 22 + 22 * (r - 30) + 11;
}
constexpr int kHeaderY = 10 + 11;
// With the last row in view the view starts at row kLastFirstRow, and the totals row, when
// shown, lies below row 59.
constexpr int kLastFirstRow = 49;
constexpr int kTotalsY = 10 + 22 + 22 * (kRows - kLastFirstRow) + 11;
// The grab zone of the border right of column 4: one pixel right of it.
constexpr int kBorderX = 10 + 50 + 72 * 4 + 1;

struct Selection {
    int c1, r1, c2, r2;
};

class KeyMouseFixture;
using Act = std::function<void(BackendDriver&, KeyMouseFixture&)>;

struct Case {
    const char* name;
    std::vector<Act> acts;  // each act's events are handled before the next act
    int code;               // grid event code of the last event
    Selection selection;
    int firstColumn, firstRow;
    std::function<void(KeyMouseFixture&)> check;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Act Key(int key) {
    return [key](BackendDriver& d, KeyMouseFixture&) { d.Key(key); };
}
Act Type(std::string text) {
    return [text](BackendDriver& d, KeyMouseFixture&) { d.Type(text); };
}

// "r35c4" in text columns, ten times the row in the number column, checked boxes.
std::string Initial(int c, int r) {
    if (c == kNumbers) return std::to_string(r * 10);
    if (c == kChecks) return "1";
    char text[16];
    std::snprintf(text, sizeof text, "r%dc%d", r, c);
    return text;
}

class KeyMouseFixture : public testing::Test {
  public:
    void SetUpGrids(const std::string& backend) {
        driver = MakeDriver(backend);
        driver->Install();
        gridgadget::ClearGrids();
        ASSERT_TRUE(gridgadget::OpenGridWindow(800, 400));
        child = gridgadget::CreateRowChild(3, 20);
        grid = Grid_Create(-1, 10, 10, 743, 300, kColumns, kRows);
        Grid_SetRedraw(grid, -1);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnResize(grid, 1);
        Grid_SetHeaderSort(grid, 1);
        Grid_SetColumnWidth(grid, kHidden, -1);
        Grid_SetColumnType(grid, kNumbers, GRID_TYPE_LONG);
        Grid_SetColumnType(grid, kChecks, GRID_TYPE_CHECKBOX);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) Grid_SetCellText(grid, c, r, Initial(c, r));
        Grid_SetCellText(grid, 4, 36, kLongText);
        Grid_SetCellAccess(grid, 0, kStartRow, GRID_ACCESS_NONE);
        Grid_SetCellAccess(grid, kColumns - 1, kStartRow, GRID_ACCESS_NONE);
        Grid_SetCellAccess(grid, 1, 34, GRID_ACCESS_READONLY);
        Grid_SetRowGadget(grid, kChildRow, child, 100, 1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetRedraw(grid, 1);
        Grid_SetCursor(grid, kStartColumn, 40);  // scrolls rows 30.. into view
        Grid_SetCursor(grid, kStartColumn, kStartRow);
        Grid_SetActiveGrid(grid, -1);
        Drain();
    }
    void TearDown() override { gridgadget::StopHost(); }
    // The last code other than GRID_EVENT_NONE of the events an act caused.
    int Drain() {
        int code = GRID_EVENT_NONE;
        for (int answer : HandleWaitingEvents(*driver))
            if (answer != GRID_EVENT_NONE) code = answer;
        return code;
    }

    std::unique_ptr<BackendDriver> driver;
    int grid = 0, child = 0;
};

class KeyMouse : public KeyMouseFixture,
                 public testing::WithParamInterface<std::tuple<const char*, Case>> {};

Act Click(int x, int y) {
    return [x, y](BackendDriver& d, KeyMouseFixture&) { d.Click(x, y); };
}
Act DoubleClick(int x, int y) {
    return [x, y](BackendDriver& d, KeyMouseFixture&) { d.DoubleClick(x, y); };
}
Act Press(int x, int y, int modifiers = 0) {
    return [=](BackendDriver& d, KeyMouseFixture&) { d.Press(x, y, modifiers); };
}
Act Move(int x, int y) {
    return [x, y](BackendDriver& d, KeyMouseFixture&) { d.Move(x, y); };
}
Act Release(int x, int y) {
    return [x, y](BackendDriver& d, KeyMouseFixture&) { d.Release(x, y); };
}
Act Wheel(int x, int y, int delta, bool horizontal = false, int modifiers = 0) {
    return [=](BackendDriver& d, KeyMouseFixture&) { d.Wheel(x, y, delta, horizontal, modifiers); };
}
Act Call(std::function<void(KeyMouseFixture&)> call) {
    return [call](BackendDriver&, KeyMouseFixture& f) { call(f); };
}

constexpr int kShift = HOST_MOD_SHIFT, kCtrl = HOST_MOD_CONTROL;
constexpr int kNotch = HOST_WHEEL_NOTCH;
constexpr Selection kStart{kStartColumn, kStartRow, kStartColumn, kStartRow};

std::string Text(KeyMouseFixture& f, int c, int r) {
    return Grid_GetCellText(f.grid, c, r);
}

const Case kCases[] = {
    // Home and End skip the no-access cells at both ends of the row; End scrolls right.
    {"Home", {Key(HOST_KEY_HOME)}, GRID_EVENT_CURSOR_MOVED, {1, 35, 1, 35}, 0, 30, nullptr},
    {"End", {Key(HOST_KEY_END)}, GRID_EVENT_CURSOR_MOVED, {12, 35, 12, 35}, 3, 30, nullptr},
    {"CtrlHome",
     {Key(kCtrl + HOST_KEY_HOME)},
     GRID_EVENT_CURSOR_MOVED,
     {0, 0, 0, 0},
     0,
     0,
     nullptr},
    {"CtrlEnd",
     {Key(kCtrl + HOST_KEY_END)},
     GRID_EVENT_CURSOR_MOVED,
     {13, 59, 13, 59},
     5,
     49,
     nullptr},
    // A page is the 11 whole rows in view; the cursor keeps its place on the screen.
    {"PageDown",
     {Key(HOST_KEY_PAGE_DOWN)},
     GRID_EVENT_CURSOR_MOVED,
     {4, 46, 4, 46},
     0,
     41,
     nullptr},
    {"PageUp", {Key(HOST_KEY_PAGE_UP)}, GRID_EVENT_CURSOR_MOVED, {4, 24, 4, 24}, 0, 19, nullptr},
    {"PageDownAtTheEnd",
     {Key(kCtrl + HOST_KEY_END), Key(HOST_KEY_HOME), Key(HOST_KEY_PAGE_DOWN)},
     GRID_EVENT_CURSOR_MOVED,
     {0, 59, 0, 59},
     0,
     49,
     nullptr},
    {"PageUpAtTheStart",
     {Key(kCtrl + HOST_KEY_HOME), Key(HOST_KEY_PAGE_UP)},
     GRID_EVENT_CURSOR_MOVED,
     {0, 0, 0, 0},
     0,
     0,
     nullptr},
    // With Shift the selection extends from the anchor.
    {"ShiftHome",
     {Key(kShift + HOST_KEY_HOME)},
     GRID_EVENT_CURSOR_MOVED,
     {1, 35, 4, 35},
     0,
     30,
     nullptr},
    {"ShiftEnd",
     {Key(kShift + HOST_KEY_END)},
     GRID_EVENT_CURSOR_MOVED,
     {4, 35, 12, 35},
     3,
     30,
     nullptr},
    {"CtrlShiftHome",
     {Key(kCtrl + kShift + HOST_KEY_HOME)},
     GRID_EVENT_CURSOR_MOVED,
     {0, 0, 4, 35},
     0,
     0,
     nullptr},
    {"CtrlShiftEnd",
     {Key(kCtrl + kShift + HOST_KEY_END)},
     GRID_EVENT_CURSOR_MOVED,
     {4, 35, 13, 59},
     5,
     49,
     nullptr},
    {"ShiftPageDown",
     {Key(kShift + HOST_KEY_PAGE_DOWN)},
     GRID_EVENT_CURSOR_MOVED,
     {4, 35, 4, 46},
     0,
     41,
     nullptr},
    {"ShiftPageUp",
     {Key(kShift + HOST_KEY_PAGE_UP)},
     GRID_EVENT_CURSOR_MOVED,
     {4, 24, 4, 35},
     0,
     19,
     nullptr},
    // Tab runs through the row, skipping the hidden column and no-access cells, and wraps.
    {"Tab", {Key(HOST_KEY_TAB)}, GRID_EVENT_CURSOR_MOVED, {5, 35, 5, 35}, 0, 30, nullptr},
    {"ShiftTab",
     {Key(kShift + HOST_KEY_TAB)},
     GRID_EVENT_CURSOR_MOVED,
     {2, 35, 2, 35},
     0,
     30,
     nullptr},
    {"TabWraps",
     {Key(HOST_KEY_END), Key(HOST_KEY_TAB)},
     GRID_EVENT_CURSOR_MOVED,
     {0, 36, 0, 36},
     0,
     30,
     nullptr},
    {"ShiftTabWrapsBack",
     {Key(HOST_KEY_HOME), Key(kShift + HOST_KEY_TAB)},
     GRID_EVENT_CURSOR_MOVED,
     {13, 34, 13, 34},
     5,
     30,
     nullptr},
    {"TabStaysAtTheLastCell",
     {Key(kCtrl + HOST_KEY_END), Key(HOST_KEY_TAB)},
     GRID_EVENT_CURSOR_MOVED,
     {13, 59, 13, 59},
     5,
     49,
     nullptr},
    // Tab commits an open editor and moves on; the line edit keeps no focus of its own.
    {"TabCommitsTheEditor",
     {Key(HOST_KEY_F2), Type("!"), Key(HOST_KEY_TAB)},
     GRID_EVENT_EDIT_COMMITTED,
     {5, 35, 5, 35},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, 4, 35), "r35c4!"); }},
    {"ShiftTabCommitsTheEditor",
     {Key(HOST_KEY_RETURN), Type("?"), Key(kShift + HOST_KEY_TAB)},
     GRID_EVENT_EDIT_COMMITTED,
     {2, 35, 2, 35},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, 4, 35), "r35c4?"); }},
    {"F2OpensTheEditor", {Key(HOST_KEY_F2)}, GRID_EVENT_EDIT_STARTED, kStart, 0, 30, nullptr},
    {"F2ThenReturnCommits",
     {Key(HOST_KEY_F2), Type("x"), Key(HOST_KEY_RETURN)},
     GRID_EVENT_EDIT_COMMITTED,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, 4, 35), "r35c4x"); }},
    // Delete clears the writable cells of the selection only.
    {"Delete",
     {Call([](KeyMouseFixture& f) { Grid_SelectRange(f.grid, 0, 34, 2, 35); }),
      Key(HOST_KEY_DELETE)},
     GRID_EVENT_CELLS_CLEARED,
     {0, 34, 2, 35},
     0,
     30,
     [](KeyMouseFixture& f) {
         EXPECT_EQ(Text(f, 0, 34), "");
         EXPECT_EQ(Text(f, 1, 34), "r34c1");  // read-only
         EXPECT_EQ(Text(f, 2, 34), "");
         EXPECT_EQ(Text(f, 0, 35), "r35c0");  // no access
         EXPECT_EQ(Text(f, 1, 35), "");
         EXPECT_EQ(Text(f, 3, 35), "r35c3");  // outside the selection
     }},
    {"DeleteOnAReadOnlyGrid",
     {Call([](KeyMouseFixture& f) { Grid_SetGridAccess(f.grid, GRID_ACCESS_READONLY); }),
      Key(HOST_KEY_DELETE)},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, 4, 35), "r35c4"); }},
    {"CtrlA", {Key(kCtrl + HOST_KEY_A)}, GRID_EVENT_CURSOR_MOVED, {0, 0, 13, 59}, 0, 30, nullptr},
    // Typing opens the editor with the character in place of the content.
    {"TypeOnATextCell",
     {Type("Z"), Key(HOST_KEY_RETURN)},
     GRID_EVENT_EDIT_COMMITTED,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, 4, 35), "Z"); }},
    {"TypeTwoCharacters",
     {Type("Zq"), Key(HOST_KEY_RETURN)},
     GRID_EVENT_EDIT_COMMITTED,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, 4, 35), "Zq"); }},
    {"TypeADigitOnANumberCell",
     {Key(HOST_KEY_RIGHT), Type("7"), Key(HOST_KEY_RETURN)},
     GRID_EVENT_EDIT_COMMITTED,
     {5, 35, 5, 35},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, kNumbers, 35), "7"); }},
    {"TypeALetterOnANumberCell",
     {Key(HOST_KEY_RIGHT), Type("q")},
     GRID_EVENT_NONE,
     {5, 35, 5, 35},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, kNumbers, 35), "350"); }},
    {"TypeOnACheckBox",
     {Key(HOST_KEY_RIGHT), Key(HOST_KEY_RIGHT), Type("1")},
     GRID_EVENT_NONE,
     {6, 35, 6, 35},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Text(f, kChecks, 35), "1"); }},
    {"SpaceOnTheChildRowExpands",
     {Call([](KeyMouseFixture& f) { Grid_SetCursor(f.grid, kStartColumn, kChildRow); }),
      Key(HOST_KEY_SPACE)},
     GRID_EVENT_ROW_EXPANDED,
     {4, 33, 4, 33},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Grid_GetActiveGrid(), f.child); }},
    // The wheel: three rows a notch, a column a notch sideways or with Shift.
    {"WheelDown",
     {Wheel(X(4), Y(36), -kNotch)},
     GRID_EVENT_SCROLL_VERTICAL,
     kStart,
     0,
     33,
     nullptr},
    {"WheelUpTwoNotches",
     {Wheel(X(4), Y(36), 2 * kNotch)},
     GRID_EVENT_SCROLL_VERTICAL,
     kStart,
     0,
     24,
     nullptr},
    {"WheelHalfNotchesAddUp",
     {Wheel(X(4), Y(36), -kNotch / 3), Wheel(X(4), Y(36), -kNotch / 3)},
     GRID_EVENT_SCROLL_VERTICAL,
     kStart,
     0,
     32,
     nullptr},
    {"ShiftWheel",
     {Wheel(X(4), Y(36), -kNotch, false, kShift)},
     GRID_EVENT_SCROLL_HORIZONTAL,
     kStart,
     1,
     30,
     nullptr},
    {"HorizontalWheelSkipsTheHiddenColumn",
     {Wheel(X(4), Y(36), -kNotch, true), Wheel(X(4), Y(36), -kNotch, true),
      Wheel(X(4), Y(36), -kNotch, true)},
     GRID_EVENT_SCROLL_HORIZONTAL,
     kStart,
     4,
     30,
     nullptr},
    // Over an open editor the wheel is the editor's; the grid under it stays.
    {"WheelOverAnOpenEditor",
     {Key(HOST_KEY_F2), Wheel(X(4), Y(35), -kNotch)},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     nullptr},
    // The wheel goes as far as the vertical bar, one row past the last page for the header.
    {"WheelDownStopsAtTheBarsEnd",
     {Wheel(X(4), Y(36), -kNotch), Wheel(X(4), Y(36), -kNotch), Wheel(X(4), Y(36), -kNotch),
      Wheel(X(4), Y(36), -kNotch), Wheel(X(4), Y(36), -kNotch), Wheel(X(4), Y(36), -kNotch),
      Wheel(X(4), Y(36), -kNotch), Wheel(X(4), Y(36), -kNotch)},
     GRID_EVENT_NONE,  // the last turn finds the view at its end
     kStart,
     0,
     50,
     nullptr},
    {"BarDownToItsEndThenTheWheel",
     {Call([](KeyMouseFixture& f) {
          HostSetState(gridgadget::LiveGridOf(f.grid)->vScrollBar, 1000);  // kept to its range
          Grid_PerformEvent(f.grid, GRID_EVENT_SCROLL_VERTICAL);
      }),
      Wheel(X(4), Y(36), -kNotch)},
     GRID_EVENT_NONE,
     kStart,
     0,
     50,
     nullptr},
    {"WheelUpAtTheTop",
     {Key(kCtrl + HOST_KEY_HOME), Wheel(X(4), Y(36), kNotch)},
     GRID_EVENT_NONE,
     {0, 0, 0, 0},
     0,
     0,
     nullptr},
    {"WheelOverTheChildScrollsIt",
     {Call([](KeyMouseFixture& f) { Grid_SetCursor(f.grid, kStartColumn, kChildRow); }),
      Key(HOST_KEY_SPACE), Wheel(X(2), Y(kChildRow) + 60, -kNotch)},
     GRID_EVENT_SCROLL_VERTICAL,
     {4, 33, 4, 33},
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Grid_GetFirstVisibleRow(f.child), 3); }},
    // A drag selects as the mouse moves, back past the press cell too; Shift+click extends.
    {"DragFollowsTheMouse",
     {Press(X(4), Y(35)), Move(X(6), Y(37))},
     GRID_EVENT_SELECTION_EXTENDED,
     {4, 35, 6, 37},
     0,
     30,
     nullptr},
    {"DragBackPastThePressCell",
     {Press(X(4), Y(35)), Move(X(6), Y(37)), Move(X(2), Y(33)), Release(X(2), Y(33))},
     GRID_EVENT_SELECTION_EXTENDED,
     {2, 33, 4, 35},
     0,
     30,
     nullptr},
    {"DragPastTheBottomEdgeScrolls",
     {Press(X(4), Y(35)), Move(X(4), 305), Move(X(4), 306)},
     GRID_EVENT_SELECTION_EXTENDED,
     {4, 35, 4, 43},
     0,
     32,
     nullptr},
    {"DragPastTheRightEdgeStopsAtTheLastColumn",
     {Press(X(4), Y(35)), Move(760, Y(35)), Move(761, Y(35)), Move(762, Y(35)), Move(763, Y(35)),
      Move(764, Y(35)), Move(765, Y(35)), Move(766, Y(35)), Move(767, Y(35))},
     GRID_EVENT_NONE,  // the last moves find the view at its end and change nothing
     {4, 35, 13, 35},
     5,
     30,
     nullptr},
    {"DragPastTheTopEdgeScrolls",
     {Press(X(4), Y(35)), Move(X(4), 12)},
     GRID_EVENT_SELECTION_EXTENDED,
     {4, 29, 4, 35},
     0,
     29,
     nullptr},
    {"ClickAfterADragSelectsOneCell",
     {Press(X(4), Y(35)), Move(X(6), Y(37)), Release(X(6), Y(37)), Click(X(7), Y(31))},
     GRID_EVENT_SELECTION_EXTENDED,
     {7, 31, 7, 31},
     0,
     30,
     nullptr},
    {"ShiftClick",
     {Press(X(6), Y(38), kShift), Release(X(6), Y(38))},
     GRID_EVENT_SELECTION_EXTENDED,
     {4, 35, 6, 38},
     0,
     30,
     nullptr},
    // Column borders: a live drag, the split cursor over the grab zone, auto-fit.
    {"BorderDragFollowsTheMouse",
     {Press(kBorderX, kHeaderY), Move(kBorderX + 30, kHeaderY)},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Grid_GetColumnWidth(f.grid, 4), 72 + 31); }},
    {"BorderDragEndsAtTheRelease",
     {Press(kBorderX, kHeaderY), Move(kBorderX + 30, kHeaderY), Release(kBorderX + 10, kHeaderY)},
     GRID_EVENT_SELECTION_EXTENDED,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(Grid_GetColumnWidth(f.grid, 4), 72 + 11); }},
    {"SplitCursorOverTheGrabZone",
     {Move(kBorderX, kHeaderY)},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) {
         EXPECT_EQ(f.driver->CursorShapeAt(kBorderX, kHeaderY), HOST_CURSOR_SPLIT_HORIZONTAL);
     }},
    {"ArrowCursorElsewhere",
     {Move(kBorderX, kHeaderY), Move(X(4), Y(36))},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) {
         EXPECT_EQ(f.driver->CursorShapeAt(X(4), Y(36)), HOST_CURSOR_ARROW);
     }},
    // The first click of a double click on the border grabs it and its release ends that drag.
    {"DoubleClickOnTheBorderFits",
     {DoubleClick(kBorderX, kHeaderY)},
     GRID_EVENT_SELECTION_EXTENDED,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) {
         EXPECT_EQ(Grid_GetColumnWidth(f.grid, 4), HostTextWidth(kLongText) + 6);
         EXPECT_EQ(Grid_GetCellText(f.grid, 4, 36), kLongText);  // not sorted
     }},
    // The first click of it selects the column, as a click on a header does.
    {"DoubleClickOnTheHeaderSorts",
     {DoubleClick(X(4), kHeaderY)},
     GRID_EVENT_SELECTION_EXTENDED,  // the release after the sort
     {4, 0, 4, 59},
     0,
     30,
     [](KeyMouseFixture& f) {
         EXPECT_EQ(Grid_GetColumnWidth(f.grid, 4), 72);
         int column = -1, direction = 0;
         EXPECT_EQ(Grid_GetSortKeyCount(f.grid), 1);
         Grid_GetSortKey(f.grid, 0, column, direction);
         EXPECT_EQ(column, 4);
     }},
    // Tooltips: the whole text of a cut cell, none over a cell that shows all of its text.
    {"ToolTipOfACutCell",
     {Move(X(4), Y(36))},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(f.driver->ToolTipAt(X(4), Y(36)), kLongText); }},
    {"NoToolTipOverAWholeText",
     {Move(X(4), Y(36)), Move(X(4), Y(37))},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(f.driver->ToolTipAt(X(4), Y(37)), ""); }},
    {"ToolTipOfANumberShownAsHashes",
     {Call([](KeyMouseFixture& f) {
          Grid_SetColumnType(f.grid, kNumbers, GRID_TYPE_NUMBER);
          Grid_SetCellText(f.grid, kNumbers, 37, "16777216");
      }),
      Move(X(5), Y(37))},
     GRID_EVENT_NONE,
     kStart,
     0,
     30,
     [](KeyMouseFixture& f) { EXPECT_EQ(f.driver->ToolTipAt(X(5), Y(37)), "16.777.216,00"); }},
    // A totals cell too narrow for its sum shows '#'; its tooltip is the whole sum. The cursor
    // on the last row brings the totals row into view, below rows 49 to 59.
    {"ToolTipOfATotalsCellShownAsHashes",
     {Call([](KeyMouseFixture& f) {
          Grid_SetColumnType(f.grid, kNumbers, GRID_TYPE_NUMBER);
          Grid_SetCellText(f.grid, kNumbers, 37, "16777216");
          Grid_SetColumnSum(f.grid, kNumbers, 1);
          Grid_SetCursor(f.grid, kNumbers, kRows - 1);
      }),
      Move(X(kNumbers), kTotalsY)},
     GRID_EVENT_NONE,
     {kNumbers, kRows - 1, kNumbers, kRows - 1},
     0,
     kLastFirstRow,
     [](KeyMouseFixture& f) {
         EXPECT_EQ(f.driver->ToolTipAt(X(kNumbers), kTotalsY), "16.794.546,00");
     }},
};

TEST_P(KeyMouse, LeavesTheStatedGrid) {
    const auto& [backend, c] = GetParam();
    SetUpGrids(backend);
    ASSERT_EQ(Grid_GetFirstVisibleRow(grid), 30);
    int code = GRID_EVENT_NONE;
    for (const Act& act : c.acts) {
        act(*driver, *this);
        code = Drain();
    }
    EXPECT_EQ(code, c.code);
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    Grid_GetSelection(grid, c1, r1, c2, r2);
    EXPECT_EQ((std::vector<int>{c1, r1, c2, r2}),
              (std::vector<int>{c.selection.c1, c.selection.r1, c.selection.c2, c.selection.r2}));
    EXPECT_EQ(Grid_GetFirstVisibleColumn(grid), c.firstColumn);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), c.firstRow);
    if (c.check) c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyMouse,
                         testing::Combine(testing::Values("headless", "qt"),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
