// Values as cell texts, edits written back and read again, and the refusals: constraints, a
// database locked by another writer, blobs, read-only sources. A refusal keeps its message
// and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridgadget/grid_constants.h"
#include "gridgadget/sqlite_source.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

// Starts from an empty text and ignores whatever CellText returns, so a cell the source leaves
// unwritten compares as "".
std::string Cell(SqliteSource& source, int column, int64_t row) {
    std::string text;
    source.CellText(column, row, text);
    return text;
}

// Puts one literal per row in through a raw connection and reads the rows back through the source.
// A NULL and an empty string both read as "", while an empty blob still shows its size.
TEST(SqliteValues, ReadAsTheGridStoresThem) {
    struct {
        const char* literal;
        const char* text;
    } cases[] = {
        {"42", "42"},
        {"-7", "-7"},
        {"9223372036854775807", "9223372036854775807"},
        {"1.5", "1.5"},
        {"0.1", "0.1"},
        {"-2.25", "-2.25"},
        {"1e20", "1e+20"},
        {"NULL", ""},
        {"'text'", "text"},
        {"''", ""},
        {"x'00ff10'", "[blob 3 bytes]"},
        {"x''", "[blob 0 bytes]"},
    };
    ScratchFolder folder;
    {
        RawDatabase raw(folder.File("v.db"));
        // The column has no declared type, so SQLite converts nothing on insert: 42 stays an
        // integer, 1.5 a real, 'text' a text and x'' a blob. A declared type could change what a
        // literal is stored as.
        raw.Run("CREATE TABLE v(value)");
        // One insert per case, in order, with rowids handed out upwards, so row i of the table
        // belongs to cases[i].
        for (const auto& c : cases) raw.Run(std::string("INSERT INTO v VALUES(") + c.literal + ")");
    }
    SqliteSource source(folder.File("v.db"), "v");
    // The table's implicit rowid is not listed among the columns.
    ASSERT_EQ(source.ColumnNames(), std::vector<std::string>{"value"});
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(Cell(source, 0, static_cast<int64_t>(row)), cases[row].text)
            << cases[row].literal;
}

// e(id, name TEXT NOT NULL, note TEXT, qty INTEGER NOT NULL CHECK, price REAL, code UNIQUE,
// data BLOB), three rows.
class Editing : public testing::Test {
  protected:
    // The ids 1, 2 and 5 leave a gap, so a row's place and its id differ: row 2 is id 5. Code that
    // mixed up the two would miss the third row.
    void SetUp() override {
        RawDatabase raw(path_);
        raw.Run(
            "CREATE TABLE e(id INTEGER PRIMARY KEY, name TEXT NOT NULL, note TEXT,"
            " qty INTEGER NOT NULL CHECK (qty >= 0), price REAL, code TEXT UNIQUE, data BLOB);"
            "INSERT INTO e VALUES (1, 'one', 'n1', 1, 1.5, 'A', x'01'),"
            " (2, 'two', NULL, 2, 2.5, 'B', x'0203'), (5, 'five', 'n5', 5, NULL, 'C', NULL);");
    }
    ScratchFolder folder_;
    // Must stay below folder_: members are initialized in the order of their declaration, and this
    // one calls folder_.
    std::string path_ = folder_.File("edit.db");
};

TEST_F(Editing, EditsReadBackAsStored) {
    // No two cases edit the same cell, so an edit still stands when the later loop checks it
    // again. Empty text becomes NULL where the column allows it, as in note and price, but stays
    // "" in name.
    struct {
        int column;
        int64_t row;
        const char* text;
        const char* stored;  // the cell's text afterwards
        const char* type;    // what the database holds
    } cases[] = {
        {1, 0, "uno", "uno", "text"},  {3, 1, "17", "17", "integer"},
        {4, 2, "2.50", "2.5", "real"}, {4, 0, "", "", "null"},
        {2, 2, "", "", "null"},        {1, 1, "", "", "text"},  // NOT NULL text: ""
        {5, 2, "Z", "Z", "text"},      {3, 0, "0", "0", "integer"},
    };
    const char* names[] = {"id", "name", "note", "qty", "price", "code", "data"};
    {
        // This source ends with the block, so the checks below read what reached the file and not
        // what this object had cached.
        SqliteSource source(path_, "e");
        for (const auto& c : cases) {
            EXPECT_TRUE(source.SetCellText(c.column, c.row, c.text)) << source.LastError();
            EXPECT_EQ(source.LastError(), "");
            EXPECT_EQ(Cell(source, c.column, c.row), c.stored) << names[c.column];
        }
    }
    SqliteSource reopened(path_, "e");
    RawDatabase raw(path_);
    // Turns a case's row place into the id the raw query needs, for instance row 2 into id 5.
    const int64_t ids[] = {1, 2, 5};
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(reopened, c.column, c.row), c.stored) << names[c.column];
        EXPECT_EQ(raw.Text(std::string("SELECT typeof(") + names[c.column] +
                           ") FROM e WHERE id = " + std::to_string(ids[c.row])),
                  c.type)
            << names[c.column];
    }
    // WAL mode is recorded in the database file itself, so a separate connection reports it too.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

