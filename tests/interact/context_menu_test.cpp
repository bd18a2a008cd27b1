// The right button and the Menu key on the flat API: GRID_EVENT_CONTEXT_MENU and the place
// Grid_GetEventCell names; and the places the other reactions note (an edit stored, a row
// gadget toggled), forgotten by the next event.
#include "interact/interact_fixture.h"

using namespace gridgadget;

namespace {

using ContextMenu = Interaction;

int RightClick(int x, int y) {
    HeadlessRightClick(GridWindow, x, y);
    return DispatchAll();
}

struct Named {
    int code, column, row;
    bool operator==(const Named&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Named& n) {
    return out << n.code << " at " << n.column << "," << n.row;
}

Named Noted(int grid) {
    Named n{};
    n.code = Grid_GetEventCell(grid, n.column, n.row);
    return n;
}

TEST_F(ContextMenu, TheRightButtonNamesWhatItHit) {
    Grid_SetColumnSum(grid, 2, 1);  // the totals row under row 7
    struct Case {
        const char* place;
        int x, y;
        Named named;
    };
    const Case cases[] = {
        {"cell", X(3), Y(4), {GRID_EVENT_CONTEXT_MENU, 3, 4}},
        {"column header", X(1), HeaderY(), {GRID_EVENT_CONTEXT_MENU, 1, -1}},
        {"row header", RowHeaderX(), Y(2), {GRID_EVENT_CONTEXT_MENU, -1, 2}},
        {"corner", RowHeaderX(), HeaderY(), {GRID_EVENT_CONTEXT_MENU, -1, -1}},
        {"totals", X(2), Y(8), {GRID_EVENT_CONTEXT_MENU, 2, 8}},
        {"past the totals row", X(1), Y(10), {GRID_EVENT_NONE, -1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RightClick(c.x, c.y), c.named.code) << c.place;
        EXPECT_EQ(Noted(grid), c.named) << c.place;
    }
}

// A cell outside the selection becomes the cursor, as a left press makes it; inside, the
// selection the menu acts on stays.
TEST_F(ContextMenu, ACellOutsideTheSelectionBecomesTheCursor) {
    Grid_SelectRange(grid, 1, 1, 3, 3);
    RightClick(X(2), Y(2));
    EXPECT_EQ(Selected(), (Selection{1, 1, 3, 3}));
    RightClick(X(5), Y(6));
    EXPECT_EQ(Selected(), (Selection{5, 6, 5, 6}));
    RightClick(X(1), HeaderY());
    EXPECT_EQ(Selected(), (Selection{5, 6, 5, 6})) << "a header press selects nothing";
}

TEST_F(ContextMenu, ARightPressActivatesTheGridUnderIt) {
    int other = Grid_Create(-1, 10, 330, 300, 60, 2, 2);
    Grid_SetActiveGrid(other, -1);
    EXPECT_EQ(RightClick(X(1), Y(1)), GRID_EVENT_CONTEXT_MENU);
    EXPECT_EQ(Grid_GetActiveGrid(), grid);
    EXPECT_EQ(Noted(other).code, 0) << "the place is the grid's that was hit";
}

// The Menu key and Shift+F10 name the cursor cell, once the grid binds them.
TEST_F(ContextMenu, TheMenuKeyNamesTheCursorCell) {
    Grid_SetCursor(grid, 4, 5);
    EXPECT_EQ(Key(HOST_KEY_APPS), GRID_EVENT_NONE) << "not bound by default";
    Grid_SetShortcutKeys(grid, GRID_KEYS_DEFAULT | GRID_KEYS_CONTEXT_MENU);
    for (int32_t key : {HOST_KEY_APPS, HOST_MOD_SHIFT + HOST_KEY_F10}) {
        EXPECT_EQ(Key(key), GRID_EVENT_CONTEXT_MENU) << key;
        EXPECT_EQ(Noted(grid), (Named{GRID_EVENT_CONTEXT_MENU, 4, 5})) << key;
    }
}

TEST_F(ContextMenu, EditsAndRowGadgetsNoteTheirPlaceUntilTheNextEvent) {
    Grid_SetCursor(grid, 2, 3);
    Key(HOST_KEY_RETURN);
    HeadlessTypeText("x");
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(Noted(grid), (Named{GRID_EVENT_EDIT_COMMITTED, 2, 3}));
    Key(HOST_KEY_DOWN);
    EXPECT_EQ(Noted(grid), (Named{0, -1, -1}));

    // Kept sorted by column 0, the committed cell moves to its row and is named there.
    Grid_SetAutoSort(grid, 0);
    Grid_SortColumn(grid, 0, GRID_SORT_ASCENDING);
    Grid_SetCellText(grid, 0, 0, "");
    Grid_SetCursor(grid, 0, 0);
    Key(HOST_KEY_RETURN);
    HeadlessTypeText("9");
    Key(HOST_KEY_RETURN);
    EXPECT_EQ(Noted(grid), (Named{GRID_EVENT_EDIT_COMMITTED, 0, 7}));
    EXPECT_EQ(Grid_GetCellText(grid, 0, 7), "9");

    int32_t detail = HostCreateTextField(HOST_ANY, 0, 0, 100, 20, "");
    Grid_SetRowGadgetMode(grid, 1);
    Grid_SetRowGadget(grid, 1, detail, 40, 0);
    Grid_SetCursor(grid, 0, 1);
    EXPECT_EQ(Key(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED);
    EXPECT_EQ(Noted(grid), (Named{GRID_EVENT_ROW_EXPANDED, -1, 1}));
    Click(view, RowHeaderX(), Y(1));
    EXPECT_EQ(Noted(grid), (Named{GRID_EVENT_ROW_COLLAPSED, -1, 1}));
}

}  // namespace
