// One spare row per grid: the last deleted row's, emptied as it is kept, so that a new row
// only needs its size checked. A kept row whose texts own no memory is emptied by zeroing its
// bytes at once; one that holds a long text first frees each such text.
#include "model/row_room.h"

#include <cstring>
#include <utility>

namespace gridgadget {

namespace {

// A long text carries a mark byte, so a row without that byte anywhere holds none; the
// byte search runs over the whole row at once. A row where the byte stands for something else
// (a byte of a short text) is looked at cell by cell.
bool AnyTextOwnsMemory(const std::vector<Cell>& cells) {
    const void* bytes = cells.data();
    if (!std::memchr(bytes, CellText::kOwnsMemoryMark, cells.size() * sizeof(Cell))) return false;
    for (const Cell& cell : cells)
        if (cell.text.OwnsMemory()) return true;
    return false;
}

// Zero bytes are an empty cell: an empty short text.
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
