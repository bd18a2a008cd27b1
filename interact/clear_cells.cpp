// ClearSelectedTexts -> one undo step -> (each writable, non-empty cell of the selection)
//                    -> StoreCellText
//                    (a virtual grid: ClearSourceCells -> StoreSourceCellText, refusals counted)
#include "interact/clear_cells.h"

#include <algorithm>

#include "gridgadget/grid_constants.h"
#include "model/access.h"
#include "model/cell_store.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

void ClearStoredCells(GridRecord& g, ClearedCells& done) {
    for (int r = g.anchorRow; r <= g.cursorRow && r < g.rowCount; ++r) {
        for (int c = g.anchorColumn; c <= g.cursorColumn && c < g.columnCount; ++c) {
            Cell* cell = CellAt(g, c, r);
            if (!cell || !IsWritable(g.AccessIn(c, r)) || cell->text.View().empty()) continue;
            StoreCellText(g, c, r, "");
            ++done.cleared;
        }
    }
}

// The selection's source rows, read and written one cell at a time: the window's rows are only
// a part of them.
void ClearSourceCells(GridRecord& g, ClearedCells& done) {
    int64_t first = AnchorSourceRow(g);
    int64_t last = std::min(CursorSourceRow(g), g.virtualRows->sourceRows - 1);
    int lastColumn = std::min<int>(g.cursorColumn, g.columnCount - 1);
    int64_t columns = int64_t{lastColumn} - g.anchorColumn + 1;
    if (first < 0 || last < first || columns <= 0) return;
    if ((last - first + 1) > GRID_MAX_CLEAR_CELLS / columns) {
        done.tooMany = true;
        return;
    }
    UndoStep step(g);  // the whole clear undoes as one
    for (int64_t r = first; r <= last; ++r) {
        for (int c = g.anchorColumn; c <= lastColumn; ++c) {
            if (ReadSourceCell(g, c, r).empty()) continue;
            if (StoreSourceCellText(g, c, r, "") == 0)
                ++done.cleared;
            else
                ++done.refused;
        }
    }
}

}  // namespace

ClearedCells ClearSelectedTexts(GridRecord& g) {
    ClearedCells done;
    if (!GridAllowsEdits(g.gridAccess) || g.anchorColumn < 0 || g.anchorRow < 0) return done;
    if (IsVirtual(g)) {
        ClearSourceCells(g, done);
        return done;
    }
    UndoStep step(g);  // the whole clear undoes as one
    ClearStoredCells(g, done);
    return done;
}

}  // namespace gridgadget
