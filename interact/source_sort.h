// The sort of a virtual grid: its source orders the rows, the grid remembers the keys and asks
// for the cells again.
#pragma once

#include "model/records.h"

namespace gridgadget {

// Asks g's source to sort by keys[0 .. count); true when it did, and then the keys are the
// grid's sort keys, what was fetched is asked again and the undo steps (which name rows by
// number) are forgotten. False changes nothing. No repaint.
bool SortSourceByKeys(GridRecord& g, const SortKey* keys, int count);

}  // namespace gridgadget
