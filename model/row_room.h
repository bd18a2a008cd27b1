// Rows of cells for inserts, made in the room a deleted row leaves: a grid that deletes and
// inserts rows in turn reuses one row's memory instead of freeing and allocating it each time.
#pragma once

#include <vector>

#include "model/grid_record.h"

namespace gridgadget {

// A row of g's slotCount empty cells with a new id.
CellRow NewCellRow(GridCells& g);
// Empties the cells of a row being deleted and keeps their room for the next NewCellRow.
void KeepRowRoom(GridCells& g, std::vector<Cell>&& cells);

}  // namespace gridgadget
