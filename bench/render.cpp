// Full repaints of a 1,900 x 1,000 drawn area over a 127 x 32767 grid, and the mask formatter.
#include <benchmark/benchmark.h>

#include "bench/fixture.h"
#include "format/number_mask.h"
#include "render/painter.h"

namespace {

int SummedGrid(int summedColumns, int rows) {
    OpenBenchHost();
    int grid = Grid_Create(-1, 0, 0, 1923, 1023, kBigColumns, rows);
    Grid_SetRedraw(grid, -1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kBigColumns; ++c)
            Grid_SetCellText(grid, c, r, std::to_string(r * kBigColumns + c));
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    for (int c = 0; c < summedColumns; ++c) {
        Grid_SetColumnType(grid, c, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, c, 1);
    }
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    return grid;
}

void BM_FullRepaint_OneSummedColumn(benchmark::State& state) {
    int grid = SummedGrid(1, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FindGrid(grid);
        PaintGrid(1);
    }
}
BENCHMARK(BM_FullRepaint_OneSummedColumn)->Arg(kBigRows)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every visible column summed; the time must not grow with the row count.
void BM_FullRepaint_AllVisibleSummed(benchmark::State& state) {
    int grid = SummedGrid(30, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FindGrid(grid);
        PaintGrid(1);
    }
}
BENCHMARK(BM_FullRepaint_AllVisibleSummed)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A cell changes between repaints: its column is summed again, the others come from the cache.
void BM_RepaintAfterEdit_AllVisibleSummed(benchmark::State& state) {
    int grid = SummedGrid(30, kBigRows);
    int k = 0;
    for (auto _ : state) {
        Grid_SetRedraw(grid, -1);
        Grid_SetCellText(grid, 3, 100, std::to_string(++k));
        FindGrid(grid);
        PaintGrid(1);
    }
}
BENCHMARK(BM_RepaintAfterEdit_AllVisibleSummed)->Unit(benchmark::kMillisecond);

void BM_FormatNumberByMask(benchmark::State& state) {
    float value = 1221.105f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumberByMask("###.###.##0,0~ EUR", value, false));
        value += 1.0f;
    }
}
BENCHMARK(BM_FormatNumberByMask);

}  // namespace

BENCHMARK_MAIN();
