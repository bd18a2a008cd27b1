// ClearSelectedTexts -> one undo step -> (each writable, non-empty cell of the selection)
//                    -> StoreCellText
#include "interact/clear_cells.h"

#include "model/access.h"
#include "model/cell_store.h"
#include "model/undo_step.h"

namespace gridgadget {

int ClearSelectedTexts(GridRecord& g) {
    if (!GridAllowsEdits(g.gridAccess) || g.anchorColumn < 0 || g.anchorRow < 0) return 0;
    UndoStep step(g);  // the whole clear undoes as one
    int cleared = 0;
    for (int r = g.anchorRow; r <= g.cursorRow && r < g.rowCount; ++r) {
        for (int c = g.anchorColumn; c <= g.cursorColumn && c < g.columnCount; ++c) {
            Cell* cell = CellAt(g, c, r);
            if (!cell || !IsWritable(g.AccessIn(c, r)) || cell->text.View().empty()) continue;
            StoreCellText(g, c, r, "");
            ++cleared;
        }
    }
    return cleared;
}

}  // namespace gridgadget
