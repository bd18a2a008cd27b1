// The single-key sort, and the re-sort by the last sort's keys (the sort by several keys is in
// multi_key_sort.cpp). The single-key sort gives exactly what a stable adjacent-swap sort
// gives: equal keys keep their order, and a numeric key that is NaN never swaps with a
// neighbour, so it stays where it is and splits the rows into runs sorted apart. Each key is
// read once, the cells in the order they lie in memory; numeric keys are sorted by radix with
// their rows, text keys by radix on the bits in which their first 16 bytes differ (by comparison
// when those span too many); then the row handles are reordered, and no cell moves.
#include "interact/row_sort.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <utility>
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

// The column's text of every row, with its row. Rows lie anywhere in memory once sorted or
// inserted, and visiting them in row order would wait on a cache miss for each: they are
// visited in the order their cells lie in memory, and a text on the heap is fetched once its
// cell has arrived, a little before the text itself is read.
template <class Read>
void ReadColumnTexts(const GridRecord& g, int column, Read read) {
    constexpr size_t kCellsAhead = 48, kTextsAhead = 16;
    std::vector<std::pair<const Cell*, int>> cells = ColumnCellsInMemoryOrder(g, column);
    size_t n = cells.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kCellsAhead < n) __builtin_prefetch(cells[i + kCellsAhead].first);
        if (i + kTextsAhead < n) cells[i + kTextsAhead].first->text.FetchAhead();
        read(cells[i].second, cells[i].first->text.View());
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
    ReadColumnTexts(g, column, [&](int r, std::string_view text) {
        double key = NumberValueOf(text);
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

// A text's first 16 bytes as two big-endian words, zero past its end: words compare as the
// bytes do, unsigned.
struct TextPrefix {
    uint64_t high, low;
};

TextPrefix PrefixOf(std::string_view t) {
    constexpr size_t kWord = sizeof(uint64_t);
    size_t n = t.size();
    uint64_t high = CellText::WordOf(t.data(), std::min(n, kWord));
    uint64_t low = n > kWord ? CellText::WordOf(t.data() + kWord, std::min(n - kWord, kWord)) : 0;
    return {__builtin_bswap64(high), __builtin_bswap64(low)};
}

// Sorts values by their bits [fromBit, fromBit + bits), equal ones in the order they stand: a
// least significant digit first radix sort whose counts are all taken in one read. A digit all
// values share costs no move.
void RadixSortBits(std::vector<uint64_t>& values, int fromBit, int bits,
                   std::vector<uint64_t>& scratch) {
    constexpr int kDigitBits = 11;
    constexpr size_t kBuckets = size_t{1} << kDigitBits;
    size_t n = values.size();
    int passes = (bits + kDigitBits - 1) / kDigitBits;
    std::vector<uint32_t> counts(static_cast<size_t>(passes) * kBuckets, 0);
    for (uint64_t v : values)
        for (int p = 0; p < passes; ++p)
            ++counts[p * kBuckets + ((v >> (fromBit + p * kDigitBits)) & (kBuckets - 1))];
    scratch.resize(n);
    for (int p = 0; p < passes; ++p) {
        int shift = fromBit + p * kDigitBits;
        uint32_t* start = counts.data() + p * kBuckets;
        if (start[(values[0] >> shift) & (kBuckets - 1)] == n) continue;  // one digit for all
        uint32_t sum = 0;
        for (size_t b = 0; b < kBuckets; ++b) sum += std::exchange(start[b], sum);
        for (uint64_t v : values) scratch[start[(v >> shift) & (kBuckets - 1)]++] = v;
        values.swap(scratch);
    }
}

// Rows in the order of the top bits of the span in which their prefixes differ, as many as
// share a word with the row: rows whose prefixes agree in those bits stand together in row order.
struct PrefixOrder {
    std::vector<int> rows;
    std::vector<uint64_t> bits;  // by place in the order: the row's sorted bits
    bool exact = false;          // the bits were the whole span: equal bits, equal prefixes
};

PrefixOrder OrderByPrefixBits(const std::vector<TextPrefix>& prefixes) {
    using Key = unsigned __int128;
    constexpr int kWordBits = 64;
    size_t n = prefixes.size();
    auto keyOf = [](const TextPrefix& p) { return Key{p.high} << kWordBits | p.low; };
    Key differ = 0, first = keyOf(prefixes[0]);
    for (const TextPrefix& p : prefixes) differ |= keyOf(p) ^ first;
    int rowBits = std::bit_width(n - 1);
    int span = 0, top = 0;
    if (differ != 0) {
        uint64_t dh = static_cast<uint64_t>(differ >> kWordBits),
                 dl = static_cast<uint64_t>(differ);
        int low = dl != 0 ? std::countr_zero(dl) : kWordBits + std::countr_zero(dh);
        top = dh != 0 ? 2 * kWordBits - 1 - std::countl_zero(dh)
                      : kWordBits - 1 - std::countl_zero(dl);
        span = top - low + 1;
    }
    int keyBits = std::min(span, kWordBits - rowBits);
    PrefixOrder sorted;
    sorted.exact = keyBits == span;
    uint64_t keyMask = keyBits == 0 ? 0 : ~uint64_t{0} >> (kWordBits - keyBits);
    std::vector<uint64_t> packed(n), scratch;
    for (size_t r = 0; r < n; ++r) {
        uint64_t bits = static_cast<uint64_t>(keyOf(prefixes[r]) >> (top + 1 - keyBits)) & keyMask;
        packed[r] = bits << rowBits | r;
    }
    if (keyBits > 0) RadixSortBits(packed, rowBits, keyBits, scratch);
    sorted.rows.resize(n);
    uint64_t rowMask = (uint64_t{1} << rowBits) - 1;
    for (size_t i = 0; i < n; ++i) {
        sorted.rows[i] = static_cast<int>(packed[i] & rowMask);
        packed[i] >>= rowBits;
    }
    sorted.bits = std::move(packed);
    return sorted;
}

// The rows by text: texts compare by their first 16 bytes as two big-endian words, and only
// ties look at the texts; equal texts keep their order. A descending key stores its words
// inverted, so that one ascending order serves both directions.
std::vector<int> TextOrder(const GridRecord& g, int column, int direction) {
    size_t n = static_cast<size_t>(g.rowCount);
    std::vector<TextPrefix> prefixes(n);
    std::vector<std::string_view> texts(n);
    uint64_t flip = direction == 1 ? 0 : ~uint64_t{0};
    ReadColumnTexts(g, column, [&](int r, std::string_view t) {
        TextPrefix p = PrefixOf(t);
        prefixes[static_cast<size_t>(r)] = {p.high ^ flip, p.low ^ flip};
        texts[static_cast<size_t>(r)] = t;
    });
    auto prefixOf = [&](int r) { return prefixes[static_cast<size_t>(r)]; };
    // -1, 0 or 1 as row x's text orders before, with or after row y's in the sort's direction.
    auto compareTexts = [&](int x, int y) {
        int c = texts[static_cast<size_t>(x)].compare(texts[static_cast<size_t>(y)]) * direction;
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
    auto before = [&](int x, int y) {
        TextPrefix a = prefixOf(x), b = prefixOf(y);
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        int c = compareTexts(x, y);
        return c != 0 ? c < 0 : x < y;
    };
    PrefixOrder sorted = OrderByPrefixBits(prefixes);
    std::vector<int>& order = sorted.rows;
    // Rows that agree in the sorted bits stand in row order; they are ordered apart unless they
    // share one prefix and one text.
    for (size_t start = 0, end; start < n; start = end) {
        end = start + 1;
        bool apart = false;
        for (; end < n && sorted.bits[end] == sorted.bits[start]; ++end)
            apart |= !sorted.exact || compareTexts(order[start], order[end]) != 0;
        if (apart)
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                      order.begin() + static_cast<std::ptrdiff_t>(end), before);
    }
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
