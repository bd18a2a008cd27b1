// Random SQLite tables behind a virtual grid: the input bytes choose a table's name and
// columns (declared types, primary keys, WITHOUT ROWID, STRICT, NOT NULL, UNIQUE, CHECK,
// defaults, collations, odd names with quotes), indexes and rows (integers, reals, texts
// malformed or with quotes, NULLs, blobs, gaps in the rowids), then grid operations through
// the SqliteSource among changes by a second connection, which now and then holds the write
// lock. After every step the model's invariants hold, the source's row count is the table's,
// and every cell the grid holds reads as the source gives it; at the end the database passes
// PRAGMA integrity_check. The database lives in a memory-backed folder (/dev/shm where there
// is one), made anew for each input.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_world.h"
#include "fuzz/virtual_steps.h"
#include "gridgadget/sqlite_source.h"
#include "model/invariants.h"
#include "model/virtual_rows.h"
#include "support/grid_snapshot.h"
#include "support/operations.h"
#include "support/step_budget.h"

using namespace gridgadget;

namespace {

constexpr double kMaxStepCpuMilliseconds = 500;
constexpr int kMaxSteps = 32;
constexpr int kMaxColumns = 6;
const bool kTrace = std::getenv("GRID_SQLITE_TRACE") != nullptr;

constexpr int kLeft = 0, kTop = 0, kWidth = 400, kHeight = 200;
constexpr uint32_t kOperations = 12;  // the choices of Operation

const char* const kTableNames[] = {"t",        "we\"ird", "sp ace", "select",
                                   "\xc3\xbc", "[x]",     "a'b",    "t;DROP"};
const char* const kColumnNames[] = {"id", "name",         "n",   "\"q\"", "order", "x y",
                                    "",   "\xe2\x82\xac", "a'b", "rowid"};
const char* const kTypes[] = {"INTEGER", "TEXT",        "REAL", "BLOB", "NUMERIC",
                              "",        "VARCHAR(10)", "ANY",  "INT",  "CLOB"};
// Types a STRICT table takes.
const char* const kStrictTypes[] = {"INTEGER", "TEXT", "REAL", "BLOB", "ANY", "INT"};
const char* const kConstraints[] = {"",
                                    "",
                                    " NOT NULL",
                                    " NOT NULL DEFAULT ''",
                                    " UNIQUE",
                                    " CHECK (length(%s) < 5)",
                                    " CHECK (%s >= 0)",
                                    " COLLATE NOCASE",
                                    " DEFAULT 7",
                                    " NOT NULL DEFAULT 0"};
const char* const kValues[] = {
    "NULL",          "0",          "1",       "-1",       "7",
    "2.5",           "1e300",      "-0.0",    "'a'",      "''",
    "'it''s'",       "'\"'",       "x'00ff'", "x''",      "'12'",
    "'007'",         "'\xff\xfe'", "'a\tb'",  "'a\r\nb'", "9223372036854775807",
    "'\xe2\x82\xac'"};
const char* const kTexts[] = {"",  "x",  "12",   "007",  "-5",    "2.50",   "\xff",
                              "'", "\"", "a\tb", "NULL", "1e999", "abcdefg"};
constexpr int64_t kRowCounts[] = {0, 1, 2, 5, 40, 300, 5000};
constexpr int kKeys[] = {HOST_KEY_DOWN,
                         HOST_KEY_UP,
                         HOST_KEY_RIGHT,
                         HOST_KEY_LEFT,
                         HOST_KEY_PAGE_DOWN,
                         HOST_KEY_PAGE_UP,
                         HOST_MOD_CONTROL + HOST_KEY_END,
                         HOST_MOD_CONTROL + HOST_KEY_HOME,
                         HOST_MOD_SHIFT + HOST_KEY_DOWN,
                         HOST_KEY_DELETE,
                         HOST_KEY_F2,
                         HOST_KEY_RETURN,
                         HOST_KEY_ESCAPE,
                         HOST_MOD_CONTROL + HOST_KEY_A,
                         HOST_KEY_CTRL_C,
                         HOST_KEY_CTRL_V,
                         HOST_MOD_CONTROL + HOST_KEY_Z,
                         HOST_MOD_CONTROL + HOST_KEY_Y};

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string ScratchFolder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    static const std::filesystem::path folder =
        base / ("grid-fuzz-sqlite-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // libFuzzer ends the process with exit(): the folder goes with it.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder.string();
}

class Database {
  public:
    explicit Database(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) Found(0, "open", sqlite3_errmsg(db_));
        sqlite3_busy_timeout(db_, 100);
    }
    ~Database() { sqlite3_close(db_); }
    // Statements that may fail (a constraint, a type a STRICT table refuses): false then.
    bool Run(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text = "(no answer)";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            text = value ? reinterpret_cast<const char*>(value) : "";
        }
        sqlite3_finalize(statement);
        return text;
    }

  private:
    sqlite3* db_ = nullptr;
};

