// A data source whose every cell the checks know, for random runs over virtual grids: cells are
// computed from their place in one of a few kinds of text (plain, numbers, malformed UTF-8, now
// and then a long text) unless written; it may throw from any call or refuse writes and sorts;
// a sort it takes reverses its rows. CheckVirtualGrid compares what a grid holds with it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "gridgadget/data_source.h"
#include "model/records.h"

namespace gridgadget {

class OracleSource : public GridDataSource {
  public:
    // What the cells not written hold.
    enum class Texts { kPlace, kNumbers, kMalformed, kSometimesLong, kEmpty, kCount };

    explicit OracleSource(int64_t rows) : rows_(rows) {}

    int64_t RowCount() override;
    void CellText(int column, int64_t row, std::string& text) override;
    bool SetCellText(int column, int64_t row, std::string_view text) override;
    bool Sort(const int* columns, const int* directions, int count) override;

    // The text the cell holds now, which a read gives unless reads throw.
    std::string Expected(int column, int64_t row) const;
    // Changes that the grid must be told of (Grid_DataChanged) by the caller.
    void SetRows(int64_t rows) { rows_ = rows; }
    void SetTexts(Texts texts) { texts_ = texts; }
    void Overwrite(int column, int64_t row, std::string text);

    int64_t rows() const { return rows_; }
    bool throwOnCount = false, throwOnRead = false, throwOnWrite = false, throwOnSort = false;
    bool sorts = true;             // false: every sort is refused
    std::set<int> refusedColumns;  // writes there are refused
    int64_t writes = 0;            // writes taken

  private:
    // Rows are kept in storage order; a taken sort flips the order the grid sees.
    int64_t Stored(int64_t row) const { return reversed_ ? rows_ - 1 - row : row; }
    std::string Computed(int column, int64_t stored) const;

    int64_t rows_;
    Texts texts_ = Texts::kPlace;
    bool reversed_ = false;
    std::map<std::pair<int, int64_t>, std::string> written_;  // by (column, stored row)
};

// "" when the grid's window lies inside the source's rows, its rows are named by their source
// rows, the cursor stays on a row the source has (or on none, -1), and every cell the grid fetched
// and still holds reads as the source gives it now.
std::string CheckVirtualGrid(const GridRecord& g, const OracleSource& source);

}  // namespace gridgadget
