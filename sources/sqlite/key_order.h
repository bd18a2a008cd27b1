// The order rows are read in, as SQL: the sort columns, then the row's identity (rowid or
// primary key) so that no two rows tie. Reading "the rows after this key" is a range on the
// order's first column (an index on it serves the range and the order) with the exact
// comparison of the whole key as a filter.
#pragma once

#include <string>
#include <vector>

#include "sources/sqlite/connection.h"

namespace gridgadget {

struct OrderTerm {
    std::string expression;  // a quoted column name or the rowid
    bool descending = false;
    // Known to hold no NULL: a descending range on it can then be a plain bound.
    bool withoutNulls = false;
};

struct KeyOrder {
    std::vector<OrderTerm> terms;  // sort columns first, the identity last
};

// The same rows backwards: every direction turned (SQLite's NULLs come first ascending and last
// descending, so turning the direction turns their place too).
KeyOrder Reversed(const KeyOrder& order);
std::string OrderByClause(const KeyOrder& order);
// The condition "comes after key in order"; the values it binds, in order, are added to binds.
std::string AfterCondition(const KeyOrder& order, const Key& key,
                           std::vector<const KeyValue*>& binds);

}  // namespace gridgadget
