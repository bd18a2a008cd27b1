// Cursor and selection by mouse and keyboard through Grid_HandleEvent.
#include <algorithm>
#include <functional>
#include <vector>

#include "interact/auto_fit.h"
#include "interact/interact_fixture.h"

using namespace gridgadget;

namespace {

using Selection = Interaction::Selection;

TEST_F(Interaction, ClickSelectsACellAndReleaseExtends) {
    EXPECT_EQ(Press(view, X(2), Y(3)), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Selected(), (Selection{2, 3, 2, 3}));
    EXPECT_EQ(Release(X(4), Y(1)), GRID_EVENT_SELECTION_EXTENDED);
    EXPECT_EQ(Selected(), (Selection{2, 1, 4, 3}));
    EXPECT_EQ(Grid_GetCursorColumn(grid), 4);
}

// Events of gadgets that are not the grid's do not reach it: no cursor move, no editor, and a
// release with no press on the grid before it extends nothing.
TEST_F(Interaction, EventsOfOtherGadgetsLeaveTheGridAlone) {
    int32_t field = HostCreateTextField(7, 0, 0, 100, 20, "the application's own");
    for (int32_t gadget : {424242, -5, 0, field}) {
        Grid_SetCursor(grid, 1, 1);
        EXPECT_EQ(Press(gadget, X(4), Y(5)), GRID_EVENT_NONE) << gadget;
        EXPECT_EQ(DoubleClick(gadget, X(4), Y(5)), GRID_EVENT_NONE) << gadget;
        EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1})) << gadget;
        EXPECT_EQ(Record(grid).editing, 0) << gadget;
    }
    EXPECT_EQ(Release(X(3), Y(3)), GRID_EVENT_NONE);
    EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1}));
    Click(view, X(2), Y(2));
    EXPECT_EQ(Release(X(3), Y(3)), GRID_EVENT_NONE);  // the press was taken by the first release
    EXPECT_EQ(Selected(), (Selection{2, 2, 2, 2}));
}

TEST_F(Interaction, HeadersSelectWholeRowsColumnsAndTheGrid) {
    struct Case {
        const char* name;
        int x, y;
        Selection expected;
    };
    const Case cases[] = {
        {"row header", RowHeaderX(), Y(4), {0, 4, 5, 4}},
        {"column header", X(3), HeaderY(), {3, 0, 3, 7}},
        {"corner", RowHeaderX(), HeaderY(), {0, 0, 5, 7}},
    };
    for (const Case& c : cases) {
        Click(view, c.x, c.y);
        EXPECT_EQ(Selected(), c.expected) << c.name;
    }
}

TEST_F(Interaction, ClicksOutsideTheDrawnAreaChangeNothing) {
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Press(view, 5, 5), GRID_EVENT_NONE);                      // left of the grid
    EXPECT_EQ(Press(view, X(5) + 200, Y(2)), GRID_EVENT_CURSOR_MOVED);  // right of the last column
    EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1}));
    EXPECT_EQ(Press(view, X(1), Y(7) + 40), GRID_EVENT_CURSOR_MOVED);  // below the last row
    EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1}));
}

TEST_F(Interaction, ArrowsMoveAndStopAtTheEdges) {
    Grid_SetCursor(grid, 0, 0);
    EXPECT_EQ(Key(HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1}));
    Grid_SelectRange(grid, 4, 6, 5, 7);
    Key(HOST_KEY_RIGHT);  // against the edge from anchor (4, 6): one step to column 5
    Key(HOST_KEY_RIGHT);  // at the edge: re-selects the start cell
    EXPECT_EQ(Selected(), (Selection{5, 6, 5, 6}));
    Key(HOST_KEY_UP);
    EXPECT_EQ(Selected(), (Selection{5, 5, 5, 5}));
}

TEST_F(Interaction, ShiftArrowsSwapTheCorners) {
    Grid_SetCursor(grid, 5, 3);
    Key(HOST_MOD_SHIFT + HOST_KEY_LEFT);
    EXPECT_EQ(Selected(), (Selection{4, 3, 5, 3}));
    Key(HOST_MOD_SHIFT + HOST_KEY_LEFT);
    EXPECT_EQ(Selected(), (Selection{4, 3, 4, 3}));
    Key(HOST_MOD_SHIFT + HOST_KEY_DOWN);
    Key(HOST_MOD_SHIFT + HOST_KEY_DOWN);
    EXPECT_EQ(Selected(), (Selection{4, 3, 4, 5}));
}

