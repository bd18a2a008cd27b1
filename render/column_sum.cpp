// The totals row's sums. Each summed column keeps its total and the values of its cells by row,
// as of a change stamp of the column. A plain decimal of up to six decimals (ExactMillionths) is
// kept in millionths and added without loss, so that a total shows the exact sum of such cells
// however many there are; any other value is kept as a double, and those are added in row order
// with the running sum at the end of every block of rows, each addition's rounding error carried
// along (Neumaier's compensated sum). The total is the exact part rounded once to a double, plus
// the others.
//
// An unchanged column costs nothing; a column with one cell written since costs one conversion,
// and for a double the additions from that cell's block on, up to the first block whose running
// sum comes out as before; anything else reads the whole column again, in memory order (which
// after sorts is far from row order). Columns that all need reading are read in one pass.
//
//   RefreshColumnSums(columns) -> ReadColumnsTogether -> KeepValue, SumBlocks per column
//   ColumnSum(column) -> the record's total, or CachedSum -> ChangeValue / ReadColumn -> Total
//   SumDigits(column) -> ColumnSum -> DigitText
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "format/cell_value.h"
#include "format/number_mask.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "render/painter.h"

namespace gridgadget {

namespace {

using ColumnValues = GridRecord::ColumnValues;
using RunningSum = GridRecord::RunningSum;

// Rows per block of running sums: an edit adds at most this many values before it reaches a
// block end it can compare.
constexpr size_t kSumBlock = 256;

// How far ahead of the row it reads a pass over many columns fetches row handles and cells.
constexpr size_t kHandlesAhead = 16;
constexpr size_t kRowsAhead = 8;

constexpr int kMillionthDigits = 6;
// A scratch table's mark for a cell whose value is no exact number of millionths.
constexpr int64_t kNotExact = std::numeric_limits<int64_t>::min();

ColumnValues& CacheOf(GridRecord& g, int column) {
    if (g.summedValues.size() <= static_cast<size_t>(column))
        g.summedValues.resize(static_cast<size_t>(column) + 1);
    return g.summedValues[column];
}

// The double nearest the exact sum: its decimal text, read once.
double ExactValue(__int128 millionths) {
    char digits[48];  // below 2^127: 39 digits
    char* end = digits + sizeof digits;
    char* first = end;
    unsigned __int128 left = millionths < 0 ? -static_cast<unsigned __int128>(millionths)
                                            : static_cast<unsigned __int128>(millionths);
    for (int place = 0; left != 0 || place <= kMillionthDigits; ++place) {
        if (place == kMillionthDigits) *--first = '.';
        *--first = static_cast<char>('0' + static_cast<int>(left % 10));
        left /= 10;
    }
    if (millionths < 0) *--first = '-';
    double value = 0.0;
    std::from_chars(first, end, value);
    return value;
}

// The running sum after the block's values, from sum before them, in row order: the larger of
// the two addends keeps its digits, and what the addition rounds off of the smaller one goes to
// the carry.
RunningSum AddBlock(const std::vector<double>& values, size_t block, RunningSum sum) {
    size_t end = std::min(values.size(), (block + 1) * kSumBlock);
    for (size_t r = block * kSumBlock; r < end; ++r) {
        double value = values[r], added = sum.sum + value;
        bool larger = std::fabs(sum.sum) >= std::fabs(value);
        sum.carry += larger ? (sum.sum - added) + value : (value - added) + sum.sum;
        sum.sum = added;
    }
    return sum;
}

void SumBlocks(ColumnValues& cache) {
    if (cache.rest.empty()) {
        cache.restBlocks.clear();
        return;
    }
    cache.restBlocks.resize((cache.rest.size() + kSumBlock - 1) / kSumBlock);
    RunningSum sum;
    for (size_t b = 0; b < cache.restBlocks.size(); ++b)
        cache.restBlocks[b] = sum = AddBlock(cache.rest, b, sum);
}

bool SameBits(RunningSum a, RunningSum b) {
    return std::bit_cast<uint64_t>(a.sum) == std::bit_cast<uint64_t>(b.sum) &&
           std::bit_cast<uint64_t>(a.carry) == std::bit_cast<uint64_t>(b.carry);
}

// A double of the row changed: once a block's running sum is the same as before, bit for bit,
// every later one is too, as the values after it did not change.
void ChangeRest(ColumnValues& cache, size_t row, double value) {
    if (cache.rest.empty()) {
        if (value == 0.0) return;
        cache.rest.assign(cache.exact.size(), 0.0);
        cache.rest[row] = value;
        SumBlocks(cache);
        return;
    }
    cache.rest[row] = value;
    size_t b = row / kSumBlock;
    RunningSum sum = b == 0 ? RunningSum{} : cache.restBlocks[b - 1];
    for (; b < cache.restBlocks.size(); ++b) {
        sum = AddBlock(cache.rest, b, sum);
        if (SameBits(sum, cache.restBlocks[b])) return;
        cache.restBlocks[b] = sum;
    }
}

// Keeps a cell's value for a fresh read of the column, rest already sized when it has room.
void KeepValue(ColumnValues& cache, size_t row, std::string_view text) {
    int64_t millionths = 0;
    if (ExactMillionths(text, millionths)) {
        cache.exact[row] = millionths;
        cache.exactSum += millionths;
        return;
    }
    double value = NumberValueOf(text);
    if (value == 0.0) return;
    if (cache.rest.empty()) cache.rest.assign(cache.exact.size(), 0.0);
    cache.rest[row] = value;
}

void StartRead(ColumnValues& cache, size_t rows) {
    cache.exact.assign(rows, 0);
    cache.rest.clear();
    cache.exactSum = 0;
}

// One cell of the row was written.
void ChangeValue(ColumnValues& cache, size_t row, std::string_view text) {
    cache.exactSum -= cache.exact[row];
    cache.exact[row] = 0;
    int64_t millionths = 0;
    if (ExactMillionths(text, millionths)) {
        cache.exact[row] = millionths;
        cache.exactSum += millionths;
        if (!cache.rest.empty() && cache.rest[row] != 0.0) ChangeRest(cache, row, 0.0);
        return;
    }
    ChangeRest(cache, row, NumberValueOf(text));
}

// A sum of doubles past their range, or one a NaN reached, stays what it became.
double Total(const ColumnValues& cache) {
    double exact = ExactValue(cache.exactSum);
    if (cache.restBlocks.empty()) return exact;
    RunningSum rest = cache.restBlocks.back();
    if (!std::isfinite(rest.sum)) return rest.sum;
    return exact + (rest.sum + rest.carry);
}

void ReadColumn(GridRecord& g, int column, ColumnValues& cache) {
    StartRead(cache, static_cast<size_t>(g.rowCount));
    for (auto [cell, r] : ColumnCellsInMemoryOrder(g, column))
        KeepValue(cache, static_cast<size_t>(r), cell->text.View());
    SumBlocks(cache);
}

// The rows are visited in the memory order of the first column's cells, where the other
// columns' cells of each row lie too; each row's millionths go to one row of a scratch table,
// which is then dealt out to the columns in row order, and are added up on the way, in whatever
// order, as exact sums are. A cell of another value is read again afterwards, in row order, in
// the columns that have one. The walk would wait on memory for every row: the handles of rows
// further on and the cells of the next few rows are fetched ahead.
void ReadColumnsTogether(GridRecord& g, const std::vector<int>& columns) {
    size_t n = static_cast<size_t>(g.rowCount), k = columns.size();
    std::vector<int> slots;
    for (int c : columns) slots.push_back(g.slotOf[c]);
    auto [low, high] = std::minmax_element(slots.begin(), slots.end());
    size_t first = static_cast<size_t>(*low), last = static_cast<size_t>(*high);
    std::vector<int64_t*> into(k);
    for (size_t i = 0; i < k; ++i) {
        ColumnValues& cache = CacheOf(g, columns[i]);
        cache.exact.resize(n);
        into[i] = cache.exact.data();
    }
    std::vector<__int128> sums(k, 0);
    std::vector<uint8_t> others(k, 0);  // whether the column holds a value not in millionths
    std::vector<std::pair<const Cell*, int>> order = ColumnCellsInMemoryOrder(g, columns[0]);
    for (size_t j = 0; j < n; ++j) {
        if (j + kHandlesAhead < n) __builtin_prefetch(&g.rows[order[j + kHandlesAhead].second]);
        if (j + kRowsAhead < n) {
            const char* cells =
                reinterpret_cast<const char*>(g.rows[order[j + kRowsAhead].second].cells.data());
            for (size_t at = first * sizeof(Cell); at <= (last + 1) * sizeof(Cell); at += 64)
                __builtin_prefetch(cells + at);
        }
        size_t r = static_cast<size_t>(order[j].second);
        const CellRow& row = g.rows[r];
        for (size_t i = 0; i < k; ++i) {
            int64_t millionths = 0;
            if (ExactMillionths(row.cells[slots[i]].text.View(), millionths)) {
                sums[i] += millionths;
            } else {
                millionths = kNotExact;
                others[i] = 1;
            }
            into[i][r] = millionths;
        }
    }
    for (size_t i = 0; i < k; ++i) {
        ColumnValues& cache = CacheOf(g, columns[i]);
        cache.rest.clear();
        cache.exactSum = sums[i];
        for (size_t r = 0; others[i] && r < n; ++r) {
            if (cache.exact[r] != kNotExact) continue;
            cache.exact[r] = 0;
            KeepValue(cache, r, g.rows[r].cells[slots[i]].text.View());  // adds no millionths
        }
        SumBlocks(cache);
        cache.stamp = g.ColumnStamp(columns[i]);
    }
}

bool UpToDate(const GridRecord& g, int column) {
    uint64_t stamp = g.ColumnStamp(column);
    return stamp != 0 && static_cast<size_t>(column) < g.summedValues.size() &&
           g.summedValues[column].stamp == stamp;
}

// The column's last write is the only change since its values were read.
bool OneCellBehind(const GridRecord& g, const ColumnValues& cache, int column) {
    const GridRecord::CellWrite& write = g.lastWrites[column];
    return cache.stamp != 0 && cache.stamp == write.before &&
           g.ColumnStamp(column) == write.after &&
           cache.exact.size() == static_cast<size_t>(g.rowCount) && write.row >= 0 &&
           write.row < g.rowCount;
}

// The column's total as of its current stamp.
double CachedSum(GridRecord& g, int column) {
    uint64_t stamp = g.ColumnStamp(column);
    ColumnValues& cache = CacheOf(g, column);
    if (OneCellBehind(g, cache, column)) {
        int row = g.lastWrites[column].row;
        ChangeValue(cache, static_cast<size_t>(row), g.CellIn(column, row).text.View());
    } else if (cache.stamp != stamp || stamp == 0) {
        ReadColumn(g, column, cache);
    }
    cache.stamp = stamp;
    return Total(cache);
}

}  // namespace

void RefreshColumnSums(GridRecord& g, const std::vector<int>& columns) {
    std::vector<int> unread;
    for (int c : columns) {
        if (c < 0 || c >= g.columnCount || g.ColumnStamp(c) == 0 || UpToDate(g, c)) continue;
        if (static_cast<size_t>(c) < g.summedValues.size() &&
            OneCellBehind(g, g.summedValues[c], c))
            continue;
        if (std::find(unread.begin(), unread.end(), c) == unread.end()) unread.push_back(c);
    }
    if (unread.size() > 1 && g.rowCount > 0) ReadColumnsTogether(g, unread);
}

double ColumnSum(GridRecord& g, int column) {
    if (column < 0 || column >= g.columnCount) return 0.0;
    ColumnRecord* record = FindColumnRecord(g, column);
    uint64_t stamp = g.ColumnStamp(column);
    if (record && stamp != 0 && record->sumStamp == stamp) return record->sumValue;
    double sum = CachedSum(g, column);
    if (record) {
        record->sumValue = sum;
        record->sumStamp = stamp;
    }
    return sum;
}

std::string SumDigits(GridRecord& g, int column) {
    return DigitText(ColumnSum(g, column));
}

}  // namespace gridgadget
