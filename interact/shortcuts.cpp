// Binding and unbinding the grid's shortcut keys on the grids' window.
#include "interact/shortcuts.h"

#include "gridgadget/host.h"
#include "model/records.h"

namespace gridgadget {

namespace {

struct Binding {
    int32_t key;
    int32_t menu;
};

constexpr int32_t kShift = HOST_MOD_SHIFT, kCtrl = HOST_MOD_CONTROL;

// The keys an editor needs: the arrows, the same with Shift, Space, then the keys that move by
// line, page and grid, F2, Delete and Ctrl+A.
constexpr Binding kNavigation[] = {
    {HOST_KEY_LEFT, GRID_MENU_LEFT},
    {HOST_KEY_UP, GRID_MENU_UP},
    {HOST_KEY_RIGHT, GRID_MENU_RIGHT},
    {HOST_KEY_DOWN, GRID_MENU_DOWN},
    {HOST_MOD_SHIFT + HOST_KEY_LEFT, GRID_MENU_SHIFT_LEFT},
    {HOST_MOD_SHIFT + HOST_KEY_UP, GRID_MENU_SHIFT_UP},
    {HOST_MOD_SHIFT + HOST_KEY_RIGHT, GRID_MENU_SHIFT_RIGHT},
    {HOST_MOD_SHIFT + HOST_KEY_DOWN, GRID_MENU_SHIFT_DOWN},
    {HOST_KEY_SPACE, GRID_MENU_SPACE},
    {HOST_KEY_HOME, GRID_MENU_HOME},
    {HOST_KEY_END, GRID_MENU_END},
    {kCtrl + HOST_KEY_HOME, GRID_MENU_CTRL_HOME},
    {kCtrl + HOST_KEY_END, GRID_MENU_CTRL_END},
    {HOST_KEY_PAGE_UP, GRID_MENU_PAGE_UP},
    {HOST_KEY_PAGE_DOWN, GRID_MENU_PAGE_DOWN},
    {kShift + HOST_KEY_HOME, GRID_MENU_SHIFT_HOME},
    {kShift + HOST_KEY_END, GRID_MENU_SHIFT_END},
    {kCtrl + kShift + HOST_KEY_HOME, GRID_MENU_CTRL_SHIFT_HOME},
    {kCtrl + kShift + HOST_KEY_END, GRID_MENU_CTRL_SHIFT_END},
    {kShift + HOST_KEY_PAGE_UP, GRID_MENU_SHIFT_PAGE_UP},
    {kShift + HOST_KEY_PAGE_DOWN, GRID_MENU_SHIFT_PAGE_DOWN},
    {HOST_KEY_F2, GRID_MENU_ENTER},
    {HOST_KEY_DELETE, GRID_MENU_DELETE},
    {kCtrl + HOST_KEY_A, GRID_MENU_SELECT_ALL},
};

// Tab and Shift+Tab commit an open editor and move on: they stay with the grid while it edits.
constexpr Binding kCellSteps[] = {
    {HOST_KEY_TAB, GRID_MENU_TAB},
    {kShift + HOST_KEY_TAB, GRID_MENU_SHIFT_TAB},
};

// Undo and redo, which an open editor keeps for its own text.
constexpr Binding kHistory[] = {
    {HOST_MOD_CONTROL + HOST_KEY_Z, GRID_MENU_UNDO},
    {HOST_MOD_CONTROL + HOST_KEY_Y, GRID_MENU_REDO},
    {HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_Z, GRID_MENU_REDO_SHIFT},
};

}  // namespace

void AddGridShortcuts() {
    HostAddShortcut(GridWindow, HOST_KEY_RETURN, GRID_MENU_ENTER);
    HostRemoveShortcut(GridWindow, HOST_KEY_ESCAPE);
    for (const Binding& b : kNavigation) HostAddShortcut(GridWindow, b.key, b.menu);
    for (const Binding& b : kCellSteps) HostAddShortcut(GridWindow, b.key, b.menu);
    for (const Binding& b : kHistory) HostAddShortcut(GridWindow, b.key, b.menu);
    HostAddShortcut(GridWindow, HOST_KEY_ESCAPE, GRID_MENU_ESCAPE);
}

void RemoveGridShortcuts(int keepEscape) {
    if (static_cast<int8_t>(keepEscape) == 1) {
        HostAddShortcut(GridWindow, HOST_KEY_ESCAPE, GRID_MENU_ESCAPE);
    } else {
        HostRemoveShortcut(GridWindow, HOST_KEY_ESCAPE);
        HostRemoveShortcut(GridWindow, HOST_KEY_RETURN);
        for (const Binding& b : kCellSteps) HostRemoveShortcut(GridWindow, b.key);
    }
    for (const Binding& b : kNavigation) HostRemoveShortcut(GridWindow, b.key);
    for (const Binding& b : kHistory) HostRemoveShortcut(GridWindow, b.key);
}

}  // namespace gridgadget
