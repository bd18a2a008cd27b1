// A data source for virtual grid tests: computed cells ("c/r") over any number of rows, with
// every question it was asked counted, edits kept in a map, writes it refuses by column, and a
// sort it can be told to refuse.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gridgadget/data_source.h"

namespace gridgadget {

class CountingSource : public GridDataSource {
  public:
    explicit CountingSource(int64_t rows) : rows_(rows) {}

    int64_t RowCount() override { return rows_; }
    void CellText(int column, int64_t row, std::string& text) override {
        ++reads;
        asked.insert({column, row});
        if (throwOnRead) throw std::runtime_error("source gone");
        auto edited = edits.find({column, row});
        text = edited != edits.end() ? edited->second : Computed(column, row);
    }
    bool SetCellText(int column, int64_t row, std::string_view text) override {
        ++writes;
        if (refusedColumns.count(column)) return false;
        if (throwOnWrite) throw std::runtime_error("disk full");
        edits[{column, row}] = std::string(text);
        return true;
    }
    bool Sort(const int* columns, const int* directions, int count) override {
        ++sorts;
        if (!sorts_) return false;
        lastSort.clear();
        for (int k = 0; k < count; ++k) lastSort.push_back({columns[k], directions[k]});
        return true;
    }

    static std::string Computed(int column, int64_t row) {
        return std::to_string(column) + "/" + std::to_string(row);
    }
    void SetRows(int64_t rows) { rows_ = rows; }
    void AllowSort(bool allow) { sorts_ = allow; }
    // Forgets what was asked, as a test starts to watch.
    void ResetCounts() {
        reads = writes = sorts = 0;
        asked.clear();
    }

    int64_t reads = 0, writes = 0, sorts = 0;
    std::set<std::pair<int, int64_t>> asked;  // (column, row) of every cell read
    std::map<std::pair<int, int64_t>, std::string> edits;
    std::set<int> refusedColumns;
    std::vector<std::pair<int, int>> lastSort;  // (column, direction) of the last sort taken
    bool throwOnRead = false, throwOnWrite = false;

  private:
    int64_t rows_;
    bool sorts_ = true;
};

}  // namespace gridgadget
