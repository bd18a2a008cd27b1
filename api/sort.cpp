// The sort gives exactly what a stable adjacent-swap sort gives: equal keys keep their order,
// and a numeric key that is NaN never swaps with a neighbour, so it stays where it is and
// splits the rows into runs sorted apart. Each key is converted once, row indexes are sorted,
// and the row handles are reordered; no cell moves.
#include "api/sort.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

#include "api/grid.h"
#include "api/lookup.h"
#include "format/cell_value.h"
#include "model/attribute_store.h"
#include "render/painter.h"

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
    auto text = [&](int r) { return g.rows[r]->cells[column].text.View(); };
    if (numeric) {
        std::vector<float> keys(order.size());
        for (int r = 0; r < g.rowCount; ++r) keys[r] = FloatValueOf(text(r));
        auto barrier = [&](int r) { return std::isnan(keys[r]); };
        if (direction == 1) SortRuns(order, [&](int a, int b) { return keys[a] < keys[b]; }, barrier);
        else SortRuns(order, [&](int a, int b) { return keys[a] > keys[b]; }, barrier);
        return order;
    }
    std::vector<std::string_view> keys(order.size());
    for (int r = 0; r < g.rowCount; ++r) keys[r] = text(r);
    auto none = [](int) { return false; };
    if (direction == 1) SortRuns(order, [&](int a, int b) { return keys[a] < keys[b]; }, none);
    else SortRuns(order, [&](int a, int b) { return keys[a] > keys[b]; }, none);
    return order;
}

}  // namespace

void SortRowsByColumn(int column, int direction) {
    GridRecord& g = CurrentGrid();
    direction = static_cast<int8_t>(direction);
    column = static_cast<int8_t>(column);
    if ((direction != 1 && direction != -1) || column < 0 || column > g.columnCount - 1) return;
    bool numeric = ColumnTypeOf(column) > 0;
    g.sortColumn = static_cast<int8_t>(column);
    g.sortDirection = static_cast<int8_t>(direction);
    if (g.rowCount < 2) return;
    std::vector<int> order = SortedOrder(g, column, direction, numeric);
    std::deque<std::unique_ptr<CellRow>> sorted;
    for (int r : order) sorted.push_back(std::move(g.rows[r]));
    g.rows = std::move(sorted);
    TouchColumns(g);
}

void SwapRows(int rowA, int rowB) {
    GridRecord& g = CurrentGrid();
    if (!RowInside(g, static_cast<int16_t>(rowA)) || !RowInside(g, static_cast<int16_t>(rowB))) return;
    std::swap(g.rows[rowA], g.rows[rowB]);
    TouchColumns(g);
}

int Grid_SortColumn(int grid, int column, int direction) {
    GridRecord* g = LookUpLiveGrid(grid);
    int8_t c = static_cast<int8_t>(column), d = static_cast<int8_t>(direction);
    if (!g || !ColumnInside(*g, c) || (d != 1 && d != -1)) return 0;
    SortRowsByColumn(c, d);
    PaintGrid(-1);
    return 0;
}
