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
// gadget -1 lets the host choose the number; a number the application picks lies from 1 to
// HOST_FIRST_ALLOCATED - 1 (the host's own numbers lie above), and a live grid already under it
// is freed first. Counts are truncated to a byte (columns) and a word (rows); a count that is
// then negative counts as 0.
int Grid_Create(int gadget, int x, int y, int width, int height, int columns, int rows);
int Grid_GetActiveGrid();

// Grid-wide settings. Setters return 0; getters answer 0 ("" for text) for an unknown grid.
int Grid_SetRedraw(int grid, int state);
int Grid_GetRedraw(int grid);
int Grid_Redraw(int grid);  // repaints even while the redraw switch is off
int Grid_SetAutoSort(int grid, int value);
int Grid_GetAutoSort(int grid);
int Grid_SetGridAccess(int grid, int level);
int Grid_GetGridAccess(int grid);
int Grid_SetRowHeaderWidth(int grid, int width);
int Grid_GetRowHeaderWidth(int grid);
int Grid_SetDefaultRowHeight(int grid, int height);
int Grid_GetDefaultRowHeight(int grid);
int Grid_SetRowGadgetMode(int grid, int mode);
int Grid_GetRowGadgetMode(int grid);
int Grid_SetGridLines(int grid, int flag);
int Grid_GetGridLines(int grid);
int Grid_SetColumnHeaderVisible(int grid, int flag);
int Grid_GetColumnHeaderVisible(int grid);
int Grid_SetRowHeaderVisible(int grid, int flag);
int Grid_GetRowHeaderVisible(int grid);
int Grid_SetColumnResize(int grid, int flag);
int Grid_GetColumnResize(int grid);
int Grid_SetHeaderSort(int grid, int flag);
int Grid_GetHeaderSort(int grid);
int Grid_SetBackColor(int grid, int color);  // colours are 0x00BBGGRR
int Grid_GetBackColor(int grid);
int Grid_SetLineColor(int grid, int color);
int Grid_GetLineColor(int grid);
int Grid_SetCellColor(int grid, int color);
int Grid_GetCellColor(int grid);
int Grid_SetTextColor(int grid, int color);
int Grid_GetTextColor(int grid);
int Grid_SetHeaderColor(int grid, int color);
int Grid_GetHeaderColor(int grid);
int Grid_SetSelectionColor(int grid, int color);
int Grid_GetSelectionColor(int grid);
int Grid_SetHeaderSelectionColor(int grid, int color);
int Grid_GetHeaderSelectionColor(int grid);
int Grid_SetLockedColor(int grid, int color);
int Grid_GetLockedColor(int grid);
int Grid_SetLockedSelectionColor(int grid, int color);
int Grid_GetLockedSelectionColor(int grid);
int Grid_SetInactiveSelectionColor(int grid, int color);
int Grid_GetInactiveSelectionColor(int grid);
int Grid_SetDecimalChar(int grid, const std::string& text);
std::string Grid_GetDecimalChar(int grid);
int Grid_SetFont(int grid, int font);
int Grid_GetFont(int grid);
int Grid_GetRowCount(int grid);
int Grid_GetColumnCount(int grid);

// Columns.
int Grid_SetColumnType(int grid, int column, int type);
int Grid_GetColumnType(int grid, int column);
int Grid_SetColumnFormat(int grid, int column, const std::string& mask);
std::string Grid_GetColumnFormat(int grid, int column);
int Grid_SetColumnSum(int grid, int column, int flag);
int Grid_GetColumnSum(int grid, int column);
float Grid_GetColumnSumValue(int grid, int column);
int Grid_SetColumnEditor(int grid, int column, int kind);
int Grid_GetColumnEditor(int grid, int column);
int Grid_SetColumnItems(int grid, int column, const std::string& items);  // CR LF between
std::string Grid_GetColumnItems(int grid, int column);
int Grid_SetColumnRange(int grid, int column, int minimum, int maximum);
int Grid_SetColumnWidth(int grid, int column, int width);  // 0 default, -1 hidden
int Grid_GetColumnWidth(int grid, int column);
int Grid_SetColumnHeader(int grid, int column, const std::string& text);
std::string Grid_GetColumnHeader(int grid, int column);
int Grid_SetColumnHeaderAlign(int grid, int column, int align);
int Grid_GetColumnHeaderAlign(int grid, int column);
int Grid_SetColumnColor(int grid, int column, int color);
int Grid_GetColumnColor(int grid, int column);

// Rows, cells, cursor and selection.
int Grid_SetRowHeader(int grid, int row, const std::string& text);
std::string Grid_GetRowHeader(int grid, int row);
int Grid_SetRowHeight(int grid, int row, int height);
int Grid_GetRowHeight(int grid, int row);
// Attaches gadget (0 detaches) with a detail area of height pixels; isGrid 1 for a child grid.
int Grid_SetRowGadget(int grid, int row, int gadget, int height, int isGrid);
int Grid_GetRowGadget(int grid, int row);
int Grid_SetRowColor(int grid, int row, int color);
int Grid_GetRowColor(int grid, int row);
int Grid_SetCellText(int grid, int column, int row, const std::string& text);
std::string Grid_GetCellText(int grid, int column, int row);
int Grid_SetCellAccess(int grid, int column, int row, int access);
int Grid_GetCellAccess(int grid, int column, int row);
int Grid_GetCursorColumn(int grid);
int Grid_GetCursorRow(int grid);
int Grid_SetCursorText(int grid, const std::string& text);
std::string Grid_GetCursorText(int grid);
int Grid_SetCursorAccess(int grid, int access);
int Grid_GetCursorAccess(int grid);
int Grid_SetCursor(int grid, int column, int row);
int Grid_SelectRange(int grid, int column1, int row1, int column2, int row2);

// Structure and life.
int Grid_InsertRow(int grid, int row);
int Grid_InsertRowText(int grid, int row, const std::string& text);  // LF between cells
int Grid_DeleteRow(int grid, int row);
int Grid_InsertColumn(int grid, int column);
int Grid_InsertColumnText(int grid, int column, const std::string& text);  // LF between rows
int Grid_DeleteColumn(int grid, int column);
int Grid_ClearRows(int grid);
int Grid_ClearAll(int grid);
int Grid_SetActiveGrid(int grid, int flag);  // flag 1: no repaint of the grids
int Grid_Resize(int grid, int x, int y, int width, int height, int flag);
int Grid_SetWindowPosition(int grid, int x, int y);
// Releases the grid's gadgets, images, cells and attributes and detaches it from any row that
// held it; the keyboard goes to its parent grid when it was an entered child, else to none.
int Grid_Free(int grid);
int Grid_SortColumn(int grid, int column, int direction);

// Events and the clipboard.
int Grid_HandleEvent(int event, int value);  // returns a grid event code
// 1 done, -1 not; a commit answers 1 only when it stored the text in the edited cell.
int Grid_PerformEvent(int grid, int code);
int Grid_CopySelection(int grid);
int Grid_PasteClipboard(int grid);
