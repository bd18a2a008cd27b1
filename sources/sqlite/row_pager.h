// Rows of a relation in an order, a page at a time, found by keys rather than by counting:
//
//   Row(r) -> cached page | LoadPage -> start of the order, a rowid (no gaps, table order),
//             the cached page before or after, or the nearest anchor (FindAnchor) -> ReadRows
//
// Anchors are the keys of every kAnchorEvery-th row counted from the start and from the end,
// learnt as far as a row asked for needs them; a page is then read from the nearest anchor,
// stepping fewer than kAnchorEvery rows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sources/sqlite/connection.h"
#include "sources/sqlite/key_order.h"
#include "sources/sqlite/relation.h"

namespace gridgadget {

struct PagedRow {
    std::vector<std::string> texts;  // one a column
    Key key;                         // the order's terms; the identity last
};

class RowPager {
  public:
    static constexpr int64_t kPageRows = 128;
    static constexpr size_t kCachedPages = 16;
    static constexpr int64_t kAnchorEvery = 4096;

    RowPager(Connection& db, const Relation& relation);

    // The sort terms before the identity; none: table order.
    void SetSortTerms(std::vector<OrderTerm> terms);
    int64_t Count();
    // nullptr past the end (or when the database failed; the message is in the connection).
    const PagedRow* Row(int64_t row);
    // The row's cell as the database now holds it, after an edit of this connection.
    void SetCachedText(int64_t row, int column, const std::string& text);
    // Forgets pages and anchors: the order of the rows changed.
    void ForgetPages();
    // Forgets the row count too: rows came or went.
    void ForgetAll();

  private:
    struct Page {
        std::vector<PagedRow> rows;
        uint64_t lastUse = 0;
    };

    void Prepare();
    bool LoadPage(int64_t page);
    bool FindAnchor(bool fromStart, size_t index, Key& anchor);
    // count rows after the key (from the start without one), skipping offset rows, in the order.
    bool ReadRows(const KeyOrder& order, const Key* after, int64_t offset, int64_t count,
                  std::vector<PagedRow>& rows);
    std::string AfterSql(const KeyOrder& order, const Key* after,
                         std::vector<const KeyValue*>& binds) const;
    void KeepPage(int64_t page, std::vector<PagedRow> rows);

    Connection& db_;
    const Relation& relation_;
    std::vector<OrderTerm> sortTerms_;
    KeyOrder order_;
    std::string selected_;  // the order's terms, then the columns
    int64_t count_ = -1;    // -1: not read yet
    bool gapless_ = false;  // table order by a rowid without gaps from firstRowid_
    int64_t firstRowid_ = 0;
    std::map<int64_t, Page> pages_;
    uint64_t clock_ = 0;
    std::vector<Key> fromStart_;  // key of row i * kAnchorEvery
    std::vector<Key> fromEnd_;    // key of row count - 1 - i * kAnchorEvery
};

}  // namespace gridgadget