TEST_F(Interaction, ArrowsSkipNoAccessCellsAndHiddenColumns) {
    for (int r = 1; r <= 3; ++r) Grid_SetCellAccess(grid, 2, r, GRID_ACCESS_NONE);
    Grid_SetCursor(grid, 2, 0);
    Key(HOST_KEY_DOWN);
    EXPECT_EQ(Selected(), (Selection{2, 4, 2, 4}));
    for (int r = 5; r <= 7; ++r) Grid_SetCellAccess(grid, 2, r, GRID_ACCESS_NONE);
    Key(HOST_KEY_DOWN);  // only no-access cells below: nothing moves
    EXPECT_EQ(Selected(), (Selection{2, 4, 2, 4}));
    Grid_SetColumnWidth(grid, 3, -1);
    Key(HOST_KEY_RIGHT);
    EXPECT_EQ(Selected(), (Selection{4, 4, 4, 4}));
    Key(HOST_KEY_LEFT);
    EXPECT_EQ(Selected(), (Selection{2, 4, 2, 4}));
}

TEST_F(Interaction, MouseOnANoAccessCellBumpsPastIt) {
    Grid_SetCellAccess(grid, 3, 3, GRID_ACCESS_NONE);
    Press(view, X(1), Y(1));
    Release(X(3), Y(3));  // extending onto it: one step further right and down
    EXPECT_EQ(Selected(), (Selection{1, 1, 4, 4}));
}

TEST_F(Interaction, KeyboardScrollsTheCursorIntoView) {
    int tall = Grid_Create(-1, 10, 10, 400, 200, 3, 200);
    Grid_SetActiveGrid(tall, 1);
    Grid_SetCursor(tall, 0, 0);
    for (int i = 0; i < 150; ++i) Key(HOST_KEY_DOWN);
    GridRecord& g = Record(tall);
    EXPECT_EQ(g.cursorRow, 150);
    EXPECT_GT(g.firstVisibleRow, 130);
    EXPECT_LE(g.firstVisibleRow, 150);
    EXPECT_GE(g.lastVisibleRow, 150);
    for (int i = 0; i < 150; ++i) Key(HOST_KEY_UP);
    EXPECT_EQ(g.firstVisibleRow, 0);
}

TEST_F(Interaction, CursorInTheSameColumnNeverScrollsSideways) {
    int wide = Grid_Create(-1, 10, 10, 300, 200, 20, 5);
    GridRecord& g = Record(wide);
    Grid_SetCursor(wide, 15, 0);
    int first = g.firstVisibleColumn;
    EXPECT_GT(first, 0);
    FindGrid(wide);
    g.firstVisibleColumn = 0;  // scrolled away by hand
    Grid_SetCursor(wide, 15, 3);
    EXPECT_EQ(g.firstVisibleColumn, 0);
}

