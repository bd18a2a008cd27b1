// Cells of a grid by (column, row), and the shared cell list they form: cell (c, r)
// of a grid is entry firstCell + c + r * columnCount of the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/records.h"

namespace gridgadget {

// Index of the cell in the shared list, made the model's currentCell; -1 for a negative index. An
// index past the end selects the last cell of the list.
int32_t SelectCell(GridRecord& g, int column, int row);
std::string CellTextOf(GridRecord& g, int column, int row);
int8_t CellAccessOf(GridRecord& g, int column, int row);
// Sets the access level of a cell inside the grid (the painter sees the change).
void StoreCellAccess(GridRecord& g, int column, int row, int8_t access);
// Stores a copy of text and repaints (not forced), noting the old text in an open undo step;
// returns 0. A virtual grid writes through its source (local row: its window's row), and answers
// -1 when the source refuses the text, which then changes nothing.
int StoreCellText(GridRecord& g, int column, int row, std::string_view text);
// StoreCellText's write for a cell of a grid that stores its cells, (column, row) inside it.
void StoreOwnCellText(GridRecord& g, int column, int row, std::string_view text);
// The same for texts[i] into (column + i, row) of a row inside the grid, the cells of columns
// inside the grid only: each column's stamp moves as one write of StoreCellText moves it.
void StoreRowTexts(GridRecord& g, int column, int row, const std::string* texts, int count);
// The same for a source row of a virtual grid, wherever its window stands.
int StoreSourceCellText(GridRecord& g, int column, int64_t row, std::string_view text);

// The cell of the grid, for callers that have checked the indexes; nullptr outside.
Cell* CellAt(GridRecord& g, int column, int row);
const Cell* CellAt(const GridRecord& g, int column, int row);
// The cells of one column of a grid with their rows, in the order they lie in memory. After
// sorts the rows are scattered, and visiting a column in row order would wait on a cache miss
// for every row; visiting it in memory order streams.
std::vector<std::pair<const Cell*, int>> ColumnCellsInMemoryOrder(const GridRecord& g, int column);
// The cell at a position of the shared list; nullptr when the list has no such entry.
Cell* CellAtListIndex(int64_t index);

}  // namespace gridgadget
