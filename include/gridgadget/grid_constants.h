// The constants of the public interface: column types, colour slots, access levels, editor
// kinds and grid event codes. Self-contained, so that every part of the library and every
// application may include it.
#pragma once

#include <cstdint>

// Column types: above 0 sort as numbers, 0 and below as text.
inline constexpr int8_t GRID_TYPE_STRING = 0;
inline constexpr int8_t GRID_TYPE_LONG = 1;
inline constexpr int8_t GRID_TYPE_CHECKBOX = 2;
inline constexpr int8_t GRID_TYPE_DATE = 3;
inline constexpr int8_t GRID_TYPE_IMAGE = 4;
inline constexpr int8_t GRID_TYPE_FLOAT = 16;
inline constexpr int8_t GRID_TYPE_NUMBER = 17;
inline constexpr int8_t GRID_TYPE_EUR = 32;
inline constexpr int8_t GRID_TYPE_USD = 33;
inline constexpr int8_t GRID_TYPE_PERCENT = 64;
inline constexpr int8_t GRID_TYPE_USER = 127;

// Colour slots of every grid (Grid_SetBackColor and the other colour setters), and the fixed
// colour of drawn symbols.
inline constexpr int GRID_COLOR_BACK = 0;
inline constexpr int GRID_COLOR_LINE = 1;
inline constexpr int GRID_COLOR_CELL = 2;
inline constexpr int GRID_COLOR_TEXT = 3;
inline constexpr int GRID_COLOR_HEADER = 4;
inline constexpr int GRID_COLOR_SELECTION = 5;
inline constexpr int GRID_COLOR_HEADER_SELECTION = 6;
inline constexpr int GRID_COLOR_LOCKED = 7;
inline constexpr int GRID_COLOR_LOCKED_SELECTION = 8;
inline constexpr int GRID_COLOR_INACTIVE_SELECTION = 9;
inline constexpr uint32_t GRID_SYMBOL_COLOR = 0xAADDDD;
// Colour schemes (Grid_SetColorScheme): the grid's own colours, or the system palette's.
inline constexpr int GRID_COLOR_SCHEME_DEFAULT = 0;
inline constexpr int GRID_COLOR_SCHEME_SYSTEM = 1;

// Cell access levels.
inline constexpr int GRID_ACCESS_FULL = 0;
inline constexpr int GRID_ACCESS_READONLY = -1;
inline constexpr int GRID_ACCESS_NONE = -16;

// Column header alignment and sort directions.
inline constexpr int GRID_ALIGN_LEFT = 0;
inline constexpr int GRID_ALIGN_RIGHT = 1;
inline constexpr int GRID_ALIGN_CENTER = 2;
inline constexpr int GRID_SORT_ASCENDING = 1;
inline constexpr int GRID_SORT_DESCENDING = -1;
inline constexpr int GRID_MAX_SORT_KEYS = 8;  // keys of one Grid_SortColumns call
// What a virtual grid's Delete and copy take on at most: Delete refuses a selection of more
// cells (GRID_EVENT_EDIT_REFUSED, nothing cleared), Grid_CopySelection a copy whose text would be
// longer (-1, the clipboard keeps what it held).
inline constexpr int64_t GRID_MAX_CLEAR_CELLS = 1000000;
inline constexpr int64_t GRID_MAX_COPY_BYTES = int64_t{1} << 28;  // 256 MiB

// In-place editor kinds.
inline constexpr int GRID_EDITOR_TEXT = 0;
inline constexpr int GRID_EDITOR_SPIN = 16;
inline constexpr int GRID_EDITOR_DATE = 17;
inline constexpr int GRID_EDITOR_IPADDRESS = 18;
inline constexpr int GRID_EDITOR_TRACKBAR = 19;
inline constexpr int GRID_EDITOR_LIST = 32;
inline constexpr int GRID_EDITOR_COMBO = 34;
inline constexpr int GRID_EDITOR_LIST_UNFILLED = 64;

// Grid event codes returned by Grid_HandleEvent.
inline constexpr int GRID_EVENT_NONE = 0;
inline constexpr int GRID_EVENT_SCROLL_HORIZONTAL = 16;
inline constexpr int GRID_EVENT_SCROLL_VERTICAL = 17;
inline constexpr int GRID_EVENT_SORTED = 18;
inline constexpr int GRID_EVENT_EDIT_REFUSED = 31;
inline constexpr int GRID_EVENT_EDIT_STARTED = 32;
inline constexpr int GRID_EVENT_EDIT_COMMITTED = 33;
inline constexpr int GRID_EVENT_EDIT_CANCELLED = 34;
inline constexpr int GRID_EVENT_CELLS_CLEARED = 35;  // Delete emptied cells of the selection
inline constexpr int GRID_EVENT_UNDONE = 40;         // Ctrl+Z undid a step of the grid's history
inline constexpr int GRID_EVENT_REDONE = 41;         // Ctrl+Y or Ctrl+Shift+Z redid one
inline constexpr int GRID_EVENT_CURSOR_MOVED = 64;
inline constexpr int GRID_EVENT_SELECTION_EXTENDED = 66;
inline constexpr int GRID_EVENT_ROW_COLLAPSED = 95;
inline constexpr int GRID_EVENT_ROW_EXPANDED = 97;

// The right button or the Menu key asked for a context menu (where: Grid_GetEventCell).
inline constexpr int GRID_EVENT_CONTEXT_MENU = 36;

// Menu ids 98 to 127 belong to the grid's window-wide shortcuts (the keys are listed at
// Grid_HandleEvent): 98-108 Return, Escape, the arrows, Shift+arrows and Space; 109-124 Home,
// End, Ctrl+Home, Ctrl+End, PageUp, PageDown, the same six with Shift, Tab, Shift+Tab, Delete
// and Ctrl+A (F2 fires 98, as Return does); 125-127 reserved.
inline constexpr int GRID_MENU_FIRST = 98;
inline constexpr int GRID_MENU_LAST = 127;
// The Menu key and Shift+F10, bound only with GRID_KEYS_CONTEXT_MENU.
inline constexpr int GRID_MENU_CONTEXT = 128;

// The keys beyond Return, Escape, the arrows, Shift+arrows and Space that a grid binds on its
// window (Grid_SetShortcutKeys), as flags.
inline constexpr int GRID_KEYS_HOME_END = 1;        // Home, End, Ctrl+Home, Ctrl+End, with Shift
inline constexpr int GRID_KEYS_PAGE = 2;            // PageUp, PageDown, with Shift
inline constexpr int GRID_KEYS_TAB = 4;             // Tab, Shift+Tab
inline constexpr int GRID_KEYS_DELETE = 8;          // Delete
inline constexpr int GRID_KEYS_SELECT_ALL = 16;     // Ctrl+A
inline constexpr int GRID_KEYS_F2 = 32;             // F2
inline constexpr int GRID_KEYS_UNDO = 64;           // Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z
inline constexpr int GRID_KEYS_CONTEXT_MENU = 128;  // the Menu key, Shift+F10
inline constexpr int GRID_KEYS_DEFAULT = 127;       // a new grid's: all but the context menu keys
inline constexpr int GRID_KEYS_ALL = 255;

inline constexpr char GRID_CLIPBOARD_HEADER_MARK = 7;
