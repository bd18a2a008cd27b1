// Cells of the current grid by (column, row), and the shared cell list they form: cell (c, r)
// of a grid is entry firstCell + c + r * columnCount of the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/records.h"

// Index of the cell in the shared list, made CurrentCellRecord; -1 for a negative index. An
// index past the end selects the last cell of the list.
int32_t SelectCell(int column, int row);
std::string CellTextOf(int column, int row);
int8_t CellAccessOf(int column, int row);
// Stores a copy of text and repaints (not forced); returns 0.
int StoreCellText(int column, int row, std::string_view text);

// The cell of the current grid, for callers that have checked the indexes; nullptr outside.
Cell* CellAt(int column, int row);
// The cell at a position of the shared list; nullptr when the list has no such entry.
Cell* CellAtListIndex(int64_t index);
