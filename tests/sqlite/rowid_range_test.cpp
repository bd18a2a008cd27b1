// Tables whose rowids lie at the ends of the 64-bit range read every row, in table order and
// sorted: telling whether the rowids run without gaps must not overflow.
#include <gtest/gtest.h>

#include "gridgadget/grid_constants.h"
#include "gridgadget/sqlite_source.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

TEST(SqliteRowids, RowidsAtTheEndsOfTheRangeReadEveryRow) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;  // in rowid order
    };
    const Case cases[] = {
        {"the lowest and the highest", {"-9223372036854775808", "9223372036854775807"}},
        {"-1 and the highest", {"-1", "9223372036854775807"}},
        {"the lowest and 0", {"-9223372036854775808", "0"}},
        {"the lowest alone", {"-9223372036854775808"}},
        {"the highest two", {"9223372036854775806", "9223372036854775807"}},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        std::string path = folder.File("ends.db");
        {
            RawDatabase raw(path);
            raw.Run("CREATE TABLE t(id INTEGER PRIMARY KEY, label TEXT)");
            for (const std::string& id : c.ids)
                raw.Run("INSERT INTO t VALUES (" + id + ", 'row " + id + "')");
        }
        SqliteSource source(path, "t");
        ASSERT_EQ(source.RowCount(), static_cast<int64_t>(c.ids.size())) << c.name;
        std::string text;
        for (size_t row = 0; row < c.ids.size(); ++row) {
            source.CellText(0, static_cast<int64_t>(row), text);
            EXPECT_EQ(text, c.ids[row]) << c.name << ", row " << row;
        }
        int column = 0, direction = GRID_SORT_DESCENDING;
        ASSERT_TRUE(source.Sort(&column, &direction, 1));
        source.CellText(1, 0, text);
        EXPECT_EQ(text, "row " + c.ids.back()) << c.name << ", sorted";
    }
}

}  // namespace
