// The grid library's public interface: what applications include (<gridgadget/grid.h> when
// installed). Every Grid_ operation but Grid_Init, Grid_Create, Grid_GetActiveGrid and
// Grid_HandleEvent takes the grid's gadget number first.
//
// Limits: a grid holds at most 127 columns and 32,767 rows. A column or row index beyond what its
// field holds (8 bits, 16 bits) is out of range like any index past the last, never wrapped onto
// another column or row: column 256 is refused, row 65,541 is past the end. Positions and sizes
// beyond 16 bits are clamped to the largest a field holds. Settings are truncated to the width of
// their field (a byte, a word) before any check. A wrong call (unknown grid, index outside the
// grid, a freed grid) changes nothing; setters and actions return 0, getters then answer 0, "" or
// 0.0.
//
// Painting: an operation that changes what a grid shows repaints it before it returns, unless
// the grid's redraw switch is off. Bulk work switches it off with Grid_SetRedraw(grid, -1),
// works, switches it on with Grid_SetRedraw(grid, 1), which does not paint, and then paints
// once with Grid_Redraw(grid). While the switch is off, inserted rows and columns fit the
// scroll bars when a call next looks at the grid's view (any call but inserting or deleting
// rows and setting or reading cell texts), so that a bulk of inserts fits them once.
// Colours are 0x00BBGGRR (red in the low byte).
//
// Values: cells hold text; numeric columns read "." as the decimal point whatever the grid's
// decimal character, which changes only what is shown and edited.
#pragma once

#include <cstdint>
#include <string>

#include "grid_constants.h"
#include "gridgadget/data_source.h"
#include "gridgadget/version.h"

// Host window that holds the grids; set it before the first Grid_Create.
extern int32_t GridWindow;

// Registry and creation.
// Empties the grid lists; call once before the first Grid_Create. Gadgets of earlier grids stay.
int Grid_Init();
// gadget -1 lets the host choose the number; a number the application picks lies from 1 to
// HOST_FIRST_ALLOCATED - 1 (the host's own numbers lie above: 0 answers a number from there and
// nothing is made), and a live grid already under it is freed first. Counts are clamped to 0 to
// 127 columns and 0 to 32,767 rows.
int Grid_Create(int gadget, int x, int y, int width, int height, int columns, int rows);
// The grid that takes the keyboard; 0 before any grid got it.
int Grid_GetActiveGrid();

