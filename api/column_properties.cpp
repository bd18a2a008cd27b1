// Column attributes: type, mask, sum, editor, choices, range, width, header and colour.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "interact/auto_fit.h"
#include "model/attribute_store.h"
#include "model/stale.h"
#include "model/undo_history.h"
#include "model/virtual_rows.h"
#include "render/painter.h"

using namespace gridgadget;

namespace {

// The live grid and the column, when the column lies inside it.
GridRecord* ColumnTarget(int grid, int column, int8_t& index) {
    GridRecord* g = LookUpLiveGrid(grid);
    // Written even when the result is null, so callers use the index only after testing the
    // returned grid.
    index = ColumnIndex(column);
    return g && ColumnInside(*g, index) ? g : nullptr;
}

// Writes one field of a column's record. The record is asked for only after the grid and column
// are found, so a refused call creates nothing. The result is 0 either way and does not tell
// success from refusal. Pass repaint as true only for fields the picture shows, such as header and
// colour.
template <class Write>
int SetColumnField(int grid, int column, bool repaint, Write write) {
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    if (!g) return 0;
    write(EnsureColumnRecord(*g, c));
    if (repaint) MarkPictureStale(*g);
    return 0;
}

}  // namespace

int Grid_SetColumnType(int grid, int column, int type) {
    ApplyChangesAtExit apply;
    int8_t c;
    if (GridRecord* g = ColumnTarget(grid, column, c)) {
        // Texts read by the old type would come back under the new one.
        if (ColumnTypeOf(*g, c) != static_cast<int8_t>(type)) ClearUndoHistory(*g);
        // Stored after the comparison above; the other way round the types would always match and
        // the undo history would never be cleared. Setting the same type again keeps the history.
        // Both places narrow to int8_t, so 257 is compared and stored as 1.
        StoreColumnType(*g, c, static_cast<int8_t>(type));
    }
    return 0;
}
int Grid_GetColumnType(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    // 0 is also the answer for a missing grid or column, so it does not prove that the column
    // exists.
    return g ? ColumnTypeOf(*g, c) : 0;
}

int Grid_SetColumnFormat(int grid, int column, const std::string& mask) {
    ApplyChangesAtExit apply;
    int8_t c;
    if (GridRecord* g = ColumnTarget(grid, column, c)) StoreColumnFormat(*g, c, mask);
    return 0;
}
std::string Grid_GetColumnFormat(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnFormatOf(*g, c) : "";
}

// The flag is stored as given, but Grid_GetColumnSumDouble counts only 1 as switched on: a column
// set to 2 reads back 2 and sums to 0.0.
int Grid_SetColumnSum(int grid, int column, int flag) {
    ApplyChangesAtExit apply;
    int8_t c;
    if (GridRecord* g = ColumnTarget(grid, column, c))
        StoreColumnSum(*g, c, static_cast<int8_t>(flag));
    return 0;
}
int Grid_GetColumnSum(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnSumOf(*g, c) : 0;
}
double Grid_GetColumnSumDouble(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    // A virtual grid's totals are off: its cells are the source's, not the window's.
    if (!g || IsVirtual(*g) || ColumnSumOf(*g, c) != 1) return 0.0;
    // Only what the totals row shows: text columns and check boxes have no totals cell.
    int8_t type = ColumnTypeOf(*g, c);
    if (type <= 0 || type == GRID_TYPE_CHECKBOX) return 0.0;
    return ColumnSum(*g, c);  // the cached total, refreshed when the column's cells changed
}
float Grid_GetColumnSumValue(int grid, int column) {
    // Opens no ApplyChangesAtExit of its own, since the call it makes does. A float holds 24
    // significant bits, so a total of 16,777,217 comes back as 16,777,216; use the double call for
    // large sums.
    return static_cast<float>(Grid_GetColumnSumDouble(grid, column));
}

int Grid_SetColumnEditor(int grid, int column, int kind) {
    ApplyChangesAtExit apply;
    // No repaint is asked for: the editor kind, like the items and the range below, is stored
    // without marking the picture stale.
    return SetColumnField(grid, column, false,
                          [&](ColumnRecord& r) { r.editor = static_cast<int8_t>(kind); });
}
int Grid_GetColumnEditor(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnEditorOf(*g, c) : 0;
}

int Grid_SetColumnItems(int grid, int column, const std::string& items) {
    ApplyChangesAtExit apply;
    return SetColumnField(grid, column, false, [&](ColumnRecord& r) { r.items = items; });
}
std::string Grid_GetColumnItems(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnItemsOf(*g, c) : "";
}

int Grid_SetColumnRange(int grid, int column, int minimum, int maximum) {
    ApplyChangesAtExit apply;
    // Both limits go into the record in one write, exactly as passed. Texts already in the column
    // are not checked against them here.
    return SetColumnField(grid, column, false, [&](ColumnRecord& r) {
        r.rangeMin = minimum;
        r.rangeMax = maximum;
    });
}

// Width 0 hides the column: the accessible reader reports such a column as hidden and gives it no
// rectangle. The value is narrowed to int16_t, so widths above 32,767 do not survive.
int Grid_SetColumnWidth(int grid, int column, int width) {
    ApplyChangesAtExit apply;
    int8_t c;
    if (GridRecord* g = ColumnTarget(grid, column, c))
        StoreColumnWidth(*g, c, static_cast<int16_t>(width));
    return 0;
}
int Grid_GetColumnWidth(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnWidthOf(*g, c) : 0;
}

int Grid_SetColumnHeader(int grid, int column, const std::string& text) {
    ApplyChangesAtExit apply;
    // Repaints, since the header text is part of the picture.
    return SetColumnField(grid, column, true, [&](ColumnRecord& r) { r.header = text; });
}
std::string Grid_GetColumnHeader(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnHeaderOf(*g, c) : "";
}

int Grid_SetColumnHeaderAlign(int grid, int column, int align) {
    ApplyChangesAtExit apply;
    return SetColumnField(grid, column, true,
                          [&](ColumnRecord& r) { r.headerAlign = static_cast<int8_t>(align); });
}
int Grid_GetColumnHeaderAlign(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? ColumnHeaderAlignOf(*g, c) : 0;
}

int Grid_SetColumnColor(int grid, int column, int color) {
    ApplyChangesAtExit apply;
    // The int is kept bit for bit as unsigned, and Grid_GetColumnColor turns it back: -1 is stored
    // as 0xFFFFFFFF and read as -1.
    return SetColumnField(grid, column, true,
                          [&](ColumnRecord& r) { r.color = static_cast<uint32_t>(color); });
}
int Grid_GetColumnColor(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    GridRecord* g = ColumnTarget(grid, column, c);
    return g ? static_cast<int>(ColumnColorOf(*g, c)) : 0;
}

int Grid_AutoFitColumn(int grid, int column) {
    ApplyChangesAtExit apply;
    int8_t c;
    // Runs inside the open ApplyChangesAtExit, so whatever the fit marks stale is painted once on
    // return, together with the changes of an enclosing public call if there is one.
    if (GridRecord* g = ColumnTarget(grid, column, c)) AutoFitColumn(*g, c);
    return 0;
}
