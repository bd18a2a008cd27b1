// SQL text of an order and of "after this key" in it.
#include "sources/sqlite/key_order.h"

namespace gridgadget {

KeyOrder Reversed(const KeyOrder& order) {
    KeyOrder reversed = order;
    for (OrderTerm& term : reversed.terms) term.descending = !term.descending;
    return reversed;
}

std::string OrderByClause(const KeyOrder& order) {
    std::string clause;
    for (const OrderTerm& term : order.terms) {
        clause += clause.empty() ? " ORDER BY " : ", ";
        clause += term.expression + (term.descending ? " DESC" : " ASC");
    }
    return clause;
}

namespace {

// "term comes after value" for one term; "" when nothing can (after NULL, descending).
std::string Later(const OrderTerm& term, const KeyValue& value,
                  std::vector<const KeyValue*>& binds) {
    bool null = value.type == SQLITE_NULL;
    if (!term.descending) {
        if (null) return term.expression + " IS NOT NULL";
        binds.push_back(&value);
        return term.expression + " > ?";
    }
    if (null) return "";
    binds.push_back(&value);
    if (term.withoutNulls) return term.expression + " < ?";
    return "(" + term.expression + " < ? OR " + term.expression + " IS NULL)";
}

// A bound on the first term that an index on it turns into a range; "" when there is none.
std::string LeadingBound(const OrderTerm& term, const KeyValue& value,
                         std::vector<const KeyValue*>& binds) {
    bool null = value.type == SQLITE_NULL;
    if (!term.descending) {
        if (null) return "";
        binds.push_back(&value);
        return term.expression + " >= ?";
    }
    if (null) return term.expression + " IS NULL";
    if (!term.withoutNulls) return "";
    binds.push_back(&value);
    return term.expression + " <= ?";
}

}  // namespace

std::string AfterCondition(const KeyOrder& order, const Key& key,
                           std::vector<const KeyValue*>& binds) {
    std::string condition;
    if (order.terms.empty() || key.size() != order.terms.size()) return "0";
    std::string bound = LeadingBound(order.terms[0], key[0], binds);
    // Lexicographic: equal on the terms before i and later on term i, for some i.
    std::string any;
    for (size_t i = 0; i < order.terms.size(); ++i) {
        std::vector<const KeyValue*> termBinds;
        std::string equalBefore;
        for (size_t j = 0; j < i; ++j) {
            equalBefore += order.terms[j].expression + " IS ? AND ";
            termBinds.push_back(&key[j]);
        }
        std::string later = Later(order.terms[i], key[i], termBinds);
        if (later.empty()) continue;
        any += any.empty() ? "(" : " OR (";
        any += equalBefore;
        any += later;
        any += ')';
        binds.insert(binds.end(), termBinds.begin(), termBinds.end());
    }
    if (any.empty()) return std::string(1, '0');  // nothing comes after the key
    if (bound.empty()) return any;
    bound += " AND (";
    bound += any;
    bound += ')';
    return bound;
}

}  // namespace gridgadget
