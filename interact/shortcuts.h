// The grid's window-wide keyboard shortcuts: keys bound on a grid's window to menu ids 98..124
// (F2 shares Return's id), undo and redo on 125..127, the context menu keys on 128. While an
// editor or a row gadget that is no grid has the keys, only Return, Escape, Tab and Shift+Tab
// stay bound. A window binds the keys its grids ask for (GRID_KEYS_...), and never a key or a
// menu id the application bound itself: a key bound to another id is the application's, and
// so is an id of the grid's that the application bound to a key of its own.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

inline constexpr int32_t GRID_MENU_ENTER = 98;
inline constexpr int32_t GRID_MENU_ESCAPE = 99;
inline constexpr int32_t GRID_MENU_LEFT = 100;
inline constexpr int32_t GRID_MENU_UP = 101;
inline constexpr int32_t GRID_MENU_RIGHT = 102;
inline constexpr int32_t GRID_MENU_DOWN = 103;
inline constexpr int32_t GRID_MENU_SHIFT_LEFT = 104;
inline constexpr int32_t GRID_MENU_SHIFT_UP = 105;
inline constexpr int32_t GRID_MENU_SHIFT_RIGHT = 106;
inline constexpr int32_t GRID_MENU_SHIFT_DOWN = 107;
inline constexpr int32_t GRID_MENU_SPACE = 108;
inline constexpr int32_t GRID_MENU_HOME = 109;
inline constexpr int32_t GRID_MENU_END = 110;
inline constexpr int32_t GRID_MENU_CTRL_HOME = 111;
inline constexpr int32_t GRID_MENU_CTRL_END = 112;
inline constexpr int32_t GRID_MENU_PAGE_UP = 113;
inline constexpr int32_t GRID_MENU_PAGE_DOWN = 114;
inline constexpr int32_t GRID_MENU_SHIFT_HOME = 115;
inline constexpr int32_t GRID_MENU_SHIFT_END = 116;
inline constexpr int32_t GRID_MENU_CTRL_SHIFT_HOME = 117;
inline constexpr int32_t GRID_MENU_CTRL_SHIFT_END = 118;
inline constexpr int32_t GRID_MENU_SHIFT_PAGE_UP = 119;
inline constexpr int32_t GRID_MENU_SHIFT_PAGE_DOWN = 120;
inline constexpr int32_t GRID_MENU_TAB = 121;
inline constexpr int32_t GRID_MENU_SHIFT_TAB = 122;
inline constexpr int32_t GRID_MENU_DELETE = 123;
inline constexpr int32_t GRID_MENU_SELECT_ALL = 124;

inline constexpr int32_t GRID_MENU_UNDO = 125;        // Ctrl+Z
inline constexpr int32_t GRID_MENU_REDO = 126;        // Ctrl+Y
inline constexpr int32_t GRID_MENU_REDO_SHIFT = 127;  // Ctrl+Shift+Z

// Registers the shortcuts the window's grids ask for, and removes those of keys no grid of it
// asks for any more (the defaults when it has no grid).
void AddGridShortcuts(int32_t window);
// Removes the navigation and editing keys and undo and redo (an open editor keeps its own);
// keepEscape 1 keeps Return, Escape, Tab and Shift+Tab, any other value removes them too.
void RemoveGridShortcuts(int32_t window, int keepEscape);
// The same on GridWindow.
inline void AddGridShortcuts() {
    AddGridShortcuts(GridWindow);
}
inline void RemoveGridShortcuts(int keepEscape) {
    RemoveGridShortcuts(GridWindow, keepEscape);
}
// Whether a menu event with this id is one of g's keys: g asks for its key, and the application
// has not bound the id to a key of its own on g's window.
bool IsGridMenu(const GridRecord& g, int32_t menu);

}  // namespace gridgadget
