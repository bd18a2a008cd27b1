// Scratch folders and the tests' own connection.
#include "sqlite/sqlite_fixture.h"

#include <stdlib.h>

namespace gridgadget {

// Gives each test a temporary folder that is deleted with the object, and a plain SQLite
// connection for preparing and checking databases apart from the source under test. Failures are
// reported through EXPECT, so the test is marked failed but carries on. Text is the base of
// Integer, and MakeNumberedTable fills its table through Run.
ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grid-sqlite-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself; on failure path_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
    EXPECT_FALSE(path_.empty()) << "no scratch folder";
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

RawDatabase::RawDatabase(const std::string& path) {
    int code =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    EXPECT_EQ(code, SQLITE_OK) << path;
}

RawDatabase::~RawDatabase() {
    sqlite3_close(db_);
}

bool RawDatabase::Run(const std::string& sql) {
    char* message = nullptr;
    int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(code, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
    return code == SQLITE_OK;
}

std::string RawDatabase::Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    // The column pointer is null for an SQL NULL, which must not reach the string assignment.
    if (statement && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return text;
}

int64_t RawDatabase::Integer(const std::string& sql) {
    std::string text = Text(sql);
    return text.empty() ? 0 : std::stoll(text);
}

// Rows count from 0 but i from 1: gapped row 1 has i = 2 and id 3 * 2 + 2 = 8.
int64_t NumberedId(int64_t row, bool gapped) {
    int64_t i = row + 1;
    return gapped ? 3 * i + i % 3 : i;
}

void MakeNumberedTable(RawDatabase& db, int64_t count, bool gapped) {
    // Must stay the same formula as in NumberedId, which tests use to predict the ids.
    std::string id = gapped ? "3 * i + i % 3" : "i";
    db.Run(
        "CREATE TABLE t(id INTEGER PRIMARY KEY, label TEXT, amount REAL, n INTEGER);"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
        std::to_string(count) + ") INSERT INTO t SELECT " + id + ", 'row ' || (" + id + "), (" +
        id + ") / 4.0, (" + id + ") * 37 % 1000 FROM k;");
}

}  // namespace gridgadget