struct Table {
    std::string name, quoted;
    int columns = 0;
    std::vector<std::string> columnNames;  // quoted
};

// CREATE TABLE from the bytes; the table may also fail to be made, which the source must take.
Table MakeTable(Database& db, const ByteSource& next) {
    Table t;
    t.name = Pick(kTableNames, next);
    t.quoted = Quoted(t.name);
    t.columns = 1 + static_cast<int>(next(kMaxColumns));
    bool strict = next(5) == 0;
    int primaryKey = static_cast<int>(
        next(4));  // 0 none, 1 the first column, 2 two columns, 3 INTEGER PRIMARY KEY
    bool withoutRowid = primaryKey != 0 && next(3) == 0;
    std::string sql = "CREATE TABLE " + t.quoted + " (";
    for (int c = 0; c < t.columns; ++c) {
        std::string name =
            Quoted(std::string(kColumnNames[(next(10) + c) % 10]) + std::to_string(c));
        t.columnNames.push_back(name);
        std::string type = strict ? Pick(kStrictTypes, next) : Pick(kTypes, next);
        if (c == 0 && primaryKey == 3) type = "INTEGER";
        std::string constraint = Pick(kConstraints, next);
        if (size_t at = constraint.find("%s"); at != std::string::npos)
            constraint.replace(at, 2, name);
        sql += (c ? ", " : "") + name + " " + type + constraint;
        if (c == 0 && (primaryKey == 1 || primaryKey == 3)) sql += " PRIMARY KEY";
    }
    if (primaryKey == 2)
        sql += ", PRIMARY KEY (" + t.columnNames[0] +
               (t.columns > 1 ? ", " + t.columnNames[1] : std::string()) + ")";
    sql += ")";
    if (withoutRowid) sql += " WITHOUT ROWID";
    if (strict) sql += withoutRowid ? ", STRICT" : " STRICT";
    if (kTrace) std::fprintf(stderr, "%s\n", sql.c_str());
    db.Run(sql);
    if (next(2)) {
        int c = static_cast<int>(next(static_cast<uint32_t>(t.columns)));
        db.Run("CREATE INDEX " + Quoted("i" + std::to_string(c)) + " ON " + t.quoted + " (" +
               t.columnNames[static_cast<size_t>(c)] + (next(2) ? " DESC)" : ")"));
    }
    return t;
}

std::string RandomRow(const Table& t, const ByteSource& next, int64_t i) {
    std::string values;
    for (int c = 0; c < t.columns; ++c) {
        std::string value = next(3) == 0 ? std::to_string(i * 3 + c) : Pick(kValues, next);
        values += (c ? ", " : "") + value;
    }
    return "INSERT OR IGNORE INTO " + t.quoted + " VALUES (" + values + ")";
}

void FillTable(Database& db, const Table& t, const ByteSource& next) {
    int64_t rows = Pick(kRowCounts, next);
    db.Run("BEGIN");
    for (int64_t i = 0; i < rows; ++i) db.Run(RandomRow(t, next, i));
    if (next(3) == 0) db.Run("DELETE FROM " + t.quoted + " WHERE rowid % 3 = 1");
    db.Run("COMMIT");
}

struct World {
    std::string path;
    std::unique_ptr<Database> raw;
    Table table;
    std::unique_ptr<SqliteSource> source;
    int grid = 0;
    bool locked = false;  // the second connection holds the write lock
};

// A second connection changes rows; the application polls Refresh and tells the grid.
std::string OtherConnection(World& w, const ByteSource& next) {
    const Table& t = w.table;
    // Now and then the second connection holds the write lock over the next steps: the grid's
    // writes are refused as locked meanwhile.
    if (w.locked || next(8) == 0) {
        w.locked = !w.locked;
        w.raw->Run(w.locked ? "BEGIN IMMEDIATE" : "COMMIT");
        return w.locked ? "Lock" : "Unlock";
    }
    switch (next(4)) {
        case 0:
            w.raw->Run(RandomRow(t, next, static_cast<int64_t>(next(1000)) + 100000));
            break;
        case 1:
            w.raw->Run("DELETE FROM " + t.quoted + " WHERE rowid IN (SELECT rowid FROM " +
                       t.quoted + " LIMIT 1 OFFSET " + std::to_string(next(50)) + ")");
            break;
        case 2:
            w.raw->Run("UPDATE " + t.quoted + " SET " +
                       t.columnNames[next(static_cast<uint32_t>(t.columns))] + " = " +
                       Pick(kValues, next) + " WHERE rowid % 5 = " + std::to_string(next(5)));
            break;
        default:
            w.raw->Run("DELETE FROM " + t.quoted);
    }
    if (w.source->Refresh()) Grid_DataChanged(w.grid, 0, -1);
    return "OtherConnection";
}

