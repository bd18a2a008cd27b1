// The grid's shortcut set on the window: full, reduced, and removed.
#include "interact/shortcuts.h"
#include "support/driver.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

using Shortcuts = GridTest;

// Sends one key to the window and returns the menu id of the event it raised, or 0 when nothing is
// queued. The queue is checked first, so the wait runs only when an event is there to take. Each
// call takes at most one event.
int MenuOf(int32_t key) {
    HeadlessPressKey(GridWindow, key);
    if (Headless().PendingEvents() == 0) return 0;
    HostWaitEvent();
    return HostEventMenu();
}

TEST_F(Shortcuts, CreatingAGridBindsAllElevenKeys) {
    Grid_Create(-1, 0, 0, 300, 200, 3, 3);
    struct Case {
        int32_t key;
        int menu;
    };
    // The codes are written out as numbers, so a change to a key constant can't slip through.
    // 65573 to 65576 are the arrow codes 37 to 40 plus 65536.
    const Case table[] = {{13, 98},     {27, 99},     {37, 100},    {38, 101},
                          {39, 102},    {40, 103},    {65573, 104}, {65574, 105},
                          {65575, 106}, {65576, 107}, {32, 108}};
    // With the focus in a text field, the keys must still arrive as menu events.
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 50, 20, "");
    HostSetFocus(field);
    for (const Case& c : table) EXPECT_EQ(MenuOf(c.key), c.menu) << c.key;
}

TEST_F(Shortcuts, ReducedSetKeepsReturnAndEscape) {
    AddGridShortcuts();
    RemoveGridShortcuts(1);
    EXPECT_EQ(MenuOf(HOST_KEY_RETURN), 98);
    EXPECT_EQ(MenuOf(HOST_KEY_ESCAPE), 99);
    // 0 can't be mistaken for a bound key, as the grid's ids start at 98.
    for (int32_t key : {37, 38, 39, 40, 65573, 65576, 32}) EXPECT_EQ(MenuOf(key), 0) << key;
    RemoveGridShortcuts(0);
    EXPECT_EQ(MenuOf(HOST_KEY_RETURN), 0);
    EXPECT_EQ(MenuOf(HOST_KEY_ESCAPE), 0);
    // Adding after a full removal must bind the keys again.
    AddGridShortcuts();
    EXPECT_EQ(MenuOf(HOST_KEY_LEFT), 100);
}

TEST_F(Shortcuts, TheKeysBeyondTheArrowsFollowWithTheirIds) {
    Grid_Create(-1, 0, 0, 300, 200, 3, 3);
    constexpr int32_t kShift = HOST_MOD_SHIFT, kCtrl = HOST_MOD_CONTROL;
    struct Case {
        int32_t key;
        int menu;
    };
    // The ids run on from 108 without a gap, up to 124; only the last row reuses one.
    const Case table[] = {{36, 109},
                          {35, 110},
                          {kCtrl + 36, 111},
                          {kCtrl + 35, 112},
                          {33, 113},
                          {34, 114},
                          {kShift + 36, 115},
                          {kShift + 35, 116},
                          {kCtrl + kShift + 36, 117},
                          {kCtrl + kShift + 35, 118},
                          {kShift + 33, 119},
                          {kShift + 34, 120},
                          {9, 121},
                          {kShift + 9, 122},
                          {46, 123},
                          {kCtrl + 65, 124},
                          {113, 98}};  // F2 opens the editor as Return does
    for (const Case& c : table) EXPECT_EQ(MenuOf(c.key), c.menu) << c.key;
}

// An open editor keeps Tab and Shift+Tab bound (they commit and move on) and gets the rest.
TEST_F(Shortcuts, ReducedSetKeepsTabAndGivesTheEditorTheOtherKeys) {
    AddGridShortcuts();
    RemoveGridShortcuts(1);
    EXPECT_EQ(MenuOf(HOST_KEY_TAB), 121);
    EXPECT_EQ(MenuOf(HOST_MOD_SHIFT + HOST_KEY_TAB), 122);
    // 113 is unbound here although it shares id 98 with Return, which stays: the reduced set is
    // chosen by key, not by menu id.
    for (int32_t key : {36, 35, 33, 34, 46, 113, HOST_MOD_CONTROL + 65, HOST_MOD_SHIFT + 36})
        EXPECT_EQ(MenuOf(key), 0) << key;
    RemoveGridShortcuts(0);
    EXPECT_EQ(MenuOf(HOST_KEY_TAB), 0);
}

