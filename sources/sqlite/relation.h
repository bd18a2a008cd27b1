// What the source reads from: a table of the database, or a query's rows copied into a
// temporary table. Its columns, how a row is named (rowid or primary key) and what an edit
// must respect.
#pragma once

#include <string>
#include <vector>

#include "sources/sqlite/connection.h"
#include "sources/sqlite/key_order.h"

namespace gridgadget {

struct RelationColumn {
    std::string name;        // as the header shows it
    std::string expression;  // quoted for SQL
    bool notNull = false;
    bool textAffinity = false;  // declared CHAR, CLOB or TEXT
    bool identity = false;      // part of the row's name: editing it moves the row
};

struct Relation {
    std::string from;  // schema-qualified and quoted
    std::vector<RelationColumn> columns;
    std::vector<OrderTerm> identity;  // the rowid, or the primary key of a table without rowid
    bool rowidIdentity = false;       // identity is one integer
};

enum class RelationKind { kTable, kView, kMissing };

// Looks the name up in the main schema.
RelationKind KindOf(Connection& db, const std::string& name);
// Reads a table's columns and identity; false with the message in error.
bool DescribeTable(Connection& db, const std::string& table, Relation& relation,
                   std::string& error);
// Runs a read-only SELECT into a temporary table (again, after the database changed) and
// describes it; false with the message in error.
bool CopyQueryRows(Connection& db, const std::string& sql, Relation& relation, std::string& error);

}  // namespace gridgadget
