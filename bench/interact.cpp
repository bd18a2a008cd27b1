// A Down-arrow key event on a filled 127 x 32767 grid: dispatch plus repaint of a
// 1,900 x 1,000 drawn area, at the top, in the middle and at the bottom of the grid.
#include <benchmark/benchmark.h>

#include "bench/fixture.h"
#include "interact/shortcuts.h"

using namespace gridgadget;

namespace {

void BM_DownArrow(benchmark::State& state) {
    static int grid = [] {
        OpenBenchHost();
        int g = NewBigGrid();
        Grid_SetRedraw(g, 1);
        Grid_SetActiveGrid(g, 1);
        return g;
    }();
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

}  // namespace

BENCHMARK_MAIN();