// Right along every column: the cursor's column is in view after each step, and the view moves
// only for a column not yet wholly shown. Columns 1 and 3 of the narrow grid are wider than it.
TEST_F(Interaction, ColumnsScrollIntoViewOnlyWhenNotWhollyShown) {
    struct Case {
        const char* name;
        int gridWidth;
        std::vector<int> widths;
        std::vector<int> firstAfterEachStep;  // first visible column after Right onto 1, 2, ...
    };
    const Case cases[] = {
        {"every column fits", 700, {72, 72, 72, 72, 72, 72}, {0, 0, 0, 0, 0}},
        {"wider than the view", 300, {72, 400, 72, 500, 72, 72}, {1, 2, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        int g = Grid_Create(-1, 10, 10, c.gridWidth, 200, static_cast<int>(c.widths.size()), 3);
        for (size_t i = 0; i < c.widths.size(); ++i)
            Grid_SetColumnWidth(g, static_cast<int>(i), c.widths[i]);
        Grid_SetActiveGrid(g, 1);
        Grid_SetCursor(g, 0, 0);
        for (size_t step = 0; step < c.firstAfterEachStep.size(); ++step) {
            Key(HOST_KEY_RIGHT);
            GridRecord& r = Record(g);
            EXPECT_EQ(r.cursorColumn, static_cast<int>(step) + 1) << c.name;
            EXPECT_EQ(r.firstVisibleColumn, c.firstAfterEachStep[step]) << c.name << " " << step;
            EXPECT_LE(r.cursorColumn, r.lastVisibleColumn) << c.name << " " << step;
        }
        Key(HOST_KEY_RIGHT);  // against the last column: nothing moves
        EXPECT_EQ(Record(g).firstVisibleColumn, c.firstAfterEachStep.back()) << c.name;
        Grid_Free(g);
    }
}

// Down onto a row that the image cuts at its bottom edge scrolls until it shows whole.
TEST_F(Interaction, RowsCutAtTheBottomScrollIntoView) {
    int g = Grid_Create(-1, 10, 10, 300, 100, 10, 8);  // 10 columns: the horizontal bar shows
    Grid_SetColumnHeaderVisible(g, 1);
    Grid_SetActiveGrid(g, 1);
    Grid_SetCursor(g, 0, 0);
    GridRecord& r = Record(g);
    ASSERT_EQ(r.hScrollHidden, 0);
    for (int row = 1; row < 8; ++row) {
        Key(HOST_KEY_DOWN);
        FindGrid(g);
        int bottom = 22 + (r.cursorRow - r.firstVisibleRow + 1) * 22;
        EXPECT_LE(bottom, r.imageHeight) << row;
        EXPECT_GE(r.firstVisibleRow, 0);
    }
}

// A press on a column the image cuts scrolls it into view and moves the next column under the
// mouse: the release and a double click there still act on what the press hit.
TEST_F(Interaction, ClicksOnAPartlyVisibleColumnActOnIt) {
    Grid_Free(grid);  // out of the way: of two grids under the mouse the older one takes it
    int cut = Grid_Create(-1, kLeft, kTop, 400, 200, 6, 3);
    Grid_SetColumnHeaderVisible(cut, 1);
    Grid_SetHeaderSort(cut, 1);
    for (int c = 0; c < 6; ++c) Grid_SetColumnWidth(cut, c, 150);
    Grid_Resize(cut, kLeft, kTop, 400, 200, 0);
    Grid_SetActiveGrid(cut, 1);
    int32_t cutView = Record(cut).imageView;
    const int x = kLeft + 350;  // column 2, cut at 397
    EXPECT_EQ(Click(cutView, x, Y(0)), GRID_EVENT_SELECTION_EXTENDED);
    GridRecord& g = Record(cut);
    EXPECT_EQ(g.firstVisibleColumn, 1);
    EXPECT_EQ((Selection{g.anchorColumn, g.anchorRow, g.cursorColumn, g.cursorRow}),
              (Selection{2, 0, 2, 0}));

    Grid_SetCursor(cut, 0, 0);  // back to the start, column 2 cut again
    Click(cutView, x, HeaderY());
    EXPECT_EQ(DoubleClick(cutView, x, HeaderY()), GRID_EVENT_SORTED);
    EXPECT_EQ(Record(cut).sortColumn, 2);
    // Away from the press, the mouse acts on what lies under it now: the press on column 3
    // scrolled column 4 there.
    Press(cutView, x, Y(1));
    EXPECT_EQ(Record(cut).cursorColumn, 3);
    EXPECT_EQ(Release(x, Y(2)), GRID_EVENT_SELECTION_EXTENDED);
    EXPECT_EQ(Record(cut).cursorColumn, 4);
}

TEST_F(Interaction, GridsOutsideTheInputRangeIgnoreInput) {
    Grid_SetCursor(grid, 1, 1);
    Grid_SetGridAccess(grid, 16);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_NONE);
    EXPECT_EQ(Press(view, X(2), Y(2)), GRID_EVENT_NONE);
    Grid_SetGridAccess(grid, -16);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_NONE);
}

TEST_F(Interaction, FocusFollowsClicksBetweenGrids) {
    int other = Grid_Create(-1, 10, 320, 300, 70, 2, 2);
    int32_t otherView = Record(other).imageView;
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_EQ(Press(otherView, 100, 340), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetActiveGrid(), other);
    Release(100, 340);
    Key(HOST_KEY_RIGHT);
    EXPECT_EQ(Grid_GetCursorColumn(other), 1);
    EXPECT_EQ(Grid_GetCursorColumn(grid), 0);
    Press(view, 750, 390);  // empty part of the window
    EXPECT_EQ(Grid_GetActiveGrid(), other);
}

