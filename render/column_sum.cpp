// The totals row's sums. Each summed column keeps its total and the float values of its cells
// by row, both as of a change stamp of the column: an unchanged column costs nothing, a column
// with one cell written since costs one conversion and the additions, anything else reads the
// whole column again (in memory order, which after sorts is far from row order).
#include <vector>

#include "format/cell_value.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "render/painter.h"

namespace gridgadget {

namespace {

void ReadAllValues(GridRecord& g, int column, std::vector<float>& values) {
    values.assign(static_cast<size_t>(g.rowCount), 0.0f);
    for (auto [cell, r] : ColumnCellsInMemoryOrder(g, column))
        values[r] = FloatValueOf(cell->text.View());
}

// The column's values as of its current stamp.
const std::vector<float>& ValuesOf(GridRecord& g, int column, uint64_t stamp) {
    if (g.summedValues.size() <= static_cast<size_t>(column))
        g.summedValues.resize(static_cast<size_t>(column) + 1);
    GridRecord::ColumnValues& cache = g.summedValues[column];
    const GridRecord::CellWrite& write = g.lastWrites[column];
    bool oneCellBehind = cache.stamp != 0 && cache.stamp == write.before && stamp == write.after &&
                         cache.values.size() == static_cast<size_t>(g.rowCount) && write.row >= 0 &&
                         write.row < g.rowCount;
    if (oneCellBehind)
        cache.values[write.row] = FloatValueOf(g.CellIn(column, write.row).text.View());
    else if (cache.stamp != stamp || stamp == 0)
        ReadAllValues(g, column, cache.values);
    cache.stamp = stamp;
    return cache.values;
}

}  // namespace

float ColumnSum(GridRecord& g, int column) {
    if (column < 0 || column >= g.columnCount) return 0.0f;
    ColumnRecord* record = FindColumnRecord(g, column);
    uint64_t stamp = g.columnStamps[column];
    if (record && stamp != 0 && record->sumStamp == stamp) return record->sumValue;
    // Added in row order as floats, rounded after each addition.
    float sum = 0.0f;
    for (float v : ValuesOf(g, column, stamp)) sum = sum + v;
    if (record) {
        record->sumValue = sum;
        record->sumStamp = stamp;
    }
    return sum;
}

}  // namespace gridgadget
