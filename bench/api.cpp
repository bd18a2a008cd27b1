// Filling, reshaping, sorting and copying a grid of 127 columns x 32767 rows (4.16 million
// cells) of short texts, the decimal of r * 127 + c.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/fixture.h"
#include "interact/row_sort.h"

using namespace gridgadget;

namespace {

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

// Heap bytes in use, which unlike the resident size also shrink when memory is given back.
size_t HeapBytes() {
    return mallinfo2().uordblks;
}

void BM_Fill(benchmark::State& state) {
    OpenBenchHost();
    double cells = double{kBigColumns} * kBigRows;
    for (auto _ : state) {
        state.PauseTiming();
        Grid_Init();
        size_t heapBefore = HeapBytes();
        state.ResumeTiming();
        int grid = Grid_Create(-1, 0, 0, 1923, 1023, kBigColumns, kBigRows);
        FillBigGrid(grid);
        state.PauseTiming();
        state.counters["heap_bytes_per_cell"] =
            static_cast<double>(HeapBytes() - heapBefore) / cells;
        state.ResumeTiming();
    }
}

// Resident memory is measured once, first in the program, before freed pages can be reused.
void BM_FillResidentMemory(benchmark::State& state) {
    OpenBenchHost();
    double cells = double{kBigColumns} * kBigRows;
    for (auto _ : state) {
        long before = ResidentBytes();
        int grid = Grid_Create(-1, 0, 0, 1923, 1023, kBigColumns, kBigRows);
        FillBigGrid(grid);
        state.counters["resident_bytes_per_cell"] =
            static_cast<double>(ResidentBytes() - before) / cells;
        Grid_Init();
    }
}
BENCHMARK(BM_FillResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);

// What storing the texts costs the grid itself, with texts made beforehand (the rows of a block
// of 256 rows, again and again): cell by cell with Grid_SetCellText (0) or a row at a time with
// Grid_SetCellTexts (1), into a grid made once.
void BM_StoreTexts(benchmark::State& state) {
    constexpr int kBlock = 256;
    OpenBenchHost();
    int grid = Grid_Create(-1, 0, 0, 1923, 1023, kBigColumns, kBigRows);
    Grid_SetRedraw(grid, -1);
    std::vector<std::string> texts(size_t{kBlock} * kBigColumns);
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(i * 7 + 1000);
    bool byRows = state.range(0) == 1;
    for (auto _ : state) {
        for (int r = 0; r < kBigRows; ++r) {
            const std::string* row = &texts[size_t(r % kBlock) * kBigColumns];
            if (byRows) {
                Grid_SetCellTexts(grid, 0, r, row, kBigColumns);
                continue;
            }
            for (int c = 0; c < kBigColumns; ++c) Grid_SetCellText(grid, c, r, row[c]);
        }
    }
    state.counters["ns_per_cell"] = benchmark::Counter(
        double{kBigColumns} * kBigRows * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Grid_Init();
}
BENCHMARK(BM_StoreTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int SharedGrid() {
    static int grid = [] {
        OpenBenchHost();
        return NewBigGrid();
    }();
    return grid;
}

void BM_InsertDeleteRowAtZero(benchmark::State& state) {
    int grid = SharedGrid();
    Grid_DeleteRow(grid, 0);
    for (auto _ : state) {
        Grid_InsertRow(grid, 0);
        Grid_DeleteRow(grid, 0);
    }
    Grid_InsertRow(grid, 0);
    state.SetLabel("one insert plus one delete");
}
BENCHMARK(BM_InsertDeleteRowAtZero)->Unit(benchmark::kMicrosecond);

void BM_InsertDeleteColumnAtZero(benchmark::State& state) {
    int grid = SharedGrid();
    Grid_DeleteColumn(grid, 0);
    for (auto _ : state) {
        Grid_InsertColumn(grid, 0);
        Grid_DeleteColumn(grid, 0);
    }
    Grid_InsertColumn(grid, 0);
    state.SetLabel("one insert plus one delete");
}
BENCHMARK(BM_InsertDeleteColumnAtZero)->Unit(benchmark::kMillisecond);

void BM_SortNumericText(benchmark::State& state) {
    int grid = SharedGrid();
    Grid_SetColumnType(grid, 5, GRID_TYPE_FLOAT);
    for (int r = 0; r < kBigRows; ++r)
        Grid_SetCellText(grid, 5, r, std::to_string((r * 7919) % 100000) + ".45");
    int direction = 1;
    for (auto _ : state) {
        Grid_SortColumn(grid, 5, direction);
        direction = -direction;
    }
}
BENCHMARK(BM_SortNumericText)->Unit(benchmark::kMillisecond);

// The sort alone, without the repaint that the public operation ends with.
void BM_SortNumericTextNoRepaint(benchmark::State& state) {
    int grid = SharedGrid();
    int direction = 1;
    for (auto _ : state) {
        FindGrid(grid);
        SortRowsByColumn(CurrentGrid(), 5, direction);
        direction = -direction;
    }
}
BENCHMARK(BM_SortNumericTextNoRepaint)->Unit(benchmark::kMillisecond);

void BM_SortText(benchmark::State& state) {
    int grid = SharedGrid();
    for (int r = 0; r < kBigRows; ++r)
        Grid_SetCellText(grid, 6, r, "name " + std::to_string((r * 7919) % 32768));
    int direction = 1;
    for (auto _ : state) {
        Grid_SortColumn(grid, 6, direction);
        direction = -direction;
    }
}
BENCHMARK(BM_SortText)->Unit(benchmark::kMillisecond);

void BM_CopyAll(benchmark::State& state) {
    int grid = SharedGrid();
    Grid_SelectRange(grid, 0, 0, kBigColumns - 1, kBigRows - 1);
    for (auto _ : state) Grid_CopySelection(grid);
    state.counters["clipboard_MB"] = static_cast<double>(HostGetClipboardText().size()) / 1e6;
}
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond);

// The same copy with 30 columns shown as formatted numbers with one decimal and one as a float,
// every one of their cells formatted into its display text.
void BM_CopyAllTyped(benchmark::State& state) {
    int grid = SharedGrid();
    constexpr int kTyped = 30, kFloatColumn = 5;
    for (int c = 0; c < kTyped; ++c) Grid_SetColumnType(grid, c, GRID_TYPE_NUMBER);
    Grid_SetColumnType(grid, kFloatColumn, GRID_TYPE_FLOAT);
    Grid_SelectRange(grid, 0, 0, kBigColumns - 1, kBigRows - 1);
    for (auto _ : state) Grid_CopySelection(grid);
    state.counters["clipboard_MB"] = static_cast<double>(HostGetClipboardText().size()) / 1e6;
    for (int c = 0; c < kTyped; ++c) Grid_SetColumnType(grid, c, GRID_TYPE_STRING);
}
BENCHMARK(BM_CopyAllTyped)->Unit(benchmark::kMillisecond);

void BM_PasteAll(benchmark::State& state) {
    int grid = SharedGrid();
    Grid_SelectRange(grid, 0, 0, kBigColumns - 1, kBigRows - 1);
    Grid_CopySelection(grid);
    Grid_SetCursor(grid, 0, 0);
    for (auto _ : state) Grid_PasteClipboard(grid);
}
BENCHMARK(BM_PasteAll)->Unit(benchmark::kMillisecond);

// A paste of percent cells read back from their shown texts, each field landing on a cell that
// shows another value (one row down), undone between rounds outside the timing.
void BM_PasteTypedOneRowDown(benchmark::State& state) {
    int grid = SharedGrid();
    constexpr int kTyped = 30;
    for (int c = 0; c < kTyped; ++c) Grid_SetColumnType(grid, c, GRID_TYPE_PERCENT);
    Grid_SelectRange(grid, 0, 0, kTyped - 1, kBigRows - 1);
    Grid_CopySelection(grid);
    for (auto _ : state) {
        Grid_SetCursor(grid, 0, 1);
        Grid_PasteClipboard(grid);
        state.PauseTiming();
        if (Grid_Undo(grid) != 1) state.SkipWithError("the paste was not undoable");
        state.ResumeTiming();
    }
    for (int c = 0; c < kTyped; ++c) Grid_SetColumnType(grid, c, GRID_TYPE_STRING);
}
BENCHMARK(BM_PasteTypedOneRowDown)->Unit(benchmark::kMillisecond);

// The paste above is one undo step; undoing it and redoing it swap every cell's text with the
// step's, and should take no longer than the paste.
void CopyAllForPaste(int grid) {
    Grid_SelectRange(grid, 0, 0, kBigColumns - 1, kBigRows - 1);
    Grid_CopySelection(grid);
}

void PasteAllAtTheTop(int grid) {
    Grid_SetCursor(grid, 0, 0);  // an undo leaves the cursor on the last cell it restored
    Grid_PasteClipboard(grid);
}

void BM_UndoPasteAll(benchmark::State& state) {
    int grid = SharedGrid();
    CopyAllForPaste(grid);
    for (auto _ : state) {
        state.PauseTiming();
        PasteAllAtTheTop(grid);
        state.ResumeTiming();
        if (Grid_Undo(grid) != 1) state.SkipWithError("the paste was not undoable");
    }
    FindGrid(grid);
    state.counters["history_MB"] = static_cast<double>(CurrentGrid().undoBytes) / 1e6;
}
BENCHMARK(BM_UndoPasteAll)->Unit(benchmark::kMillisecond);

// The same paste with the grid's history off: what recording the step costs.
void BM_PasteAllWithoutHistory(benchmark::State& state) {
    int grid = SharedGrid();
    CopyAllForPaste(grid);
    Grid_SetUndoLimit(grid, 0);
    for (auto _ : state) PasteAllAtTheTop(grid);
    Grid_SetUndoLimit(grid, int64_t{64} << 20);
}
BENCHMARK(BM_PasteAllWithoutHistory)->Unit(benchmark::kMillisecond);

void BM_RedoPasteAll(benchmark::State& state) {
    int grid = SharedGrid();
    CopyAllForPaste(grid);
    PasteAllAtTheTop(grid);
    Grid_Undo(grid);
    for (auto _ : state) {
        if (Grid_Redo(grid) != 1) state.SkipWithError("nothing to redo");
        state.PauseTiming();
        Grid_Undo(grid);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RedoPasteAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
