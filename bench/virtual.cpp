// Virtual grids of 10^2, 10^6 and 10^9 computed rows beside a stored grid of the same view
// (1,900 x 1,000 drawn, 20 columns): the grid made with its first frame, a full frame, a Down
// that scrolls, a PageDown and a jump to the last row and back, each a user event through the
// dispatcher and its one paint. Every grid shows texts of the same six digits, so that the lines
// differ by the grid's work and not by the glyphs drawn, and every timed key moves the view by a
// whole row or page (a grid too short for that goes back to the top untimed). The heap_bytes
// counter is what making the grid took from the heap: it must not grow with rows; cells_read counts
// the source's answers per jump.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "bench/fixture.h"
#include "interact/shortcuts.h"
#include "model/virtual_rows.h"
#include "render/painter.h"

using namespace gridgadget;

namespace {

constexpr int kColumns = 20;
constexpr int kStoredRows = 10000;
// The gadget's size: 1,900 x 1,000 pixels drawn, beside the scroll bars' 23.
constexpr int kScrollBar = 23;
constexpr int kGridWidth = 1900 + kScrollBar, kGridHeight = 1000 + kScrollBar;

constexpr int64_t kSixDigits = 100000;

// Six digits for every cell of every grid, repeating every kStoredRows rows: the last screen of
// each grid shows the texts of the stored grid's last screen.
std::string TextOf(int column, int64_t row) {
    return std::to_string(kSixDigits + (row % kStoredRows) * kColumns + column);
}

struct ComputedSource : GridDataSource {
    explicit ComputedSource(int64_t rows) : rows(rows) {}
    int64_t RowCount() override { return rows; }
    void CellText(int column, int64_t row, std::string& text) override {
        text = TextOf(column, row);
        ++reads;
    }
    int64_t rows;
    int64_t reads = 0;
};

std::unique_ptr<ComputedSource> source;

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// A grid with both headers. rows 0: the stored grid, filled with the redraw switch off; else a
// virtual grid over a new source of that many rows.
int MakeGrid(int64_t rows) {
    int grid =
        Grid_Create(-1, 0, 0, kGridWidth, kGridHeight, kColumns, rows == 0 ? kStoredRows : 0);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    if (rows == 0) {
        Grid_SetRedraw(grid, -1);
        for (int r = 0; r < kStoredRows; ++r)
            for (int c = 0; c < kColumns; ++c) Grid_SetCellText(grid, c, r, TextOf(c, r));
        Grid_SetRedraw(grid, 1);
    } else {
        source = std::make_unique<ComputedSource>(rows);
        Grid_SetDataSource(grid, source.get());
    }
    return grid;
}

// rows 0: the stored grid.
int OpenGrid(benchmark::State& state, int64_t rows) {
    OpenBenchHost();
    size_t before = HeapInUse();
    int grid = MakeGrid(rows);
    Grid_SetActiveGrid(grid, -1);
    Grid_Redraw(grid);
    state.counters["heap_bytes"] = static_cast<double>(HeapInUse() - before);
    state.SetLabel(rows == 0 ? "stored " + std::to_string(kStoredRows)
                             : "virtual " + std::to_string(rows));
    return grid;
}

int Menu(int id) {
    HeadlessPostEvent(HOST_EVENT_MENU, id);
    int event = HostWaitEvent();
    return Grid_HandleEvent(event, HostEventMenu());
}

int64_t RowsOf(int grid) {
    FindGrid(grid);
    GridRecord& g = CurrentGrid();
    return IsVirtual(g) ? g.virtualRows->sourceRows : g.rowCount;
}

void BM_FullFrame(benchmark::State& state) {
    int grid = OpenGrid(state, state.range(0));
    FindGrid(grid);
    GridRecord& g = CurrentGrid();
    for (auto _ : state) {
        g.bandKeys.clear();
        if (IsVirtual(g)) ForgetFetched(g, 0, -1);  // every cell asked again
        PaintGrid(g, 1);
    }
}

int FirstRowShown(int grid) {
    FindGrid(grid);
    return CurrentGrid().firstVisibleRow;
}

int64_t RowsShown(int grid) {
    FindGrid(grid);
    GridRecord& g = CurrentGrid();
    return g.lastVisibleRow - g.firstVisibleRow;
}

// The grid made, given its rows (stored: filled with the redraw switch off) and its first frame
// drawn; freed untimed.
void BM_FirstFrame(benchmark::State& state) {
    OpenBenchHost();
    int64_t rows = state.range(0);
    for (auto _ : state) {
        int grid = MakeGrid(rows);
        Grid_Redraw(grid);
        state.PauseTiming();
        Grid_Free(grid);
        state.ResumeTiming();
    }
}

// From the top, Downs until one scrolls: the cursor is on the bottom row of the view and the
// next Down scrolls too.
void CursorToBottomOfView(int grid) {
    Menu(GRID_MENU_CTRL_HOME);
    int first = FirstRowShown(grid);
    while (FirstRowShown(grid) == first && Grid_GetCursorRow64(grid) < RowsOf(grid) - 1)
        Menu(GRID_MENU_DOWN);
}

// Downs that each scroll by a row, from the top until the last row, then back untimed.
void BM_DownThatScrolls(benchmark::State& state) {
    int grid = OpenGrid(state, state.range(0));
    int64_t last = RowsOf(grid) - 1;
    CursorToBottomOfView(grid);
    for (auto _ : state) {
        Menu(GRID_MENU_DOWN);
        if (Grid_GetCursorRow64(grid) >= last) {
            state.PauseTiming();
            CursorToBottomOfView(grid);
            state.ResumeTiming();
        }
    }
}

// PageDowns that each move the view by a whole page, from the top, then back untimed.
void BM_PageDown(benchmark::State& state) {
    int grid = OpenGrid(state, state.range(0));
    int64_t rows = RowsOf(grid);
    Menu(GRID_MENU_CTRL_HOME);
    for (auto _ : state) {
        Menu(GRID_MENU_PAGE_DOWN);
        if (Grid_GetFirstVisibleRow64(grid) + 2 * RowsShown(grid) > rows) {
            state.PauseTiming();
            Menu(GRID_MENU_CTRL_HOME);
            state.ResumeTiming();
        }
    }
}

void BM_ToLastRowAndBack(benchmark::State& state) {
    bool stored = state.range(0) == 0;
    OpenGrid(state, state.range(0));
    int64_t before = stored ? 0 : source->reads;
    for (auto _ : state) {
        Menu(GRID_MENU_CTRL_END);
        Menu(GRID_MENU_CTRL_HOME);
    }
    int64_t reads = stored ? 0 : source->reads - before;
    state.counters["cells_read"] =
        static_cast<double>(reads) / static_cast<double>(state.iterations());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(100)->Arg(1000000)->Arg(1000000000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FirstFrame)->Apply(Sizes);
BENCHMARK(BM_FullFrame)->Apply(Sizes);
BENCHMARK(BM_DownThatScrolls)->Apply(Sizes);
BENCHMARK(BM_PageDown)->Apply(Sizes);
BENCHMARK(BM_ToLastRowAndBack)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
