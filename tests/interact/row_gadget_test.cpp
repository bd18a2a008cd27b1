// Rows with attached gadgets: expanding into a child grid and back, other gadgets, detail
// areas pushing rows down, and the mouse over them.
#include <functional>

#include "interact/interact_fixture.h"

using namespace gridgadget;

namespace {

class RowGadgets : public Interaction {
  protected:
    void SetUp() override {
        Interaction::SetUp();
        child = Grid_Create(-1, 0, 0, 600, 100, 10, 5);
        Grid_SetColumnHeaderVisible(child, 1);
        Grid_SetRowHeaderVisible(child, 1);
        Grid_SetRowGadget(grid, 2, child, 100, 1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetActiveGrid(grid, -1);
    }
    int child = 0;
};

TEST_F(RowGadgets, SpaceEntersTheChildGridAndEscapeLeavesIt) {
    Grid_SetCursor(grid, 0, 2);
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    EXPECT_EQ(Grid_GetActiveGrid(), child);
    EXPECT_FALSE(Headless().FindGadget(child)->hidden);
    EXPECT_EQ(Record(child).parentGrid, grid);
    EXPECT_EQ(Record(child).subGridState, -1);
    // The detail area pushes row 3 down by 100 pixels.
    GridRecord& g = Record(grid);
    FindGrid(grid);
    EXPECT_EQ(Headless().FindGadget(child)->y, kTop + 22 + 3 * 22 + 1);
    EXPECT_EQ(Headless().FindGadget(child)->x, kLeft - 15 + 50 + 1);
    EXPECT_EQ(Key(HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorColumn(child), 1);
    EXPECT_EQ(Grid_GetCursorColumn(grid), 0);
    EXPECT_EQ(Key(HOST_KEY_ESCAPE), GRID_EVENT_ROW_COLLAPSED);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_TRUE(Headless().FindGadget(child)->hidden);
    EXPECT_EQ(Record(child).subGridState, 1);
    EXPECT_EQ(Record(child).parentGrid, 0);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(g.cursorRow, 3);
}

TEST_F(RowGadgets, SpaceOnARowWithoutGadgetDoesNothing) {
    Grid_SetCursor(grid, 0, 1);
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_NONE);
    Grid_SetRowGadgetMode(grid, 0);
    Grid_SetCursor(grid, 0, 2);
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_NONE);
}

TEST_F(RowGadgets, ClickOnTheRowHeaderToggles) {
    EXPECT_EQ(Click(view, RowHeaderX(), Y(2)), GRID_EVENT_ROW_EXPANDED);
    EXPECT_EQ(Grid_GetActiveGrid(), child);
    Grid_SetActiveGrid(grid, -1);
    EXPECT_EQ(Click(view, RowHeaderX(), Y(2)), GRID_EVENT_ROW_COLLAPSED);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
}

TEST_F(RowGadgets, ClicksSkipTheDetailArea) {
    Grid_SetCursor(grid, 0, 2);
    Key(HOST_KEY_SPACE);
    Grid_SetActiveGrid(grid, 1);
    Record(child).subGridState = 1;                            // let the parent take this click
    EXPECT_EQ(Press(view, X(1), Y(3) + 40), GRID_EVENT_NONE);  // inside the detail area
    EXPECT_EQ(Grid_GetCursorRow(grid), 2);
    int below = Y(3) + 100;  // row 3 is drawn under the detail area
    EXPECT_EQ(Press(view, X(1), below), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow(grid), 3);
}

// Scrolled out of the view, the expanded row takes its child grid out of sight; scrolled back,
// the grid shows again under it.
TEST_F(RowGadgets, ScrollingAnExpandedRowAwayHidesItsGadget) {
    for (int k = 0; k < 40; ++k) Grid_InsertRow(grid, -1);
    Grid_SetCursor(grid, 0, 2);
    Key(HOST_KEY_SPACE);
    ASSERT_FALSE(Headless().FindGadget(child)->hidden);
    HeadlessWheel(GridWindow, X(1), Y(8), -HOST_WHEEL_NOTCH);
    DispatchAll();
    ASSERT_GT(Grid_GetFirstVisibleRow(grid), 2);
    EXPECT_TRUE(Headless().FindGadget(child)->hidden);
    HeadlessWheel(GridWindow, X(1), Y(8), HOST_WHEEL_NOTCH);
    DispatchAll();
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 0);
    EXPECT_FALSE(Headless().FindGadget(child)->hidden);
}

