// Rows read back by pages: in order, backwards, around the start, middle and end of a cold
// source, and at random, on a table whose rowids run without gaps and on one with gaps (read
// through anchors).
#include <gtest/gtest.h>

#include <random>

#include "gridgadget/sqlite_source.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

// Fills a fresh database with a table whose cells follow from the row number alone, then reads it
// through SqliteSource and compares each row with values worked out here. Each Paging test runs
// twice, without and with gaps in the ids, and SetUp closes its own connection before the test
// body opens a source. A separate test covers sources that fail to open.
constexpr int64_t kRows = 100000;

struct PagingCase {
    const char* name;
    bool gapped;
};

class Paging : public testing::TestWithParam<PagingCase> {
  protected:
    void SetUp() override {
        RawDatabase raw(path_);
        MakeNumberedTable(raw, kRows, GetParam().gapped);
    }
    // Every column of the row as the table holds it.
    void ExpectRow(SqliteSource& source, int64_t row) {
        // Gapped ids run 4, 8, 9, 13 and so on, so row 0 must read "4", "row 4", a number equal to
        // 1, and "148".
        int64_t id = NumberedId(row, GetParam().gapped);
        std::string text;
        source.CellText(0, row, text);
        ASSERT_EQ(text, std::to_string(id)) << "row " << row;
        source.CellText(1, row, text);
        EXPECT_EQ(text, "row " + std::to_string(id)) << "row " << row;
        source.CellText(2, row, text);
        // Compared as a number, so the decimals SQLite prints for a REAL do not matter; quarters
        // are exact in binary, so no tolerance is needed.
        EXPECT_EQ(std::stod(text), static_cast<double>(id) / 4) << "row " << row;
        source.CellText(3, row, text);
        EXPECT_EQ(text, std::to_string(id * 37 % 1000)) << "row " << row;
    }

    ScratchFolder folder_;
    // Built from folder_, so it must stay declared after it.
    std::string path_ = folder_.File("paging.db");
};

TEST_P(Paging, EveryRowInOrderAndBackwards) {
    SqliteSource source(path_, "t");
    ASSERT_TRUE(source.IsOpen()) << source.LastError();
    EXPECT_EQ(source.RowCount(), kRows);
    for (int64_t row = 0; row < kRows; ++row) ExpectRow(source, row);
    for (int64_t row = kRows - 1; row >= 0; --row) ExpectRow(source, row);
}

TEST_P(Paging, AroundTheStartMiddleAndEndOfAColdSource) {
    const int64_t window = 300;
    for (int64_t centre : {int64_t{0}, kRows / 2, kRows / 3 + 77, kRows - 1}) {
        // A new source for each centre, so no rows read around the previous one can help.
        SqliteSource source(path_, "t");
        // Clamping leaves rows 0 to 150 around the first centre and 99849 to 99999 around the
        // last.
        int64_t first = std::max<int64_t>(0, centre - window / 2);
        int64_t last = std::min(kRows - 1, centre + window / 2);
        ExpectRow(source, centre);
        for (int64_t row = last; row >= first; --row) ExpectRow(source, row);
        for (int64_t row = first; row <= last; ++row) ExpectRow(source, row);
    }
}

TEST_P(Paging, RandomRows) {
    SqliteSource source(path_, "t");
    // The fixed seed gives the same rows on every run.
    std::mt19937_64 random(32);
    std::uniform_int_distribution<int64_t> rows(0, kRows - 1);
    for (int i = 0; i < 3000; ++i) ExpectRow(source, rows(random));
}

TEST_P(Paging, PastTheEndAndUnknownColumnsAreEmpty) {
    SqliteSource source(path_, "t");
    std::string text = "stale";
    for (auto [column, row] :
         {std::pair{0, int64_t{-1}}, {0, kRows}, {4, int64_t{0}}, {-1, int64_t{0}}}) {
        // Refilled before each read, so an empty result proves that CellText cleared the text.
        text = "stale";
        source.CellText(column, row, text);
        EXPECT_EQ(text, "") << column << ", " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, Paging,
                         testing::Values(PagingCase{"RowidsWithoutGaps", false},
                                         PagingCase{"RowidsWithGaps", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteOpen, FailuresSayWhy) {
    ScratchFolder folder;
    {
        RawDatabase raw(folder.File("a.db"));
        raw.Run("CREATE TABLE t(x)");
    }
    struct {
        const char* name;
        std::string path, table;
        const char* message;
    } cases[] = {
        {"missing file", folder.File("none.db"), "t", "unable to open"},
        {"missing table", folder.File("a.db"), "u", "no such table"},
    };
    for (const auto& c : cases) {
        SqliteSource source(c.path, c.table);
        EXPECT_FALSE(source.IsOpen()) << c.name;
        EXPECT_EQ(source.RowCount(), 0) << c.name;
        EXPECT_NE(source.LastError().find(c.message), std::string::npos)
            << c.name << ": " << source.LastError();
        EXPECT_FALSE(source.SetCellText(0, 0, "1")) << c.name;
    }
    // The failed open must not have created the file.
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.db")));
}

}  // namespace
