// One key of a sort by several columns: the column and its direction (1 ascending, -1
// descending), and how many keys a sort takes at most.
#pragma once

#include <cstdint>

#include "gridgadget/grid_constants.h"

namespace gridgadget {

inline constexpr int kMaxSortKeys = GRID_MAX_SORT_KEYS;

struct SortKey {
    int8_t column = -1, direction = 1;
};

}  // namespace gridgadget
