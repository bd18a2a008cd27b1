// Keys, clicks, drags and border drags across the freeze line: moving into the scrolling part
// scrolls it into view, moving into the frozen part scrolls nothing, a selection spans both.
#include "interact/interact_fixture.h"
#include "layout/view_position.h"

using namespace gridgadget;

namespace {

using Selection = Interaction::Selection;

// A grid at (10, 10), 400 x 200, 12 columns and 40 rows with both headers, columns 0-1 and rows
// 0-1 frozen: the scrolling columns start at x 194 and the scrolling rows at y 66 of the image.
class FrozenInteraction : public Interaction {
  protected:
    void SetUp() override {
        Interaction::SetUp();
        Grid_Free(grid);  // out of the way: of two grids under the mouse the older one takes it
        grid = Grid_Create(-1, kLeft, kTop, 400, 200, 12, 40);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetFrozenColumns(grid, 2);
        Grid_SetFrozenRows(grid, 2);
        Grid_SetActiveGrid(grid, -1);
        view = Record(grid).imageView;
    }
    void ScrollTo(int column, int row) {
        FindGrid(grid);
        AsOnePublicCall([&] {
            ScrollGridTo(CurrentGrid(), column, 0);
            ScrollGridTo(CurrentGrid(), row, 1);
        });
    }
    struct Scroll {
        int column, row;
        bool operator==(const Scroll&) const = default;
    };
    Scroll Scrolled() { return {Grid_GetFirstVisibleColumn(grid), Grid_GetFirstVisibleRow(grid)}; }
    // Middle of the cell of column c and row r as drawn with the scroll position s.
    static int XOf(int c, Scroll s) {
        return kLeft + (c < 2 ? 50 + 72 * c : 194 + 72 * (c - s.column)) + 36;
    }
    static int YOf(int r, Scroll s) {
        return kTop + (r < 2 ? 22 + 22 * r : 66 + 22 * (r - s.row)) + 11;
    }
};

TEST_F(FrozenInteraction, KeysCrossTheLine) {
    struct Case {
        const char* name;
        Scroll from;
        int column, row;  // the cursor before the key
        int32_t key;
        int toColumn, toRow;
        Scroll scrolled;
    };
    const Case cases[] = {
        {"left into the frozen columns scrolls nothing", {2, 2}, 2, 5, HOST_KEY_LEFT, 1, 5, {2, 2}},
        {"left into a scrolled-away column scrolls back",
         {6, 2},
         6,
         5,
         HOST_KEY_LEFT,
         5,
         5,
         {5, 2}},
        {"right out of the frozen columns brings column 2 back",
         {8, 2},
         1,
         5,
         HOST_KEY_RIGHT,
         2,
         5,
         {2, 2}},
        {"up into the frozen rows scrolls nothing", {2, 20}, 3, 20, HOST_KEY_UP, 3, 19, {2, 19}},
        {"up from the first scrolling row into a frozen one",
         {2, 2},
         3,
         2,
         HOST_KEY_UP,
         3,
         1,
         {2, 2}},
        {"down out of the frozen rows brings row 2 back",
         {2, 20},
         3,
         1,
         HOST_KEY_DOWN,
         3,
         2,
         {2, 2}},
        // Row 7 shows one pixel; row 8 comes in view as the last whole one.
        {"down past the view scrolls the scrolling rows",
         {2, 2},
         3,
         7,
         HOST_KEY_DOWN,
         3,
         8,
         {2, 4}},
    };
    for (const Case& c : cases) {
        SetUp();
        ScrollTo(c.from.column, c.from.row);
        GridRecord& g = Record(grid);
        g.anchorColumn = g.cursorColumn = static_cast<int8_t>(c.column);
        g.anchorRow = g.cursorRow = static_cast<int16_t>(c.row);
        EXPECT_EQ(Key(c.key), GRID_EVENT_CURSOR_MOVED) << c.name;
        EXPECT_EQ(Grid_GetCursorColumn(grid), c.toColumn) << c.name;
        EXPECT_EQ(Grid_GetCursorRow(grid), c.toRow) << c.name;
        EXPECT_EQ(Scrolled(), c.scrolled) << c.name;
    }
}

TEST_F(FrozenInteraction, ClicksAndDragsSpanBothParts) {
    ScrollTo(8, 20);
    Scroll s = Scrolled();
    ASSERT_EQ(s, (Scroll{8, 20}));
    EXPECT_EQ(Click(view, XOf(0, s), YOf(1, s)), GRID_EVENT_SELECTION_EXTENDED);
    EXPECT_EQ(Selected(), (Selection{0, 1, 0, 1}));
    EXPECT_EQ(Scrolled(), s) << "a click in the frozen part scrolls nothing";
    EXPECT_EQ(Click(view, XOf(9, s), YOf(21, s)), GRID_EVENT_SELECTION_EXTENDED);
    EXPECT_EQ(Selected(), (Selection{9, 21, 9, 21}));
    EXPECT_EQ(Scrolled(), s);
    // From a frozen cell to a scrolled one and back over the line.
    Press(view, XOf(1, s), YOf(0, s));
    EXPECT_EQ(Release(XOf(9, s), YOf(22, s)), GRID_EVENT_SELECTION_EXTENDED);
    EXPECT_EQ(Selected(), (Selection{1, 0, 9, 22}));
    Press(view, XOf(9, s), YOf(23, s));
    Release(XOf(0, s), YOf(1, s));
    EXPECT_EQ(Selected(), (Selection{0, 1, 9, 23}));
    EXPECT_EQ(Scrolled(), s);
}

TEST_F(FrozenInteraction, BorderDragAtTheLineResizesTheLastFrozenColumn) {
    Grid_SetColumnResize(grid, 1);
    ScrollTo(6, 2);
    int line = kLeft + 194;
    Press(view, line + 1, kTop + 11);
    EXPECT_GT(Grid_GetColumnResize(grid), 1);
    Release(line + 30, kTop + 11);
    EXPECT_EQ(Grid_GetColumnWidth(grid, 1), 72 + 30);
    EXPECT_EQ(Grid_GetColumnWidth(grid, 5), 72);
    EXPECT_EQ(Scrolled(), (Scroll{6, 2}));
}

}  // namespace
