// The edges of the keys beyond the arrows, the wheel, drags, auto-fit and type-to-edit on the
// headless host; the common paths run on both hosts in tests/qt/key_mouse_scenario_test.cpp.
#include "interact/auto_fit.h"
#include "interact/interact_fixture.h"
#include "layout/grid_layout.h"

using namespace gridgadget;

namespace {

using Selection = Interaction::Selection;

int Wheel(int x, int y, int delta) {
    HeadlessWheel(GridWindow, x, y, delta);
    return DispatchAll();
}

int Move(int x, int y) {
    HeadlessMoveMouse(GridWindow, x, y);
    return DispatchAll();
}

int Type(const std::string& text) {
    HeadlessTypeText(text);
    return DispatchAll();
}

// A click that ended a border drag leaves a release in the grab zone that grabs nothing: the
// next click elsewhere must not resize the column.
TEST_F(Interaction, OnlyAPressGrabsAColumnBorder) {
    Grid_SetColumnResize(grid, 1);
    int border = kLeft + 50 + 72 * 2;
    Press(view, X(4), Y(3));
    Release(border + 1, HeaderY());
    EXPECT_EQ(Record(grid).columnResize, 1);
    Click(view, X(5), Y(6));
    EXPECT_EQ(Grid_GetColumnWidth(grid, 1), 72);
    EXPECT_EQ(Selected(), (Selection{5, 6, 5, 6}));
}

TEST_F(Interaction, MovesWithoutAPressSelectNothing) {
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Move(X(4), Y(5)), GRID_EVENT_NONE);
    EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1}));
    Click(view, X(2), Y(2));
    EXPECT_EQ(Move(X(4), Y(5)), GRID_EVENT_NONE);  // after the release
    EXPECT_EQ(Selected(), (Selection{2, 2, 2, 2}));
}

// A drag from a row header selects whole rows, one from a column header whole columns.
TEST_F(Interaction, DragsFromHeadersKeepWholeLines) {
    Press(view, RowHeaderX(), Y(2));
    EXPECT_EQ(Move(X(3), Y(5)), GRID_EVENT_SELECTION_EXTENDED);
    EXPECT_EQ(Selected(), (Selection{0, 2, 5, 5}));
    Release(X(3), Y(5));
    Press(view, X(1), HeaderY());
    Move(X(3), Y(6));
    EXPECT_EQ(Selected(), (Selection{1, 0, 3, 7}));
    Release(X(3), Y(6));
}

TEST_F(Interaction, ADragOverNoAccessCellsSpansThem) {
    Grid_SetCellAccess(grid, 2, 2, GRID_ACCESS_NONE);
    Press(view, X(1), Y(1));
    Move(X(3), Y(3));
    EXPECT_EQ(Selected(), (Selection{1, 1, 3, 3}));
}

