// Frozen columns and rows: the first columns after the row header and the first rows under the
// column header that stay in place while the others scroll past them. The scroll position
// (firstVisibleColumn, firstVisibleRow) always names a scrolling column and row when there is
// one, so the layout, the scroll bars and the read-outs agree on it.
#pragma once

#include "model/records.h"

namespace gridgadget {

// The frozen counts clamped to the grid's counts and the scroll position kept at or past them.
void KeepFrozenPanesInside(GridRecord& g);
// The first column and row the scrolling part may show: the frozen count, or the last index
// when everything is frozen; 0 for an empty grid.
int FirstScrollableColumn(const GridRecord& g);
int FirstScrollableRow(const GridRecord& g);
// Index updates for an insert before index (the new line at index) and for a delete of index:
// an insert or delete inside the frozen part grows or shrinks it.
int FrozenAfterInsert(int frozen, int index);
int FrozenAfterDelete(int frozen, int index);

}  // namespace gridgadget
