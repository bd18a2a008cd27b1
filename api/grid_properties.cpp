// Grid-wide settings: redraw switch, keep-sorted switch, access level, headers, grid lines,
// resizing, header sorting, the ten colours, the decimal character and the font.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "model/access.h"
#include "model/stale.h"
#include "model/virtual_rows.h"

using namespace gridgadget;

namespace {

// Stores one byte setting and repaints when asked to.
int SetByte(int grid, int8_t GridRecord::*field, int value, bool repaint) {
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    // Nothing is range-checked: the value keeps its low byte, so 257 is stored as 1 and 256 as 0.
    g->*field = static_cast<int8_t>(value);
    if (repaint) MarkPictureStale(*g);
    return 0;
}

// A field that moves or sizes the cells: the scroll bars are fitted again as well.
int SetLayoutByte(int grid, int8_t GridRecord::*field, int value) {
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    g->*field = static_cast<int8_t>(value);
    MarkPictureStale(*g);
    // The picture mark alone would repaint with the bars still fitted to the old cell sizes. The
    // order of the two marks does not matter, since ApplyStaleGrids fits a grid's view before it
    // paints the grid.
    MarkViewStale(*g);
    return 0;
}

// The answer is the stored signed byte, so a setting given as 255 reads back as -1. A 0 can mean
// either a stored 0 or an unknown grid.
int GetByte(int grid, int8_t GridRecord::*field) {
    GridRecord* g = LookUpGrid(grid);
    return g ? g->*field : 0;
}

// The slot indexes colors and also picks a bit of the 16-bit ownColors. It is not checked here, so
// callers must pass one of the GRID_COLOR_ constants.
int SetColor(int grid, int slot, int color) {
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    g->colors[slot] = static_cast<uint32_t>(color);
    // Slot 3, for example, sets bit value 8. The bit is set even when the colour equals the one
    // already there, and no setter here clears it.
    g->ownColors |= static_cast<uint16_t>(1u << slot);  // the scheme leaves it from now on
    MarkPictureStale(*g);
    return 0;
}

// Scheme colours and the application's own share one array, so this answers the colour in effect
// whichever set it. An unknown grid's 0 looks the same as black.
int GetColor(int grid, int slot) {
    GridRecord* g = LookUpGrid(grid);
    return g ? static_cast<int>(g->colors[slot]) : 0;
}

}  // namespace

int Grid_SetRedraw(int grid, int state) {
    // The guard is declared before anything else so that it is destroyed last, once the change is
    // stored and the return value computed. The other calls here rely on the same order.
    ApplyChangesAtExit apply;
    // Flipping the switch marks nothing stale by itself. ShowsNow in api/public_entry.cpp counts
    // only the value 1 as on.
    return SetByte(grid, &GridRecord::redraw, state, false);
}
int Grid_GetRedraw(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::redraw);
}
int Grid_Redraw(int grid) {
    ApplyChangesAtExit apply;
    // The forced mark makes ApplyStaleGrids paint with 1 instead of -1, and also lets it fit a
    // waiting view while the redraw switch is off.
    if (GridRecord* g = LookUpGrid(grid)) MarkPictureStaleForced(*g);
    return 0;
}

int Grid_SetAutoSort(int grid, int value) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    // A grid without columns keeps its previous setting, and the getter answers 0 for it. No sort
    // is started here.
    if (g && g->columnCount >= 1) g->autoSort = static_cast<int8_t>(value);
    return 0;
}
int Grid_GetAutoSort(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g && g->columnCount >= 1 ? g->autoSort : 0;
}

int Grid_SetGridAccess(int grid, int level) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    g->gridAccess = static_cast<int8_t>(level);
    // The test reads the stored byte, not the int passed in, so it judges the level the grid will
    // really have. When that level takes no input, cursor and anchor both go to -1, which drops
    // the selection; raising the level later does not bring them back.
    if (!TakesInput(g->gridAccess)) {
        g->anchorColumn = g->cursorColumn = -1;
        g->anchorRow = g->cursorRow = -1;
    }
    MarkPictureStale(*g);
    return 0;
}
int Grid_GetGridAccess(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::gridAccess);
}

int Grid_SetRowHeaderWidth(int grid, int width) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) g->rowHeaderWidth = static_cast<int8_t>(width);
    return 0;
}
int Grid_GetRowHeaderWidth(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? g->rowHeaderWidth : 0;
}

int Grid_SetDefaultRowHeight(int grid, int height) {
    ApplyChangesAtExit apply;
    // Row height decides how many rows fit, so the view has to be fitted again, not just
    // repainted.
    return SetLayoutByte(grid, &GridRecord::defaultRowHeight, height);
}
int Grid_GetDefaultRowHeight(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::defaultRowHeight);
}

int Grid_SetRowGadgetMode(int grid, int mode) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) g->rowGadgetMode = static_cast<int8_t>(mode);
    return 0;
}
int Grid_GetRowGadgetMode(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? g->rowGadgetMode : 0;
}

