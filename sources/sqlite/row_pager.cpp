// Reading rows by pages and anchors.
#include "sources/sqlite/row_pager.h"

#include <algorithm>
#include <limits>

#include "sources/sqlite/value_text.h"

namespace gridgadget {

// Serves rows of a relation in a chosen order from a small cache of pages. Row calls Count, whose
// Prepare settles the row count and the full order; on a cache miss LoadPage picks a key to start
// from, FindAnchor supplying one for distant pages, and ReadRows runs the SELECT that KeepPage
// then stores. The relation is held by reference, so its owner may refill it but must call
// ForgetAll afterwards, or count, order and pages would describe the former rows.
RowPager::RowPager(Connection& db, const Relation& relation) : db_(db), relation_(relation) {}

void RowPager::SetSortTerms(std::vector<OrderTerm> terms) {
    sortTerms_ = std::move(terms);
    ForgetAll();
}

// Empty order terms are the mark by which Prepare knows to rebuild the order and the select list.
// Anchors are keys in that order, so they go with it. Pointers handed out by Row end here.
void RowPager::ForgetPages() {
    pages_.clear();
    fromStart_.clear();
    fromEnd_.clear();
    order_.terms.clear();
}

void RowPager::ForgetAll() {
    ForgetPages();
    count_ = -1;
}

// The order and what is known of the rows: their count, whether the rowids have gaps, whether
// a descending first term holds NULLs.
void RowPager::Prepare() {
    if (count_ < 0) {
        // Kept at 0 or above because a negative count_ means that it is not read yet.
        count_ = std::max<int64_t>(0, db_.Integer("SELECT count(*) FROM " + relation_.from, 0));
        gapless_ = false;
        if (relation_.rowidIdentity && count_ > 0) {
            const std::string& rowid = relation_.identity[0].expression;
            firstRowid_ = db_.Integer("SELECT min(" + rowid + ") FROM " + relation_.from, 0);
            int64_t last = db_.Integer("SELECT max(" + rowid + ") FROM " + relation_.from, 0);
            // Rowids may lie anywhere in 64 bits: a span past them has gaps.
            int64_t span = 0;
            // Rowids 5 to 14 span 9 and count 10 rows, so 9 == 10 - 1 and there is no gap; with
            // one of them deleted from the middle the count is 9 and the test fails.
            gapless_ = !__builtin_sub_overflow(last, firstRowid_, &span) && span == count_ - 1;
        }
    }
    if (!order_.terms.empty()) return;
    order_.terms = sortTerms_;
    if (!order_.terms.empty() && order_.terms[0].descending && !order_.terms[0].withoutNulls) {
        // An index serves "at most this" only where no NULL waits at the end.
        const std::string& first = order_.terms[0].expression;
        // SQLite sorts NULLs last in a descending order, so only then is the probe needed. The
        // answer goes into order_, not sortTerms_, and is asked again after each ForgetPages.
        order_.terms[0].withoutNulls =
            db_.Integer("SELECT 1 FROM " + relation_.from + " WHERE " + first + " IS NULL LIMIT 1",
                        0) == 0;
    }
    // The identity comes last to break ties among equal sort values: each key then names one row,
    // and reading after a key neither repeats nor skips rows.
    order_.terms.insert(order_.terms.end(), relation_.identity.begin(), relation_.identity.end());
    selected_.clear();
    for (const OrderTerm& term : order_.terms)
        selected_ += (selected_.empty() ? "" : ", ") + term.expression;
    for (const RelationColumn& column : relation_.columns) selected_ += ", " + column.expression;
}

int64_t RowPager::Count() {
    Prepare();
    return count_;
}

const PagedRow* RowPager::Row(int64_t row) {
    // Count also runs Prepare, so LoadPage below can rely on count_ and order_.
    if (row < 0 || row >= Count()) return nullptr;
    int64_t page = row / kPageRows;
    auto found = pages_.find(page);
    if (found == pages_.end()) {
        // Anchors and page from one snapshot of the database.
        bool snapshot = sqlite3_get_autocommit(db_.handle()) && db_.Execute("BEGIN");
        bool loaded = LoadPage(page);
        // Only a transaction begun here is ended; one that was already open stays open.
        if (snapshot) db_.Execute("COMMIT");
        if (!loaded) return nullptr;
        found = pages_.find(page);
    }
    found->second.lastUse = ++clock_;
    size_t index = static_cast<size_t>(row - page * kPageRows);
    // The pointer leads into the cache and lasts until its page is evicted or forgotten. A page
    // can hold fewer rows than the count promised, hence the check.
    return index < found->second.rows.size() ? &found->second.rows[index] : nullptr;
}

// A row whose page is not cached needs nothing: its text is read from the database when the page
// is loaded.
void RowPager::SetCachedText(int64_t row, int column, const std::string& text) {
    auto found = pages_.find(row / kPageRows);
    if (found == pages_.end()) return;
    size_t index = static_cast<size_t>(row % kPageRows);
    if (index < found->second.rows.size() && column >= 0 &&
        static_cast<size_t>(column) < found->second.rows[index].texts.size())
        found->second.rows[index].texts[column] = text;
}

bool RowPager::LoadPage(int64_t page) {
    int64_t first = page * kPageRows;
    // The last page may be short: of 300 rows, page 2 starts at row 256 and has min(128, 44) = 44
    // rows, the last being row 299.
    int64_t count = std::min(kPageRows, count_ - first);
    int64_t last = first + count - 1;
    KeyOrder reversed = Reversed(order_);
    std::vector<PagedRow> rows;
    bool read = false;
    bool backwards = false;
    auto before = pages_.find(page - 1);
    auto after = pages_.find(page + 1);
    if (first == 0) {
        read = ReadRows(order_, nullptr, 0, count, rows);
    } else if (gapless_ && sortTerms_.empty()) {
        // The key of the row before the page is computed, not read: with rowids from 5, page 1 has
        // first = 128, the previous rowid is 5 + 128 - 1 = 132 and the page starts at 133.
        Key previous{KeyValue{SQLITE_INTEGER, firstRowid_ + first - 1, 0.0, {}}};
        read = ReadRows(order_, &previous, 0, count, rows);
    } else if (before != pages_.end() && !before->second.rows.empty()) {
        Key previous = before->second.rows.back().key;
        read = ReadRows(order_, &previous, 0, count, rows);
    } else if (after != pages_.end() && !after->second.rows.empty()) {
        Key next = after->second.rows.front().key;
        // Read away from the next page, so the row nearest to it comes first and the rows are
        // turned round below.
        read = ReadRows(reversed, &next, 0, count, rows);
        backwards = true;
    } else if (last == count_ - 1) {
        read = ReadRows(reversed, nullptr, 0, count, rows);
        backwards = true;
    } else {
        // The anchor at or before the row before the page, or at or after the row after it:
        // whichever needs fewer rows stepped to learn and to skip.
        size_t startIndex = static_cast<size_t>((first - 1) / kAnchorEvery);
        // Never negative, as the last page was handled above. With 10000 rows, page 40 covers rows
        // 5120 to 5247: startIndex is 5119 / 4096 = 1 (row 4096) and endIndex is 4751 / 4096 = 1
        // (row 5903).
        size_t endIndex = static_cast<size_t>((count_ - 2 - last) / kAnchorEvery);
        auto toLearn = [](size_t index, size_t known) {
            return index + 1 > known ? static_cast<int64_t>(index + 1 - known) * kAnchorEvery : 0;
        };
        int64_t startCost = toLearn(startIndex, fromStart_.size()) +
                            (first - 1 - static_cast<int64_t>(startIndex) * kAnchorEvery);
        int64_t endRow = count_ - 1 - static_cast<int64_t>(endIndex) * kAnchorEvery;
        int64_t endCost = toLearn(endIndex, fromEnd_.size()) + (endRow - last - 1);
        Key anchor;
        // In that example, with no anchors learnt, both sides are charged 2 * 4096 steps to learn;
        // the start then skips 1023 rows and the end 655, so the page is read from the end. A tie
        // goes to the start.
        backwards = endCost < startCost;
        if (!backwards) {
            read =
                FindAnchor(true, startIndex, anchor) &&
                ReadRows(order_, &anchor,
                         first - 1 - static_cast<int64_t>(startIndex) * kAnchorEvery, count, rows);
        } else {
            read = FindAnchor(false, endIndex, anchor) &&
                   ReadRows(reversed, &anchor, endRow - last - 1, count, rows);
        }
    }
    if (!read) return false;
    if (backwards) std::reverse(rows.begin(), rows.end());
    KeepPage(page, std::move(rows));
    return true;
}

bool RowPager::FindAnchor(bool fromStart, size_t index, Key& anchor) {
    std::vector<Key>& anchors = fromStart ? fromStart_ : fromEnd_;
    KeyOrder order = fromStart ? order_ : Reversed(order_);
    std::string terms;
    for (const OrderTerm& term : order.terms)
        terms += (terms.empty() ? "" : ", ") + term.expression;
    while (anchors.size() <= index) {
        // Fetched anew in each turn, because push_back below may move the keys.
        const Key* previous = anchors.empty() ? nullptr : &anchors.back();
        std::vector<const KeyValue*> binds;
        std::string sql = "SELECT " + terms + " FROM " + relation_.from +
                          AfterSql(order, previous, binds) + OrderByClause(order) +
                          " LIMIT 1 OFFSET ?";
        StatementUse use(db_.Prepared(sql));
        if (!use) return false;
        int parameter = 1;
        for (const KeyValue* value : binds) BindKeyValue(use.get(), parameter++, *value);
        // The first anchor is the first row itself, so nothing is skipped. Each later one reads
        // after the previous anchor, and skipping 4095 rows lands 4096 further on.
        sqlite3_bind_int64(use.get(), parameter, previous ? kAnchorEvery - 1 : 0);
        if (sqlite3_step(use.get()) != SQLITE_ROW) {
            db_.NoteError();
            return false;
        }
        Key key;
        for (size_t i = 0; i < order.terms.size(); ++i)
            key.push_back(ColumnKeyValue(use.get(), static_cast<int>(i)));
        anchors.push_back(std::move(key));
    }
    // The list grows without holes, each anchor from the one before it; a failure above keeps
    // those already learnt.
    anchor = anchors[index];
    return true;
}

std::string RowPager::AfterSql(const KeyOrder& order, const Key* after,
                               std::vector<const KeyValue*>& binds) const {
    if (!after) return "";
    return " WHERE " + AfterCondition(order, *after, binds);
}

bool RowPager::ReadRows(const KeyOrder& order, const Key* after, int64_t offset, int64_t count,
                        std::vector<PagedRow>& rows) {
    std::vector<const KeyValue*> binds;
    std::string sql = "SELECT " + selected_ + " FROM " + relation_.from +
                      AfterSql(order, after, binds) + OrderByClause(order) + " LIMIT ? OFFSET ?";
    StatementUse use(db_.Prepared(sql));
    if (!use) return false;
    int parameter = 1;
    // Values are bound in the order of their places in the SQL: the key's first, then the limit,
    // then the offset.
    for (const KeyValue* value : binds) BindKeyValue(use.get(), parameter++, *value);
    sqlite3_bind_int64(use.get(), parameter++, count);
    sqlite3_bind_int64(use.get(), parameter, offset);
    // The select list was built from order_, so its terms lead each result row in a reversed read
    // too, and the columns follow them.
    int terms = static_cast<int>(order_.terms.size());
    int code;
    while ((code = sqlite3_step(use.get())) == SQLITE_ROW) {
        PagedRow row;
        for (int i = 0; i < terms; ++i) row.key.push_back(ColumnKeyValue(use.get(), i));
        row.texts.resize(relation_.columns.size());
        for (size_t c = 0; c < row.texts.size(); ++c)
            CellTextOf(use.get(), terms + static_cast<int>(c), row.texts[c]);
        rows.push_back(std::move(row));
    }
    // Running out of rows early is no error; a code other than SQLITE_DONE is, and LoadPage then
    // keeps nothing.
    if (code != SQLITE_DONE) {
        db_.NoteError();
        return false;
    }
    return true;
}

// A full cache first gives up the page with the smallest lastUse; clock_ grows with each use, so
// that is the one unused for longest.
void RowPager::KeepPage(int64_t page, std::vector<PagedRow> rows) {
    if (pages_.size() >= kCachedPages) {
        auto oldest = std::min_element(pages_.begin(), pages_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        pages_.erase(oldest);
    }
    pages_[page] = Page{std::move(rows), ++clock_};
}

}  // namespace gridgadget