TEST_F(Interaction, ScrollBarEvents) {
    int tall = Grid_Create(-1, 10, 10, 400, 200, 3, 200);
    GridRecord& g = Record(tall);
    HostSetState(g.vScrollBar, 30);
    HeadlessPostEvent(HOST_EVENT_GADGET, g.vScrollBar, HOST_EVENT_TYPE_NONE);
    EXPECT_EQ(DispatchAll(), GRID_EVENT_SCROLL_VERTICAL);
    EXPECT_EQ(g.firstVisibleRow, 30);
    HostSetState(g.vScrollBar, 10);
    EXPECT_EQ(Grid_PerformEvent(tall, GRID_EVENT_SCROLL_VERTICAL), 1);
    EXPECT_EQ(g.firstVisibleRow, 10);
    EXPECT_EQ(Grid_PerformEvent(tall, 77), -1);
    EXPECT_EQ(Grid_PerformEvent(12345, GRID_EVENT_SCROLL_VERTICAL), -1);
}

TEST_F(Interaction, DoubleClickOnAHeaderSortsAndReverses) {
    Grid_SetHeaderSort(grid, 1);
    Grid_SetCellText(grid, 1, 0, "b");
    Grid_SetCellText(grid, 1, 1, "a");
    EXPECT_EQ(DoubleClick(view, X(1), HeaderY()), GRID_EVENT_SORTED);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "1/2");
    EXPECT_EQ(Record(grid).sortDirection, 1);
    EXPECT_EQ(DoubleClick(view, X(1), HeaderY()), GRID_EVENT_SORTED);
    EXPECT_EQ(Record(grid).sortDirection, -1);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "b");
    Grid_SetColumnHeaderVisible(grid, -1);  // the top band still sorts
    EXPECT_EQ(DoubleClick(view, X(2), HeaderY()), GRID_EVENT_SORTED);
    EXPECT_EQ(Record(grid).sortColumn, 2);
}

TEST_F(Interaction, DoubleClickWithoutHeaderSortEditsExceptOnTheRowHeader) {
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(DoubleClick(view, RowHeaderX(), Y(1)), GRID_EVENT_NONE);
    EXPECT_EQ(DoubleClick(view, X(1), HeaderY()), GRID_EVENT_EDIT_STARTED);
    EXPECT_GT(Record(grid).editing, 0);
}