TEST_F(Interaction, DeleteKeepsWhatMayNotBeWritten) {
    Grid_SetGridAccess(grid, 1);  // moves, edits nothing
    Grid_SelectRange(grid, 0, 0, 1, 1);
    EXPECT_EQ(Key(HOST_KEY_DELETE), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
    Grid_SetGridAccess(grid, GRID_ACCESS_FULL);
    Grid_SetGridAccess(grid, 16);  // outside the input range: no selection, no keys
    EXPECT_EQ(Key(HOST_KEY_DELETE), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
}

TEST_F(Interaction, DeleteWithAnEditorOpenReachesTheEditor) {
    Grid_SetCursor(grid, 0, 0);
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Key(HOST_KEY_DELETE), GRID_EVENT_NONE);
    EXPECT_EQ(Key(HOST_KEY_HOME), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0/0");
    EXPECT_EQ(Record(grid).editing, 1);
}

// A page move that finds no reachable row leaves the cursor where it is, also on a cell that
// lost its access after the cursor came there.
TEST_F(Interaction, PageKeysWithoutAReachableRowStay) {
    Grid_SetCursor(grid, 1, 7);
    Grid_SetCellAccess(grid, 1, 7, GRID_ACCESS_NONE);
    EXPECT_EQ(Key(HOST_KEY_PAGE_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Selected(), (Selection{1, 7, 1, 7}));
    for (int r = 0; r < 7; ++r) Grid_SetCellAccess(grid, 2, r, GRID_ACCESS_NONE);
    Grid_SetCursor(grid, 2, 7);
    EXPECT_EQ(Key(HOST_KEY_PAGE_UP), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Selected(), (Selection{2, 7, 2, 7}));
}

// Page keys and the wheel move the scrolling rows only: they never start inside the frozen ones.
TEST_F(Interaction, PagesAndTheWheelStopAtTheFrozenRows) {
    while (Grid_GetRowCount(grid) < 60) Grid_InsertRow(grid, -1);
    Grid_SetFrozenRows(grid, 2);
    Grid_SetCursor(grid, 1, 45);
    for (int i = 0; i < 6; ++i) {
        Key(HOST_KEY_PAGE_UP);
        EXPECT_GE(Grid_GetFirstVisibleRow(grid), 2) << "page " << i;
    }
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 2);
    Grid_SetCursor(grid, 1, 45);
    for (int i = 0; i < 30; ++i) Wheel(X(1), Y(5), HOST_WHEEL_NOTCH);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 2);
}

TEST_F(Interaction, TabWithARefusedEditorStays) {
    Grid_SetColumnType(grid, 1, GRID_TYPE_FLOAT);
    Grid_SetCursor(grid, 1, 1);
    Key(HOST_KEY_RETURN);
    HostSetText(Record(grid).editorGadget, "no number");
    EXPECT_EQ(Key(HOST_KEY_TAB), GRID_EVENT_EDIT_REFUSED);
    EXPECT_EQ(Selected(), (Selection{1, 1, 1, 1}));
    EXPECT_EQ(Record(grid).editing, 1);
}

// Which columns a typed character opens an editor in, and what it leaves there.
TEST_F(Interaction, TypingOpensTheEditorByColumn) {
    struct Case {
        const char* name;
        std::function<void(int)> column;  // sets up column 1
        std::string typed;
        int code;
        std::string editorText;  // of the open editor, when one opened
    };
    const Case cases[] = {
        {"text", [](int) {}, "é", GRID_EVENT_EDIT_STARTED, "é"},
        {"integer takes a sign", [](int g) { Grid_SetColumnType(g, 1, GRID_TYPE_LONG); }, "-",
         GRID_EVENT_EDIT_STARTED, "-"},
        {"euro takes a separator", [](int g) { Grid_SetColumnType(g, 1, GRID_TYPE_EUR); }, ",",
         GRID_EVENT_EDIT_STARTED, ","},
        {"euro refuses a letter", [](int g) { Grid_SetColumnType(g, 1, GRID_TYPE_EUR); }, "e",
         GRID_EVENT_NONE, ""},
        {"image", [](int g) { Grid_SetColumnType(g, 1, GRID_TYPE_IMAGE); }, "1", GRID_EVENT_NONE,
         ""},
        {"date editor", [](int g) { Grid_SetColumnEditor(g, 1, GRID_EDITOR_DATE); }, "1",
         GRID_EVENT_NONE, ""},
        {"list editor",
         [](int g) {
             Grid_SetColumnEditor(g, 1, GRID_EDITOR_LIST);
             Grid_SetColumnItems(g, 1, "a\r\nb");
         },
         "a", GRID_EVENT_NONE, ""},
        {"combo editor",
         [](int g) {
             Grid_SetColumnEditor(g, 1, GRID_EDITOR_COMBO);
             Grid_SetColumnItems(g, 1, "a\r\nb");
         },
         "b", GRID_EVENT_EDIT_STARTED, "b"},
        {"read-only cell", [](int g) { Grid_SetCellAccess(g, 1, 1, GRID_ACCESS_READONLY); }, "x",
         GRID_EVENT_EDIT_REFUSED, ""},
        {"control character", [](int) {}, "\x01", GRID_EVENT_NONE, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        c.column(grid);
        Grid_SetCursor(grid, 1, 1);
        EXPECT_EQ(Type(c.typed), c.code) << c.name;
        GridRecord& g = Record(grid);
        EXPECT_EQ(g.editing > 0, !c.editorText.empty()) << c.name;
        if (g.editing > 0) {
            EXPECT_EQ(HostGetText(g.editorGadget), c.editorText) << c.name;
        }
        EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "1/1") << c.name;
    }
}

// Characters that arrive as window events after the editor opened (typed faster than the
// focus moved) go into the editor.
TEST_F(Interaction, CharactersAfterTheEditorOpenedGoIntoIt) {
    Grid_SetCursor(grid, 2, 2);
    HeadlessPostEvent(HOST_EVENT_CHARACTER, 'a');
    HeadlessPostEvent(HOST_EVENT_CHARACTER, 'b');
    DispatchAll();
    EXPECT_EQ(HostGetText(Record(grid).editorGadget), "ab");
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 2), "ab");
}