// Grid-wide settings. Setters that change the picture repaint; getters answer the setting.
// The redraw switch: 1 on, -1 off (a byte). Setting it never paints.
int Grid_SetRedraw(int grid, int state);
int Grid_GetRedraw(int grid);
// Paints the grid now, also while its redraw switch is off.
int Grid_Redraw(int grid);
// 0 or above: keep the rows sorted by the sort column after inserts and edits; -1 off.
int Grid_SetAutoSort(int grid, int value);
int Grid_GetAutoSort(int grid);
// Access level of the whole grid (a byte, the cells' scale); outside -15..15 it takes no
// input and loses its cursor. Repaints.
int Grid_SetGridAccess(int grid, int level);
int Grid_GetGridAccess(int grid);
// Pixels (a byte); no repaint.
int Grid_SetRowHeaderWidth(int grid, int width);
int Grid_GetRowHeaderWidth(int grid);
// Height of rows without their own and of the header and totals rows (a byte). Repaints.
int Grid_SetDefaultRowHeight(int grid, int height);
int Grid_GetDefaultRowHeight(int grid);
// 1: rows with a row gadget show an expander in their header and open their detail area.
int Grid_SetRowGadgetMode(int grid, int mode);
int Grid_GetRowGadgetMode(int grid);
// 1 draws lines between cells. Repaints.
int Grid_SetGridLines(int grid, int flag);
int Grid_GetGridLines(int grid);
// 1 shows the column headers, -1 hides them. Repaints.
int Grid_SetColumnHeaderVisible(int grid, int flag);
int Grid_GetColumnHeaderVisible(int grid);
// 1 shows the row headers, -1 hides them. Repaints.
int Grid_SetRowHeaderVisible(int grid, int flag);
int Grid_GetRowHeaderVisible(int grid);
// 1 lets the user drag column header borders; 0 off.
int Grid_SetColumnResize(int grid, int flag);
int Grid_GetColumnResize(int grid);
// 1: a double click on a column header sorts by that column (again: the other way); with Shift
// it adds the column as the next sort key, or turns its direction when it already is one.
int Grid_SetHeaderSort(int grid, int flag);
int Grid_GetHeaderSort(int grid);
// The first n columns (after the row header) and the first n rows (under the column header)
// stay in place while the others scroll; n is clamped to the counts, 0 freezes none. Inserting
// inside the frozen part grows it, deleting there shrinks it. The scroll bars move the rest.
int Grid_SetFrozenColumns(int grid, int n);
int Grid_GetFrozenColumns(int grid);
// A virtual grid freezes the source's first n rows (at most 4,096, or the source's rows, so that
// its window of rows keeps room for the rows below them), which stay on top wherever the view
// stands; a new source freezes none.
int Grid_SetFrozenRows(int grid, int n);
int Grid_GetFrozenRows(int grid);
// The ten colour slots (GRID_COLOR_...); each setter repaints.
int Grid_SetBackColor(int grid, int color);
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
// GRID_COLOR_SCHEME_DEFAULT: the slots' own colours. GRID_COLOR_SCHEME_SYSTEM: each slot the
// application has not set takes the host's palette (cells from its views, headers from its
// buttons, selections from its highlight, read-only cells from its disabled controls, lines
// from its mid tone; the totals row from its tooltips), every text and mark is drawn readable
// on its background (contrast 4.5 or more), and the grid follows the palette when it changes.
// A host without a palette leaves the defaults. A slot set through its setter keeps that
// colour under both schemes, and the text slot set makes every text that colour. Repaints.
int Grid_SetColorScheme(int grid, int scheme);
int Grid_GetColorScheme(int grid);
// The character numbers show as their decimal point (its first byte); "" for the default.
int Grid_SetDecimalChar(int grid, const std::string& text);
std::string Grid_GetDecimalChar(int grid);
// A host font number; 0 the host's default. Repaints.
int Grid_SetFont(int grid, int font);
int Grid_GetFont(int grid);
// The name screen readers announce for the grid's table ("" none); no repaint.
int Grid_SetAccessibleName(int grid, const std::string& name);
std::string Grid_GetAccessibleName(int grid);
// Rows and columns of the grid.
int Grid_GetRowCount(int grid);
int Grid_GetColumnCount(int grid);

// Columns: each setter takes a column index (a byte) and repaints when the picture changes.
// GRID_TYPE_...: how cells show, align, sort and sum.
int Grid_SetColumnType(int grid, int column, int type);
int Grid_GetColumnType(int grid, int column);
// Number mask of a GRID_TYPE_USER column, or date mask of a date column ("%dd.%mm.%yyyy").
int Grid_SetColumnFormat(int grid, int column, const std::string& mask);
std::string Grid_GetColumnFormat(int grid, int column);
// 1 sums the column in the totals row, which shows while any column is summed.
int Grid_SetColumnSum(int grid, int column, int flag);
int Grid_GetColumnSum(int grid, int column);
// The column's sum as the totals row shows it.
float Grid_GetColumnSumValue(int grid, int column);
// The same sum as a double: every digit the totals row shows (a float holds about seven).
double Grid_GetColumnSumDouble(int grid, int column);
// GRID_EDITOR_...: the editor gadget Return or a double click opens over the cell.
int Grid_SetColumnEditor(int grid, int column, int kind);
int Grid_GetColumnEditor(int grid, int column);
// Items of a list or combo editor, CR LF between them.
int Grid_SetColumnItems(int grid, int column, const std::string& items);
std::string Grid_GetColumnItems(int grid, int column);
// Range of a spin field or track bar editor; earliest and latest date of a date editor.
int Grid_SetColumnRange(int grid, int column, int minimum, int maximum);
// Pixels (16 bits); 0 the default width, -1 hidden.
int Grid_SetColumnWidth(int grid, int column, int width);
int Grid_GetColumnWidth(int grid, int column);
// Fits the column's width to the widest display text of its header and cells, as a double
// click on its border's grab zone does (above 10,000 rows, of an even sample of rows and every
// row in view). Hidden and image columns keep their widths.
int Grid_AutoFitColumn(int grid, int column);
// Header text; "" for none.
int Grid_SetColumnHeader(int grid, int column, const std::string& text);
std::string Grid_GetColumnHeader(int grid, int column);
// GRID_ALIGN_LEFT, _RIGHT or _CENTER.
int Grid_SetColumnHeaderAlign(int grid, int column, int align);
int Grid_GetColumnHeaderAlign(int grid, int column);
// Background of the column's editable cells; 0 none (the row colour, else the cell slot).
int Grid_SetColumnColor(int grid, int column, int color);
int Grid_GetColumnColor(int grid, int column);

