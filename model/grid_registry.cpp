// Grid lookup and run bookkeeping. Runs follow creation order; every structural change
// recomputes the firstCell of all grids, so runs never overlap, also around empty grids.
#include "model/grid_registry.h"

#include <algorithm>

#include "model/grid_assert.h"
#include "model/stale.h"

int32_t GridWindow = 0;

namespace gridgadget {

int32_t ActiveGrid = 0;

namespace {
// At file scope, so that no call pays for a first-use check; nothing calls Model() before main.
GridModel model;
}  // namespace

uint64_t NewRowId() {
    static uint64_t next = 0;
    return ++next;
}

GridModel& Model() {
    return model;
}

void InitModel() {
    GridModel& m = Model();
    m.grids.clear();
    m.freed.reset();
    m.lastIsFreed = false;
    m.byGadget.clear();
    m.currentGrid = nullptr;
    m.pressedGrid = 0;
    m.lastPressGrid = 0;
    m.doubleClickedGrid = 0;
    m.anyStale = false;
    m.columns.Clear();
    m.rows.Clear();
    m.currentCell = nullptr;
}

int FindGrid(int32_t gadget) {
    GridModel& m = Model();
    // The grid found last is found again without a look into the index: the answer is the same.
    if (m.currentGrid && m.currentGrid->gadget == gadget &&
        (gadget != 0 || m.currentGrid == m.freed.get()))
        return 1;
    GridRecord* found = gadget == 0 ? m.freed.get() : LiveGridOf(gadget);
    if (found) {
        m.currentGrid = found;
        return 1;
    }
    if (m.lastIsFreed)
        m.currentGrid = m.freed.get();
    else
        m.currentGrid = m.grids.empty() ? nullptr : m.grids.back().get();
    return -1;
}

GridRecord* LiveGridOf(int32_t gadget) {
    if (gadget == 0) return nullptr;
    const auto& index = Model().byGadget;
    auto it = index.find(gadget);
    return it == index.end() ? nullptr : it->second;
}

GridRecord& AddGridRecord() {
    GridModel& m = Model();
    m.grids.insert(m.grids.begin(), std::make_unique<GridRecord>());
    m.currentGrid = m.grids.front().get();
    return *m.currentGrid;
}

void IndexGrid(GridRecord& grid) {
    Model().byGadget[grid.gadget] = &grid;
}

void ForgetGrid(GridRecord& grid, int32_t number) {
    GridModel& m = Model();
    if (!m.freed) m.freed = std::make_unique<GridRecord>();
    auto it = std::find_if(m.grids.begin(), m.grids.end(),
                           [&](const auto& each) { return each.get() == &grid; });
    GRID_ASSERT(it != m.grids.end(), "only a live grid is forgotten");
    if (it == m.grids.end()) return;
    auto entry = m.byGadget.find(number);
    if (entry != m.byGadget.end() && entry->second == &grid) m.byGadget.erase(entry);
    // While the oldest grid lives it is the last record; once freed, the freed record is.
    if (!m.lastIsFreed && std::next(it) == m.grids.end()) m.lastIsFreed = true;
    if (m.currentGrid == &grid) m.currentGrid = m.freed.get();
    m.grids.erase(it);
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
    const auto& grids = Model().grids;  // newest first
    for (auto it = grids.rbegin(); it != grids.rend(); ++it) {
        (*it)->firstCell = first;
        first += (*it)->cellCount;
    }
}

int64_t CellListCount() {
    int64_t count = 0;
    for (auto& grid : Model().grids) count += grid->cellCount;
    return count;
}

void ActivateGrid(int32_t number, bool repaint) {
    ActiveGrid = number;
    if (!repaint) return;
    for (auto& each : Model().grids) MarkPictureStale(*each);
}

void TouchColumns(GridRecord& grid, int column) {
    uint64_t stamp = Model().nextStamp++;
    if (column >= 0 && column < static_cast<int>(grid.columnStamps.size())) {
        grid.columnStamps[column] = stamp;
        return;
    }
    grid.wholeStamp = stamp;
}

}  // namespace gridgadget
