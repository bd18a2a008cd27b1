// One spare row per grid: the last deleted row's, emptied as it is kept, so that a new row
// only needs its size checked.
#include "model/row_room.h"

#include <utility>

namespace gridgadget {

CellRow NewCellRow(GridCells& g) {
    CellRow row;
    if (g.slotCount == 0) return row;  // the room stays for when the grid has cells again
    row.cells = std::move(g.spareCells);
    g.spareCells.clear();
    row.cells.resize(static_cast<size_t>(g.slotCount));
    return row;
}

void KeepRowRoom(GridCells& g, std::vector<Cell>&& cells) {
    if (cells.capacity() == 0) return;
    for (Cell& cell : cells) {
        cell.text.Clear();
        if (cell.access != 0) cell.access = 0;
    }
    g.spareCells = std::move(cells);
}

}  // namespace gridgadget
