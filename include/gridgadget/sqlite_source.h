// A table or a read-only query of an SQLite database as the cells of a grid in virtual mode
// (target GridGadget::sqlite). Column i is the table's i-th column; ColumnNames() gives the
// headers.
//
// Reading: rows come a page at a time from a small cache. A page is found by its keys, never by
// counting rows from the start: in table order (by rowid) a table whose rowids run without gaps
// is read at the rowid of the row asked for; otherwise, and in a sorted order, the source keeps
// the keys of every 4,096th row counted from either end, learnt the first time a row that far
// in is asked for, and reads from the nearest one (at most 4,095 rows stepped). The first and
// the last rows are always at hand; a row in the middle of a sorted 10^7-row table costs one
// walk over the sort key's index to it, once.
//
// Values as the grid stores them: integers as their digits, reals in the shortest form that
// reads back the same with "." as the decimal point ("0.1", "1e+20"), NULL as "", text as it is,
// a blob as "[blob N bytes]" (such cells are not edited).
//
// Changes by other programs: RowCount(), Refresh() and every page read look at the database's
// change counter (a cheap check); when another connection has committed, the cache and the keys
// are dropped and the row count is read again. An application polls Refresh() (from a timer)
// and tells the grid when it answers true.
//
// Edits: each SetCellText is a transaction of its own in WAL mode, an UPDATE of one row by its
// rowid (the primary key of a table without rowid). "" writes NULL, except into a NOT NULL text
// column, which gets the empty text. A refusal (a constraint, a database locked by another
// writer, a read-only file, a row gone) changes nothing and leaves its message in LastError(),
// for the person to see. A program killed while it edits loses no committed edit. The columns
// that order the rows are not edited: the rowid's own column (or the primary key of a table
// without rowid) and, while the rows are sorted, the sort columns, whose edit would move the row
// away from the place the grid shows it at and its undo writes back to.
//
// A query source runs its SELECT into a temporary table when it opens (and again when the
// database changes), so it pages and sorts like a table; its rows are not edited.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gridgadget/data_source.h"

namespace gridgadget {

class SqliteSourceState;  // the connection, the table and the pages read

class SqliteSource : public GridDataSource {
  public:
    // Opens the table (or view, which is read like a query) of the database file; a file that
    // cannot be written is opened to read. When it fails, the source has no rows and
    // LastError() says why.
    SqliteSource(const std::string& databasePath, const std::string& table);
    // One read-only SELECT statement over the database, opened to read.
    static std::unique_ptr<SqliteSource> Query(const std::string& databasePath,
                                               const std::string& sql);
    ~SqliteSource() override;
    SqliteSource(const SqliteSource&) = delete;
    SqliteSource& operator=(const SqliteSource&) = delete;

    bool IsOpen() const;
    // A query, a view or a file opened to read: every SetCellText is refused.
    bool IsReadOnly() const;
    const std::vector<std::string>& ColumnNames() const;
    // Why the last refused or failed call failed; "" after a success.
    const std::string& LastError() const;
    // true when another connection changed the database since the last look: the rows are
    // read again (call Grid_DataChanged(grid, 0, -1)).
    bool Refresh();

    int64_t RowCount() override;
    void CellText(int column, int64_t row, std::string& text) override;
    bool SetCellText(int column, int64_t row, std::string_view text) override;
    // ORDER BY the columns (GRID_SORT_ASCENDING or _DESCENDING each), ties by rowid; count 0:
    // back to table order. false (nothing changed) for a column or direction out of range.
    bool Sort(const int* columns, const int* directions, int count) override;

  private:
    struct QueryTag {};
    SqliteSource(const std::string& databasePath, const std::string& sql, QueryTag);
    std::unique_ptr<SqliteSourceState> impl_;
};

}  // namespace gridgadget