// Rows, cells, cursor and selection: row indexes are 16 bits; setters repaint. A virtual grid's
// row calls name source rows (any int row the source has) and keep headers, colours and row
// gadgets for the rows given them only, by source row.
// Header text; "" shows the row's number.
int Grid_SetRowHeader(int grid, int row, const std::string& text);
std::string Grid_GetRowHeader(int grid, int row);
// Pixels (a byte); 0 or less the default height. A virtual grid's rows are all of the default
// height (only a detail area makes a row take more room): it refuses the call.
int Grid_SetRowHeight(int grid, int row, int height);
int Grid_GetRowHeight(int grid, int row);
// Attaches gadget (0 detaches) with a detail area of height pixels; isGrid 1 for a child grid.
int Grid_SetRowGadget(int grid, int row, int gadget, int height, int isGrid);
int Grid_GetRowGadget(int grid, int row);
// Background of the row's editable cells where the column has none; 0 none.
int Grid_SetRowColor(int grid, int row, int color);
int Grid_GetRowColor(int grid, int row);
// The cell's stored text (numbers with "." as the decimal point).
int Grid_SetCellText(int grid, int column, int row, const std::string& text);
std::string Grid_GetCellText(int grid, int column, int row);
// Stores count texts along the row from column on, texts[i] into (column + i, row), as many
// calls of Grid_SetCellText would, at the cost of one; cells outside the grid are left out.
int Grid_SetCellTexts(int grid, int column, int row, const std::string* texts, int count);
// GRID_ACCESS_FULL (0 and above), _READONLY (-1..-15), _NONE (-16 and below), as a byte.
// A virtual grid refuses it and reads 0: which cells take a write is the source's to say, by
// refusing it (GridDataSource::SetCellText).
int Grid_SetCellAccess(int grid, int column, int row, int access);
int Grid_GetCellAccess(int grid, int column, int row);
// The cursor cell; -1 when the grid has none.
int Grid_GetCursorColumn(int grid);
int Grid_GetCursorRow(int grid);
// Text and access level of the cursor cell.
int Grid_SetCursorText(int grid, const std::string& text);
std::string Grid_GetCursorText(int grid);
int Grid_SetCursorAccess(int grid, int access);
int Grid_GetCursorAccess(int grid);
// Moves the cursor and the selection to one cell, scrolls it into view when it is not wholly
// shown (a cell wider or taller than the view to its top-left edge), and cancels an open
// editor. A column or row outside the grid (-1 included) or a cell without access changes
// nothing.
int Grid_SetCursor(int grid, int column, int row);
// Selects the rectangle between two corners, in any order.
int Grid_SelectRange(int grid, int column1, int row1, int column2, int row2);
// The selection's top-left and bottom-right corners; -1 each for an unknown grid, and the
// corners are -1 too when the grid has no cursor.
int Grid_GetSelection(int grid, int& column1, int& row1, int& column2, int& row2);

// Layout read-outs, for context menus and tooltips: the first visible column and row, and the
// data cell under a window position (-1 when no cell is there: headers, borders, detail areas,
// the totals row, outside).
// With frozen columns or rows these are the first visible column and row of the scrolling part.
int Grid_GetFirstVisibleColumn(int grid);
int Grid_GetFirstVisibleRow(int grid);
int Grid_ColumnAt(int grid, int x, int y);
int Grid_RowAt(int grid, int x, int y);

