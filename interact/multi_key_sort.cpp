// The sort by several columns. A key's value becomes ordered words: a numeric key's double (the
// value its cell shows) as an unsigned word that orders as the numbers do (NaN the largest word in
// both directions), a text key's first 16 bytes as two big-endian words with the text kept for
// ties; a descending key stores its words inverted, so one comparison serves both directions. The
// rows are sorted by (first key, row index); then each run of rows equal on the keys so far is
// sorted by (next key, row index), so ending every comparison with the row index gives the stable
// order and a later key is compared only within such runs. One key alone takes the single-key sort.
// Then the row handles are reordered.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "format/cell_value.h"
#include "interact/row_order.h"
#include "interact/row_sort.h"
#include "interact/source_sort.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_assert.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

constexpr uint64_t kNaNWord = UINT64_MAX;  // above every number's word

// Ascending order of the numbers as unsigned words; 0 and -0 share one word. The largest word a
// number gives, infinity's either way, lies below kNaNWord.
uint64_t NumberWord(double value, bool descending) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    if (std::isnan(value)) return kNaNWord;
    if (value == 0.0) value = 0.0;
    uint64_t bits = std::bit_cast<uint64_t>(value);
    bits = (bits & kSign) ? ~bits : bits | kSign;
    return descending ? ~bits : bits;
}

// A row's words of one key, and the row.
struct Entry {
    uint64_t high = 0, low = 0;
    int row = 0;
};

uint64_t TextWord(std::string_view t, size_t from) {
    uint64_t w = 0;
    for (size_t i = 0; i < 8; ++i)
        w = (w << 8) | (from + i < t.size() ? static_cast<unsigned char>(t[from + i]) : 0u);
    return w;
}

// One key's words by row, and the cells of a text key for ties past their first 16 bytes.
class KeyColumn {
  public:
    KeyColumn(const GridRecord& g, const SortKey& key, size_t rows)
        : column_(key.column),
          text_(ColumnTypeOf(g, key.column) <= 0),
          descending_(key.direction == -1),
          flip_(descending_ ? UINT64_MAX : 0) {
        high_.resize(rows);
        if (text_) low_.resize(rows), cells_.resize(rows);
    }
    int Column() const { return column_; }
    bool Text() const { return text_; }
    void Words(const Cell* cell, Entry& e) const {
        std::string_view t = cell->text.View();
        if (!text_) {
            e.high = NumberWord(NumberValueOf(t), descending_);
            e.low = 0;
            return;
        }
        e.high = TextWord(t, 0) ^ flip_;
        e.low = TextWord(t, 8) ^ flip_;
    }
    // Reads row's cell, keeps its words and answers them.
    Entry Store(int row, const Cell* cell) {
        size_t r = static_cast<size_t>(row);
        Entry e;
        e.row = row;
        Words(cell, e);
        high_[r] = e.high;
        if (text_) low_[r] = e.low, cells_[r] = cell;
        return e;
    }
    void Fill(Entry& e) const {
        e.high = high_[static_cast<size_t>(e.row)];
        e.low = text_ ? low_[static_cast<size_t>(e.row)] : 0;
    }
    // -1, 0 or 1 as a's value comes before, with or after b's; the row indexes do not count.
    int Compare(const Entry& a, const Entry& b) const {
        if (a.high != b.high) return a.high < b.high ? -1 : 1;
        if (a.low != b.low) return a.low < b.low ? -1 : 1;
        if (!text_) return 0;
        std::string_view x = cells_[static_cast<size_t>(a.row)]->text.View();
        int c = x.compare(cells_[static_cast<size_t>(b.row)]->text.View());
        if (c == 0) return 0;  // unsigned bytes, the shorter text first
        return (c < 0) != descending_ ? -1 : 1;
    }

  private:
    int column_;
    bool text_, descending_;
    uint64_t flip_;
    std::vector<uint64_t> high_, low_;  // low: text only, bytes 8 to 15
    std::vector<const Cell*> cells_;    // text only, for ties in the first 16 bytes
};

struct Run {
    size_t begin, end;
};

