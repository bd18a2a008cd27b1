// Cell addressing without walking the list: a grid's own cells are found through its row
// handles, and an index outside the grid's run through the grid whose run holds it.
#include "model/cell_store.h"

#include "model/grid_registry.h"
#include "render/painter.h"

Cell* CellAt(int column, int row) {
    GridRecord& g = CurrentGrid();
    if (column < 0 || row < 0 || column >= g.columnCount || row >= g.rowCount) return nullptr;
    return &g.CellIn(row, column);
}

Cell* CellAtListIndex(int64_t index) {
    if (index < 0) return nullptr;
    Cell* last = nullptr;
    for (GridRecord* grid : GridsInCreationOrder()) {
        if (grid->cellCount <= 0 || grid->columnCount <= 0) continue;
        int64_t offset = index - grid->firstCell;
        if (offset >= 0 && offset < grid->cellCount)
            return &grid->CellIn(static_cast<int>(offset / grid->columnCount),
                                 static_cast<int>(offset % grid->columnCount));
        last = &grid->CellIn(grid->rowCount - 1, grid->columnCount - 1);
    }
    return last;  // past the end: the list's last record
}

int32_t SelectCell(int column, int row) {
    GridRecord& g = CurrentGrid();
    int64_t index = int64_t{g.firstCell} + int64_t{g.columnCount} * row + column;
    if (index < 0 || index > INT32_MAX) return -1;
    Cell* cell = CellAt(column, row);
    if (!cell) cell = CellAtListIndex(index);
    if (cell) Model().currentCell = cell;
    return static_cast<int32_t>(index);
}

std::string CellTextOf(int column, int row) {
    if (SelectCell(column, row) < 0 || !Model().currentCell) return "";
    return Model().currentCell->text.Str();
}

int8_t CellAccessOf(int column, int row) {
    if (SelectCell(column, row) < 0 || !Model().currentCell) return 0;
    return Model().currentCell->access;
}

int StoreCellText(int column, int row, std::string_view text) {
    // Only the grid's own cells are written, whatever list position the indexes compute.
    if (Cell* cell = CellAt(column, row)) {
        Model().currentCell = cell;
        cell->text.Assign(text);
        TouchColumns(CurrentGrid(), column);
        PaintGrid(-1);
    }
    return 0;
}
