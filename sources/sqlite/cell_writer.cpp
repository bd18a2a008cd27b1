// Writing one cell in its own transaction.
//   WriteCell -> BEGIN IMMEDIATE -> (a blob? refuse) -> UPDATE ... RETURNING -> COMMIT
#include "sources/sqlite/cell_writer.h"

#include "sources/sqlite/value_text.h"

namespace gridgadget {

namespace {

// Joins the identity terms in the relation's own order, so two terms "a" and "b" give WHERE "a" =
// ? AND "b" = ?. With no term there is no WHERE and the statement covers the whole table, so a
// relation needs an identity before it is written.
std::string IdentityCondition(const Relation& relation) {
    std::string condition;
    for (const OrderTerm& term : relation.identity)
        condition += (condition.empty() ? " WHERE " : " AND ") + term.expression + " = ?";
    return condition;
}

// The values must stand in the order of relation.identity, as the placeholders do. Returns the
// next free parameter index.
int BindIdentity(sqlite3_stmt* statement, int first, const Key& identity) {
    for (const KeyValue& value : identity) BindKeyValue(statement, first++, value);
    return first;
}

// Asks for the type of the stored value, since an SQLite column can hold a blob whatever its
// declared type. A vanished row or a failed statement also gives false; Update then meets the same
// condition and reports it.
bool IsBlob(Connection& db, const Relation& relation, const RelationColumn& column,
            const Key& identity) {
    StatementUse use(db.Prepared("SELECT typeof(" + column.expression + ") FROM " + relation.from +
                                 IdentityCondition(relation)));
    if (!use) return false;
    BindIdentity(use.get(), 1, identity);
    return sqlite3_step(use.get()) == SQLITE_ROW &&
           std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0))) ==
               "blob";
}

// Runs the update and keeps what was stored; false with the message.
bool Update(Connection& db, const Relation& relation, const RelationColumn& column,
            const Key& identity, std::string_view text, std::string& stored, std::string& error) {
    // RETURNING reads the value after the column's affinity was applied: "007" written to an
    // INTEGER column comes back as 7.
    StatementUse use(db.Prepared("UPDATE " + relation.from + " SET " + column.expression + " = ?" +
                                 IdentityCondition(relation) + " RETURNING " + column.expression));
    if (!use) {
        error = db.error();
        return false;
    }
    // Clearing a cell stores NULL, but a text column that takes no NULL gets "".
    if (text.empty() && !(column.notNull && column.textAffinity))
        sqlite3_bind_null(use.get(), 1);
    else
        sqlite3_bind_text(use.get(), 1, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    // Parameter 1 is the new value, so the identity starts at 2.
    BindIdentity(use.get(), 2, identity);
    int code = sqlite3_step(use.get());
    // Done without a row means that no row matched the identity.
    if (code == SQLITE_DONE) {
        error = "the row is no longer in the table";
        return false;
    }
    if (code != SQLITE_ROW) {
        error = sqlite3_errmsg(db.handle());
        return false;
    }
    // Read before the next step, which invalidates the column's text.
    CellTextOf(use.get(), 0, stored);
    // Runs the statement to its end, so that a late error still counts as a failed write and is
    // rolled back.
    while ((code = sqlite3_step(use.get())) == SQLITE_ROW) {
    }
    if (code != SQLITE_DONE) {
        error = sqlite3_errmsg(db.handle());
        return false;
    }
    return true;
}

}  // namespace

// The blob test and the update share one transaction, so no other connection can change the value
// between them. column must be a valid index into relation.columns; stored counts only when the
// result is true.
bool WriteCell(Connection& db, const Relation& relation, size_t column, const Key& identity,
               std::string_view text, std::string& stored, std::string& error) {
    // Take the write lock first: a busy database refuses here, before anything is written.
    if (!db.Execute("BEGIN IMMEDIATE")) {
        error = db.error();
        return false;
    }
    const RelationColumn& target = relation.columns[column];
    bool written = false;
    if (IsBlob(db, relation, target, identity))
        error = "binary values are not edited as text";
    else
        written = Update(db, relation, target, identity, text, stored, error);
    // A COMMIT that fails can leave the transaction open, so it goes on to the ROLLBACK below.
    if (written && !db.Execute("COMMIT")) {
        error = db.error();
        written = false;
    }
    // The message is already in error, so a failing ROLLBACK cannot replace it. Without this step
    // the next BEGIN IMMEDIATE would be refused as nested.
    if (!written) db.Execute("ROLLBACK");
    return written;
}

}  // namespace gridgadget