TEST_F(Shortcuts, UnboundKeysReachTheFocusedEditor) {
    AddGridShortcuts();
    RemoveGridShortcuts(1);
    int32_t spin = HostCreateSpinField(HOST_ANY, 0, 0, 50, 20, 0, 10, HOST_SPIN_NUMERIC);
    HostSetState(spin, 5);
    // An unbound key goes to the gadget with the focus, so the spin field needs it before the
    // press.
    HostSetFocus(spin);
    // Were Up still bound, this would be 101 and the field would stay at 5.
    EXPECT_EQ(MenuOf(HOST_KEY_UP), 0);
    EXPECT_EQ(HostGetState(spin), 6);
}

// Undo and redo follow the navigation keys: bound with the grid, left to an open editor.
TEST_F(Shortcuts, UndoAndRedoKeysComeAndGoWithTheNavigation) {
    Grid_Create(-1, 0, 0, 300, 200, 3, 3);
    struct Case {
        int32_t key;
        int menu;
    };
    const Case table[] = {{HOST_MOD_CONTROL + HOST_KEY_Z, GRID_MENU_UNDO},
                          {HOST_MOD_CONTROL + HOST_KEY_Y, GRID_MENU_REDO},
                          {HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_Z, GRID_MENU_REDO_SHIFT}};
    for (const Case& c : table) {
        EXPECT_EQ(MenuOf(c.key), c.menu) << c.key;
        RemoveGridShortcuts(1);
        EXPECT_EQ(MenuOf(c.key), 0) << c.key;
        // Restores the full set from the reduced one, so the next key of the table starts out
        // bound.
        AddGridShortcuts();
        EXPECT_EQ(MenuOf(c.key), c.menu) << c.key;
    }
    // The table compares with the constants themselves and would pass if they were renumbered;
    // these lines pin the values.
    EXPECT_EQ(GRID_MENU_UNDO, 125);
    EXPECT_EQ(GRID_MENU_REDO, 126);
    EXPECT_EQ(GRID_MENU_REDO_SHIFT, 127);
}

}  // namespace