TEST_F(Editing, RefusalsKeepTheirMessageAndChangeNothing) {
    struct {
        const char* name;
        int column;
        int64_t row;
        const char* text;
        // A part the message must contain, not its full wording.
        const char* message;
    } cases[] = {
        {"NOT NULL", 3, 0, "", "NOT NULL"},
        {"CHECK", 3, 1, "-1", "CHECK"},
        {"UNIQUE", 5, 0, "B", "UNIQUE"},
        {"blob", 6, 0, "x", "binary"},
        {"column past the last", 7, 0, "x", "column"},
        {"row past the last", 1, 3, "x", "row"},
    };
    SqliteSource source(path_, "e");
    for (const auto& c : cases) {
        // For column 7 and row 3, which lie past the ends, this reads a cell that does not exist;
        // the check below then asks just that the answer stays the same.
        std::string before = Cell(source, c.column, c.row);
        EXPECT_FALSE(source.SetCellText(c.column, c.row, c.text)) << c.name;
        EXPECT_NE(source.LastError().find(c.message), std::string::npos)
            << c.name << ": " << source.LastError();
        EXPECT_EQ(Cell(source, c.column, c.row), before) << c.name;
    }
    RawDatabase raw(path_);
    // One string covers the columns the constraint and blob cases aim at. The third row ends in
    // "5C" because hex(NULL) gives an empty string; a bare NULL would make the whole concatenation
    // NULL and drop the row from the result.
    EXPECT_EQ(raw.Text("SELECT group_concat(qty || code || hex(data), ',') FROM e"),
              "1A01,2B0203,5C");
    // A success afterwards clears the message.
    EXPECT_TRUE(source.SetCellText(1, 0, "again"));
    EXPECT_EQ(source.LastError(), "");
}

TEST_F(Editing, ALockedDatabaseRefusesAndKeepsTheOldValue) {
    SqliteSource source(path_, "e");
    ASSERT_EQ(Cell(source, 1, 0), "one");
    RawDatabase other(path_);
    // BEGIN IMMEDIATE takes the write lock at once. SQLite locks the database and not single rows,
    // so holding a change to id 2 also blocks the edit of id 1.
    other.Run("BEGIN IMMEDIATE; UPDATE e SET note = 'held' WHERE id = 2;");
    EXPECT_FALSE(source.SetCellText(1, 0, "blocked"));
    EXPECT_NE(source.LastError().find("locked"), std::string::npos) << source.LastError();
    EXPECT_EQ(Cell(source, 1, 0), "one");
    // Gives up the write lock; the same cell then takes an edit through the same source, so the
    // refusal leaves nothing behind that blocks it.
    other.Run("ROLLBACK");
    EXPECT_EQ(other.Text("SELECT name FROM e WHERE id = 1"), "one");
    EXPECT_TRUE(source.SetCellText(1, 0, "free")) << source.LastError();
    EXPECT_EQ(other.Text("SELECT name FROM e WHERE id = 1"), "free");
}

