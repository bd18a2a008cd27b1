// Cells that live outside the grid: the application's own data or a database. A grid in
// virtual mode asks its source for the row count and for the cells it draws, measures, copies
// or edits, and hands edits and header sorts back to it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
// The default refusals name parameters they do not use; programs built with -Wextra -Werror
// include this header too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
struct GridDataSource {                       // the application's (or a database's) cells
    virtual ~GridDataSource() = default;
    virtual int64_t RowCount() = 0;
    virtual void CellText(int column, int64_t row, std::string& text) = 0;        // stored form, as Grid_SetCellText takes it
    virtual bool SetCellText(int column, int64_t row, std::string_view text) { return false; }  // false: refused
    virtual bool Sort(const int* columns, const int* directions, int count) { return false; } // false: the grid cannot sort it
};
#pragma GCC diagnostic pop
