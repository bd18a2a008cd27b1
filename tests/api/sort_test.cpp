// Sorting gives exactly what the stable adjacent-swap sort gives, also with NaN keys.
#include <algorithm>
#include <cmath>
#include <random>

#include "format/cell_value.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Fixture for the sort tests: Column builds a grid whose second column numbers the rows, a test
// sorts by the first, and Keys and Origins read the two columns back. The row numbers travel with
// their rows, so they tell apart rows whose keys are equal.
class Sort : public GridTest {
  protected:
    int Column(const std::vector<std::string>& keys, int type) {
        int g = Grid_Create(-1, 0, 0, 400, 300, 2, static_cast<int>(keys.size()));
        Grid_SetColumnType(g, 0, type);
        for (size_t r = 0; r < keys.size(); ++r) {
            Grid_SetCellText(g, 0, static_cast<int>(r), keys[r]);
            Grid_SetCellText(g, 1, static_cast<int>(r), std::to_string(r));  // original position
        }
        return g;
    }
    static std::vector<std::string> Keys(int g) {
        std::vector<std::string> out;
        for (int r = 0; r < Grid_GetRowCount(g); ++r) out.push_back(Grid_GetCellText(g, 0, r));
        return out;
    }
    // Entry r is the row that the texts now in row r had when Column filled the grid, so an
    // unsorted grid gives "0", "1", "2" and so on.
    static std::vector<std::string> Origins(int g) {
        std::vector<std::string> out;
        for (int r = 0; r < Grid_GetRowCount(g); ++r) out.push_back(Grid_GetCellText(g, 1, r));
        return out;
    }
};

using Strings = std::vector<std::string>;

TEST_F(Sort, ExamplesByType) {
    struct Case {
        Strings keys;
        int type, direction;
        Strings expected;
    };
    // Text compares by bytes, so "B" (0x42) comes before "a" (0x61) and the empty text before
    // both. In a number column "x" counts as 0 and lands between -1 and 9; the empty checkbox ties
    // with "0" and stays ahead of it because it came first. As floats, the three USD keys all
    // round to 12345679 and 16777217 rounds to 16777216, so comparing floats would leave those
    // rows unsorted.
    const Case cases[] = {
        {{"b", "B", "a", ""}, GRID_TYPE_STRING, 1, {"", "B", "a", "b"}},
        {{"b", "B", "a", ""}, GRID_TYPE_STRING, -1, {"b", "a", "B", ""}},
        {{"ab", "a", "abc", "\xc3\xa4"}, GRID_TYPE_STRING, 1, {"a", "ab", "abc", "\xc3\xa4"}},
        {{"10", "9", "x", "-1"}, GRID_TYPE_LONG, 1, {"-1", "x", "9", "10"}},
        {{"1", "", "-1", "0", "1"}, GRID_TYPE_CHECKBOX, 1, {"-1", "", "0", "1", "1"}},
        {{"2.5", "1e3", " 7", "1,5"}, GRID_TYPE_FLOAT, 1, {"1,5", "2.5", " 7", "1e3"}},
        {{"10", "9", "1"}, -3, 1, {"1", "10", "9"}},  // negative types sort as text
        // Numbers a float holds as one sort as the cells show them.
        {{"12345678.97", "12345678.96", "12345678.95"},
         GRID_TYPE_USD,
         1,
         {"12345678.95", "12345678.96", "12345678.97"}},
        {{"16777216", "16777217", "16777215"},
         GRID_TYPE_LONG,
         -1,
         {"16777217", "16777216", "16777215"}},
    };
    for (const Case& c : cases) {
        int g = Column(c.keys, c.type);
        Grid_SortColumn(g, 0, c.direction);
        EXPECT_EQ(Keys(g), c.expected) << c.type << " " << c.direction;
    }
}