namespace {

using ShortcutOwners = GridTest;

// A key the application bound to an id of its own stays bound so through every change of the
// grid's set: an editor opening and closing, the last grid going.
TEST_F(ShortcutOwners, TheApplicationsOwnKeyIsNeverReplaced) {
    constexpr int32_t kDeleteMenu = 500, kCopyMenu = 1;
    HostAddShortcut(GridWindow, HOST_KEY_CTRL_C, kCopyMenu);
    int grid = Grid_Create(-1, 0, 0, 300, 200, 3, 3);
    HostAddShortcut(GridWindow, HOST_KEY_DELETE, kDeleteMenu);
    Grid_SetActiveGrid(grid, -1);
    Grid_SetCursor(grid, 1, 1);
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED);
    EXPECT_EQ(MenuOf(HOST_KEY_DELETE), kDeleteMenu) << "while the editor is open";
    EXPECT_EQ(Key(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(MenuOf(HOST_KEY_DELETE), kDeleteMenu) << "after it closed";
    EXPECT_EQ(MenuOf(HOST_KEY_LEFT), GRID_MENU_LEFT);
    Grid_Free(grid);
    EXPECT_EQ(MenuOf(HOST_KEY_DELETE), kDeleteMenu) << "after the last grid went";
    EXPECT_EQ(MenuOf(HOST_KEY_CTRL_C), kCopyMenu);
    EXPECT_EQ(MenuOf(HOST_KEY_LEFT), 0);
}

// An application that took one of the grid's ids for a key of its own keeps it: the grid does
// not bind its key for that id, and leaves the id's menu events to the application.
TEST_F(ShortcutOwners, AnIdTheApplicationBoundStaysTheApplications) {
    constexpr int32_t kCtrlE = HOST_MOD_CONTROL + 69;
    int grid = Grid_Create(-1, 0, 0, 300, 200, 4, 3);
    HostAddShortcut(GridWindow, kCtrlE, GRID_MENU_END);
    Grid_SetActiveGrid(grid, -1);
    Grid_SetCursor(grid, 1, 1);
    Key(HOST_KEY_RETURN);
    Key(HOST_KEY_ESCAPE);  // the editor closes: the grid's keys come back
    EXPECT_EQ(MenuOf(HOST_KEY_END), 0) << "End is not bound to the application's id";
    EXPECT_EQ(MenuOf(kCtrlE), GRID_MENU_END);
    EXPECT_EQ(MenuOf(HOST_KEY_HOME), GRID_MENU_HOME);
    HeadlessPressKey(GridWindow, kCtrlE);
    EXPECT_EQ(DispatchAll(), GRID_EVENT_NONE) << "the application's menu event, not End";
    EXPECT_EQ(Grid_GetCursorColumn(grid), 1);
}

// Which keys beyond the eleven a grid binds, by group; the default is the full set of before.
TEST_F(ShortcutOwners, ShortcutKeysChooseTheGroupsBound) {
    int grid = Grid_Create(-1, 0, 0, 300, 200, 4, 6);
    EXPECT_EQ(Grid_GetShortcutKeys(grid), GRID_KEYS_DEFAULT);
    struct Case {
        int group;
        int32_t key;
        int menu;
    };
    const Case table[] = {
        {GRID_KEYS_HOME_END, HOST_KEY_HOME, GRID_MENU_HOME},
        {GRID_KEYS_HOME_END, HOST_MOD_CONTROL + HOST_KEY_END, GRID_MENU_CTRL_END},
        {GRID_KEYS_PAGE, HOST_KEY_PAGE_DOWN, GRID_MENU_PAGE_DOWN},
        {GRID_KEYS_TAB, HOST_KEY_TAB, GRID_MENU_TAB},
        {GRID_KEYS_DELETE, HOST_KEY_DELETE, GRID_MENU_DELETE},
        {GRID_KEYS_SELECT_ALL, HOST_KEY_CTRL_C - HOST_KEY_C + HOST_KEY_A, GRID_MENU_SELECT_ALL},
        {GRID_KEYS_F2, HOST_KEY_F2, GRID_MENU_ENTER},
        {GRID_KEYS_UNDO, HOST_MOD_CONTROL + HOST_KEY_Z, GRID_MENU_UNDO},
        {GRID_KEYS_CONTEXT_MENU, HOST_KEY_APPS, GRID_MENU_CONTEXT}};
    for (const Case& c : table) {
        Grid_SetShortcutKeys(grid, GRID_KEYS_ALL & ~c.group);
        EXPECT_EQ(MenuOf(c.key), 0) << c.key;
        EXPECT_EQ(MenuOf(HOST_KEY_LEFT), GRID_MENU_LEFT) << "the eleven stay";
        Grid_SetShortcutKeys(grid, c.group);
        EXPECT_EQ(MenuOf(c.key), c.menu) << c.key;
    }
    // Without its Delete, a grid leaves the id alone: the cell keeps its text.
    Grid_SetShortcutKeys(grid, GRID_KEYS_DEFAULT & ~GRID_KEYS_DELETE);
    Grid_SetCellText(grid, 0, 0, "kept");
    Grid_SetCursor(grid, 0, 0);
    HeadlessPostEvent(HOST_EVENT_MENU, GRID_MENU_DELETE);
    EXPECT_EQ(DispatchAll(), GRID_EVENT_NONE);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "kept");
}

// A window binds what any of its grids asks for.
TEST_F(ShortcutOwners, AWindowBindsTheKeysOfAnyOfItsGrids) {
    int first = Grid_Create(-1, 0, 0, 300, 100, 4, 6);
    int second = Grid_Create(-1, 0, 120, 300, 100, 4, 6);
    Grid_SetShortcutKeys(first, 0);
    EXPECT_EQ(MenuOf(HOST_KEY_DELETE), GRID_MENU_DELETE);
    Grid_SetShortcutKeys(second, 0);
    EXPECT_EQ(MenuOf(HOST_KEY_DELETE), 0);
    EXPECT_EQ(MenuOf(HOST_KEY_RETURN), GRID_MENU_ENTER);
}

}  // namespace
