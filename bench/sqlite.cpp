// The SQLite source on a 10^7-row table (made once, beside the program, as
// scripts/make-sample-db makes it; GRID_BENCH_DB names another): the first screen from opening
// the file, a PageDown step from a warm cache, the last screen from opening, a sort by an
// indexed column to its first screen, and, once each, the middle of that sorted order and a
// sort by a column without an index. The Browser lines put the source behind a grid set up as
// examples/sqlite_browser sets it (900 x 600, named headers, columns of 120), on the headless
// host: the first frame from opening the file, a PageDown key, and a sort by the indexed column
// with its frame.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/fixture.h"
#include "gridgadget/grid_constants.h"
#include "gridgadget/sqlite_source.h"
#include "interact/shortcuts.h"

using namespace gridgadget;

namespace {

constexpr int64_t kSampleRows = 10000000;
constexpr int kScreenRows = 40;
constexpr int kColumns = 5;
constexpr int kAmount = 2, kQuantity = 3;  // indexed, not indexed

const std::string& SamplePath() {
    static std::string path = [] {
        const char* named = std::getenv("GRID_BENCH_DB");
        std::string file = named ? named : "sample-10m.db";
        if (std::filesystem::exists(file)) return file;
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        std::string sql =
            "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
            "CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT NOT NULL, amount REAL,"
            " qty INTEGER, category TEXT); BEGIN;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kSampleRows) +
            ") INSERT INTO items SELECT i, 'item ' || i, (i * 7919 % 100000) / 100.0,"
            " i * 104729 % 1000, char(65 + i % 26) FROM n; COMMIT;"
            "CREATE INDEX items_amount ON items(amount); PRAGMA journal_mode = WAL;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return file;
    }();
    return path;
}

// What a frame asks of its source: every cell of a screen of rows.
void ReadScreen(SqliteSource& source, int64_t first, std::string& text) {
    for (int64_t row = first; row < first + kScreenRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            source.CellText(column, row, text);
            benchmark::DoNotOptimize(text.data());
        }
}

void BM_FirstScreenFromOpen(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        SqliteSource source(SamplePath(), "items");
        benchmark::DoNotOptimize(source.RowCount());
        ReadScreen(source, 0, text);
    }
}
BENCHMARK(BM_FirstScreenFromOpen)->Unit(benchmark::kMillisecond);

void BM_PageDownWarm(benchmark::State& state) {
    SqliteSource source(SamplePath(), "items");
    std::string text;
    int64_t first = 0;
    ReadScreen(source, first, text);
    for (auto _ : state) {
        first += kScreenRows;
        if (first + kScreenRows > source.RowCount()) first = 0;
        ReadScreen(source, first, text);
    }
}
BENCHMARK(BM_PageDownWarm)->Unit(benchmark::kMicrosecond);

void BM_LastScreenFromOpen(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        SqliteSource source(SamplePath(), "items");
        ReadScreen(source, source.RowCount() - kScreenRows, text);
    }
}
BENCHMARK(BM_LastScreenFromOpen)->Unit(benchmark::kMillisecond);

void BM_SortIndexedToFirstScreen(benchmark::State& state) {
    SqliteSource source(SamplePath(), "items");
    std::string text;
    int column = kAmount, direction = GRID_SORT_ASCENDING;
    for (auto _ : state) {
        direction = -direction;
        source.Sort(&column, &direction, 1);
        ReadScreen(source, 0, text);
    }
}
BENCHMARK(BM_SortIndexedToFirstScreen)->Unit(benchmark::kMillisecond);

// The first visit to the middle learns the anchors up to it.
void BM_SortedMiddleFirstVisit(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        SqliteSource source(SamplePath(), "items");
        int column = kAmount, direction = GRID_SORT_ASCENDING;
        source.Sort(&column, &direction, 1);
        ReadScreen(source, kSampleRows / 2, text);
    }
}
BENCHMARK(BM_SortedMiddleFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortUnindexedToFirstScreen(benchmark::State& state) {
    SqliteSource source(SamplePath(), "items");
    std::string text;
    int column = kQuantity, direction = GRID_SORT_ASCENDING;
    for (auto _ : state) {
        source.Sort(&column, &direction, 1);
        ReadScreen(source, 0, text);
    }
}
BENCHMARK(BM_SortUnindexedToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(2);

constexpr int kBrowserWidth = 900, kBrowserHeight = 600;
constexpr int kBrowserColumnWidth = 120, kBrowserRowHeaderWidth = 80;

// A grid over the source, as the browser makes it, with its first frame drawn.
int OpenBrowser(SqliteSource& source) {
    const std::vector<std::string>& names = source.ColumnNames();
    int columns = static_cast<int>(names.size());
    int grid = Grid_Create(-1, 0, 0, kBrowserWidth, kBrowserHeight, columns, 0);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetRowHeaderWidth(grid, kBrowserRowHeaderWidth);
    Grid_SetHeaderSort(grid, 1);
    for (int c = 0; c < columns; ++c) {
        Grid_SetColumnHeader(grid, c, names[static_cast<size_t>(c)]);
        Grid_SetColumnWidth(grid, c, kBrowserColumnWidth);
    }
    Grid_SetDataSource(grid, &source);
    Grid_SetActiveGrid(grid, -1);
    return grid;
}

void CloseBrowser(int grid) {
    Grid_SetDataSource(grid, nullptr);
    Grid_Free(grid);
}

int BrowserKey(int menu) {
    HeadlessPostEvent(HOST_EVENT_MENU, menu);
    int event = HostWaitEvent();
    return Grid_HandleEvent(event, HostEventMenu());
}

void BM_BrowserFirstFrameFromOpen(benchmark::State& state) {
    OpenBenchHost();
    const std::string& path = SamplePath();
    for (auto _ : state) {
        SqliteSource source(path, "items");
        int grid = OpenBrowser(source);
        state.PauseTiming();
        CloseBrowser(grid);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BrowserFirstFrameFromOpen)->Unit(benchmark::kMillisecond);

// PageDowns from the top, each to rows not shown before; back to the top untimed at the end.
void BM_BrowserPageDown(benchmark::State& state) {
    OpenBenchHost();
    SqliteSource source(SamplePath(), "items");
    int grid = OpenBrowser(source);
    int64_t last = source.RowCount() - 1;
    for (auto _ : state) {
        BrowserKey(GRID_MENU_PAGE_DOWN);
        if (Grid_GetCursorRow64(grid) >= last) {
            state.PauseTiming();
            BrowserKey(GRID_MENU_CTRL_HOME);
            state.ResumeTiming();
        }
    }
    CloseBrowser(grid);
}
BENCHMARK(BM_BrowserPageDown)->Unit(benchmark::kMicrosecond);

void BM_BrowserSortIndexed(benchmark::State& state) {
    OpenBenchHost();
    SqliteSource source(SamplePath(), "items");
    int grid = OpenBrowser(source);
    int direction = GRID_SORT_ASCENDING;
    for (auto _ : state) {
        direction = -direction;
        Grid_SortColumn(grid, kAmount, direction);
    }
    CloseBrowser(grid);
}
BENCHMARK(BM_BrowserSortIndexed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