// A key whose target is the cell the cursor is already on still brings that cell into view:
// the bars or the wheel may have scrolled the view away from it.
TEST_F(Interaction, KeysBringTheirCellIntoViewWhereTheCursorIs) {
    constexpr int32_t kShift = HOST_MOD_SHIFT, kCtrl = HOST_MOD_CONTROL;
    struct Case {
        const char* name;
        int32_t key;
        int column, row;            // the cursor, on the cell the key aims at
        int firstColumn, firstRow;  // where the view was scrolled to before the key
    };
    const Case cases[] = {
        {"Home", HOST_KEY_HOME, 0, 5, 0, 30},
        {"Ctrl+Home", kCtrl + HOST_KEY_HOME, 0, 0, 0, 30},
        {"Ctrl+Shift+Home", kCtrl + kShift + HOST_KEY_HOME, 0, 0, 3, 30},
        {"End", HOST_KEY_END, 11, 5, 0, 0},
        {"Ctrl+End", kCtrl + HOST_KEY_END, 11, 59, 0, 0},
        {"Up at the top", HOST_KEY_UP, 2, 0, 0, 30},
        {"Left at the first column", HOST_KEY_LEFT, 0, 3, 4, 0},
        {"Tab at the last cell", HOST_KEY_TAB, 11, 59, 0, 0},
        {"PageUp at the top", HOST_KEY_PAGE_UP, 2, 0, 0, 30},
        {"PageDown at the bottom", HOST_KEY_PAGE_DOWN, 2, 59, 0, 0},
    };
    Grid_Free(grid);  // out of the way: of two grids under the mouse the older one takes it
    for (const Case& c : cases) {
        int wide = Grid_Create(-1, kLeft, kTop, 500, 300, 12, 60);
        Grid_SetColumnHeaderVisible(wide, 1);
        Grid_SetRowHeaderVisible(wide, 1);
        Grid_SetActiveGrid(wide, 1);
        Grid_SetCursor(wide, c.column, c.row);
        HostSetState(Record(wide).hScrollBar, c.firstColumn);
        Grid_PerformEvent(wide, GRID_EVENT_SCROLL_HORIZONTAL);
        HostSetState(Record(wide).vScrollBar, c.firstRow);
        Grid_PerformEvent(wide, GRID_EVENT_SCROLL_VERTICAL);
        ASSERT_EQ(Grid_GetFirstVisibleColumn(wide), c.firstColumn) << c.name;
        ASSERT_EQ(Grid_GetFirstVisibleRow(wide), c.firstRow) << c.name;
        EXPECT_EQ(Key(c.key), GRID_EVENT_CURSOR_MOVED) << c.name;
        GridRecord& g = Record(wide);
        EXPECT_EQ(g.cursorColumn, c.column) << c.name;
        EXPECT_EQ(g.cursorRow, c.row) << c.name;
        GridLayout layout = LayOutGrid(g);
        EXPECT_TRUE(ShowsColumnWhole(layout, g, c.column)) << c.name;
        EXPECT_TRUE(ShowsRowWhole(layout, g, c.row)) << c.name;
        Grid_Free(wide);
    }
}

// The vertical bar ends one row past the last page, for the header: so does the wheel.
// A value that is no Unicode scalar value (a surrogate, or past U+10FFFF) has no UTF-8 form: it
// is no typed character, whether it would open the editor, reach the open editor's field from
// the window, or reach the grid while its editor is open.
TEST_F(Interaction, CodePointsWithoutAUtf8FormAreNoCharacters) {
    const struct {
        const char* name;
        int32_t code;
        std::string taken;  // its UTF-8 bytes; "" when it is no character
    } cases[] = {
        {"first surrogate", 0xD800, ""},
        {"last surrogate", 0xDFFF, ""},
        {"past the last code point", 0x110000, ""},
        {"negative", -1, ""},
        {"before the surrogates", 0xD7FF, "\xED\x9F\xBF"},
        {"after the surrogates", 0xE000, "\xEE\x80\x80"},
        {"last code point", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SetUp();
        Grid_SetCursor(grid, 2, 2);
        HeadlessPostEvent(HOST_EVENT_CHARACTER, c.code);
        EXPECT_EQ(DispatchAll(), c.taken.empty() ? GRID_EVENT_NONE : GRID_EVENT_EDIT_STARTED)
            << c.name;
        EXPECT_EQ(Record(grid).editing > 0, !c.taken.empty()) << c.name;

        SetUp();
        Grid_SetCursor(grid, 2, 2);
        HeadlessPostEvent(HOST_EVENT_CHARACTER, 'a');
        HeadlessPostEvent(HOST_EVENT_CHARACTER, c.code);  // the editor's field has the focus
        DispatchAll();
        ASSERT_GT(Record(grid).editing, 0) << c.name;
        EXPECT_EQ(HostGetText(Record(grid).editorGadget), "a" + c.taken) << c.name;
        EXPECT_EQ(Grid_HandleEvent(HOST_EVENT_CHARACTER, c.code), GRID_EVENT_NONE) << c.name;
        EXPECT_EQ(HostGetText(Record(grid).editorGadget), "a" + c.taken + c.taken) << c.name;
    }
}

TEST_F(Interaction, WheelStopsAtTheLastPage) {
    for (int r = 0; r < 10; ++r) Grid_InsertRow(grid, -1);  // 18 rows, 12 whole ones in view
    int turns = 0;
    while (Wheel(X(1), Y(1), -HOST_WHEEL_NOTCH) == GRID_EVENT_SCROLL_VERTICAL) ++turns;
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 7);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(Wheel(X(1), Y(1), HOST_WHEEL_NOTCH), GRID_EVENT_SCROLL_VERTICAL);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 4);
}