// Both clicks of a double click with their releases, as a person gives them. The release after
// the double click answers as every release does unless the double click opened an editor; it
// extends nothing and toggles no row gadget a second time.
TEST_F(Interaction, TheReleaseOfADoubleClick) {
    struct Case {
        const char* name;
        std::function<void(int)> setUp;
        int x, y;
        int doubleClickCode, releaseCode;
        Selection selection;
        std::function<void(int)> check;
    };
    const int border = kLeft + 50 + 72 * 2 + 1;  // the grab zone right of column 1
    const Case cases[] = {
        {"editor opened",
         {},
         X(1),
         Y(2),
         GRID_EVENT_EDIT_STARTED,
         GRID_EVENT_NONE,
         {1, 2, 1, 2},
         [](int g) { EXPECT_GT(Record(g).editing, 0); }},
        {"read-only cell",
         [](int g) { Grid_SetCellAccess(g, 1, 2, GRID_ACCESS_READONLY); },
         X(1),
         Y(2),
         GRID_EVENT_EDIT_REFUSED,
         GRID_EVENT_SELECTION_EXTENDED,
         {1, 2, 1, 2},
         {}},
        {"check box toggled once",
         [](int g) {
             Grid_SetColumnType(g, 1, GRID_TYPE_CHECKBOX);
             Grid_SetCellText(g, 1, 2, "-1");
         },
         X(1),
         Y(2),
         GRID_EVENT_EDIT_STARTED,
         GRID_EVENT_SELECTION_EXTENDED,
         {1, 2, 1, 2},
         [](int g) { EXPECT_EQ(Grid_GetCellText(g, 1, 2), "1"); }},
        {"header sorted",
         [](int g) { Grid_SetHeaderSort(g, 1); },
         X(1),
         HeaderY(),
         GRID_EVENT_SORTED,
         GRID_EVENT_SELECTION_EXTENDED,
         {1, 0, 1, 7},
         [](int g) { EXPECT_EQ(Grid_GetSortKeyCount(g), 1); }},
        {"row header",
         {},
         RowHeaderX(),
         Y(3),
         GRID_EVENT_NONE,
         GRID_EVENT_SELECTION_EXTENDED,
         {0, 3, 5, 3},
         {}},
        {"row header of a row with a gadget",
         [](int g) {
             Grid_SetRowGadget(g, 3, HostCreateTextField(HOST_ANY, 0, 0, 100, 40, "detail"), 40, 0);
             Grid_SetRowGadgetMode(g, 1);
         },
         RowHeaderX(),
         Y(3),
         GRID_EVENT_NONE,
         GRID_EVENT_SELECTION_EXTENDED,
         {0, 3, 5, 3},
         [](int g) {
             FindGrid(g);
             EXPECT_EQ(RowRecordOf(CurrentGrid(), 3)->gadgetState, 1);  // expanded once
         }},
        {"border fitted",
         [](int g) { Grid_SetColumnResize(g, 1); },
         border,
         HeaderY(),
         GRID_EVENT_NONE,
         GRID_EVENT_SELECTION_EXTENDED,
         {4, 4, 4, 4},
         [](int g) { EXPECT_EQ(Grid_GetColumnWidth(g, 1), HostTextWidth("1/7") + 6); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Grid_SetCursor(grid, 4, 4);
        if (c.setUp) c.setUp(grid);
        Click(view, c.x, c.y);
        EXPECT_EQ(DoubleClick(view, c.x, c.y), c.doubleClickCode) << c.name;
        EXPECT_EQ(Release(c.x, c.y), c.releaseCode) << c.name;
        EXPECT_EQ(Selected(), c.selection) << c.name;
        if (c.check) c.check(grid);
    }
}

TEST_F(Interaction, DraggingAHeaderBorderResizesTheColumn) {
    Grid_SetColumnResize(grid, 1);
    int border = kLeft + 50 + 72 * 2;  // left edge of column 2, right edge of column 1
    EXPECT_EQ(Press(view, border + 1, HeaderY()), GRID_EVENT_CURSOR_MOVED);
    EXPECT_GT(Grid_GetColumnResize(grid), 1);
    Release(border + 40, HeaderY());
    EXPECT_EQ(Grid_GetColumnWidth(grid, 1), 72 + 40);
    EXPECT_EQ(Grid_GetColumnResize(grid), 1);
    // A release left of the dragged column's left edge ends the drag and keeps the width.
    border = kLeft + 50 + 72 + 112;
    Press(view, border + 2, HeaderY());
    Release(kLeft + 50 + 30, Y(3));
    EXPECT_EQ(Grid_GetColumnWidth(grid, 1), 112);
    EXPECT_EQ(Grid_GetColumnResize(grid), 1);
    // A drag started on the first visible column's edge ends with the next release too.
    Press(view, kLeft + 50 + 1, HeaderY());
    Release(kLeft + 300, HeaderY());
    EXPECT_EQ(Grid_GetColumnResize(grid), 1);
    EXPECT_EQ(Grid_GetColumnWidth(grid, 0), 72);
}

// A column of width 0 lies on the border of the column before it, and a press in that border's
// grab zone grabs the rightmost such column, so that it opens again; the column before keeps
// its width. A double click there opens it fitted to its texts.
TEST_F(Interaction, ColumnsOfWidthZeroAreDraggedOpen) {
    struct Case {
        const char* name;
        std::vector<int> hidden;
        int border;  // window x of the border, the left edge of the hidden columns
        int opened;  // the column the drag opens
        bool doubleClick;
    };
    const int edge = kLeft + 50;
    const Case cases[] = {
        {"one hidden column", {2}, edge + 72 * 2, 2, false},
        {"two hidden columns", {2, 3}, edge + 72 * 2, 3, false},
        {"the first column", {0}, edge, 0, false},
        {"the last column", {5}, edge + 72 * 5, 5, false},
        {"a double click", {2}, edge + 72 * 2, 2, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Grid_SetColumnResize(grid, 1);
        for (int column : c.hidden) Grid_SetColumnWidth(grid, column, -1);
        if (c.doubleClick) {
            Click(view, c.border + 1, HeaderY());
            DoubleClick(view, c.border + 1, HeaderY());
            Release(c.border + 1, HeaderY());
        } else {
            Press(view, c.border + 1, HeaderY());
            Release(c.border + 30, HeaderY());
        }
        int opened = c.doubleClick ? HostTextWidth("2/7") + kAutoFitMargin : 30;
        EXPECT_EQ(Grid_GetColumnWidth(grid, c.opened), opened) << c.name;
        for (int column = 0; column < 6; ++column) {
            bool hidden = std::count(c.hidden.begin(), c.hidden.end(), column) > 0;
            if (column == c.opened) continue;
            EXPECT_EQ(Grid_GetColumnWidth(grid, column), hidden ? 0 : 72) << c.name << column;
        }
        EXPECT_EQ(Key(HOST_MOD_CONTROL + HOST_KEY_Z), GRID_EVENT_UNDONE) << c.name;
        EXPECT_EQ(Grid_GetColumnWidth(grid, c.opened), 0) << c.name;
        EXPECT_EQ(Grid_CanUndo(grid), 0) << c.name;
    }
}

TEST_F(Interaction, WideGridsCanStillDragTheirLastBorders) {
    Grid_Free(grid);  // out of the way: of two grids under the mouse the older one takes it
    int wide = Grid_Create(-1, 10, 10, 700, 300, 127, 2);
    Grid_SetColumnResize(wide, 1);
    Grid_SetColumnHeaderVisible(wide, 1);
    Grid_SetActiveGrid(wide, 1);
    Grid_SetCursor(wide, 126, 0);  // scrolls to the end
    GridRecord& g = Record(wide);
    int x = kLeft;
    for (int c = g.firstVisibleColumn; c < 125; ++c) x += 72;
    Press(g.imageView, x + 1, HeaderY());  // left edge of column 125
    EXPECT_GT(Grid_GetColumnResize(wide), 1);
    Release(x + 30, HeaderY());
    EXPECT_EQ(Grid_GetColumnWidth(wide, 124), 72 + 30);
}

}  // namespace

namespace {

// Shift + double click adds the column as the next key, again flips that key; a plain double
// click sorts by its column alone.
TEST_F(Interaction, ShiftDoubleClickOnAHeaderAddsASortKey) {
    Grid_SetHeaderSort(grid, 1);
    const char* firsts[] = {"b", "a", "b", "a"};
    const char* seconds[] = {"1", "2", "3", "4"};
    for (int r = 0; r < 4; ++r) {
        Grid_SetCellText(grid, 1, r, firsts[r]);
        Grid_SetCellText(grid, 2, r, seconds[r]);
    }
    Grid_DeleteRow(grid, 7), Grid_DeleteRow(grid, 6), Grid_DeleteRow(grid, 5),
        Grid_DeleteRow(grid, 4);
    auto column2 = [&] {
        std::string texts;
        for (int r = 0; r < 4; ++r) texts += Grid_GetCellText(grid, 2, r);
        return texts;
    };
    auto key = [&](int index) {
        int column = 0, direction = 0;
        Grid_GetSortKey(grid, index, column, direction);
        return std::pair{column, direction};
    };
    EXPECT_EQ(DoubleClick(view, X(1), HeaderY()), GRID_EVENT_SORTED);
    EXPECT_EQ(column2(), "2413");
    EXPECT_EQ(DoubleClick(view, X(2), HeaderY(), HOST_MOD_SHIFT), GRID_EVENT_SORTED);
    EXPECT_EQ(Grid_GetSortKeyCount(grid), 2);
    EXPECT_EQ(key(1), (std::pair{2, 1}));
    EXPECT_EQ(column2(), "2413");
    EXPECT_EQ(DoubleClick(view, X(2), HeaderY(), HOST_MOD_SHIFT), GRID_EVENT_SORTED);
    EXPECT_EQ(key(1), (std::pair{2, -1}));
    EXPECT_EQ(column2(), "4231");
    EXPECT_EQ(DoubleClick(view, X(1), HeaderY(), HOST_MOD_SHIFT), GRID_EVENT_SORTED);
    EXPECT_EQ(key(0), (std::pair{1, -1}));
    EXPECT_EQ(column2(), "3142");
    // Another column keeps the last direction, as plain double clicks always have.
    EXPECT_EQ(DoubleClick(view, X(2), HeaderY()), GRID_EVENT_SORTED);
    EXPECT_EQ(Grid_GetSortKeyCount(grid), 1);
    EXPECT_EQ(key(0), (std::pair{2, -1}));
    EXPECT_EQ(column2(), "4321");
}

}  // namespace
