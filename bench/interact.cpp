// Interaction on a filled 127 x 32767 grid drawn into a 1,900 x 1,000 area: a Down-arrow key
// event at the top, in the middle and at the bottom of the grid (and below two frozen rows), a
// wheel notch, and fitting a column to its content (a text column and a formatted one), each
// with its repaint.
#include <benchmark/benchmark.h>

#include "bench/fixture.h"
#include "interact/shortcuts.h"

using namespace gridgadget;

namespace {

int BenchGrid() {
    static int grid = [] {
        OpenBenchHost();
        int g = NewBigGrid();
        Grid_SetColumnType(g, 5, GRID_TYPE_EUR);
        Grid_SetRedraw(g, 1);
        Grid_SetActiveGrid(g, 1);
        return g;
    }();
    return grid;
}

void BM_DownArrow(benchmark::State& state) {
    int grid = BenchGrid();
    int start = static_cast<int>(state.range(0));
    Grid_SetCursor(grid, 3, start);
    for (auto _ : state) {
        HeadlessPostEvent(HOST_EVENT_MENU, GRID_MENU_DOWN);
        int event = HostWaitEvent();
        benchmark::DoNotOptimize(Grid_HandleEvent(event, HostEventMenu()));
        if (Grid_GetCursorRow(grid) >= kBigRows - 1) {
            state.PauseTiming();
            Grid_SetCursor(grid, 3, start);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DownArrow)->Arg(0)->Arg(16000)->Arg(32700)->Unit(benchmark::kMillisecond);

// The same steps from row 16,000 with the first two rows frozen above the rows that scroll.
void BM_DownArrowPastFrozenRows(benchmark::State& state) {
    int grid = BenchGrid();
    Grid_SetFrozenRows(grid, 2);
    BM_DownArrow(state);
    Grid_SetFrozenRows(grid, 0);
}
BENCHMARK(BM_DownArrowPastFrozenRows)->Arg(16000)->Unit(benchmark::kMillisecond);

// Turns down by a notch; back at the top once the end is near. The cursor steps off row 0 and
// back, since a cursor set on its own row scrolls nothing.
void BM_WheelNotch(benchmark::State& state) {
    int grid = BenchGrid();
    auto backToTheTop = [grid] {
        Grid_SetCursor(grid, 3, 1);
        Grid_SetCursor(grid, 3, 0);
    };
    backToTheTop();
    for (auto _ : state) {
        HeadlessWheel(GridWindow, 400, 300, -HOST_WHEEL_NOTCH);
        int event = HostWaitEvent();
        benchmark::DoNotOptimize(Grid_HandleEvent(event, HostEventMenu()));
        if (Grid_GetFirstVisibleRow(grid) >= kBigRows - 100) {
            state.PauseTiming();
            backToTheTop();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMillisecond);

// Column 3 holds short texts, column 5 the same as euro amounts; the width alternates so that
// every fit changes it and repaints.
void BM_AutoFitColumn(benchmark::State& state) {
    int grid = BenchGrid();
    int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Grid_SetColumnWidth(grid, column, 40);
        state.ResumeTiming();
        Grid_AutoFitColumn(grid, column);
    }
}
BENCHMARK(BM_AutoFitColumn)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
