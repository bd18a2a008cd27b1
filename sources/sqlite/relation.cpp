// Describing a table, and copying a query's rows where they can be paged and sorted.
#include "sources/sqlite/relation.h"

#include <algorithm>
#include <cctype>

namespace gridgadget {

namespace {

// One fixed name in the temp schema: a connection holds one query copy at a time, and each new
// copy replaces the last. The table_info query in CopyQueryRows spells the same name and must
// change with it.
constexpr const char* kQueryTable = "temp.\"grid_query_rows\"";

// The cast matters: toupper is undefined for a negative char, which bytes of UTF-8 text can be.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// SQLite's affinity rule for a declared type, as far as an edit needs it.
bool IsTextAffinity(const std::string& declared) {
    std::string type = Upper(declared);
    // INT is tested first because it wins in SQLite: a type such as "CHARINT" has integer affinity
    // although it contains CHAR.
    if (type.find("INT") != std::string::npos) return false;
    return type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
           type.find("TEXT") != std::string::npos;
}

// Tells DescribeTable whether rows are named by their primary key or by a rowid. A statement that
// does not prepare counts as a table with a rowid.
bool WithoutRowid(Connection& db, const std::string& table) {
    StatementUse use(
        db.Prepared("SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = ?"));
    if (!use) return false;
    sqlite3_bind_text(use.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(use.get()) == SQLITE_ROW && sqlite3_column_int(use.get(), 0) != 0;
}

// The first of SQLite's names for the rowid that no column has taken.
std::string RowidName(const std::vector<RelationColumn>& columns) {
    // A column with one of these names hides the rowid behind it, in any letter case: with a
    // column "RowID" the result is "_rowid_". Empty when all three are taken.
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        bool taken = std::any_of(columns.begin(), columns.end(), [&](const RelationColumn& c) {
            return Upper(c.name) == Upper(name);
        });
        if (!taken) return name;
    }
    return "";
}

}  // namespace

// The name matches in any ASCII letter case. A statement that does not prepare is reported as
// missing too.
RelationKind KindOf(Connection& db, const std::string& name) {
    StatementUse use(
        db.Prepared("SELECT type FROM main.sqlite_schema WHERE name = ? COLLATE NOCASE"
                    " AND type IN ('table', 'view')"));
    if (!use) return RelationKind::kMissing;
    sqlite3_bind_text(use.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(use.get()) != SQLITE_ROW) return RelationKind::kMissing;
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
    return type == "view" ? RelationKind::kView : RelationKind::kTable;
}

// Fills the columns first, then chooses the identity that orders rows and names the one to update:
// the primary key for a table without rowid, else the rowid. relation is reset at once, so after a
// failure it no longer holds its former contents.
bool DescribeTable(Connection& db, const std::string& table, Relation& relation,
                   std::string& error) {
    relation = Relation{};
    relation.from = "main." + QuotedName(table);
    std::vector<std::pair<int, size_t>> keyColumns;  // position in the primary key, column
    int integerKeys = 0;
    {
        StatementUse use(
            db.Prepared("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"
                        " ORDER BY cid"));
        if (!use) {
            error = db.error();
            return false;
        }
        sqlite3_bind_text(use.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(use.get()) == SQLITE_ROW) {
            RelationColumn column;
            column.name = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
            const unsigned char* type = sqlite3_column_text(use.get(), 1);
            std::string declared = type ? reinterpret_cast<const char*>(type) : "";
            column.expression = QuotedName(column.name);
            column.notNull = sqlite3_column_int(use.get(), 2) != 0;
            column.textAffinity = IsTextAffinity(declared);
            // pk is the column's place in the primary key counted from 1, or 0 outside it.
            if (int pk = sqlite3_column_int(use.get(), 3); pk > 0) {
                keyColumns.emplace_back(pk, relation.columns.size());
                // Only the exact type INTEGER can make a key column the rowid; INT or BIGINT does
                // not.
                if (Upper(declared) == "INTEGER") ++integerKeys;
            }
            relation.columns.push_back(column);
        }
    }
    if (relation.columns.empty()) {
        error = "no such table: " + table;
        return false;
    }
    // Puts the key columns in key order, not table order: for columns a, b with PRIMARY KEY (b, a)
    // the pairs (2, 0), (1, 1) become (1, 1), (2, 0), and the identity is b, a.
    std::sort(keyColumns.begin(), keyColumns.end());
    if (WithoutRowid(db, table)) {
        for (auto [position, index] : keyColumns) {
            relation.columns[index].identity = true;
            // The last flag is withoutNulls: SQLite enforces NOT NULL on the primary key of such a
            // table, so a descending range can be a plain bound.
            relation.identity.push_back({relation.columns[index].expression, false, true});
        }
        return true;
    }
    // An INTEGER PRIMARY KEY column is the rowid under its own name.
    bool rowidColumn = keyColumns.size() == 1 && integerKeys == 1;
    // Any other primary key of a rowid table stays unmarked, because its rows are named by the
    // rowid.
    if (rowidColumn) relation.columns[keyColumns[0].second].identity = true;
    std::string rowid = RowidName(relation.columns);
    if (rowid.empty() && !rowidColumn) {
        error = "every name of the rowid is taken by a column of " + table;
        return false;
    }
    // With all three names taken, the test above has left only the case where the key column is
    // the rowid, so its own name serves.
    relation.identity.push_back(
        {rowid.empty() ? relation.columns[keyColumns[0].second].expression : rowid, false, true});
    relation.rowidIdentity = true;
    return true;
}

// Checks the query by preparing it, copies its rows into the temp table and describes that copy,
// whose rowid gives each row an identity the query itself may lack.
bool CopyQueryRows(Connection& db, const std::string& sql, Relation& relation, std::string& error) {
    std::vector<std::string> names;
    {
        // One statement that reads, nothing after it.
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &statement, &tail) != SQLITE_OK) {
            error = sqlite3_errmsg(db.handle());
            sqlite3_finalize(statement);
            return false;
        }
        // tail points just past the first statement: in "SELECT 1; DROP TABLE t" letters follow,
        // so alone is false.
        bool alone = std::all_of(tail, sql.c_str() + sql.size(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) || c == ';';
        });
        // statement is null for blank text or a lone comment. The column count turns away
        // read-only statements that return nothing, such as BEGIN.
        bool reads =
            statement && sqlite3_stmt_readonly(statement) && sqlite3_column_count(statement) > 0;
        for (int i = 0; reads && i < sqlite3_column_count(statement); ++i)
            names.push_back(sqlite3_column_name(statement, i));
        // The names were copied into strings first, as SQLite's pointers to them end with the
        // statement.
        sqlite3_finalize(statement);
        if (!alone || !reads) {
            error = "a query source takes one SELECT statement";
            return false;
        }
    }
    db.ForgetStatements();  // those on the old copy would not see the new one
    // The newline before the closing parenthesis keeps a "--" comment at the end of the query from
    // swallowing it.
    if (!db.Execute(std::string("DROP TABLE IF EXISTS ") + kQueryTable) ||
        !db.Execute(std::string("CREATE TABLE ") + kQueryTable + " AS SELECT * FROM (" + sql +
                    "\n)")) {
        error = db.error();
        return false;
    }
    // Replaced only once the copy exists; the failures above leave relation as it was.
    relation = Relation{};
    relation.from = kQueryTable;
    std::vector<RelationColumn> stored;  // the copy's own column names, made unique
    StatementUse use(
        db.Prepared("SELECT name FROM pragma_table_info('grid_query_rows', 'temp')"
                    " ORDER BY cid"));
    for (size_t i = 0; use && sqlite3_step(use.get()) == SQLITE_ROW; ++i) {
        RelationColumn column;
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
        // A query may repeat a name, which the table cannot: two columns a are stored as "a" and
        // "a:1". The name shown is the query's, while the expression has to use the stored one.
        column.name = i < names.size() ? names[i] : name;
        column.expression = QuotedName(name);
        relation.columns.push_back(column);
        // RowidName needs the stored names, since those are what can hide the copy's rowid.
        stored.push_back({name, "", false, false, false});
    }
    // A new table's rowids run from 1 without gaps.
    std::string rowid = RowidName(stored);
    // No key column can stand in here as it can in DescribeTable: CREATE TABLE AS declares no
    // primary key.
    if (rowid.empty()) {
        error = "every name of the rowid is taken by a column of the query";
        return false;
    }
    relation.identity.push_back({rowid, false, true});
    relation.rowidIdentity = true;
    error.clear();
    return !relation.columns.empty();
}

}  // namespace gridgadget
