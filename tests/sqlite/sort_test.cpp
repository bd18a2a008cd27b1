// Sorted orders against the same order made here: each direction, ties by rowid, on an indexed
// column, an unindexed text column, a column with NULLs and two keys; read in order from a cold
// source and at random (through anchors from both ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "gridgadget/grid_constants.h"
#include "gridgadget/sqlite_source.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

// Builds the same rows in memory and in a database, sorts the memory copy with std::stable_sort
// and expects SqliteSource to give the ids in that order. SetUp prepares both sides for the keys
// of the current SortCase; each test then takes a newly opened, sorted source from SortedSource
// and compares rows by position. A separate test on a three-row table covers refused keys and the
// return to table order.
constexpr int kRows = 10000;  // anchors apart from either end

// s(id, indexed INTEGER with many ties, plain TEXT without index, maybe REAL with NULLs).
struct Made {
    int id;
    int indexed;
    std::string plain;
    std::optional<double> maybe;
};

// The remainders make ties on purpose: indexed takes 50 values, 200 rows each, and plain takes 97.
// Row 1 is indexed 19, plain "t31", maybe 6.5; maybe is NULL where the id is a multiple of 11.
std::vector<Made> Rows() {
    std::vector<Made> rows;
    for (int id = 1; id <= kRows; ++id) {
        std::optional<double> maybe;
        if (id % 11 != 0) maybe = (id * 13 % 200) / 2.0;
        std::string plain = "t";
        plain += std::to_string(id * 31 % 97);
        rows.push_back({id, id * 7919 % 50, plain, maybe});
    }
    return rows;
}

// SQLite's order of the values: NULL first, then numbers; texts by their bytes.
int Compare(const Made& a, const Made& b, int column) {
    switch (column) {
        case 1:
            return (a.indexed > b.indexed) - (a.indexed < b.indexed);
        case 2:
            // Byte order, not numeric order: "t10" comes before "t9".
            return a.plain.compare(b.plain) > 0 ? 1 : (a.plain == b.plain ? 0 : -1);
        default:
            // With one side NULL this gives -1 when it is a and 1 when it is b; two NULLs tie, so
            // the next key decides.
            if (!a.maybe || !b.maybe) return bool(a.maybe) - bool(b.maybe);
            return (*a.maybe > *b.maybe) - (*a.maybe < *b.maybe);
    }
}

struct SortCase {
    const char* name;
    std::vector<int> columns;
    std::vector<int> directions;
};

class Sorting : public testing::TestWithParam<SortCase> {
  protected:
    void SetUp() override {
        RawDatabase raw(path_);
        // The inserts share one transaction, which spares a commit for each of the 10000 rows.
        raw.Run(
            "CREATE TABLE s(id INTEGER PRIMARY KEY, indexed INTEGER, plain TEXT, maybe REAL);"
            "CREATE INDEX s_indexed ON s(indexed);"
            "BEGIN;");
        for (const Made& row : made_)
            raw.Run("INSERT INTO s VALUES(" + std::to_string(row.id) + ", " +
                    std::to_string(row.indexed) + ", '" + row.plain + "', " +
                    (row.maybe ? std::to_string(*row.maybe) : "NULL") + ")");
        raw.Run("COMMIT");
        expected_ = made_;
        const SortCase& c = GetParam();
        // The first key that differs decides. Multiplying by the direction turns the order round,
        // which relies on the descending constant being negative and the ascending one positive.
        // Ties stay in id order even when descending, because made_ starts in that order and the
        // sort is stable: ids 50 and 100 both have indexed 0, so 50 comes first either way.
        std::stable_sort(expected_.begin(), expected_.end(), [&](const Made& a, const Made& b) {
            for (size_t k = 0; k < c.columns.size(); ++k) {
                int order = Compare(a, b, c.columns[k]) * c.directions[k];
                if (order) return order < 0;
            }
            return false;  // ties keep rowid order
        });
    }
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    std::unique_ptr<SqliteSource> SortedSource() {
        auto source = std::make_unique<SqliteSource>(path_, "s");
        const SortCase& c = GetParam();
        EXPECT_TRUE(source->Sort(c.columns.data(), c.directions.data(),
                                 static_cast<int>(c.columns.size())));
        return source;
    }
    void ExpectRow(SqliteSource& source, int row) {
        std::string text;
        // The id alone identifies the row, so the other columns are not compared.
        source.CellText(0, row, text);
        ASSERT_EQ(text, std::to_string(expected_[row].id)) << "row " << row;
    }

    ScratchFolder folder_;
    // Needs folder_ to be constructed first.
    std::string path_ = folder_.File("sort.db");
    std::vector<Made> made_ = Rows();
    std::vector<Made> expected_;
};

TEST_P(Sorting, InOrderAndBackwards) {
    auto source = SortedSource();
    ASSERT_EQ(source->RowCount(), kRows);
    for (int row = 0; row < kRows; ++row) ExpectRow(*source, row);
    for (int row = kRows - 1; row >= 0; --row) ExpectRow(*source, row);
}

TEST_P(Sorting, RandomRowsOfAColdSource) {
    auto source = SortedSource();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> rows(0, kRows - 1);
    for (int i = 0; i < 400; ++i) ExpectRow(*source, rows(random));
}

const int kUp = GRID_SORT_ASCENDING;
const int kDown = GRID_SORT_DESCENDING;
INSTANTIATE_TEST_SUITE_P(
    Orders, Sorting,
    testing::Values(SortCase{"IndexedUp", {1}, {kUp}}, SortCase{"IndexedDown", {1}, {kDown}},
                    SortCase{"UnindexedUp", {2}, {kUp}}, SortCase{"UnindexedDown", {2}, {kDown}},
                    SortCase{"NullsUp", {3}, {kUp}}, SortCase{"NullsDown", {3}, {kDown}},
                    SortCase{"IndexedUpThenUnindexedDown", {1, 2}, {kUp, kDown}},
                    SortCase{"NullsDownThenIndexedUp", {3, 1}, {kDown, kUp}}),
    [](const auto& info) { return std::string(info.param.name); });

// Table order starts with 3 and ascending order with 1, so reading "1" after the refusals shows
// that the ascending sort still holds, and "3" after the empty key list shows that it was dropped.
// Column 2 is one past the last, and 0 is neither direction.
TEST(SqliteSort, RefusedKeysChangeNothingAndNoKeysGoBackToTableOrder) {
    ScratchFolder folder;
    {
        RawDatabase raw(folder.File("s.db"));
        raw.Run("CREATE TABLE s(a, b); INSERT INTO s VALUES (3, 'x'), (1, 'y'), (2, 'z');");
    }
    SqliteSource source(folder.File("s.db"), "s");
    auto first = [&] {
        std::string text;
        source.CellText(0, 0, text);
        return text;
    };
    int down = GRID_SORT_DESCENDING, sideways = 0, column = 0, beyond = 2;
    ASSERT_TRUE(source.Sort(&column, &down, 1));
    EXPECT_EQ(first(), "3");
    int up = GRID_SORT_ASCENDING;
    ASSERT_TRUE(source.Sort(&column, &up, 1));
    EXPECT_EQ(first(), "1");
    EXPECT_FALSE(source.Sort(&beyond, &up, 1));
    EXPECT_FALSE(source.Sort(&column, &sideways, 1));
    EXPECT_EQ(first(), "1");
    EXPECT_TRUE(source.Sort(nullptr, nullptr, 0));
    EXPECT_EQ(first(), "3");
}

}  // namespace
