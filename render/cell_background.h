// The one place that decides a data cell's background from its access level, the selection,
// the grid's access level and whether the grid is the active grid.
#pragma once

#include <array>
#include <cstdint>

#include "gridgadget/grid_constants.h"
#include "model/access.h"

namespace gridgadget {

struct CellPaintState {
    int8_t access;       // the cell's access level
    bool selected;       // inside the selection rectangle
    int8_t gridAccess;   // the grid-wide access level
    bool activeGrid;     // the grid is ActiveGrid
    uint32_t cellColor;  // column colour, else row colour, else the cell colour slot
};

inline uint32_t CellBackground(const CellPaintState& s, const std::array<uint32_t, 10>& colors) {
    bool locked = !IsWritable(s.access) || !IsWritable(s.gridAccess);
    if (IsNoAccess(s.access)) return colors[GRID_COLOR_LOCKED];
    if (s.selected) {
        if (locked) return colors[GRID_COLOR_LOCKED_SELECTION];
        return colors[s.activeGrid ? GRID_COLOR_SELECTION : GRID_COLOR_INACTIVE_SELECTION];
    }
    return locked ? colors[GRID_COLOR_LOCKED] : s.cellColor;
}

}  // namespace gridgadget
