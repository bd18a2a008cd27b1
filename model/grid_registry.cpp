// Grid lookup and run bookkeeping. Runs follow creation order; every structural change
// recomputes the firstCell of all grids, so runs never overlap, also around empty grids.
#include "model/grid_registry.h"

#include <algorithm>

int32_t ActiveGrid = 0;
int32_t GridWindow = 0;

namespace {
// At file scope, so that no call pays for a first-use check; nothing calls Model() before main.
GridModel model;
}  // namespace

GridModel& Model() {
    return model;
}

void InitModel() {
    GridModel& m = Model();
    m.grids.clear();
    m.currentGrid = nullptr;
    m.columns.Clear();
    m.rows.Clear();
    m.currentCell = nullptr;
}

int FindGrid(int32_t gadget) {
    GridModel& m = Model();
    for (auto& grid : m.grids) {
        if (grid->gadget == gadget) {
            m.currentGrid = grid.get();
            return 1;
        }
    }
    m.currentGrid = m.grids.empty() ? nullptr : m.grids.back().get();
    return -1;
}

std::vector<GridRecord*> GridsInCreationOrder() {
    std::vector<GridRecord*> order;
    GridModel& m = Model();
    order.reserve(m.grids.size());
    for (auto it = m.grids.rbegin(); it != m.grids.rend(); ++it) order.push_back(it->get());
    return order;
}

void RecomputeRuns() {
    int32_t first = 0;
    for (GridRecord* grid : GridsInCreationOrder()) {
        grid->firstCell = first;
        first += grid->cellCount;
    }
}

int64_t CellListCount() {
    int64_t count = 0;
    for (auto& grid : Model().grids) count += grid->cellCount;
    return count;
}

void TouchColumns(GridRecord& grid, int column) {
    uint64_t stamp = Model().nextStamp++;
    if (column >= 0 && column < static_cast<int>(grid.columnStamps.size())) {
        grid.columnStamps[column] = stamp;
        return;
    }
    grid.columnStamps.fill(stamp);
}
