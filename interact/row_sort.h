// Sorting a grid's rows by one column (numerically for types above 0, as bytes otherwise) or
// by several, and re-sorting by the keys of the last sort.
#pragma once

#include "model/records.h"

namespace gridgadget {

// Sorts g, stable, and remembers column and direction (1 or -1). No repaint.
void SortRowsByColumn(GridRecord& g, int column, int direction);
// Sorts g stably by keys[0 .. count): the first key decides first, each
// compares as its column's type, and a numeric key that is NaN comes after every number in
// both directions; one key alone sorts as SortRowsByColumn. Remembers the keys (key 0 as sortColumn
// and sortDirection). Refuses, false, when count is not 1 to GRID_MAX_SORT_KEYS, a column is
// outside the grid or repeats, or a direction is not 1 or -1. No repaint.
bool SortRowsByKeys(GridRecord& g, const SortKey* keys, int count);
// Sorts g again by the keys of its last sort.
void ResortRows(GridRecord& g);
// Whether column is one of the keys of g's last sort.
bool IsSortKeyColumn(const GridRecord& g, int column);

}  // namespace gridgadget