// Structure and life: each operation repaints and fits the scroll bars.
// Inserts an empty row before the index; past the end (or -1) appends. A grid of 32,767 rows
// takes no more (the call changes nothing).
int Grid_InsertRow(int grid, int row);
// The same with the cells' texts, LF between them.
int Grid_InsertRowText(int grid, int row, const std::string& text);
// Deletes the row and its attributes; past the end deletes the last row.
int Grid_DeleteRow(int grid, int row);
// Inserts an empty column before the index; past the end appends. Not in a grid without columns
// nor in one of 127 columns.
int Grid_InsertColumn(int grid, int column);
// The same with the cells' texts, LF between rows.
int Grid_InsertColumnText(int grid, int column, const std::string& text);
// Deletes the column and its attributes; past the end deletes the last column.
int Grid_DeleteColumn(int grid, int column);
// Deletes every row (the columns stay), or every row and column.
int Grid_ClearRows(int grid);
int Grid_ClearAll(int grid);
// Gives the keyboard to the grid (any number is taken); flag 1: no repaint of the grids.
int Grid_SetActiveGrid(int grid, int flag);
// Moves and sizes the grid (16 bits each); flag 0 or below also fits its image and scroll
// bars and repaints, 1 keeps them.
int Grid_Resize(int grid, int x, int y, int width, int height, int flag);
// The grid's origin in window coordinates, for a grid inside another container; -1 unset.
int Grid_SetWindowPosition(int grid, int x, int y);
// Releases the grid's gadgets, images, cells and attributes and detaches it from any row that
// held it; the keyboard goes to its parent grid when it was an entered child, else to none.
int Grid_Free(int grid);
// Sorts the rows by the column, GRID_SORT_ASCENDING or _DESCENDING; repaints.
int Grid_SortColumn(int grid, int column, int direction);
// Sorts the rows by up to GRID_MAX_SORT_KEYS columns, the first deciding first, each with its
// direction; stable, each key compared as its column's type (numbers above text types), with
// two keys or more a number that is no number (NaN) after every number; one key sorts as
// Grid_SortColumn does. Nothing happens when a column is outside
// the grid, a direction is not 1 or -1, a column repeats or count is not 1 to 8. Repaints.
int Grid_SortColumns(int grid, const int* columns, const int* directions, int count);
// The keys of the last sort (one after Grid_SortColumn or a plain header double click), and
// key index's column and direction; -1 and 0 for an index outside them.
int Grid_GetSortKeyCount(int grid);
int Grid_GetSortKey(int grid, int index, int& column, int& direction);

// Events and the clipboard.
// Takes one host event (HostWaitEvent, with HostEventMenu as value) and answers what it did,
// a GRID_EVENT_... code.
//
// Keys arrive as menu events of the shortcuts the grids bind on GridWindow; menu ids 98 to 127
// are the grid's (125 to 127 reserved), the application's own menus use others:
//   98 Return (and F2)  99 Escape  100-103 Left, Up, Right, Down  104-107 the same with Shift
//   108 Space  109 Home  110 End  111 Ctrl+Home  112 Ctrl+End  113 PageUp  114 PageDown
//   115 Shift+Home  116 Shift+End  117 Ctrl+Shift+Home  118 Ctrl+Shift+End  119 Shift+PageUp
//   120 Shift+PageDown  121 Tab  122 Shift+Tab  123 Delete  124 Ctrl+A
// While an editor is open only Return, Escape, Tab and Shift+Tab stay bound. Tab commits the
// editor and moves on (GRID_EVENT_EDIT_COMMITTED), Delete clears the writable selected cells
// (GRID_EVENT_CELLS_CLEARED when it cleared any). A typed character (HOST_EVENT_CHARACTER)
// opens the cursor cell's editor with it (GRID_EVENT_EDIT_STARTED). The mouse wheel
// (HOST_EVENT_MOUSE_WHEEL, HOST_EVENT_MOUSE_HORIZONTAL_WHEEL) answers the scroll codes; mouse
// moves (HOST_EVENT_MOUSE_MOVE) drag the selection or a column border while the left button is
// held, and answer GRID_EVENT_SELECTION_EXTENDED when the selection changed.
// A virtual grid's Delete clears the cells in its source, and answers GRID_EVENT_EDIT_REFUSED
// when the source kept some (the others cleared) or the selection spans more than
// GRID_MAX_CLEAR_CELLS cells (none cleared).
int Grid_HandleEvent(int event, int value);
// Does by code what a user would (GRID_EVENT_EDIT_STARTED opens the editor, ...): 1 done, -1
// not; a commit answers 1 only when it stored the text in the edited cell.
int Grid_PerformEvent(int grid, int code);
// What the last event handled (Grid_HandleEvent, Grid_PerformEvent) did to one place of the
// grid, as a GRID_EVENT_... code, with the place in column and row; 0 (and -1, -1) when it did
// none of these to this grid:
//   GRID_EVENT_EDIT_COMMITTED  a person's value was stored in the cell: an editor's commit
//                              (where a re-sort took the cell) or a check box toggled
//   GRID_EVENT_ROW_EXPANDED, GRID_EVENT_ROW_COLLAPSED  the row whose gadget it toggled; column -1
//   GRID_EVENT_CONTEXT_MENU    where the right button pressed, or the cursor cell for the Menu
//                              key: a cell, a column header (row -1), a row header (column -1),
//                              the corner (-1, -1) or the totals row (row = the row count)
// A right press on a cell outside the selection makes that cell the cursor cell first.
int Grid_GetEventCell(int grid, int& column, int& row);
// Which keys beyond Return, Escape, the arrows, Shift+arrows and Space the grid binds on its
// window, GRID_KEYS_... flags (GRID_KEYS_DEFAULT unless set). A window binds the keys any of its
// grids asks for, and a grid acts only on the menu ids of its own keys. A key the application
// bound itself to another id, or an id of the grid's that it bound to a key of its own, stays
// the application's: the grids neither replace nor remove it and leave that id's events alone.
int Grid_SetShortcutKeys(int grid, int keys);
int Grid_GetShortcutKeys(int grid);
// Undo and redo. Each grid keeps the changes a person makes through it (an editor commit, a
// check box toggle, a paste, a header sort) as steps; Ctrl+Z undoes the last, Ctrl+Y and
// Ctrl+Shift+Z redo it (menu ids 125 to 127), while no editor is open. The application's own
// calls are not kept unless it groups them into one step between Grid_BeginUndoStep and
// Grid_EndUndoStep (steps nest; the outermost end keeps one step). Inserting, deleting or
// clearing rows or columns, a column type change and Grid_Free forget a grid's steps.
int Grid_BeginUndoStep(int grid);
int Grid_EndUndoStep(int grid);
// Restores the texts the last step changed (and a sort's row order, sort marker and selection),
// selects the changed cells and scrolls them into view; Grid_Redo does the step again. A new
// step drops the steps left to redo. 1 done, 0 nothing to do or an editor is open.
int Grid_Undo(int grid);
int Grid_Redo(int grid);
// 1 when there is a step to undo or redo, else 0.
int Grid_CanUndo(int grid);
int Grid_CanRedo(int grid);
int Grid_ClearUndo(int grid);
// What a grid's steps may hold in memory, 64 MB (2^26 bytes) unless set; the oldest steps go
// first, and a step larger than the bound clears the history. 0 or less keeps nothing.
int Grid_SetUndoLimit(int grid, int64_t bytes);

