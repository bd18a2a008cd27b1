// The grid library's public interface: what applications include. Every Grid_ operation but
// the first three takes the grid's gadget number first. Integer arguments are truncated to the
// width of the field they address (a column index to 8 bits, a row index to 16 bits) before any
// check; a wrong call changes nothing and a getter then answers 0, "" or 0.0.
#pragma once

#include <cstdint>
#include <string>

#include "format/display_text.h"
#include "render/cell_background.h"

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
inline constexpr int GRID_EVENT_CURSOR_MOVED = 64;
inline constexpr int GRID_EVENT_SELECTION_EXTENDED = 66;
inline constexpr int GRID_EVENT_ROW_COLLAPSED = 95;
inline constexpr int GRID_EVENT_ROW_EXPANDED = 97;

inline constexpr char GRID_CLIPBOARD_HEADER_MARK = 7;

// Host window that holds the grids; set it before the first Grid_Create.
extern int32_t GridWindow;

// Registry and creation.
int Grid_Init();
// gadget -1 lets the host choose the number. Counts are truncated to a byte (columns) and a
// word (rows); a count that is then negative counts as 0.
int Grid_Create(int gadget, int x, int y, int width, int height, int columns, int rows);
int Grid_GetActiveGrid();

// Placement.
int Grid_Resize(int grid, int x, int y, int width, int height, int flag);
int Grid_SetWindowPosition(int grid, int x, int y);