TEST_F(Sort, EqualKeysKeepTheirOrderInBothDirections) {
    int g = Column({"2", "1", "2", "1", "3"}, GRID_TYPE_LONG);
    Grid_SortColumn(g, 0, 1);
    EXPECT_EQ(Origins(g), (Strings{"1", "3", "0", "2", "4"}));
    // This sort starts from the ascending result, not from the filled order. Descending is not
    // that result reversed, which would give 4, 2, 0, 3, 1: the tied rows 0, 2 and 1, 3 keep their
    // order.
    Grid_SortColumn(g, 0, -1);
    EXPECT_EQ(Origins(g), (Strings{"4", "0", "2", "1", "3"}));
}

// A NaN compares neither less nor greater, so no adjacent swap crosses it and it acts as a wall.
// The keys between walls sort on their own: {3}, {2, 1} and {0}, which is why 0 stays last.
TEST_F(Sort, NanKeysStayWhereTheyAre) {
    int g = Column({"3", "nan", "2", "1", "NAN", "0"}, GRID_TYPE_FLOAT);
    Grid_SortColumn(g, 0, 1);
    EXPECT_EQ(Keys(g), (Strings{"3", "nan", "1", "2", "NAN", "0"}));
}

// The read-only level belongs to the cell holding "b" and moves with it to row 1, while the header
// and the height belong to row index 0 whatever texts land there.
TEST_F(Sort, AccessTravelsAndRowAttributesStay) {
    int g = Column({"b", "a"}, GRID_TYPE_STRING);
    Grid_SetCellAccess(g, 0, 0, GRID_ACCESS_READONLY);
    Grid_SetRowHeader(g, 0, "first row");
    Grid_SetRowHeight(g, 0, 40);
    Grid_SortColumn(g, 0, 1);
    EXPECT_EQ(Grid_GetCellAccess(g, 0, 1), GRID_ACCESS_READONLY);
    EXPECT_EQ(Grid_GetCellAccess(g, 0, 0), 0);
    EXPECT_EQ(Grid_GetRowHeader(g, 0), "first row");
    EXPECT_EQ(Grid_GetRowHeight(g, 0), 40);
}

TEST_F(Sort, InvalidDirectionsAndTinyGrids) {
    int g = Column({"b", "a"}, GRID_TYPE_STRING);
    // 256 is 0 when taken as a byte, so it is refused like 0. A refused direction must leave both
    // the rows and the recorded sort column alone.
    for (int direction : {0, 2, 256}) {
        Grid_SortColumn(g, 0, direction);
        EXPECT_EQ(Keys(g), (Strings{"b", "a"}));
        EXPECT_EQ(Record(g).sortColumn, -1);
    }
    Grid_SortColumn(g, 0, 255);  // -1 as a byte: descending
    EXPECT_EQ(Record(g).sortDirection, -1);
    // One row leaves nothing to reorder, yet the column and direction are still recorded. Columns
    // here are 0 and 1, so the later call with 2 leaves the record at 1.
    int one = Column({"x"}, GRID_TYPE_STRING);
    Grid_SortColumn(one, 1, -1);
    EXPECT_EQ(Record(one).sortColumn, 1);
    EXPECT_EQ(Record(one).sortDirection, -1);
    Grid_SortColumn(one, 2, 1);  // outside
    EXPECT_EQ(Record(one).sortColumn, 1);
}

// The adjacent-swap sort itself, as the reference.
Strings BubbleSorted(Strings keys, bool numeric, int direction) {
    // The comparisons are strict, so equal keys are not swapped and keep their order. With a NaN
    // on either side both numeric comparisons are false, which keeps it in place.
    auto swapNeeded = [&](const std::string& a, const std::string& b) {
        if (numeric) {
            double x = NumberValueOf(a), y = NumberValueOf(b);
            return direction == 1 ? y < x : y > x;
        }
        return direction == 1 ? a > b : a < b;
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        // Writing i + 1 < size rather than i < size - 1 keeps an empty list from wrapping the
        // unsigned size around.
        for (size_t i = 0; i + 1 < keys.size(); ++i)
            if (swapNeeded(keys[i], keys[i + 1])) {
                std::swap(keys[i], keys[i + 1]);
                swapped = true;
            }
    }
    return keys;
}

