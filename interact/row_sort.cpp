// The single-key sort, and the re-sort by the last sort's keys (the sort by several keys is in
// multi_key_sort.cpp). The single-key sort gives exactly what a stable adjacent-swap sort
// gives: equal keys keep their order, and a numeric key that is NaN never swaps with a
// neighbour, so it stays where it is and splits the rows into runs sorted apart. Each key is
// converted once; numeric keys are sorted by radix with their rows, text keys by their first
// 16 bytes; then the row handles are reordered, and no cell moves.
#include "interact/row_sort.h"

#include <algorithm>
#include <bit>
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

// The column's cell of every row, in row order, each fetched a few rows before it is read:
// rows lie anywhere in memory once sorted or inserted, and the handles are read in order.
template <class Read>
void ReadColumnCells(const GridRecord& g, int column, Read read) {
    constexpr size_t kAhead = 16;
    size_t slot = static_cast<size_t>(g.slotOf[column]);
    std::vector<const Cell*> cells;
    cells.reserve(static_cast<size_t>(g.rowCount));
    for (const CellRow& row : g.rows) cells.push_back(row.cells.data() + slot);
    for (size_t r = 0; r < cells.size(); ++r) {
        if (r + kAhead < cells.size()) __builtin_prefetch(cells[r + kAhead]);
        read(static_cast<int>(r), *cells[r]);
    }
}

// A number key (a double, as the cells show it) as an unsigned number in the same order; -0 and
// +0 are one key, as they compare.
uint64_t OrderedBits(double value) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    if (value == 0.0) value = 0.0;
    uint64_t bits = std::bit_cast<uint64_t>(value);
    return bits & kSign ? ~bits : bits | kSign;
}

struct KeyedRow {
    uint64_t key;
    uint32_t row;
};

// Sorts keyed rows by their key, equal keys in the order they stand: a least significant digit
// first radix sort, which is stable. A digit all keys share (the high bits of numbers of one
// range) costs one counting pass and no move.
void RadixSortByKey(KeyedRow* first, KeyedRow* last, std::vector<KeyedRow>& scratch) {
    constexpr int kBits = 11, kPasses = 6;  // 66 bits: the whole key
    constexpr size_t kBuckets = size_t{1} << kBits, kFewRows = 64;
    size_t n = static_cast<size_t>(last - first);
    auto byKey = [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; };
    if (n < kFewRows) {
        std::stable_sort(first, last, byKey);
        return;
    }
    scratch.resize(n);
    KeyedRow* from = first;
    KeyedRow* to = scratch.data();
    std::vector<uint32_t> start(kBuckets + 1);
    for (int pass = 0; pass < kPasses; ++pass) {
        int shift = pass * kBits;
        auto digit = [&](const KeyedRow& k) { return (k.key >> shift) & (kBuckets - 1); };
        std::fill(start.begin(), start.end(), 0);
        for (size_t i = 0; i < n; ++i) ++start[digit(from[i]) + 1];
        if (start[digit(from[0]) + 1] == n) continue;  // every key has this digit
        for (size_t b = 0; b < kBuckets; ++b) start[b + 1] += start[b];
        for (size_t i = 0; i < n; ++i) to[start[digit(from[i])]++] = from[i];
        std::swap(from, to);
    }
    if (from != first) std::copy(from, from + n, first);
}

// The rows by numeric key. A NaN key never swaps with a neighbour, so it stays where it is and
// splits the rows into runs sorted apart.
std::vector<int> NumericOrder(const GridRecord& g, int column, int direction) {
    size_t n = static_cast<size_t>(g.rowCount);
    std::vector<KeyedRow> keyed(n);
    std::vector<bool> barrier(n, false);
    ReadColumnCells(g, column, [&](int r, const Cell& cell) {
        double key = NumberValueOf(cell.text.View());
        barrier[r] = std::isnan(key);
        uint64_t bits = OrderedBits(key);
        keyed[r] = {direction == 1 ? bits : ~bits, static_cast<uint32_t>(r)};
    });
    std::vector<KeyedRow> scratch;
    size_t start = 0;
    for (size_t i = 0; i <= n; ++i) {
        if (i < n && !barrier[i]) continue;
        RadixSortByKey(keyed.data() + start, keyed.data() + i, scratch);
        start = i + 1;
    }
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(keyed[i].row);
    return order;
}

// The rows by text: texts compare by their first 16 bytes as two big-endian words, and only
// ties look at the texts; equal texts keep their order.
std::vector<int> TextOrder(const GridRecord& g, int column, int direction) {
    struct TextKey {
        uint64_t high, low;
        int row;
    };
    auto word = [](std::string_view t, size_t from) {
        uint64_t w = 0;
        for (size_t i = 0; i < 8; ++i)
            w = (w << 8) | (from + i < t.size() ? static_cast<unsigned char>(t[from + i]) : 0u);
        return w;
    };
    size_t n = static_cast<size_t>(g.rowCount);
    std::vector<TextKey> keys(n);
    std::vector<std::string_view> texts(n);
    ReadColumnCells(g, column, [&](int r, const Cell& cell) {
        std::string_view t = cell.text.View();
        keys[static_cast<size_t>(r)] = {word(t, 0), word(t, 8), r};
        texts[static_cast<size_t>(r)] = t;
    });
    // -1, 0 or 1 as x's text orders before, with or after y's (unsigned bytes, shorter first).
    auto compare = [&](const TextKey& x, const TextKey& y) {
        if (x.high != y.high) return x.high < y.high ? -1 : 1;
        if (x.low != y.low) return x.low < y.low ? -1 : 1;
        int c = texts[static_cast<size_t>(x.row)].compare(texts[static_cast<size_t>(y.row)]);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
    std::sort(keys.begin(), keys.end(), [&](const TextKey& x, const TextKey& y) {
        int c = compare(x, y) * direction;
        return c != 0 ? c < 0 : x.row < y.row;
    });
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = keys[i].row;
    return order;
}

std::vector<int> SortedOrder(GridRecord& g, int column, int direction, bool numeric) {
    return numeric ? NumericOrder(g, column, direction) : TextOrder(g, column, direction);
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
