// Putting a grid's rows into a sorted order: row handles move, no cell does.
#pragma once

#include <vector>

#include "model/records.h"

namespace gridgadget {

// Row i takes the row that stood at order[i]; order is a permutation of the row indexes.
void ReorderRows(GridRecord& g, const std::vector<int>& order);

}  // namespace gridgadget
