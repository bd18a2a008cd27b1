// The grid's window-wide keyboard shortcuts: eleven keys bound on GridWindow to menu ids 98..108,
// and undo and redo on 125..127.
#pragma once

#include <cstdint>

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
inline constexpr int32_t GRID_MENU_UNDO = 125;        // Ctrl+Z
inline constexpr int32_t GRID_MENU_REDO = 126;        // Ctrl+Y
inline constexpr int32_t GRID_MENU_REDO_SHIFT = 127;  // Ctrl+Shift+Z

// Registers all the shortcuts.
void AddGridShortcuts();
// Removes the arrows, Shift+arrows, Space and undo and redo (an open editor keeps its own);
// keepEscape 1 keeps Return and Escape, any other
// value removes them too.
void RemoveGridShortcuts(int keepEscape);

}  // namespace gridgadget