// The wheel, a drag held below the cells and the vertical bar all stop at the same first row:
// the bar's end, past the last page by the header and the totals row.
TEST_F(Interaction, WheelDragAndBarEndAtTheSameRow) {
    struct Case {
        const char* name;
        std::function<void(int)> setUp;
        bool drag;  // scroll by a drag held below the cells, else by the wheel
    };
    const Case cases[] = {
        {"wheel", [](int) {}, false},
        {"drag", [](int) {}, true},
        {"wheel without a header", [](int g) { Grid_SetColumnHeaderVisible(g, 0); }, false},
        {"wheel with a totals row",
         [](int g) {
             Grid_SetColumnType(g, 1, GRID_TYPE_LONG);
             Grid_SetColumnSum(g, 1, 1);
         },
         false},
        {"drag with a totals row",
         [](int g) {
             Grid_SetColumnType(g, 1, GRID_TYPE_LONG);
             Grid_SetColumnSum(g, 1, 1);
         },
         true},
        {"wheel with frozen rows", [](int g) { Grid_SetFrozenRows(g, 2); }, false},
        {"wheel with a tall last row", [](int g) { Grid_SetRowHeight(g, 29, 80); }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        while (Grid_GetRowCount(grid) < 30) Grid_InsertRow(grid, -1);
        c.setUp(grid);
        for (int step = 0; step < 40; ++step) {
            if (c.drag) {
                if (step == 0) Press(view, X(1), Y(1));
                Move(X(1), kTop + 300 + step % 2);  // below the image
            } else {
                Wheel(X(1), Y(1), -HOST_WHEEL_NOTCH);
            }
        }
        if (c.drag) Release(X(1), kTop + 300);
        GridRecord& g = Record(grid);
        int scrolled = g.firstVisibleRow;
        const HeadlessGadget& bar = *Headless().FindGadget(g.vScrollBar);
        EXPECT_EQ(scrolled, bar.maximum) << c.name;
        HostSetState(g.vScrollBar, 0);
        Grid_PerformEvent(grid, GRID_EVENT_SCROLL_VERTICAL);
        HostSetState(Record(grid).vScrollBar, 1000);  // the bar as far as it goes
        Grid_PerformEvent(grid, GRID_EVENT_SCROLL_VERTICAL);
        EXPECT_EQ(Grid_GetFirstVisibleRow(grid), scrolled) << c.name;
    }
}

TEST_F(Interaction, WheelLeavesAnEditingGridAlone) {
    for (int r = 0; r < 20; ++r) Grid_InsertRow(grid, -1);
    Grid_SetCursor(grid, 0, 0);
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Wheel(X(1), Y(1), -HOST_WHEEL_NOTCH), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 0);
}

// A child grid at its end hands the turn to its parent.
TEST_F(Interaction, WheelOverAChildAtItsEndScrollsTheParent) {
    int child = Grid_Create(-1, 0, 0, 300, 100, 2, 2);
    for (int r = 0; r < 20; ++r) Grid_InsertRow(grid, -1);
    Grid_SetRowGadgetMode(grid, 1);
    Grid_SetRowGadget(grid, 1, child, 100, 1);
    Grid_SetCursor(grid, 0, 1);
    Key(HOST_KEY_SPACE);
    ASSERT_EQ(Grid_GetActiveGrid(), child);
    int x = Record(child).x + 100, y = Record(child).y + 50;
    EXPECT_EQ(Wheel(x, y, -HOST_WHEEL_NOTCH), GRID_EVENT_SCROLL_VERTICAL);
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 3);
    EXPECT_EQ(Grid_GetFirstVisibleRow(child), 0);
}