// What a step aims at: the source's column count and a point of the grid for the mouse.
struct Aim {
    int columns, x, y;
};

// Each group of operations below answers the name of the one it ran for the choices it takes
// and "" for the others, without reading a byte.

// A person's keys, wheel turns, clicks and edits.
std::string UserInput(World& w, uint32_t op, const Aim& aim, const ByteSource& next) {
    switch (op) {
        case 0:
            return PressRunKey(w.grid, Pick(kKeys, next));
        case 1:
            HeadlessWheel(GridWindow, aim.x, aim.y,
                          (static_cast<int32_t>(next(9)) - 4) * HOST_WHEEL_NOTCH);
            DispatchAll();
            return "Wheel";
        case 2:
            HeadlessClick(GridWindow, aim.x, aim.y, next(4) == 0,
                          next(4) == 0 ? HOST_MOD_SHIFT : 0);
            DispatchAll();
            return "Click";
        case 3:
            HeadlessPressKey(GridWindow, HOST_KEY_RETURN);
            DispatchAll();
            HeadlessTypeText(Pick(kTexts, next));
            HeadlessPressKey(GridWindow, next(4) ? HOST_KEY_RETURN : HOST_KEY_ESCAPE);
            DispatchAll();
            // A refused edit keeps its editor open: the person gives up.
            HeadlessPressKey(GridWindow, HOST_KEY_ESCAPE);
            DispatchAll();
            return "Edit";
        default:
            return "";
    }
}

// The application's writes through the grid: a cell's text, a paste, undo and redo; and a copy.
std::string GridWrite(World& w, uint32_t op, const Aim& aim, const ByteSource& next) {
    int g = w.grid;
    switch (op) {
        case 4:
            Grid_SetCellText(g, static_cast<int>(next(static_cast<uint32_t>(aim.columns + 1))),
                             static_cast<int>(next(20)), Pick(kTexts, next));
            return "SetCellText";
        case 5: {
            std::string clip = std::string(Pick(kTexts, next)) + "\t" + Pick(kTexts, next) +
                               "\r\n" + Pick(kTexts, next);
            HostSetClipboardText(clip);
            Grid_PasteClipboard(g);
            return "Paste";
        }
        case 6:
            if (SelectedSourceRows(w.grid) > kMostCopiedRows) return "Copy(skipped)";
            Grid_CopySelection(g);
            return "Copy";
        case 7:
            (next(2) ? Grid_Undo : Grid_Redo)(g);
            return "UndoRedo";
        default:
            return "";
    }
}

// Sorts by one column and by two, and the cursor set by the application.
std::string SortAndCursor(World& w, uint32_t op, const Aim& aim, const ByteSource& next) {
    int g = w.grid;
    switch (op) {
        case 8:
            Grid_SortColumn(g, static_cast<int>(next(static_cast<uint32_t>(aim.columns + 1))) - 1,
                            static_cast<int>(next(3)) - 1);
            return "SortColumn";
        case 9: {
            int keys[] = {static_cast<int>(next(static_cast<uint32_t>(aim.columns))),
                          static_cast<int>(next(static_cast<uint32_t>(aim.columns)))};
            int directions[] = {next(2) ? 1 : -1, next(2) ? 1 : -1};
            Grid_SortColumns(g, keys, directions, static_cast<int>(next(3)));
            return "SortColumns";
        }
        case 10:
            Grid_SetCursor64(g, static_cast<int>(next(static_cast<uint32_t>(aim.columns))),
                             static_cast<int64_t>(next(6000)) - 1);
            return "SetCursor64";
        default:
            return "";
    }
}

