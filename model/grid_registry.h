// Creating the lists, finding a grid by gadget number, and the arithmetic of the grids' runs in
// the shared cell list.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

// Empties the four lists (gadgets and images of earlier grids are not released).
void InitModel();
// 1 and CurrentGrid = the first grid in list order with this gadget; -1 when none.
int FindGrid(int32_t gadget);
// The grids in creation order, the order of their runs in the cell list.
std::vector<GridRecord*> GridsInCreationOrder();
// Sets every grid's firstCell to the cells of the grids created before it.
void RecomputeRuns();
// Number of records in the shared cell list.
int64_t CellListCount();
// Marks columns of a grid as changed (column -1: all of them).
void TouchColumns(GridRecord& grid, int column = -1);