TEST_F(Interaction, AutoFitMeasuresHeaderAndCells) {
    Grid_SetColumnHeader(grid, 0, "a header wider than its cells");
    Grid_AutoFitColumn(grid, 0);
    EXPECT_EQ(Grid_GetColumnWidth(grid, 0),
              HostTextWidth("a header wider than its cells") + kAutoFitMargin);
    Grid_SetColumnType(grid, 1, GRID_TYPE_EUR);
    Grid_SetCellText(grid, 1, 7, "1234567.891");
    Grid_AutoFitColumn(grid, 1);
    EXPECT_EQ(Grid_GetColumnWidth(grid, 1), HostTextWidth("1.234.567,89 EUR") + kAutoFitMargin);
}

TEST_F(Interaction, AutoFitLeavesHiddenAndImageColumns) {
    Grid_SetColumnWidth(grid, 2, -1);
    Grid_SetColumnType(grid, 3, GRID_TYPE_IMAGE);
    Grid_AutoFitColumn(grid, 2);
    Grid_AutoFitColumn(grid, 3);
    Grid_AutoFitColumn(grid, 6);  // past the last column
    EXPECT_EQ(Grid_GetColumnWidth(grid, 2), 0);
    EXPECT_EQ(Grid_GetColumnWidth(grid, 3), 72);
}

// Above the sampling threshold the rows in view are always measured.
TEST_F(Interaction, AutoFitOfALongColumnMeasuresTheRowsInView) {
    int rows = Grid_Create(-1, 10, 10, 700, 300, 2, kAutoFitAllRows * 3 + 7);
    Grid_SetCursor(rows, 0, 20001);  // scrolls row 20001, which no sample step reaches
    Grid_SetCellText(rows, 0, 20001, "the widest text lies in view");
    Grid_AutoFitColumn(rows, 0);
    EXPECT_EQ(Grid_GetColumnWidth(rows, 0),
              HostTextWidth("the widest text lies in view") + kAutoFitMargin);
}

}  // namespace

namespace {

// A totals cell that shows its sum as '#' has the whole sum as its tooltip, as a cut cell has
// its text; one that shows all of it, or shows no sum, has none. Column 0 is summed throughout,
// so the totals row shows below row 7; column 1 sums to 9999999.
TEST_F(Interaction, ATotalsCellShownAsHashesHasTheSumAsToolTip) {
    struct Case {
        const char* name;
        int8_t type;
        int sum;
        int width;
        const char* tip;
    };
    const Case cases[] = {
        {"a number shown as hashes", GRID_TYPE_NUMBER, 1, 40, "9.999.999,00"},
        {"a number shown whole", GRID_TYPE_NUMBER, 1, 200, ""},
        {"a currency shown as hashes", GRID_TYPE_USD, 1, 40, "9.999.999,00 USD"},
        {"an integer shown as hashes", GRID_TYPE_LONG, 1, 20, "9999999"},
        {"an image column's sum shown as hashes", GRID_TYPE_IMAGE, 1, 20, "9999999"},
        {"a column not summed", GRID_TYPE_NUMBER, 0, 40, ""},
        {"a text column, which shows no sum", GRID_TYPE_STRING, 1, 20, ""},
        {"a check-box column, which shows no sum", GRID_TYPE_CHECKBOX, 1, 20, ""},
    };
    Grid_SetColumnType(grid, 0, GRID_TYPE_LONG);
    Grid_SetColumnSum(grid, 0, 1);
    for (int r = 0; r < 8; ++r) Grid_SetCellText(grid, 1, r, r == 0 ? "9999999" : "0");
    const int totalsY = Y(8), totalsX = kLeft + 50 + 72 + 5;
    for (const Case& c : cases) {
        Grid_SetColumnType(grid, 1, c.type);
        Grid_SetColumnSum(grid, 1, c.sum);
        Grid_SetColumnWidth(grid, 1, c.width);
        Move(X(0), Y(0));
        EXPECT_EQ(HeadlessToolTip(), "") << c.name << ": over a cell that shows its text";
        Move(totalsX, totalsY);
        EXPECT_EQ(HeadlessToolTip(), c.tip) << c.name;
    }
}

}  // namespace
