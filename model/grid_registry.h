// Creating the lists, finding a grid by gadget number, and the arithmetic of the grids' runs in
// the shared cell list.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace gridgadget {

// Empties the four lists (gadgets and images of earlier grids are not released).
void InitModel();
// 1 and CurrentGrid = the grid with this gadget (0: the freed record); -1 when none, and then
// the last record of the list is current.
int FindGrid(int32_t gadget);
// FindGrid's record: the grid with this gadget number made current (a freed one included), or
// nullptr when there is none, as a public call looks a grid up.
inline GridRecord* FoundGrid(int32_t gadget) {
    return FindGrid(gadget) == 1 ? Model().currentGrid : nullptr;
}
// The live grid with this gadget number, or nullptr; the current grid stays as it is.
GridRecord* LiveGridOf(int32_t gadget);
// A new record at the front of the list, current; IndexGrid files it once its gadget is known.
GridRecord& AddGridRecord();
void IndexGrid(GridRecord& grid);
// Drops the record of a grid freed under this number (its gadgets and cells are released
// already): from now on the shared freed record stands for it. A current grid that was this
// record becomes that one.
void ForgetGrid(GridRecord& grid, int32_t number);
// The grids in creation order, the order of their runs in the cell list.
std::vector<GridRecord*> GridsInCreationOrder();
// Sets every grid's firstCell to the cells of the grids created before it.
void RecomputeRuns();
// Number of records in the shared cell list.
int64_t CellListCount();
// Gives the keyboard to the grid with this number (any number is taken); repaint marks every
// grid's picture stale, since each shows whether it is the active one.
void ActivateGrid(int32_t number, bool repaint);
// Marks columns of a grid as changed (column -1: all of them).
void TouchColumns(GridRecord& grid, int column = -1);

}  // namespace gridgadget
