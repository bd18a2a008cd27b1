// Sorting by several columns: against a reference stable sort over random grids of every column
// type with many equal keys and NaN, the keys read back, refusals, and the keep-sorted insert.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "format/cell_value.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

using Strings = std::vector<std::string>;
using Rows = std::vector<Strings>;

// A direction of 1 sorts ascending and -1 descending. In a list of keys the first is the most
// significant.
struct Key {
    int column, direction;
};

// The reference: std::stable_sort over the rows' stored texts, key by key; a numeric key
// (type above 0) compares the values as the cells show them (doubles) with NaN after every number
// in both directions.
Rows ReferenceSorted(Rows rows, const std::vector<int>& types, const std::vector<Key>& keys) {
    // Returns a negative number, 0 or a positive number with the direction already applied, so the
    // caller needs only the sign.
    auto compare = [&](const Strings& a, const Strings& b, const Key& k) {
        const std::string &x = a[static_cast<size_t>(k.column)],
                          &y = b[static_cast<size_t>(k.column)];
        if (types[static_cast<size_t>(k.column)] > 0) {
            double p = NumberValueOf(x), q = NumberValueOf(y);
            // Must come before the other comparisons, because every ordering test against NaN is
            // false and would give an inconsistent order. Two NaNs tie, and a single NaN goes last
            // without the direction being consulted.
            if (std::isnan(p) || std::isnan(q))
                return std::isnan(p) == std::isnan(q) ? 0 : std::isnan(p) ? 1 : -1;
            // Doubles treat 0 and -0 as equal, and "2" and "2.0" give the same value, so such
            // pairs fall through to the next key.
            if (p == q) return 0;
            // For p = 1, q = 2 and direction -1 this is true == false, so the result is 1 and the
            // smaller number goes after the larger.
            return (p < q) == (k.direction == 1) ? -1 : 1;
        }
        // Compares bytes as unsigned values, so "B" sorts before "b" and the two-byte UTF-8 text
        // in the pool after all the ASCII ones.
        int c = x.compare(y);
        if (c == 0) return 0;
        return (c < 0) == (k.direction == 1) ? -1 : 1;
    };
    // The first key that differs decides. Rows equal on every key return false both ways, which
    // lets the stable sort keep their order.
    std::stable_sort(rows.begin(), rows.end(), [&](const Strings& a, const Strings& b) {
        for (const Key& k : keys)
            if (int c = compare(a, b, k); c != 0) return c < 0;
        return false;
    });
    return rows;
}

class MultiKeySort : public GridTest {
  protected:
    // Reads every column, including the one with the origins, so comparing two results also
    // reveals rows with equal keys that swapped places.
    static Rows Texts(int g) {
        Rows rows;
        for (int r = 0; r < Grid_GetRowCount(g); ++r) {
            Strings row;
            for (int c = 0; c < Grid_GetColumnCount(g); ++c)
                row.push_back(Grid_GetCellText(g, c, r));
            rows.push_back(row);
        }
        return rows;
    }
    // Splits the keys into the two parallel arrays the operation takes. An empty list is passed on
    // as a count of 0.
    static void Sort(int g, const std::vector<Key>& keys) {
        std::vector<int> columns, directions;
        for (const Key& k : keys) columns.push_back(k.column), directions.push_back(k.direction);
        Grid_SortColumns(g, columns.data(), directions.data(), static_cast<int>(keys.size()));
    }
    // A grid of the given column types and rows, the last column holding each row's origin.
    static int Filled(const std::vector<int>& types, const Rows& rows) {
        int g = Grid_Create(-1, 0, 0, 400, 300, static_cast<int>(types.size()) + 1,
                            static_cast<int>(rows.size()));
        // Types are set before any text, so each text is stored in a column that already has the
        // type it will be sorted by.
        for (size_t c = 0; c < types.size(); ++c)
            Grid_SetColumnType(g, static_cast<int>(c), types[c]);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < types.size(); ++c)
                Grid_SetCellText(g, static_cast<int>(c), static_cast<int>(r), rows[r][c]);
            Grid_SetCellText(g, static_cast<int>(types.size()), static_cast<int>(r),
                             std::to_string(r));
        }
        return g;
    }
};