TEST_F(RowGadgets, MovingTheParentCursorCollapsesTheChild) {
    Grid_SetCursor(grid, 0, 2);
    Key(HOST_KEY_SPACE);
    Grid_SetCursor(grid, 3, 5);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_TRUE(Headless().FindGadget(child)->hidden);
    FindGrid(grid);
    EXPECT_EQ(Model().rows.Find(grid, 2)->gadgetState, -1);
}

// A grandchild expanded inside the child collapses with the child, whichever way the parent's
// row closes: nothing stays shown, entered or clickable inside a hidden grid.
TEST_F(RowGadgets, CollapsingTheChildCollapsesTheGrandchildFirst) {
    struct Case {
        const char* name;
        std::function<void()> collapse;
    };
    const Case cases[] = {
        {"cursor move in the parent", [&] { Grid_SetCursor(grid, 1, 4); }},
        {"click on the parent row's header", [&] { Click(view, RowHeaderX(), Y(2)); }},
    };
    for (const Case& c : cases) {
        int grandchild = Grid_Create(-1, 0, 0, 300, 60, 3, 2);
        Grid_SetRowHeaderVisible(grandchild, 1);
        Grid_SetRowGadget(child, 1, grandchild, 60, 1);
        Grid_SetRowGadgetMode(child, 1);
        Grid_SetActiveGrid(grid, -1);
        Grid_SetCursor(grid, 0, 2);
        ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED) << c.name;
        Grid_SetCursor(child, 0, 1);
        ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED) << c.name;
        ASSERT_EQ(Grid_GetActiveGrid(), grandchild) << c.name;
        ASSERT_FALSE(Headless().FindGadget(grandchild)->hidden) << c.name;

        c.collapse();
        EXPECT_TRUE(Headless().FindGadget(child)->hidden) << c.name;
        EXPECT_TRUE(Headless().FindGadget(grandchild)->hidden) << c.name;
        EXPECT_EQ(Record(grandchild).subGridState, 1) << c.name;
        EXPECT_EQ(Record(grandchild).parentGrid, 0) << c.name;
        FindGrid(child);
        EXPECT_EQ(RowRecordOf(CurrentGrid(), 1)->gadgetState, -1) << c.name;
        EXPECT_EQ(Grid_GetActiveGrid(), grid) << c.name;
        // Where the grandchild was shown, a click reaches the parent grid.
        int32_t gx = Headless().FindGadget(grandchild)->x + 5;
        int32_t gy = Headless().FindGadget(grandchild)->y + 5;
        Press(view, gx, gy);
        EXPECT_EQ(Grid_GetActiveGrid(), grid) << c.name;
        Release(gx, gy);
        Grid_Free(grandchild);
    }
}

TEST_F(RowGadgets, LeavingAChildThatIsEditingEndsTheEdit) {
    Grid_SetCursor(grid, 0, 2);
    Key(HOST_KEY_SPACE);
    ASSERT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);           // editing in the child
    EXPECT_EQ(Grid_PerformEvent(child, GRID_EVENT_ROW_COLLAPSED), -1);  // editing: refused
    Grid_SetCursor(grid, 1, 1);  // the parent moves on and collapses the child
    EXPECT_EQ(Record(child).editing, 0);
    EXPECT_EQ(Record(child).editorGadget, 0);
    Grid_SetCursor(grid, 0, 2);
    Key(HOST_KEY_SPACE);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow(child), 1);
}

TEST_F(RowGadgets, OtherGadgetsTakeArrowsAndSpace) {
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 200, 40, "detail");
    Grid_SetRowGadget(grid, 4, field, 40, 0);
    Grid_SetCursor(grid, 0, 4);
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    EXPECT_FALSE(Headless().FindGadget(field)->hidden);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_NONE);  // the arrow went to the field
    EXPECT_EQ(Grid_GetCursorRow(grid), 4);
    EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_ROW_EXPANDED), 1);  // again: hides it
    EXPECT_TRUE(Headless().FindGadget(field)->hidden);
}

TEST_F(RowGadgets, WideDetailGadgetIsCutAndDoesNotGrowBack) {
    Grid_SetCursor(grid, 0, 2);
    Key(HOST_KEY_SPACE);
    GridRecord& g = Record(grid);
    int widest = g.imageWidth + 15 - 50 - 2;
    EXPECT_EQ(Headless().FindGadget(child)->width, std::min(600, widest));
    Grid_Resize(grid, kLeft, kTop, 400, 300, 0);
    FindGrid(grid);
    EXPECT_EQ(Headless().FindGadget(child)->width, g.imageWidth + 15 - 50 - 2);
    Grid_Resize(grid, kLeft, kTop, 750, 300, 0);
    EXPECT_LE(Headless().FindGadget(child)->width, 400 + 15 - 50 - 2);
}

