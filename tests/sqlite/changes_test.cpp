// Another connection changes the rows: the row count and the texts follow once the source looks
// (Refresh, RowCount), for a table and for a query.
#include <gtest/gtest.h>

#include "gridgadget/sqlite_source.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

std::string Cell(SqliteSource& source, int column, int64_t row) {
    std::string text;
    source.CellText(column, row, text);
    return text;
}

TEST(SqliteChanges, AnotherConnectionsRowsAndTextsAreFollowed) {
    ScratchFolder folder;
    std::string path = folder.File("c.db");
    RawDatabase other(path);
    MakeNumberedTable(other, 1000, false);
    SqliteSource table(path, "t");
    auto query = SqliteSource::Query(path, "SELECT label FROM t WHERE n < 500");
    int64_t queried = other.Integer("SELECT count(*) FROM t WHERE n < 500");
    ASSERT_EQ(table.RowCount(), 1000);
    ASSERT_EQ(query->RowCount(), queried);
    // Read every page into the cache first.
    for (int64_t row = 0; row < 1000; ++row) Cell(table, 1, row);
    EXPECT_FALSE(table.Refresh());

    other.Run(
        "DELETE FROM t WHERE id <= 10; UPDATE t SET label = 'changed' WHERE id = 500;"
        "INSERT INTO t(id, label, n) VALUES (5000, 'new', 1);");
    EXPECT_TRUE(table.Refresh());
    EXPECT_FALSE(table.Refresh());
    EXPECT_EQ(table.RowCount(), 991);
    EXPECT_EQ(Cell(table, 0, 0), "11");
    EXPECT_EQ(Cell(table, 1, 489), "changed");
    EXPECT_EQ(Cell(table, 1, 990), "new");
    EXPECT_EQ(Cell(table, 1, 991), "");

    // The query runs again; RowCount looks without a Refresh.
    EXPECT_EQ(query->RowCount(), other.Integer("SELECT count(*) FROM t WHERE n < 500"));
    EXPECT_EQ(Cell(*query, 0, query->RowCount() - 1), "new");

    // An edit of this source is its own: nothing to refresh, the text is there.
    ASSERT_TRUE(table.SetCellText(1, 0, "mine"));
    EXPECT_FALSE(table.Refresh());
    EXPECT_EQ(Cell(table, 1, 0), "mine");
    EXPECT_EQ(other.Text("SELECT label FROM t WHERE id = 11"), "mine");
}

}  // namespace
