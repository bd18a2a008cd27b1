// Cell selection and attribute reads on a 127 x 32767 grid with 1,000 column and row records.
#include <benchmark/benchmark.h>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"

using namespace gridgadget;

namespace {

// The next step of a linear congruential sequence: varied cell indexes at the cost of a multiply.
uint32_t NextIndexSeed(uint32_t k) {
    constexpr uint32_t kMultiplier = 1664525u, kIncrement = 1013904223u;
    // Unsigned arithmetic wraps modulo 2^32, so the sequence needs no range check; each benchmark
    // starts from 0 and so visits the same indexes.
    return k * kMultiplier + kIncrement;
}

int BigGrid() {
    // Built on the first call only; the benchmarks share this one grid, so a change one makes to
    // it is seen by the next.
    static int grid = [] {
        UseHeadlessHost();
        Grid_Init();
        HostOpenWindow(0, 0, 0, 800, 600, "bench");
        HostCreateGadgetList(0);
        Grid_Create(-1, 0, 0, 400, 300, 2, 2);  // an earlier grid, so runs do not start at 0
        int g = Grid_Create(-1, 0, 0, 1900, 1000, 127, 32767);
        FindGrid(g);
        CurrentGrid().redraw = -1;
        for (int i = 0; i < 1000; ++i) {
            // The 1,000 passes cover just 127 columns, so later widths overwrite earlier ones:
            // column 0 is last set at i = 889, to 50 + 9 = 59.
            EnsureColumnRecord(CurrentGrid(), i % 127).width = static_cast<int16_t>(50 + i % 40);
            // i * 31 peaks at 30969, so the rows are 1,000 distinct ones, 31 apart.
            EnsureRowRecord(CurrentGrid(), (i * 31) % 32767).height =
                static_cast<int16_t>(18 + i % 20);
        }
        return g;
    }();
    // Repeated on every call, since the initializer above runs once and the callers go on to use
    // CurrentGrid().
    FindGrid(grid);
    return grid;
}

void BM_SelectCell(benchmark::State& state) {
    BigGrid();
    uint32_t k = 0;
    for (auto _ : state) {
        k = NextIndexSeed(k);
        // The first k, 1013904223, gives column 104 and, from its upper 24 bits, row 28523.
        benchmark::DoNotOptimize(SelectCell(CurrentGrid(), static_cast<int>(k % 127),
                                            static_cast<int>((k >> 8) % 32767)));
    }
}
BENCHMARK(BM_SelectCell);

void BM_ColumnWidthRead(benchmark::State& state) {
    BigGrid();
    uint32_t k = 0;
    for (auto _ : state) {
        k = NextIndexSeed(k);
        benchmark::DoNotOptimize(ColumnWidthOf(CurrentGrid(), static_cast<int>(k % 127)));
    }
}
BENCHMARK(BM_ColumnWidthRead);

void BM_RowHeightRead(benchmark::State& state) {
    BigGrid();
    uint32_t k = 0;
    for (auto _ : state) {
        k = NextIndexSeed(k);
        benchmark::DoNotOptimize(RowHeightOf(CurrentGrid(), static_cast<int>(k % 32767)));
    }
}
BENCHMARK(BM_RowHeightRead);

void BM_CellTextRead(benchmark::State& state) {
    BigGrid();
    uint32_t k = 0;
    for (auto _ : state) {
        k = NextIndexSeed(k);
        // BigGrid writes no cell text, so these reads ask for cells it left unfilled.
        benchmark::DoNotOptimize(CellTextOf(CurrentGrid(), static_cast<int>(k % 127),
                                            static_cast<int>((k >> 8) % 32767)));
    }
}
BENCHMARK(BM_CellTextRead);

}  // namespace

BENCHMARK_MAIN();
