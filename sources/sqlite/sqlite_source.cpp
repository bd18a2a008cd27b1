// SqliteSource: the public class over a connection, a relation and its pager.
//   constructor -> Connection::Open -> DescribeTable | CopyQueryRows -> RowPager
//   RowCount, CellText, Refresh -> LookForChanges -> RowPager::Row
//   SetCellText -> (a column of the order? refuse) -> WriteCell -> RowPager (cached text)
#include "gridgadget/sqlite_source.h"

#include <algorithm>
#include <memory>

#include "gridgadget/grid_constants.h"
#include "sources/sqlite/cell_writer.h"
#include "sources/sqlite/connection.h"
#include "sources/sqlite/relation.h"
#include "sources/sqlite/row_pager.h"

namespace gridgadget {

// Answers a grid's requests for rows, cell texts, edits and sorting from a SQLite table or from a
// copy of a query's rows. Opening fills the relation and then creates the pager, and the public
// calls that need rows test for that pager first. Commits of other connections are noticed by
// comparing data versions, upon which the pager forgets what it read and a query is run again. An
// edit is checked against the current order before it is written, since the pager keeps the row in
// its place afterwards.
class SqliteSourceState {
  public:
    bool OpenTable(const std::string& path, const std::string& table);
    bool OpenQuery(const std::string& path, const std::string& sql);
    // Drops what was read when another connection committed since the last look.
    bool LookForChanges();
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    // Why an edit of the column would move its row to another place of the order, which the
    // grid showing the rows (and its undo, which names rows by place) is not told of; "" when
    // it may be edited.
    std::string OrderingReason(size_t column) const;

    Connection db;
    Relation relation;
    // Null until opening has succeeded, which is what IsOpen reports. It refers to db and
    // relation, so it is declared after them and destroyed before them.
    std::unique_ptr<RowPager> pager;
    std::vector<std::string> names;
    // Indexes into relation.columns, kept in step with the pager's sort terms by Sort;
    // OrderingReason refuses edits of these columns.
    std::vector<int> sortColumns;
    std::string query;  // "" for a table
    bool readOnly = true;
    int64_t version = -1;
    std::string error;