// Operation -> UserInput | GridWrite | SortAndCursor, in turn until one takes the choice; the
// last choice is a change by the other connection.
std::string Operation(World& w, const ByteSource& next) {
    Aim aim{static_cast<int>(w.source->ColumnNames().size()), 0, 0};
    aim.x = kLeft + static_cast<int>(next(kWidth));
    aim.y = kTop + static_cast<int>(next(kHeight));
    uint32_t op = next(kOperations);
    std::string name = UserInput(w, op, aim, next);
    if (name.empty()) name = GridWrite(w, op, aim, next);
    if (name.empty()) name = SortAndCursor(w, op, aim, next);
    if (!name.empty()) return name;
    return OtherConnection(w, next);
}

std::string Check(World& w) {
    std::string broken = CheckGridInvariants();
    if (!broken.empty()) return broken;
    GridRecord* g = PeekGrid(w.grid);
    if (!g || !IsVirtual(*g)) return "the grid lost its source";
    const VirtualRows& v = *g->virtualRows;
    std::string count = w.raw->Text("SELECT count(*) FROM " + w.table.quoted);
    if (count != "(no answer)" && std::to_string(v.sourceRows) != count)
        return "the grid counts " + std::to_string(v.sourceRows) + " rows, the table " + count;
    if (v.rowBase < 0 || v.rowBase + g->rowCount > v.sourceRows) return "window outside the rows";
    for (int r = 0; r < g->rowCount; ++r) {
        const CellRow& row = g->rows[static_cast<size_t>(r)];
        int64_t shown = SourceRowOf(*g, r);
        for (int c = 0; c < g->columnCount; ++c) {
            if (!((v.fetched[static_cast<size_t>(r)][c >> 6] >> (c & 63)) & 1)) continue;
            std::string text;
            w.source->CellText(c, shown, text);
            if (row.cells[static_cast<size_t>(g->slotOf[c])].text.View() != text)
                return "cell " + std::to_string(c) + "/" + std::to_string(shown) + " shows \"" +
                       row.cells[static_cast<size_t>(g->slotOf[c])].text.Str() +
                       "\", the table holds \"" + text + "\"";
        }
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputBytes bytes(data, size);
    ByteSource next = bytes.Source();
    static const std::string folder = ScratchFolder();
    World w;
    w.path = folder + "/fuzz.db";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(w.path + suffix);
    w.raw = std::make_unique<Database>(w.path);
    w.table = MakeTable(*w.raw, next);
    FillTable(*w.raw, w.table, next);
    bool query = next(6) == 0;
    if (query)
        w.source =
            SqliteSource::Query(w.path, "SELECT * FROM " + w.table.quoted + " WHERE rowid % 2 = 0");
    else
        w.source = std::make_unique<SqliteSource>(w.path, w.table.name);
    FreshHost();
    int columns = std::max<int>(static_cast<int>(w.source->ColumnNames().size()), 1);
    w.grid = Grid_Create(-1, kLeft, kTop, kWidth, kHeight, columns, 0);
    Grid_SetColumnHeaderVisible(w.grid, 1);
    Grid_SetRowHeaderVisible(w.grid, 1);
    Grid_SetHeaderSort(w.grid, 1);
    for (size_t c = 0; c < w.source->ColumnNames().size(); ++c)
        Grid_SetColumnHeader(w.grid, static_cast<int>(c), w.source->ColumnNames()[c]);
    Grid_SetActiveGrid(w.grid, 1);
    Grid_SetDataSource(w.grid, w.source.get());
    std::string name = query ? "set-up (query)" : "set-up";
    std::string broken = query ? "" : Check(w);
    if (!broken.empty()) Found(-1, name, broken);
    for (int step = 0; bytes.Left() && step < kMaxSteps; ++step) {
        StepWatchdog::Begin(step, name, kMaxStepCpuMilliseconds);
        std::string version = w.raw->Text("PRAGMA data_version");
        name = Operation(w, next);
        StepWatchdog::End();
        // The grid's writes change the database under the raw connection too: the application
        // tells the grid whenever the database changed, as it would after another program.
        if (w.raw->Text("PRAGMA data_version") != version) Grid_DataChanged(w.grid, 0, -1);
        if (kTrace) std::fprintf(stderr, "step %d: %s\n", step, name.c_str());
        // A query's rows are a copy: the table's count is not theirs.
        broken = query ? CheckGridInvariants() : Check(w);
        if (!broken.empty()) Found(step, name, broken);
    }
    if (w.locked) w.raw->Run("COMMIT");
    Grid_Free(w.grid);
    w.source.reset();
    std::string integrity = w.raw->Text("PRAGMA integrity_check");
    if (integrity != "ok") Found(kMaxSteps, name, "integrity_check: " + integrity);
    return 0;
}
