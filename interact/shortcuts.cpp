// Binding and unbinding the grid's shortcut keys on the grids' window.
#include "interact/shortcuts.h"

#include "host/host.h"
#include "model/records.h"

namespace gridgadget {

namespace {

struct Binding {
    int32_t key;
    int32_t menu;
};

// Left, Up, Right, Down, then the same with Shift, then Space: the keys an editor needs.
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
    for (const Binding& b : kHistory) HostAddShortcut(GridWindow, b.key, b.menu);
    HostAddShortcut(GridWindow, HOST_KEY_ESCAPE, GRID_MENU_ESCAPE);
}

void RemoveGridShortcuts(int keepEscape) {
    if (static_cast<int8_t>(keepEscape) == 1) {
        HostAddShortcut(GridWindow, HOST_KEY_ESCAPE, GRID_MENU_ESCAPE);
    } else {
        HostRemoveShortcut(GridWindow, HOST_KEY_ESCAPE);
        HostRemoveShortcut(GridWindow, HOST_KEY_RETURN);
    }
    for (const Binding& b : kNavigation) HostRemoveShortcut(GridWindow, b.key);
    for (const Binding& b : kHistory) HostRemoveShortcut(GridWindow, b.key);
}

}  // namespace gridgadget