  private:
    void Start();
};

std::string SqliteSourceState::OrderingReason(size_t column) const {
    const std::string& name = relation.columns[column].name;
    if (relation.columns[column].identity)
        return "\"" + name + "\" names and orders the rows: it is not edited here";
    if (std::find(sortColumns.begin(), sortColumns.end(), static_cast<int>(column)) !=
        sortColumns.end())
        return "\"" + name +
               "\" orders the rows while they are sorted by it: sort by another "
               "column to edit it";
    return "";
}

// Runs last in opening, when the relation is complete: the pager's existence is the sign of
// success, and the version noted here is what LookForChanges compares with first.
void SqliteSourceState::Start() {
    for (const RelationColumn& column : relation.columns) names.push_back(column.name);
    pager = std::make_unique<RowPager>(db, relation);
    version = db.DataVersion();
}

bool SqliteSourceState::OpenTable(const std::string& path, const std::string& table) {
    if (!db.Open(path, false)) return Fail(db.error());
    switch (KindOf(db, table)) {
        case RelationKind::kMissing:
            return Fail("no such table: " + table);
        case RelationKind::kView:
            // A view is read as a query over it, so its rows are a copy and are not edited.
            return OpenQuery(path, "SELECT * FROM main." + QuotedName(table));
        case RelationKind::kTable:
            break;
    }
    if (!DescribeTable(db, table, relation, error)) return false;
    readOnly = !db.CanWrite();
    Start();
    return true;
}

bool SqliteSourceState::OpenQuery(const std::string& path, const std::string& sql) {
    // The connection is already open when OpenTable passes a view on to here.
    if (!db.IsOpen() && !db.Open(path, true)) return Fail(db.error());
    query = sql;
    readOnly = true;
    if (!CopyQueryRows(db, query, relation, error)) return false;
    Start();
    return true;
}

bool SqliteSourceState::LookForChanges() {
    if (!pager) return false;
    int64_t now = db.DataVersion();
    if (now == version) return false;
    version = now;
    // If the query fails this time, no columns are left, so CellText finds every column out of
    // range and gives empty texts.
    if (!query.empty() && !CopyQueryRows(db, query, relation, error)) relation.columns.clear();
    // The pager keeps its sort terms, so the rows are read again in the order the user chose.
    pager->ForgetAll();
    return true;
}

SqliteSource::SqliteSource(const std::string& databasePath, const std::string& table)
    : impl_(std::make_unique<SqliteSourceState>()) {
    // The result is not returned: a failed opening shows as IsOpen() false, with the message in
    // LastError.
    impl_->OpenTable(databasePath, table);
}

// The tag tells this constructor from the one for a table, which takes the same two strings.
SqliteSource::SqliteSource(const std::string& databasePath, const std::string& sql, QueryTag)
    : impl_(std::make_unique<SqliteSourceState>()) {
    impl_->OpenQuery(databasePath, sql);
}

std::unique_ptr<SqliteSource> SqliteSource::Query(const std::string& databasePath,
                                                  const std::string& sql) {
    return std::unique_ptr<SqliteSource>(new SqliteSource(databasePath, sql, QueryTag{}));
}

// Defined here, where SqliteSourceState is a complete type, as the unique_ptr needs to delete it.
SqliteSource::~SqliteSource() = default;

bool SqliteSource::IsOpen() const {
    return impl_->pager != nullptr;
}
bool SqliteSource::IsReadOnly() const {
    return impl_->readOnly;
}
const std::vector<std::string>& SqliteSource::ColumnNames() const {
    return impl_->names;
}
const std::string& SqliteSource::LastError() const {
    return impl_->error;
}

bool SqliteSource::Refresh() {
    return impl_->LookForChanges();
}

int64_t SqliteSource::RowCount() {
    if (!impl_->pager) return 0;
    // Looked for before counting, so that the count belongs to the database as it is now.
    impl_->LookForChanges();
    return impl_->pager->Count();
}

void SqliteSource::CellText(int column, int64_t row, std::string& text) {
    // Cleared first, so that each early way out leaves an empty cell.
    text.clear();
    SqliteSourceState& impl = *impl_;
    if (!impl.pager || column < 0 || static_cast<size_t>(column) >= impl.relation.columns.size())
        return;
    const PagedRow* paged = impl.pager->Row(row);
    // The version is not compared for each cell, only when the row is missing; the row is then
    // tried once more. A cached page can therefore show older text until RowCount or Refresh is
    // called.
    if (!paged && impl.LookForChanges()) paged = impl.pager->Row(row);
    if (paged && static_cast<size_t>(column) < paged->texts.size()) text = paged->texts[column];
}

bool SqliteSource::SetCellText(int column, int64_t row, std::string_view text) {
    SqliteSourceState& impl = *impl_;
    if (!impl.pager) return impl.Fail(impl.error.empty() ? "the database is not open" : impl.error);
    if (impl.readOnly)
        return impl.Fail(impl.query.empty() ? "the database file is open to read only"
                                            : "the rows of a query are not edited");
    if (column < 0 || static_cast<size_t>(column) >= impl.relation.columns.size())
        return impl.Fail("no such column");
    std::string ordering = impl.OrderingReason(static_cast<size_t>(column));
    if (!ordering.empty()) return impl.Fail(std::move(ordering));
    // Done before the row is fetched, so that the identity comes from a page read after the latest
    // commit noticed and not from an outdated one.
    impl.LookForChanges();
    const PagedRow* paged = impl.pager->Row(row);
    if (!paged) return impl.Fail("no such row");
    size_t identityCount = impl.relation.identity.size();
    // A key holds the sort terms first and the identity last: sorted by two columns in a rowid
    // table it has three values, and the last one names the row.
    Key identity(paged->key.end() - static_cast<std::ptrdiff_t>(identityCount), paged->key.end());
    std::string stored;
    if (!WriteCell(impl.db, impl.relation, static_cast<size_t>(column), identity, text, stored,
                   impl.error))
        return false;
    impl.error.clear();
    // The row keeps its place (no column of the order was written): one cached text changes.
    impl.pager->SetCachedText(row, column, stored);
    return true;
}

// Columns and directions are checked into local lists first, so a bad one returns false with the
// previous sort still in force. A count of 0 goes back to table order.
bool SqliteSource::Sort(const int* columns, const int* directions, int count) {
    SqliteSourceState& impl = *impl_;
    if (!impl.pager || count < 0 || (count > 0 && (!columns || !directions))) return false;
    std::vector<OrderTerm> terms;
    std::vector<int> sortColumns;
    for (int i = 0; i < count; ++i) {
        int column = columns[i];
        bool known = column >= 0 && static_cast<size_t>(column) < impl.relation.columns.size();
        bool direction =
            directions[i] == GRID_SORT_ASCENDING || directions[i] == GRID_SORT_DESCENDING;
        if (!known || !direction) return false;
        const RelationColumn& sorted = impl.relation.columns[column];
        // A column declared without NULLs spares Prepare its search for them.
        terms.push_back({sorted.expression, directions[i] == GRID_SORT_DESCENDING, sorted.notNull});
        sortColumns.push_back(column);
    }
    impl.sortColumns = std::move(sortColumns);
    impl.pager->SetSortTerms(std::move(terms));
    return true;
}

}  // namespace gridgadget