// A column whose edit would move its row to another place of the order is refused, so that a
// row stays where the grid shows it and an undo by its place writes back into the same row:
// the rowid's own column, a key column of a table without rowid, the column sorted by.
TEST_F(Editing, AColumnThatOrdersTheRowsIsNotEdited) {
    {
        // A table without rowid is stored in the order of its primary key, so a and b both place a
        // row of w. Table p has a rowid that orders it, and its text key is merely unique.
        RawDatabase raw(path_);
        raw.Run(
            "CREATE TABLE w(a TEXT, b INTEGER, c TEXT, PRIMARY KEY (a, b)) WITHOUT ROWID;"
            "INSERT INTO w VALUES ('k', 1, 'x'), ('k', 2, 'y');"
            "CREATE TABLE p(k TEXT PRIMARY KEY, v TEXT);"
            "INSERT INTO p VALUES ('m', 'x'), ('n', 'y');");
    }
    // The new texts are chosen to matter. Id 9 would pass 2 and 5, quantity 9 would pass them in
    // the sort, and key ('z', 1) or ('k', 9) would pass ('k', 2). In p, 'm' becomes 'z', beyond
    // 'n', and the row still stays first. The cases share one database, so taken edits carry over
    // to later ones.
    struct {
        const char* name;
        const char* table;
        int sortedBy;     // -1: table order
        bool sortUndone;  // sorted by it, then back to table order
        int column;
        const char* text;
        bool taken;
    } cases[] = {
        {"rowid column", "e", -1, false, 0, "9", false},
        {"sort column", "e", 3, false, 3, "9", false},
        {"another column while sorted", "e", 3, false, 1, "uno", true},
        {"a sort given up", "e", 3, true, 3, "9", true},
        {"first key column without rowid", "w", -1, false, 0, "z", false},
        {"second key column without rowid", "w", -1, false, 1, "9", false},
        {"other column without rowid", "w", -1, false, 2, "z", true},
        {"text primary key of a rowid table", "p", -1, false, 0, "z", true},
    };
    constexpr int kUp = GRID_SORT_ASCENDING;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SqliteSource source(path_, c.table);
        ASSERT_TRUE(source.IsOpen()) << source.LastError();
        if (c.sortedBy >= 0) {
            ASSERT_TRUE(source.Sort(&c.sortedBy, &kUp, 1));
        }
        if (c.sortUndone) {
            // A sort by no columns brings back table order, which makes column 3 editable again.
            ASSERT_TRUE(source.Sort(nullptr, nullptr, 0));
        }
        // Holds the whole first row, so another row slipping into its place would show in the
        // columns that were not edited.
        std::vector<std::string> before;
        for (int column = 0; column < static_cast<int>(source.ColumnNames().size()); ++column)
            before.push_back(Cell(source, column, 0));
        EXPECT_EQ(source.SetCellText(c.column, 0, c.text), c.taken) << source.LastError();
        if (c.taken) {
            EXPECT_EQ(Cell(source, c.column, 0), c.text);
            // The edited cell is the one difference expected from here on, in this source and in
            // the reopened one.
            before[static_cast<size_t>(c.column)] = c.text;
        } else {
            EXPECT_NE(source.LastError().find("orders the rows"), std::string::npos)
                << source.LastError();
        }
        for (int column = 0; column < static_cast<int>(before.size()); ++column)
            EXPECT_EQ(Cell(source, column, 0), before[static_cast<size_t>(column)])
                << "the row stays in its place, column " << column;
        SqliteSource reopened(path_, c.table);
        // A new source starts in table order, so the sort is repeated to make row 0 mean the same
        // row as before.
        if (c.sortedBy >= 0 && !c.sortUndone) reopened.Sort(&c.sortedBy, &kUp, 1);
        EXPECT_EQ(Cell(reopened, c.column, 0), before[static_cast<size_t>(c.column)]);
    }
}

TEST_F(Editing, QueriesAndViewsAreReadOnly) {
    {
        RawDatabase raw(path_);
        // One row passes: 1.5 is below 2, 2.5 is not, and comparing the NULL price gives NULL,
        // which WHERE does not accept.
        raw.Run("CREATE VIEW cheap AS SELECT name, price FROM e WHERE price < 2");
    }
    // The descending order puts id 5 in row 0, hence "five" and 5 * 2 = "10" below.
    auto query =
        SqliteSource::Query(path_, "SELECT name, qty * 2 AS twice FROM e ORDER BY id DESC");
    ASSERT_TRUE(query->IsOpen()) << query->LastError();
    EXPECT_EQ(query->ColumnNames(), (std::vector<std::string>{"name", "twice"}));
    EXPECT_EQ(query->RowCount(), 3);
    EXPECT_EQ(Cell(*query, 0, 0), "five");
    EXPECT_EQ(Cell(*query, 1, 0), "10");
    SqliteSource view(path_, "cheap");
    ASSERT_TRUE(view.IsOpen()) << view.LastError();
    EXPECT_EQ(view.RowCount(), 1);
    EXPECT_EQ(Cell(view, 0, 0), "one");
    for (SqliteSource* source : {query.get(), &view}) {
        EXPECT_TRUE(source->IsReadOnly());
        EXPECT_FALSE(source->SetCellText(0, 0, "x"));
        EXPECT_NE(source->LastError(), "");
    }
    RawDatabase raw(path_);
    EXPECT_EQ(raw.Text("SELECT name FROM e WHERE id = 5"), "five");
    // A statement that writes, a write hidden behind a harmless first statement, and a syntax
    // error. Query still hands back an object for them, closed and holding the message, and the
    // count at the end shows that neither DELETE ran.
    for (const char* sql : {"DELETE FROM e", "SELECT 1; DELETE FROM e", "SELEKT 1"}) {
        auto refused = SqliteSource::Query(path_, sql);
        EXPECT_FALSE(refused->IsOpen()) << sql;
        EXPECT_NE(refused->LastError(), "") << sql;
    }
    EXPECT_EQ(raw.Integer("SELECT count(*) FROM e"), 3);
}

}  // namespace