// Virtual grids: cells from a GridDataSource (<gridgadget/data_source.h>), asked for only as
// they are drawn, measured, copied or edited, for any number of rows. The grid keeps its
// columns (types, masks, widths, headers, sum switches) and takes the source's rows, emptying
// its stored cells; nullptr makes it a stored grid again, empty. In a virtual grid the int row
// arguments and read-outs are source rows: a read-out of a row past 2^31 - 1 answers -1 (use
// the 64-bit calls), and so does Grid_GetRowCount for a source of more rows. Rows are all of the
// default height, except those whose detail area is open; headers, colours, row gadgets and
// frozen rows are kept by source row (see the row calls); rows are not inserted or deleted
// through the grid; cells have full access unless the source refuses a write; there is no
// totals row. A new source (or none) drops the rows' attributes and closes their detail areas. A
// write the source refuses (Grid_SetCellText answers -1, an editor stays open, a paste counts it)
// changes nothing. Edits and pastes undo through the source; a sort by the source, or rows coming
// or going, forget the undo steps.
int Grid_SetDataSource(int grid, GridDataSource* source);
// The source's rows firstRow .. firstRow + rowCount - 1 changed and are asked again; rowCount -1:
// rows came or went, the row count is asked again, the cursor and selection stay on rows that
// exist (the undo steps go), and each row's header, colour and row gadget stay on its source row
// number: those of rows past the new end go, an open detail area among them closing (a child
// grid in it gives the keyboard back). A sort by the source keeps them on their numbers too.
int Grid_DataChanged(int grid, int64_t firstRow, int64_t rowCount);
// The cursor row and the first visible row of any grid in 64 bits; the cursor set by one.
int64_t Grid_GetCursorRow64(int grid);
int Grid_SetCursor64(int grid, int column, int64_t row);
int64_t Grid_GetFirstVisibleRow64(int grid);

// Puts the selection on the clipboard as tab-separated display texts with a header line; 0, or
// -1 when a virtual grid's text would be longer than GRID_MAX_COPY_BYTES (nothing is put on the
// clipboard).
int Grid_CopySelection(int grid);
// Writes the clipboard's tab-separated text into the editable cells from the cursor on, each
// field read back by the type of its column (a copied number pastes as the same number); repaints
// once. Answers the number of fields a virtual grid's source refused (0 when it took all).
int Grid_PasteClipboard(int grid);