TEST_F(MultiKeySort, MatchesAReferenceStableSortOnRandomGridsOfEveryType) {
    // Includes -5, a type that is not above 0 and therefore has to compare as text.
    const int kTypes[] = {GRID_TYPE_STRING, GRID_TYPE_LONG,    GRID_TYPE_CHECKBOX, GRID_TYPE_DATE,
                          GRID_TYPE_IMAGE,  GRID_TYPE_FLOAT,   GRID_TYPE_NUMBER,   GRID_TYPE_EUR,
                          GRID_TYPE_USD,    GRID_TYPE_PERCENT, GRID_TYPE_USER,     -5};
    const char* pool[] = {"1",
                          "2",
                          "2.0",
                          "-0",
                          "0",
                          "nan",
                          "-nan",
                          "inf",
                          "-inf",
                          "x",
                          "",
                          "10",
                          "1e1",
                          " 3",
                          "B",
                          "b",
                          "a",
                          "ab",
                          "abcdefghijklmnopq",
                          "abcdefghijklmnopr",
                          "abcdefgh",
                          "12345678.96",  // one float with the next, two doubles
                          "12345678.97",
                          "\xC3\xA9"};
    // The fixed seed makes the generator give the same numbers on every run, so a failing round
    // can be repeated.
    std::mt19937 random(20261222);
    for (int round = 0; round < 120; ++round) {
        std::vector<int> types(4);
        for (int& t : types) t = kTypes[random() % std::size(kTypes)];
        // Gives 0 to 49 rows, so grids with no row or just one can come up too.
        Rows rows(random() % 50);
        for (Strings& row : rows) {
            row.resize(types.size());
            // Odd rounds draw from the first six texts only, which forces many ties, among them 2
            // with 2.0, 0 with -0, and NaN. Even rounds use the whole pool.
            for (std::string& text : row) text = pool[random() % (round % 2 ? 6 : std::size(pool))];
        }
        int g = Filled(types, rows);
        std::vector<int> columns(types.size());
        // Taking keys from a shuffled list of distinct columns means no column is named twice,
        // which would have the sort refused.
        std::iota(columns.begin(), columns.end(), 0);
        std::shuffle(columns.begin(), columns.end(), random);
        std::vector<Key> keys;
        // The limit is drawn again on each pass. k = 0 and 1 always pass, k = 2 and 3 sometimes,
        // and k = 4 never, as the limit is at most 4. That gives two to four keys and never reads
        // past the four columns.
        for (size_t k = 0; k < 2 + random() % 3; ++k)
            keys.push_back({columns[k], random() % 2 ? 1 : -1});
        // Must be taken before the sort, because the reference needs the unsorted rows, origins
        // included.
        Rows stored = Texts(g);  // as the columns took them
        std::vector<int> allTypes = types;
        allTypes.push_back(GRID_TYPE_STRING);
        Sort(g, keys);
        ASSERT_EQ(Texts(g), ReferenceSorted(stored, allTypes, keys)) << "round " << round;
        ASSERT_EQ(Grid_GetSortKeyCount(g), static_cast<int>(keys.size()));
        Grid_Free(g);
    }
}

