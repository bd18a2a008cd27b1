// The sort by several columns. Every key of every row is read once into an ordered word: a
// numeric key's 32-bit float as an unsigned word that orders as the numbers do (NaN the largest
// word in both directions), a text key's first 16 bytes as two big-endian words with the text
// kept for ties. A descending key stores its words inverted, so one comparison serves both
// directions. One key alone takes the single-key sort. Row indexes are sorted stably by the keys in
// turn, then the row handles reordered.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "format/cell_value.h"
#include "interact/row_order.h"
#include "interact/row_sort.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_assert.h"
#include "model/grid_registry.h"

namespace gridgadget {

namespace {

constexpr uint64_t kNaNWord = UINT64_MAX;

// Ascending order of the numbers as unsigned words; 0 and -0 share one word.
uint64_t NumberWord(float value, bool descending) {
    if (std::isnan(value)) return kNaNWord;
    if (value == 0.0f) value = 0.0f;
    uint32_t bits = std::bit_cast<uint32_t>(value);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    if (descending) bits = ~bits;
    return bits;  // below kNaNWord either way
}

uint64_t TextWord(std::string_view t, size_t from) {
    uint64_t w = 0;
    for (size_t i = 0; i < 8; ++i)
        w = (w << 8) | (from + i < t.size() ? static_cast<unsigned char>(t[from + i]) : 0u);
    return w;
}

// One key's words for every row.
struct KeyColumn {
    bool text = false, descending = false;
    std::vector<uint64_t> high;  // the number's word, or the text's first eight bytes
    std::vector<uint64_t> low;   // text only: bytes 8 to 15
    std::vector<std::string_view> texts;
};

KeyColumn ReadKey(GridRecord& g, const SortKey& key) {
    KeyColumn k;
    k.text = ColumnTypeOf(key.column) <= 0;
    k.descending = key.direction == -1;
    size_t n = static_cast<size_t>(g.rowCount);
    k.high.resize(n);
    if (k.text) k.low.resize(n), k.texts.resize(n);
    uint64_t flip = k.descending ? UINT64_MAX : 0;
    for (auto [cell, r] : ColumnCellsInMemoryOrder(g, key.column)) {
        std::string_view t = cell->text.View();
        if (!k.text) {
            k.high[r] = NumberWord(FloatValueOf(t), k.descending);
            continue;
        }
        k.high[r] = TextWord(t, 0) ^ flip;
        k.low[r] = TextWord(t, 8) ^ flip;
        k.texts[r] = t;
    }
    return k;
}

// -1, 0 or 1 as row a's key comes before, with or after row b's.
int CompareKey(const KeyColumn& k, int a, int b) {
    if (k.high[a] != k.high[b]) return k.high[a] < k.high[b] ? -1 : 1;
    if (!k.text) return 0;
    if (k.low[a] != k.low[b]) return k.low[a] < k.low[b] ? -1 : 1;
    int c = k.texts[a].compare(k.texts[b]);  // unsigned bytes, the shorter text first
    if (c == 0) return 0;
    return (c < 0) != k.descending ? -1 : 1;
}

bool ValidKeys(const GridRecord& g, const SortKey* keys, int count) {
    if (count < 1 || count > GRID_MAX_SORT_KEYS) return false;
    for (int i = 0; i < count; ++i) {
        const SortKey& k = keys[i];
        if (k.column < 0 || k.column >= g.columnCount || (k.direction != 1 && k.direction != -1))
            return false;
        for (int j = 0; j < i; ++j)
            if (keys[j].column == k.column) return false;
    }
    return true;
}

}  // namespace

bool SortRowsByKeys(GridRecord& g, const SortKey* keys, int count) {
    GRID_ASSERT(&g == Model().currentGrid, "the column types answer for the current grid");
    if (!ValidKeys(g, keys, count)) return false;
    if (count == 1) {  // one key sorts as the single-key sort does, NaN rows included
        SortRowsByColumn(keys[0].column, keys[0].direction);
        return true;
    }
    std::copy(keys, keys + count, g.sortKeys.begin());
    g.sortKeyCount = static_cast<int8_t>(count);
    g.sortColumn = keys[0].column;
    g.sortDirection = keys[0].direction;
    if (g.rowCount < 2) return true;
    std::vector<KeyColumn> columns;
    columns.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) columns.push_back(ReadKey(g, keys[i]));
    std::vector<int> order(static_cast<size_t>(g.rowCount));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const KeyColumn& k : columns)
            if (int c = CompareKey(k, a, b); c != 0) return c < 0;
        return false;
    });
    ReorderRows(g, order);
    TouchColumns(g);
    return true;
}

}  // namespace gridgadget
