// Inserting, deleting and clearing rows and columns, activating, and freeing grids. Every
// change of a grid's cell count recomputes the runs of all grids, and row and column records
// are renumbered to follow their rows and columns. Each of them clears the grid's undo history,
// whose steps find their cells by row and column. An insert leaves the scroll bars to fit at
// the apply point (api/public_entry.h); row inserts and deletes do not look at the view, so a
// bulk of them with the redraw switch off fits it once, when the view is next looked at.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include <algorithm>
#include <type_traits>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "interact/row_sort.h"
#include "interact/shortcuts.h"
#include "layout/frozen_panes.h"
#include "model/attribute_store.h"
#include "model/row_room.h"
#include "model/stale.h"
#include "model/text_pieces.h"
#include "model/undo_history.h"
#include "model/virtual_rows.h"

using namespace gridgadget;

namespace {

// Where an insert goes: after the given index, or at the end when it lies outside.
int InsertAfter(int index, int count) {
    return index >= count || index < -1 ? count - 1 : index;
}

void ForgetColumns(GridRecord& g) {
    g.columnCount = 0;
    g.slotOf.clear();
    g.freeSlots.clear();
    g.slotCount = 0;
}

// Keeps the scroll position inside the grid once rows or columns are gone, so that the grid
// does not show an empty window onto rows that no longer exist.
void ClampScroll(GridRecord& g) {
    if (g.firstVisibleRow >= g.rowCount)
        g.firstVisibleRow = static_cast<int16_t>(std::max(g.rowCount - 1, 0));
    if (g.firstVisibleColumn >= g.columnCount)
        g.firstVisibleColumn = static_cast<int8_t>(std::max(g.columnCount - 1, 0));
    KeepFrozenPanesInside(g);
}

// Keeps the cursor and the anchor on cells that exist once rows or columns are gone (the last
// one left), so that no later call reads or edits a cell past the end.
void ClampCursor(GridRecord& g) {
    auto clamp = [](auto& index, int count) {
        if (index >= std::max(count, 1))
            index = static_cast<std::remove_reference_t<decltype(index)>>(std::max(count - 1, 0));
    };
    clamp(g.cursorColumn, g.columnCount);
    clamp(g.anchorColumn, g.columnCount);
    clamp(g.cursorRow, g.rowCount);
    clamp(g.anchorRow, g.rowCount);
}

void RowsChanged(GridRecord& g) {
    g.cellCount = int32_t{g.columnCount} * g.rowCount;
    RecomputeRuns();
    TouchColumns(g);
    ClampScroll(g);
    ClampCursor(g);
}

}  // namespace

int Grid_InsertRow(int grid, int row) {
    ApplyChangesAtExit apply(ViewUse::kNone);
    return Grid_InsertRowText(grid, row, "");
}

int Grid_InsertRowText(int grid, int row, const std::string& text) {
    ApplyChangesAtExit apply(ViewUse::kNone);
    GridRecord* g = LookUpLiveGrid(grid);
    // A virtual grid's rows are its source's: it inserts and deletes none of them.
    if (!g || g->rowCount >= kMaxRows || IsVirtual(*g)) return 0;
    ClearUndoHistory(*g);
    int after = InsertAfter(RowIndex(row) - 1, g->rowCount);
    CellRow cells = NewCellRow(*g);
    TextPieces pieces(text, "\n");
    for (int c = 0; c < g->columnCount && !pieces.Empty(); ++c)
        cells.cells[g->slotOf[c]].text.Assign(pieces.Next());
    g->rows.insert(g->rows.begin() + (after + 1), std::move(cells));
    ++g->rowCount;
    g->frozenRows = static_cast<int16_t>(FrozenAfterInsert(g->frozenRows, after + 1));
    RowsChanged(*g);
    if (g->autoSort >= 0) ResortRows(*g);
    int32_t gadget = g->gadget;
    Model().rows.Shift(
        gadget, [after](int32_t r) { return r > after; }, 1);
    MarkViewStale(*g);
    return 0;
}

