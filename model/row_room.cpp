// One spare row per grid: the last deleted row's, emptied as it is kept, so that a new row
// only needs its size checked. A kept row whose texts own no memory is emptied by zeroing its
// bytes at once; one that holds a long text first frees each such text.
#include "model/row_room.h"

#include <cstring>
#include <utility>

namespace gridgadget {

namespace {

// A branch-free pass, so that the common row of short texts costs a few loads per cell.
bool AnyTextOwnsMemory(const std::vector<Cell>& cells) {
    bool any = false;
    for (const Cell& cell : cells) any |= cell.text.OwnsMemory();
    return any;
}

// Zero bytes are an empty cell: an empty short text with full access.
void ZeroCells(std::vector<Cell>& cells) {
    std::memset(static_cast<void*>(cells.data()), 0, cells.size() * sizeof(Cell));
}

}  // namespace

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
    if (AnyTextOwnsMemory(cells))
        for (Cell& cell : cells) cell.text.Clear();
    ZeroCells(cells);
    g.spareCells = std::move(cells);
}

}  // namespace gridgadget
