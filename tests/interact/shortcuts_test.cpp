// The grid's shortcut set on the window: full, reduced, and removed.
#include "interact/shortcuts.h"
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