int Grid_SetGridLines(int grid, int flag) {
    ApplyChangesAtExit apply;
    // Lines change only the picture, so this skips the view fit that the header switches below
    // need: a header takes room from the cells.
    return SetByte(grid, &GridRecord::gridLines, flag, true);
}
int Grid_GetGridLines(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::gridLines);
}
int Grid_SetColumnHeaderVisible(int grid, int flag) {
    ApplyChangesAtExit apply;
    return SetLayoutByte(grid, &GridRecord::columnHeaderVisible, flag);
}
int Grid_GetColumnHeaderVisible(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::columnHeaderVisible);
}
int Grid_SetRowHeaderVisible(int grid, int flag) {
    ApplyChangesAtExit apply;
    return SetLayoutByte(grid, &GridRecord::rowHeaderVisible, flag);
}
int Grid_GetRowHeaderVisible(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::rowHeaderVisible);
}
int Grid_SetColumnResize(int grid, int flag) {
    ApplyChangesAtExit apply;
    // No repaint is requested for this switch, unlike the header sort switch below.
    return SetByte(grid, &GridRecord::columnResize, flag, false);
}
int Grid_GetColumnResize(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::columnResize);
}
int Grid_SetHeaderSort(int grid, int flag) {
    ApplyChangesAtExit apply;
    return SetByte(grid, &GridRecord::headerSort, flag, true);
}
int Grid_GetHeaderSort(int grid) {
    ApplyChangesAtExit apply;
    return GetByte(grid, &GridRecord::headerSort);
}

int Grid_SetBackColor(int grid, int color) {
    ApplyChangesAtExit apply;
    // The colour setters differ only in their slot. Each one also claims its slot from the colour
    // scheme, as SetColor records.
    return SetColor(grid, GRID_COLOR_BACK, color);
}
int Grid_GetBackColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_BACK);
}
int Grid_SetLineColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_LINE, color);
}
int Grid_GetLineColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_LINE);
}
int Grid_SetCellColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_CELL, color);
}
int Grid_GetCellColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_CELL);
}
int Grid_SetTextColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_TEXT, color);
}
int Grid_GetTextColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_TEXT);
}
int Grid_SetHeaderColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_HEADER, color);
}
int Grid_GetHeaderColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_HEADER);
}
int Grid_SetSelectionColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_SELECTION, color);
}
int Grid_GetSelectionColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_SELECTION);
}
int Grid_SetHeaderSelectionColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_HEADER_SELECTION, color);
}
int Grid_GetHeaderSelectionColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_HEADER_SELECTION);
}
int Grid_SetLockedColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_LOCKED, color);
}
int Grid_GetLockedColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_LOCKED);
}
int Grid_SetLockedSelectionColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_LOCKED_SELECTION, color);
}
int Grid_GetLockedSelectionColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_LOCKED_SELECTION);
}
int Grid_SetInactiveSelectionColor(int grid, int color) {
    ApplyChangesAtExit apply;
    return SetColor(grid, GRID_COLOR_INACTIVE_SELECTION, color);
}
int Grid_GetInactiveSelectionColor(int grid) {
    ApplyChangesAtExit apply;
    return GetColor(grid, GRID_COLOR_INACTIVE_SELECTION);
}

int Grid_SetDecimalChar(int grid, const std::string& text) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    // The unsigned cast keeps bytes from 0x80 up positive; where char is signed they would turn
    // negative and slip past the check below. Empty text gives code 0.
    int code = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    // One byte of a longer UTF-8 character would make the getter answer broken text.
    if (code >= 0x80) return 0;
    // Codes 0 to 127 are stored as -127 to 0, so a comma (44) becomes -83. The getter must add the
    // same 127 back.
    g->decimalChar = static_cast<int8_t>(code - 127);
    return 0;
}
std::string Grid_GetDecimalChar(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    if (!g) return "";
    // A stored -83 gives 44, the comma. After empty text was set, the answer is one NUL character
    // rather than an empty string.
    return std::string(1, static_cast<char>(g->decimalChar + 127));
}

int Grid_SetFont(int grid, int font) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    if (!g) return 0;
    // Only the font number is kept, with no check that it names a font. The picture is marked but
    // the view is not, so cell sizes stay as they are.
    g->font = font;
    MarkPictureStale(*g);
    return 0;
}
int Grid_GetFont(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->font : 0;
}

int Grid_GetRowCount(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    // A virtual grid's own rowCount covers just its window of rows, so the source's total is
    // answered instead. The IsVirtual test must come before virtualRows is dereferenced.
    if (g && IsVirtual(*g)) return IntRow(g->virtualRows->sourceRows);
    return g ? g->rowCount : 0;
}
int Grid_GetColumnCount(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->columnCount : 0;
}
