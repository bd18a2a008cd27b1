// The single-key sort, and the re-sort by the last sort's keys (the sort by several keys is in
// multi_key_sort.cpp). The single-key sort gives exactly what a stable adjacent-swap sort
// gives: equal keys keep their order, and a numeric key that is NaN never swaps with a
// neighbour, so it stays where it is and splits the rows into runs sorted apart. Each key is
// converted once, row indexes are sorted, and the row handles are reordered; no cell moves.
#include "interact/row_sort.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "format/cell_value.h"
#include "interact/row_order.h"
#include "interact/source_sort.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_assert.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// Sorts order[first, last) stably by less, in runs between the barrier rows.
template <class Less, class Barrier>
void SortRuns(std::vector<int>& order, Less less, Barrier barrier) {
    size_t start = 0;
    for (size_t i = 0; i <= order.size(); ++i) {
        if (i < order.size() && !barrier(order[i])) continue;
        std::stable_sort(order.begin() + static_cast<ptrdiff_t>(start),
                         order.begin() + static_cast<ptrdiff_t>(i), less);
        start = i + 1;
    }
}

std::vector<int> SortedOrder(GridRecord& g, int column, int direction, bool numeric) {
    std::vector<int> order(static_cast<size_t>(g.rowCount));
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::pair<const Cell*, int>> cells = ColumnCellsInMemoryOrder(g, column);
    if (numeric) {
        std::vector<float> keys(order.size());
        for (auto [cell, r] : cells) keys[r] = FloatValueOf(cell->text.View());
        auto barrier = [&](int r) { return std::isnan(keys[r]); };
        if (direction == 1)
            SortRuns(
                order, [&](int a, int b) { return keys[a] < keys[b]; }, barrier);
        else
            SortRuns(
                order, [&](int a, int b) { return keys[a] > keys[b]; }, barrier);
        return order;
    }
    // Texts compare by their first 16 bytes as two big-endian words; only ties look further.
    struct TextKey {
        uint64_t high, low;
        std::string_view text;
    };
    auto word = [](std::string_view t, size_t from) {
        uint64_t w = 0;
        for (size_t i = 0; i < 8; ++i)
            w = (w << 8) | (from + i < t.size() ? static_cast<unsigned char>(t[from + i]) : 0u);
        return w;
    };
    std::vector<TextKey> keys(order.size());
    for (auto [cell, r] : cells) {
        std::string_view t = cell->text.View();
        keys[r] = {word(t, 0), word(t, 8), t};
    }
    auto less = [&](int a, int b) {
        const TextKey &x = keys[a], &y = keys[b];
        if (x.high != y.high) return x.high < y.high;
        if (x.low != y.low) return x.low < y.low;
        return x.text < y.text;  // unsigned bytes, the shorter text first
    };
    auto none = [](int) { return false; };
    if (direction == 1)
        SortRuns(order, less, none);
    else
        SortRuns(
            order, [&](int a, int b) { return less(b, a); }, none);
    return order;
}

}  // namespace

void SortRowsByColumn(GridRecord& g, int column, int direction) {
    direction = static_cast<int8_t>(direction);
    column = static_cast<int8_t>(column);
    if ((direction != 1 && direction != -1) || column < 0 || column > g.columnCount - 1) return;
    if (IsVirtual(g)) {
        SortKey key{static_cast<int8_t>(column), static_cast<int8_t>(direction)};
        SortSourceByKeys(g, &key, 1);
        return;
    }
    bool numeric = ColumnTypeOf(g, column) > 0;
    g.sortColumn = static_cast<int8_t>(column);
    g.sortDirection = static_cast<int8_t>(direction);
    g.sortKeys[0] = {g.sortColumn, g.sortDirection};
    g.sortKeyCount = 1;
    if (g.rowCount < 2) return;
    ReorderRows(g, SortedOrder(g, column, direction, numeric));
    TouchColumns(g);
}

void ResortRows(GridRecord& g) {
    if (IsVirtual(g)) return;  // the source keeps its own order
    if (g.sortKeyCount > 1)
        SortRowsByKeys(g, g.sortKeys.data(), g.sortKeyCount);
    else
        SortRowsByColumn(g, g.sortColumn, g.sortDirection);
}

bool IsSortKeyColumn(const GridRecord& g, int column) {
    if (g.sortKeyCount <= 1) return column == g.sortColumn;
    for (int k = 0; k < g.sortKeyCount; ++k)
        if (g.sortKeys[k].column == column) return true;
    return false;
}

}  // namespace gridgadget
