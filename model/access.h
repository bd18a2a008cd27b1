// The one access scale of cells and of whole grids (a signed byte): 0 and above full access,
// -1 to -15 read-only (selectable, never edited), -16 and below no access (skipped by the cursor,
// left out of copies). A grid takes input while its own level lies within -15 to 15.
#pragma once

#include "gridgadget/grid_constants.h"

namespace gridgadget {

inline bool IsNoAccess(int level) {
    return level <= GRID_ACCESS_NONE;
}
inline bool IsWritable(int level) {
    return level >= GRID_ACCESS_FULL;
}
inline bool IsReadOnly(int level) {
    return !IsWritable(level) && !IsNoAccess(level);
}
inline bool TakesInput(int gridAccess) {
    return gridAccess > GRID_ACCESS_NONE && gridAccess < -GRID_ACCESS_NONE;
}
// Edits need the grid at exactly full access: its positive levels only let the user move.
inline bool GridAllowsEdits(int gridAccess) {
    return gridAccess == GRID_ACCESS_FULL;
}

}  // namespace gridgadget
