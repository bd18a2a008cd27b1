// The totals row's sums. Each summed column keeps its total, the float values of its cells by
// row and the running sum at the end of every block of rows, all as of a change stamp of the
// column. An unchanged column costs nothing; a column with one cell written since costs one
// conversion and the additions from that cell's block on, up to the first block whose running
// sum comes out as before; anything else reads the whole column again, in memory order (which
// after sorts is far from row order). Columns that all need reading are read in one pass.
//
//   RefreshColumnSums(columns) -> ReadColumnsTogether -> SumBlocks per column
//   ColumnSum(column) -> the record's total, or CachedSum -> ChangeValue / ReadColumn
//   SumDigits(column) -> ColumnSum -> DigitText
#include <algorithm>
#include <bit>
#include <cstdint>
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

// Rows per block of running sums: an edit adds at most this many values before it reaches a
// block end it can compare.
constexpr size_t kSumBlock = 256;

// How far ahead of the row it reads a pass over many columns fetches row handles and cells.
constexpr size_t kHandlesAhead = 16;
constexpr size_t kRowsAhead = 8;

ColumnValues& CacheOf(GridRecord& g, int column) {
    if (g.summedValues.size() <= static_cast<size_t>(column))
        g.summedValues.resize(static_cast<size_t>(column) + 1);
    return g.summedValues[column];
}

// The running sum after the block's values, from sum before them; rounded to a float after
// every addition, in row order.
float AddBlock(const std::vector<float>& values, size_t block, float sum) {
    size_t end = std::min(values.size(), (block + 1) * kSumBlock);
    for (size_t r = block * kSumBlock; r < end; ++r) sum = sum + values[r];
    return sum;
}

void SumBlocks(ColumnValues& cache) {
    cache.blockSums.resize((cache.values.size() + kSumBlock - 1) / kSumBlock);
    float sum = 0.0f;
    for (size_t b = 0; b < cache.blockSums.size(); ++b)
        cache.blockSums[b] = sum = AddBlock(cache.values, b, sum);
}

// One value changed: once a block's running sum is the same float as before, bit for bit, every
// later one is too, as the values after it did not change.
void ChangeValue(ColumnValues& cache, size_t row, float value) {
    cache.values[row] = value;
    size_t b = row / kSumBlock;
    float sum = b == 0 ? 0.0f : cache.blockSums[b - 1];
    for (; b < cache.blockSums.size(); ++b) {
        sum = AddBlock(cache.values, b, sum);
        if (std::bit_cast<uint32_t>(sum) == std::bit_cast<uint32_t>(cache.blockSums[b])) return;
        cache.blockSums[b] = sum;
    }
}

float Total(const ColumnValues& cache) {
    return cache.blockSums.empty() ? 0.0f : cache.blockSums.back();
}

void ReadColumn(GridRecord& g, int column, ColumnValues& cache) {
    cache.values.assign(static_cast<size_t>(g.rowCount), 0.0f);
    for (auto [cell, r] : ColumnCellsInMemoryOrder(g, column))
        cache.values[r] = FloatValueOf(cell->text.View());
    SumBlocks(cache);
}

// The rows are visited in the memory order of the first column's cells, where the other
// columns' cells of each row lie too; each row's values go to one row of a scratch table, which
// is then dealt out to the columns in row order. The walk would wait on memory for every row:
// the handles of rows further on and the cells of the next few rows are fetched ahead.
void ReadColumnsTogether(GridRecord& g, const std::vector<int>& columns) {
    size_t n = static_cast<size_t>(g.rowCount), k = columns.size();
    std::vector<int> slots;
    for (int c : columns) slots.push_back(g.slotOf[c]);
    auto [low, high] = std::minmax_element(slots.begin(), slots.end());
    size_t first = static_cast<size_t>(*low), last = static_cast<size_t>(*high);
    std::vector<float> table(n * k);
    std::vector<std::pair<const Cell*, int>> order = ColumnCellsInMemoryOrder(g, columns[0]);
    for (size_t j = 0; j < n; ++j) {
        if (j + kHandlesAhead < n) __builtin_prefetch(&g.rows[order[j + kHandlesAhead].second]);
        if (j + kRowsAhead < n) {
            const char* cells =
                reinterpret_cast<const char*>(g.rows[order[j + kRowsAhead].second].cells.data());
            for (size_t at = first * sizeof(Cell); at <= (last + 1) * sizeof(Cell); at += 64)
                __builtin_prefetch(cells + at);
        }
        int r = order[j].second;
        const CellRow& row = g.rows[r];
        float* values = &table[static_cast<size_t>(r) * k];
        for (size_t i = 0; i < k; ++i) values[i] = FloatValueOf(row.cells[slots[i]].text.View());
    }
    std::vector<float*> into(k);
    for (size_t i = 0; i < k; ++i) {
        ColumnValues& cache = CacheOf(g, columns[i]);
        cache.values.resize(n);
        into[i] = cache.values.data();
    }
    for (size_t r = 0; r < n; ++r)
        for (size_t i = 0; i < k; ++i) into[i][r] = table[r * k + i];
    for (size_t i = 0; i < k; ++i) {
        ColumnValues& cache = CacheOf(g, columns[i]);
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
           cache.values.size() == static_cast<size_t>(g.rowCount) && write.row >= 0 &&
           write.row < g.rowCount;
}

// The column's total as of its current stamp.
float CachedSum(GridRecord& g, int column) {
    uint64_t stamp = g.ColumnStamp(column);
    ColumnValues& cache = CacheOf(g, column);
    if (OneCellBehind(g, cache, column)) {
        int row = g.lastWrites[column].row;
        ChangeValue(cache, static_cast<size_t>(row),
                    FloatValueOf(g.CellIn(column, row).text.View()));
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

float ColumnSum(GridRecord& g, int column) {
    if (column < 0 || column >= g.columnCount) return 0.0f;
    ColumnRecord* record = FindColumnRecord(g, column);
    uint64_t stamp = g.ColumnStamp(column);
    if (record && stamp != 0 && record->sumStamp == stamp) return record->sumValue;
    float sum = CachedSum(g, column);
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
