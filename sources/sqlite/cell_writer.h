// One edit written back: a transaction that updates one cell of one row, named by its identity.
#pragma once

#include <string>
#include <string_view>

#include "sources/sqlite/connection.h"
#include "sources/sqlite/relation.h"

namespace gridgadget {

// Writes text into the column of the row whose identity values are identity; stored is then
// the cell's text as the database holds it (a number in its own form). false: nothing changed,
// the message is in error.
bool WriteCell(Connection& db, const Relation& relation, size_t column, const Key& identity,
               std::string_view text, std::string& stored, std::string& error);

}  // namespace gridgadget