// Sorts entries[run) by (key, row index) and appends the runs of equal keys it leaves.
void SortRun(const KeyColumn& key, std::vector<Entry>& entries, Run run, std::vector<Run>& ties) {
    auto first = entries.begin() + static_cast<ptrdiff_t>(run.begin);
    auto last = entries.begin() + static_cast<ptrdiff_t>(run.end);
    std::sort(first, last, [&](const Entry& a, const Entry& b) {
        int c = key.Compare(a, b);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    size_t start = run.begin;
    for (size_t i = run.begin + 1; i <= run.end; ++i) {
        if (i < run.end && key.Compare(entries[start], entries[i]) == 0) continue;
        if (i - start > 1) ties.push_back({start, i});
        start = i;
    }
}

// The entries of a numeric key sorted by (word, row index), compared as plain numbers rather
// than through the key, and the runs of equal words.
void SortNumbers(std::vector<Entry>& entries, std::vector<Run>& ties) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.high != b.high ? a.high < b.high : a.row < b.row;
    });
    size_t start = 0;
    for (size_t i = 1; i <= entries.size(); ++i) {
        if (i < entries.size() && entries[i].high == entries[start].high) continue;
        if (i - start > 1) ties.push_back({start, i});
        start = i;
    }
}

// Every key of every row, in one pass over the rows in the order their cells lie in memory: a
// row's cells lie together, so its keys are read from the first key's cell while they are in
// the cache, without looking the row up again. The first key's words go into entries.
std::vector<KeyColumn> ReadKeys(GridRecord& g, const SortKey* keys, int count,
                                std::vector<Entry>& entries) {
    size_t n = static_cast<size_t>(g.rowCount);
    std::vector<KeyColumn> columns;
    columns.reserve(static_cast<size_t>(count));
    columns.emplace_back(g, keys[0], n);
    for (int k = 1; k < count; ++k) columns.emplace_back(g, keys[k], n);
    // A later key's cell lies in the same row of cells as the first key's, this many cells on.
    std::vector<ptrdiff_t> offsets;
    for (const KeyColumn& k : columns)
        offsets.push_back(g.slotOf[k.Column()] - g.slotOf[keys[0].column]);
    entries.resize(n);
    for (auto [cell, r] : ColumnCellsInMemoryOrder(g, keys[0].column)) {
        entries[static_cast<size_t>(r)] = columns[0].Store(r, cell);
        for (size_t k = 1; k < columns.size(); ++k) columns[k].Store(r, cell + offsets[k]);
    }
    return columns;
}

// Row i of the result is the row that stood at order[i].
std::vector<int> SortedOrder(GridRecord& g, const SortKey* keys, int count) {
    size_t n = static_cast<size_t>(g.rowCount);
    static std::vector<Entry> entries;  // keeps its room from sort to sort
    std::vector<KeyColumn> columns = ReadKeys(g, keys, count, entries);
    std::vector<Run> ties, next;
    if (columns[0].Text())
        SortRun(columns[0], entries, {0, n}, ties);
    else
        SortNumbers(entries, ties);
    for (size_t k = 1; k < columns.size() && !ties.empty(); ++k) {
        next.clear();
        for (Run run : ties) {
            for (size_t i = run.begin; i < run.end; ++i) columns[k].Fill(entries[i]);
            SortRun(columns[k], entries, run, next);
        }
        std::swap(ties, next);
    }
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = entries[i].row;
    return order;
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
    if (!ValidKeys(g, keys, count)) return false;
    if (IsVirtual(g)) return SortSourceByKeys(g, keys, count);
    if (count == 1) {  // one key sorts as the single-key sort does, NaN rows included
        SortRowsByColumn(g, keys[0].column, keys[0].direction);
        return true;
    }
    std::copy(keys, keys + count, g.sortKeys.begin());
    g.sortKeyCount = static_cast<int8_t>(count);
    g.sortColumn = keys[0].column;
    g.sortDirection = keys[0].direction;
    if (g.rowCount < 2) return true;
    std::vector<int> order = SortedOrder(g, keys, count);
    ReorderRows(g, order);
    TouchColumns(g);
    return true;
}

}  // namespace gridgadget