int Grid_DeleteRow(int grid, int row) {
    ApplyChangesAtExit apply(ViewUse::kNone);
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || IsVirtual(*g)) return 0;
    int16_t r = RowIndex(row);
    if (r >= g->rowCount) r = static_cast<int16_t>(g->rowCount - 1);
    if (r < 0) return 0;
    ClearUndoHistory(*g);
    auto deleted = g->rows.begin() + r;
    KeepRowRoom(*g, std::move(deleted->cells));
    g->rows.erase(deleted);
    --g->rowCount;
    g->frozenRows = static_cast<int16_t>(FrozenAfterDelete(g->frozenRows, r));
    RowsChanged(*g);
    // The deleted row's own records go with it, so that no two records share an index.
    Model().rows.Remove(g->gadget, r);
    Model().linksStale = true;
    Model().rows.Shift(
        g->gadget, [r](int32_t i) { return i >= r; }, -1);
    MarkPictureStale(*g);
    return 0;
}

int Grid_InsertColumn(int grid, int column) {
    ApplyChangesAtExit apply;
    return Grid_InsertColumnText(grid, column, "");
}

int Grid_InsertColumnText(int grid, int column, const std::string& text) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || g->columnCount == 0 || g->columnCount >= kMaxColumns) return 0;
    ClearUndoHistory(*g);
    int after = InsertAfter(ColumnIndex(column) - 1, g->columnCount);
    int slot;
    if (g->freeSlots.empty()) {
        slot = g->slotCount++;
        for (CellRow& row : g->rows) row.AddSlot();
    } else {
        slot = g->freeSlots.back();
        g->freeSlots.pop_back();
    }
    // A virtual grid's cells come from its source, which knows of the new column.
    TextPieces pieces(IsVirtual(*g) ? std::string_view() : std::string_view(text), "\n");
    for (CellRow& row : g->rows) {
        if (pieces.Empty()) break;
        row.cells[slot].text.Assign(pieces.Next());
    }
    g->slotOf.insert(g->slotOf.begin() + (after + 1), static_cast<int8_t>(slot));
    ++g->columnCount;
    g->frozenColumns = static_cast<int8_t>(FrozenAfterInsert(g->frozenColumns, after + 1));
    RowsChanged(*g);
    Model().columns.Shift(
        g->gadget, [after](int32_t c) { return c > after; }, 1);
    if (IsVirtual(*g)) ForgetFetched(*g, 0, -1);
    MarkViewStale(*g);
    return 0;
}

int Grid_DeleteColumn(int grid, int column) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    int8_t c = ColumnIndex(column);
    if (c >= g->columnCount) c = static_cast<int8_t>(g->columnCount - 1);
    if (g->columnCount == 0 || c < 0) return 0;
    ClearUndoHistory(*g);
    int8_t slot = g->slotOf[c];
    if (g->editSlot == slot) g->editSlot = -1;  // an open edit of this column has no cell left
    for (CellRow& row : g->rows) row.EmptySlot(static_cast<size_t>(slot));
    g->slotOf.erase(g->slotOf.begin() + c);
    g->freeSlots.push_back(slot);
    --g->columnCount;
    g->frozenColumns = static_cast<int8_t>(FrozenAfterDelete(g->frozenColumns, c));
    RowsChanged(*g);
    Model().columns.Remove(g->gadget, c);
    Model().columns.Shift(
        g->gadget, [c](int32_t i) { return i >= c; }, -1);
    if (IsVirtual(*g)) ForgetFetched(*g, 0, -1);
    MarkPictureStale(*g);
    return 0;
}

namespace {

int ClearCells(int grid, bool columnsToo) {
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || IsVirtual(*g)) return 0;
    ClearUndoHistory(*g);
    g->rows.clear();
    g->spareCells = {};  // what a clear frees, the room kept for a new row included
    g->rowCount = 0;
    Model().linksStale = true;
    if (columnsToo) ForgetColumns(*g);
    RowsChanged(*g);
    g->anchorColumn = g->cursorColumn = -1;
    g->anchorRow = g->cursorRow = -1;
    g->cursorCellX = g->cursorCellY = 0;
    g->firstVisibleColumn = 0;
    g->firstVisibleRow = 0;
    KeepFrozenPanesInside(*g);
    MarkPictureStale(*g);
    return 0;
}

}  // namespace

int Grid_ClearRows(int grid) {
    ApplyChangesAtExit apply;
    return ClearCells(grid, false);
}
int Grid_ClearAll(int grid) {
    ApplyChangesAtExit apply;
    return ClearCells(grid, true);
}

int Grid_SetActiveGrid(int grid, int flag) {
    ApplyChangesAtExit apply;
    bool repaint = static_cast<int8_t>(flag) != 1;
    ActivateGrid(grid, repaint);
    return 0;
}