TEST_F(Sort, MatchesTheAdjacentSwapSortOnRandomKeys) {
    std::mt19937 random(20261222);
    // Several entries are equal as numbers but differ as texts, such as "2" and "2.0", "10" and
    // "1e1", so a wrong order among ties shows in the keys themselves.
    const char* pool[] = {"1", "2",  "2.0", "-0", "0", "nan", "-nan", "inf", "-inf",  "x",
                          "",  "10", "1e1", " 3", "B", "b",   "a",    "ab",  "1e400", "0x10"};
    for (int round = 0; round < 60; ++round) {
        Strings keys(1 + random() % 40);
        for (std::string& k : keys) k = pool[random() % std::size(pool)];
        bool numeric = round % 2 == 0;
        // Together with the parity above, four successive rounds cover each pairing once: numeric
        // ascending, text ascending, numeric descending, text descending.
        int direction = round % 4 < 2 ? 1 : -1;
        int g = Column(keys, numeric ? GRID_TYPE_FLOAT : GRID_TYPE_STRING);
        Grid_SortColumn(g, 0, direction);
        EXPECT_EQ(Keys(g), BubbleSorted(keys, numeric, direction)) << round;
    }
}

// n bytes drawn from `from`.
std::string Pick(std::mt19937& random, std::string_view from, size_t n) {
    std::string text;
    // The set to draw from must not be empty, since the remainder divides by its size.
    for (size_t i = 0; i < n; ++i) text += from[random() % from.size()];
    return text;
}
// The explicit length is needed: built from the literal alone, the view would end at the NUL and
// hold just "ab".
constexpr std::string_view kAnyByte("ab\0\xff", 4);  // a NUL and a byte above 127 among them

// Text keys of every shape the sort takes apart: its order and its ties (rows of equal texts keep
// their order) are those of a stable sort of the texts' bytes, unsigned, shorter first.
TEST_F(Sort, TextKeysMatchAStableSortOfTheirBytes) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing; the generator
        // comes in by reference so that successive keys differ.
        std::string (*make)(std::mt19937&);
    };
    for (const Case& c : {
             Case{"short texts held in their cells",
                  [](std::mt19937& r) { return Pick(r, kAnyByte, r() % 8); }},
             Case{"one prefix of 16 bytes, differing past it",
                  [](std::mt19937& r) { return "a prefix of 16 b" + Pick(r, kAnyByte, r() % 4); }},
             Case{"differing in the first and the sixteenth byte",
                  [](std::mt19937& r) {
                      // 1 + 14 + 1 makes 16 bytes, with 4 choices for the first and 2 for the
                      // last. That is 8 different texts for 300 keys, so ties are certain.
                      return Pick(r, kAnyByte, 1) + std::string(14, 'x') + Pick(r, "az", 1);
                  }},
             Case{"texts of any length up to 40",
                  [](std::mt19937& r) { return Pick(r, "aab", r() % 41); }},
         }) {
        SCOPED_TRACE(c.name);
        // Seeding anew for each case keeps its keys the same when cases are added, removed or
        // reordered.
        std::mt19937 random(20270103);
        Strings keys(300);
        for (std::string& k : keys) k = c.make(random);
        for (int direction : {1, -1}) {
            SCOPED_TRACE(direction);
            std::vector<size_t> rows(keys.size());
            for (size_t r = 0; r < rows.size(); ++r) rows[r] = r;
            // Row indices are sorted instead of texts so that the order of ties can be checked.
            // Descending exchanges the operands rather than reversing the result, which would also
            // reverse the ties.
            std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
                return direction == 1 ? keys[a] < keys[b] : keys[b] < keys[a];
            });
            Strings sorted, origins;
            for (size_t r : rows) {
                sorted.push_back(keys[r]);
                origins.push_back(std::to_string(r));
            }
            // Each direction gets a newly filled grid, because the expected ties are relative to
            // the original order.
            int g = Column(keys, GRID_TYPE_STRING);
            Grid_SortColumn(g, 0, direction);
            EXPECT_EQ(Keys(g), sorted);
            EXPECT_EQ(Origins(g), origins);
            Grid_Free(g);
        }
    }
}

}  // namespace