TEST_F(MultiKeySort, Examples) {
    struct Case {
        const char* name;
        std::vector<int> types;
        Rows rows;
        std::vector<Key> keys;
        Strings origins;  // rows after the sort, by their first position
    };
    // In the first case the rows with "a" come first, 2 before 1, giving origins 1 and 3, then
    // those with "b", 3 before 1, giving 2 and 0. In the last case the first key ties everywhere,
    // so the long texts decide; descending, the 16-byte one comes last because it is a prefix of
    // the others.
    const Case cases[] = {
        {"text, then numbers descending",
         {GRID_TYPE_STRING, GRID_TYPE_FLOAT},
         {{"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "1"}},
         {{0, 1}, {1, -1}},
         {"1", "3", "2", "0"}},
        {"NaN after every number, also descending",
         {GRID_TYPE_STRING, GRID_TYPE_FLOAT},
         {{"a", "nan"}, {"a", "-inf"}, {"a", "inf"}, {"a", "nan"}, {"a", "5"}},
         {{0, 1}, {1, -1}},
         {"2", "4", "1", "0", "3"}},
        {"equal on every key keep their order",
         {GRID_TYPE_LONG, GRID_TYPE_STRING},
         {{"3", "x"}, {"3", "x"}, {"1", "x"}, {"3", "x"}},
         {{0, -1}, {1, 1}},
         {"0", "1", "3", "2"}},
        {"0 and -0 are one number",
         {GRID_TYPE_FLOAT, GRID_TYPE_STRING},
         {{"0", "b"}, {"-0", "a"}},
         {{0, 1}, {1, 1}},
         {"1", "0"}},
        {"texts equal in their first 16 bytes",
         {GRID_TYPE_STRING, GRID_TYPE_STRING},
         {{"abcdefghijklmnopz", "1"}, {"abcdefghijklmnop", "1"}, {"abcdefghijklmnopa", "1"}},
         {{1, 1}, {0, -1}},
         {"0", "2", "1"}},
    };
    for (const Case& c : cases) {
        int g = Filled(c.types, c.rows);
        Sort(g, c.keys);
        Strings origins;
        for (int r = 0; r < Grid_GetRowCount(g); ++r)
            origins.push_back(Grid_GetCellText(g, static_cast<int>(c.types.size()), r));
        EXPECT_EQ(origins, c.origins) << c.name;
        Grid_Free(g);
    }
}

TEST_F(MultiKeySort, KeysReadBack) {
    int g = Filled({GRID_TYPE_STRING, GRID_TYPE_FLOAT, GRID_TYPE_STRING}, {{"a", "1", "x"}});
    // Starts both at 7 so the checks prove that the call overwrites them even when there is no key
    // to report.
    int column = 7, direction = 7;
    EXPECT_EQ(Grid_GetSortKeyCount(g), 0);
    Grid_GetSortKey(g, 0, column, direction);
    EXPECT_EQ(column, -1);
    EXPECT_EQ(direction, 0);
    // The keys are deliberately not in column order, which shows that they read back by
    // significance.
    Sort(g, {{2, -1}, {0, 1}, {1, -1}});
    EXPECT_EQ(Grid_GetSortKeyCount(g), 3);
    const Key expected[] = {{2, -1}, {0, 1}, {1, -1}};
    for (int k = 0; k < 3; ++k) {
        Grid_GetSortKey(g, k, column, direction);
        EXPECT_EQ(column, expected[k].column) << k;
        EXPECT_EQ(direction, expected[k].direction) << k;
    }
    Grid_GetSortKey(g, 3, column, direction);
    EXPECT_EQ(column, -1);
    // Replaces all three earlier keys instead of adding a fourth.
    Grid_SortColumn(g, 1, 1);  // a single-key sort is one key
    EXPECT_EQ(Grid_GetSortKeyCount(g), 1);
    Grid_GetSortKey(g, 0, column, direction);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(Grid_GetSortKeyCount(424242), 0);
}

TEST_F(MultiKeySort, RefusedKeysChangeNothing) {
    int g = Filled({GRID_TYPE_STRING, GRID_TYPE_STRING}, {{"b", "1"}, {"a", "2"}});
    // Leaves two known keys in place first. A refused list must keep them, so the count of 2
    // exposes a wrongly accepted empty or nine-key list even if the texts happen not to move.
    Sort(g, {{1, -1}, {0, 1}});
    Rows before = Texts(g);
    const std::vector<Key> refused[] = {
        {},
        {{0, 1}, {0, -1}},  // a column twice
        {{0, 1}, {3, 1}},   // past the columns (column 2 holds the origins)
        {{0, 1}, {-1, 1}},
        {{0, 0}, {1, 1}},  // no direction
        {{0, 1}, {1, 2}},
        std::vector<Key>(9, Key{0, 1}),  // more than eight
    };
    for (const std::vector<Key>& keys : refused) {
        Sort(g, keys);
        EXPECT_EQ(Texts(g), before) << keys.size();
        EXPECT_EQ(Grid_GetSortKeyCount(g), 2) << keys.size();
    }
    // Serves as columns in one call and as directions in another; either pointer being null is
    // enough for a refusal.
    int columns[] = {0, 1};
    Grid_SortColumns(g, nullptr, columns, 2);
    Grid_SortColumns(g, columns, nullptr, 2);
    Grid_SortColumns(424242, columns, columns, 1);
    EXPECT_EQ(Texts(g), before);
}

// One key alone is the single-key sort, NaN rows splitting the runs as there.
TEST_F(MultiKeySort, OneKeySortsAsTheSingleKeySort) {
    // The NaN row stays at row 1 with the 3 before it, and 2 and 1 form a run of their own after
    // it. With several keys NaN would go last instead, so the single-key sort is the yardstick
    // here, not the reference.
    Rows rows = {{"3"}, {"nan"}, {"2"}, {"1"}};
    int single = Filled({GRID_TYPE_FLOAT}, rows), multi = Filled({GRID_TYPE_FLOAT}, rows);
    Grid_SortColumn(single, 0, 1);
    Sort(multi, {{0, 1}});
    EXPECT_EQ(Texts(multi), Texts(single));
    EXPECT_EQ(Grid_GetCellText(multi, 0, 1), "nan");
}

TEST_F(MultiKeySort, KeepSortedPlacesAnInsertedRowByEveryKey) {
    int g = Filled({GRID_TYPE_STRING, GRID_TYPE_LONG},
                   {{"b", "1"}, {"a", "3"}, {"a", "1"}, {"b", "2"}});
    Grid_SetAutoSort(g, 0);
    // Orders the rows as a3, a1, b2, b1, the state the new row has to fit into.
    Sort(g, {{0, 1}, {1, -1}});
    // Newlines separate the cells, so this fills all three columns. Row 0 is asked for, but the
    // second key, descending, puts a2 between a3 and a1, at row 1.
    Grid_InsertRowText(g, 0, "a\n2\nnew");
    Strings order;
    for (int r = 0; r < Grid_GetRowCount(g); ++r)
        order.push_back(Grid_GetCellText(g, 0, r) + Grid_GetCellText(g, 1, r));
    EXPECT_EQ(order, (Strings{"a3", "a2", "a1", "b2", "b1"}));
    // Placing the row leaves both keys in force.
    EXPECT_EQ(Grid_GetSortKeyCount(g), 2);
}

}  // namespace
