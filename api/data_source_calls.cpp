// Grid_SetDataSource, Grid_DataChanged and the 64-bit row calls of virtual grids.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
//   Grid_SetDataSource -> (the old window goes) Grid_ClearRows -> (source: PlaceWindow at row 0)
//   Grid_DataChanged -> ForgetFetched | (row count: row attributes past the end dropped, corners
//                       clamped, PlaceWindow)
#include <algorithm>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "interact/cursor.h"
#include "interact/editors.h"
#include "interact/row_gadgets.h"
#include "layout/frozen_panes.h"
#include "layout/view_position.h"
#include "layout/virtual_window.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

using namespace gridgadget;

namespace {

// The totals switch of each column stays; the totals row shows only for stored cells.
void ShowTotalsIfSummed(GridRecord& g) {
    g.sumRowVisible = 0;
    if (IsVirtual(g)) return;
    Model().columns.ForEach([&g](const ColumnRecord& r) {
        if (r.grid == g.gadget && r.sum == 1) g.sumRowVisible = 1;
    });
}

// The corners and the view stay on rows the source still has once its row count changed.
void KeepCornersInside(GridRecord& g) {
    VirtualRows& v = *g.virtualRows;
    int64_t last = v.sourceRows - 1;
    int64_t cursor = CursorSourceRow(g), anchor = AnchorSourceRow(g);
    v.cursorPark = cursor >= 0 ? std::min(cursor, last) : -1;
    v.anchorPark = anchor >= 0 ? std::min(anchor, last) : -1;
    // A selection extended later starts from the cursor's row as it stands now, not from the
    // local row it had, which may lie past the rows left.
    v.originPark = v.cursorPark;
    g.originRow = g.cursorRow;
    if (last < 0) {
        v.cursorPark = v.anchorPark = -1;
        g.cursorRow = g.anchorRow = g.originRow = 0;
    }
}

// The attributes of source rows from first on go: an open detail area among them closes (its
// gadget hidden, the keys it took given back), and a child grid they held is let go.
void DropRowRecordsFrom(GridRecord& g, int64_t first) {
    auto& records = g.virtualRows->rowRecords;
    for (auto it = records.lower_bound(first); it != records.end(); it = records.erase(it))
        ReleaseRowGadget(g, it->second);
    Model().linksStale = true;
    MarkViewResized(g);
}

void PlaceWindowForRows(GridRecord& g) {
    int size = WantedWindowRows(g);
    int64_t first = SourceRowOf(g, g.firstVisibleRow);
    PlaceWindow(g, WindowBaseAround(g, first, size), size);
    g.pressRow = -1;
    KeepFrozenPanesInside(g);  // a source of fewer rows than were frozen
    RecomputeRuns();
    ComputeLastVisible(g);
    int most = std::max(VerticalScrollMaximum(g), 0);
    if (g.firstVisibleRow > most) g.firstVisibleRow = static_cast<int16_t>(most);
    MarkViewResized(g);
}

}  // namespace

int Grid_SetDataSource(int grid, GridDataSource* source) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    if (g->editing > 0) EditCursorCell(*g, -1);
    if (g->virtualRows) DropRowRecordsFrom(*g, 0);
    g->virtualRows.reset();
    Grid_ClearRows(grid);
    g->frozenRows = 0;
    if (source) {
        g->virtualRows = std::make_unique<VirtualRows>();
        g->virtualRows->source = source;
        g->virtualRows->sourceRows = AskRowCount(*source);
        g->anchorColumn = g->cursorColumn = 0;
        g->anchorRow = g->cursorRow = g->originRow = 0;
        g->originColumn = 0;
        PlaceWindowForRows(*g);
    }
    ShowTotalsIfSummed(*g);
    MarkViewResized(*g);
    MarkPictureStale(*g);
    return 0;
}

int Grid_DataChanged(int grid, int64_t firstRow, int64_t rowCount) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || !IsVirtual(*g)) return 0;
    if (rowCount >= 0) {
        ForgetFetched(*g, firstRow, rowCount);
        MarkPictureStale(*g);
        return 0;
    }
    // Rows came or went somewhere: a step's rows may be others now.
    if (g->editing > 0) EditCursorCell(*g, -1);
    ClearUndoHistory(*g);
    ForgetFetched(*g, 0, -1);
    g->virtualRows->sourceRows = AskRowCount(*g->virtualRows->source);
    // Row attributes stay on their source rows; those of rows past the new end go.
    DropRowRecordsFrom(*g, g->virtualRows->sourceRows);
    KeepCornersInside(*g);
    PlaceWindowForRows(*g);
    MarkPictureStale(*g);
    return 0;
}

int64_t Grid_GetCursorRow64(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? CursorSourceRow(*g) : 0;
}

int Grid_SetCursor64(int grid, int column, int64_t row) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    if (!IsVirtual(*g))
        return row >= -1 && row <= INT32_MAX ? Grid_SetCursor(grid, column, static_cast<int>(row))
                                             : 0;
    int8_t c = ColumnIndex(column);
    if (row < -1 || row >= g->virtualRows->sourceRows || c < -1 || c >= g->columnCount) return 0;
    if (row >= 0) MoveWindowTo(*g, row);
    int r = row >= 0 ? LocalRowOf(*g, row) : -1;
    SetCursorCell(*g, 0, c, r);
    return 0;
}

int64_t Grid_GetFirstVisibleRow64(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? SourceRowOf(*g, g->firstVisibleRow) : 0;
}