// A freed child grid leaves its parent's row: a click on that row header then acts on the
// parent alone, never on the row gadget of another grid (the oldest, which a failed lookup
// leaves current), and the keyboard goes back to the parent.
TEST_F(RowGadgets, FreeingAnExpandedChildDetachesItFromItsRow) {
    Grid_SetCursor(grid, 0, 2);
    ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    int parent = Grid_Create(-1, kLeft, 320, 400, 75, 2, 3);
    int doomed = Grid_Create(-1, 0, 0, 200, 40, 2, 2);
    Grid_SetRowHeaderVisible(parent, 1);
    Grid_SetRowGadgetMode(parent, 1);
    Grid_SetRowGadget(parent, 0, doomed, 30, 1);
    Grid_SetActiveGrid(parent, -1);
    Grid_SetCursor(parent, 0, 0);
    ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    ASSERT_EQ(Grid_GetActiveGrid(), doomed);
    Grid_Free(doomed);
    EXPECT_EQ(Grid_GetActiveGrid(), parent);
    EXPECT_EQ(Grid_GetRowGadget(parent, 0), 0);
    Click(Record(parent).imageView, RowHeaderX(), 320 + 11);
    FindGrid(grid);
    EXPECT_EQ(Model().rows.Find(grid, 2)->gadgetState, 1);  // the oldest grid's row stays open
    EXPECT_FALSE(Headless().FindGadget(child)->hidden);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow(parent), 1);
}

// Freeing a parent grid makes its attached child an ordinary grid again.
TEST_F(RowGadgets, FreeingTheParentReleasesItsChild) {
    Grid_Free(grid);
    EXPECT_EQ(Record(child).subGridState, 0);
    EXPECT_EQ(Record(child).parentGrid, 0);
}

TEST_F(RowGadgets, AGadgetFreedWhileExpanded) {
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 200, 40, "detail");
    Grid_SetRowGadget(grid, 4, field, 40, 0);
    Grid_SetCursor(grid, 0, 4);
    Key(HOST_KEY_SPACE);
    HostFree(field);
    Grid_Redraw(grid);
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Key(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED);
}

}  // namespace

// What the application does to the row that shows an entered child grid: the keyboard comes
// back to the parent and the child is hidden, instead of staying in a grid nothing shows.
TEST_F(RowGadgets, TheRowUnderAnEnteredChildGoesAway) {
    struct Case {
        const char* what;
        std::function<void(int grid, int child)> change;
    };
    const Case cases[] = {
        {"row deleted", [](int g, int) { Grid_DeleteRow(g, 2); }},
        {"rows cleared", [](int g, int) { Grid_ClearRows(g); }},
        {"row given no gadget", [](int g, int) { Grid_SetRowGadget(g, 2, 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        Grid_SetActiveGrid(grid, -1);
        while (Grid_GetRowCount(grid) < 5) Grid_InsertRow(grid, -1);
        Grid_SetRowGadget(grid, 2, child, 100, 1);
        Grid_SetCursor(grid, 0, 2);
        ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED) << c.what;
        c.change(grid, child);
        EXPECT_EQ(Grid_GetActiveGrid(), grid) << c.what;
        EXPECT_EQ(Record(child).parentGrid, 0) << c.what;
        EXPECT_EQ(Record(child).subGridState, 1) << c.what;
        EXPECT_TRUE(Headless().FindGadget(child)->hidden) << c.what;
        EXPECT_EQ(CheckGridInvariants(), "") << c.what;
    }
}

// Giving an entered child grid to another row as well keeps it entered from its own row.
TEST_F(RowGadgets, AnEnteredChildGivenToAnotherRowStaysEntered) {
    Grid_SetCursor(grid, 0, 2);
    ASSERT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    Grid_SetRowGadget(grid, 4, child, 100, 1);
    EXPECT_EQ(Record(child).subGridState, -1);
    EXPECT_EQ(Record(child).parentGrid, grid);
    EXPECT_EQ(Grid_GetActiveGrid(), child);
}

// The records of cleared rows stay for the rows that come next, but expand nothing while the
// grid has no row there.
TEST_F(RowGadgets, SpaceOnAGridWithoutRowsExpandsNothing) {
    Grid_SetCursor(grid, 0, 0);
    while (Grid_GetRowCount(grid) > 0) Grid_DeleteRow(grid, 0);
    Grid_SetActiveGrid(grid, -1);
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_NONE);
    EXPECT_EQ(Record(child).parentGrid, 0);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
}
