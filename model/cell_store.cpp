// Cell addressing without walking the list: a grid's own cells are found through its row
// handles, and an index outside the grid's run through the grid whose run holds it.
#include "model/cell_store.h"

#include <algorithm>
#include <cstdint>

#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

namespace gridgadget {

// Flattened so that finding the row in the ring is inlined whatever the optimizer decides for
// the program as a whole: every single cell read and write of the library comes here.
[[gnu::flatten]] Cell* CellAt(GridRecord& g, int column, int row) {
    if (column < 0 || row < 0 || column >= g.columnCount || row >= g.rowCount) return nullptr;
    return &g.CellIn(column, row);
}

const Cell* CellAt(const GridRecord& g, int column, int row) {
    return CellAt(const_cast<GridRecord&>(g), column, row);
}

namespace {

// A cell of the shared list: its grid and its place there.
struct ListPlace {
    GridRecord* grid = nullptr;
    int column = 0, row = 0;
};

[[gnu::noinline]] ListPlace PlaceAtListIndex(int64_t index) {
    if (index < 0) return {};
    ListPlace last;
    for (GridRecord* grid : GridsInCreationOrder()) {
        if (grid->cellCount <= 0 || grid->columnCount <= 0) continue;
        int64_t offset = index - grid->firstCell;
        if (offset >= 0 && offset < grid->cellCount)
            return {grid, static_cast<int>(offset % grid->columnCount),
                    static_cast<int>(offset / grid->columnCount)};
        last = {grid, grid->columnCount - 1, grid->rowCount - 1};
    }
    return last;  // past the end: the list's last record
}

// The cell SelectCell selects for (column, row) of g: g's own, or the list's at that index.
ListPlace SelectedPlace(GridRecord& g, int column, int row, int64_t index) {
    if (CellAt(g, column, row)) return {&g, column, row};
    return PlaceAtListIndex(index);
}

int64_t ListIndexOf(const GridRecord& g, int column, int row) {
    return int64_t{g.firstCell} + int64_t{g.columnCount} * row + column;
}

}  // namespace

Cell* CellAtListIndex(int64_t index) {
    ListPlace place = PlaceAtListIndex(index);
    return place.grid ? &place.grid->CellIn(place.column, place.row) : nullptr;
}

// Flattened as CellAt is: selecting a cell is a few loads. The search of the shared list, for
// indexes outside the grid, stays a call.
[[gnu::flatten]] int32_t SelectCell(GridRecord& g, int column, int row) {
    int64_t index = ListIndexOf(g, column, row);
    if (index < 0 || index > INT32_MAX) return -1;
    ListPlace place = SelectedPlace(g, column, row, index);
    if (place.grid) Model().currentCell = &place.grid->CellIn(place.column, place.row);
    return static_cast<int32_t>(index);
}

std::string CellTextOf(GridRecord& g, int column, int row) {
    if (SelectCell(g, column, row) < 0 || !Model().currentCell) return "";
    return Model().currentCell->text.Str();
}

int8_t CellAccessOf(GridRecord& g, int column, int row) {
    if (SelectCell(g, column, row) < 0 || !Model().currentCell) return GRID_ACCESS_FULL;
    ListPlace place = SelectedPlace(g, column, row, ListIndexOf(g, column, row));
    return place.grid->AccessIn(place.column, place.row);
}

void StoreCellAccess(GridRecord& g, int column, int row, int8_t access) {
    if (!CellAt(g, column, row)) return;
    g.rows[row].SetAccess(static_cast<size_t>(g.slotOf[column]), access);
    ++g.accessChanges;
}

int StoreSourceCellText(GridRecord& g, int column, int64_t row, std::string_view text) {
    if (column < 0 || column >= g.columnCount || row < 0 || row >= g.virtualRows->sourceRows)
        return 0;
    bool noted = g.undoDepth > 0 && !g.undoOverflow;
    std::string replaced = noted ? ReadSourceCell(g, column, row) : std::string();
    if (!WriteSourceCell(g, column, row, text)) return -1;
    NoteSourceCellWrite(g, VirtualRowId(row), column, replaced);
    TouchColumns(g, column);
    MarkPictureStale(g);
    return 0;
}

int StoreCellText(GridRecord& g, int column, int row, std::string_view text) {
    if (IsVirtual(g))
        return row >= 0 ? StoreSourceCellText(g, column, SourceRowOf(g, row), text) : 0;
    // Only the grid's own cells are written, whatever list position the indexes compute.
    if (CellAt(g, column, row)) StoreOwnCellText(g, column, row, text);
    return 0;
}

void StoreOwnCellText(GridRecord& g, int column, int row, std::string_view text) {
    CellRow& cells = g.rows[static_cast<size_t>(row)];
    Cell& cell = cells.cells[static_cast<size_t>(g.slotOf[column])];
    NoteCellWrite(g, cells, column, row);
    Model().currentCell = &cell;
    cell.text.Assign(text);
    uint64_t before = g.ColumnStamp(column);
    TouchColumns(g, column);
    g.lastWrites[column] = {row, before, g.ColumnStamp(column)};
    MarkPictureStale(g);
}

void StoreRowTexts(GridRecord& g, int column, int row, const std::string* texts, int count) {
    if (row < 0 || row >= g.rowCount || count <= 0) return;
    int first = std::max(column, 0);
    int end = static_cast<int>(std::min<int64_t>(int64_t{column} + count, g.columnCount));
    if (first >= end) return;
    CellRow& cells = g.rows[row];
    for (int c = first; c < end; ++c) {
        NoteCellWrite(g, cells, c, row);
        Cell& cell = cells.cells[g.slotOf[c]];
        cell.text.Assign(texts[c - column]);
        Model().currentCell = &cell;
        uint64_t before = g.ColumnStamp(c);
        TouchColumns(g, c);
        g.lastWrites[c] = {row, before, g.ColumnStamp(c)};
    }
    MarkPictureStale(g);
}

std::vector<std::pair<const Cell*, int>> ColumnCellsInMemoryOrder(const GridRecord& g, int column) {
    size_t n = static_cast<size_t>(g.rowCount);
    if (n == 0) return {};
    std::vector<std::pair<const Cell*, int>> cells(n), ordered(n);
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (int r = 0; r < g.rowCount; ++r) {
        cells[r] = {&g.CellIn(column, r), r};
        uintptr_t at = reinterpret_cast<uintptr_t>(cells[r].first);
        low = std::min(low, at);
        high = std::max(high, at);
    }
    // A counting sort by address into at most as many buckets as there are rows, each a power
    // of two bytes wide, so that finding a cell's bucket is a shift rather than a division.
    uintptr_t span = high - low + 1;
    int shift = 0;
    while ((span >> shift) >= n) ++shift;
    size_t buckets = static_cast<size_t>(span >> shift) + 1;
    auto bucketOf = [&](const Cell* cell) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(cell) - low) >> shift);
    };
    std::vector<uint32_t> start(buckets + 1, 0);
    for (const auto& c : cells) ++start[bucketOf(c.first) + 1];
    for (size_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
    for (const auto& c : cells) ordered[start[bucketOf(c.first)]++] = c;
    return ordered;
}

}  // namespace gridgadget
