// A dialog that opens and frees its own grid over and over beside a main grid that stays: the
// cost of a create/free cycle, of a lookup on the main grid, and the heap, after 0 to 100,000
// earlier cycles. Each should stay flat however many grids came and went.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"

using namespace gridgadget;

namespace {

size_t HeapBytes() {
    return mallinfo2().uordblks;
}

int OpenDialog() {
    int dialog = Grid_Create(-1, 0, 0, 300, 200, 4, 10);
    Grid_SetCellText(dialog, 1, 1, "dialog");
    return dialog;
}

// A fresh headless host with the main grid, which stays.
int OpenMainGrid() {
    UseHeadlessHost();
    Grid_Init();
    HostOpenWindow(0, 0, 0, 800, 600, "bench");
    HostCreateGadgetList(0);
    int main = Grid_Create(-1, 0, 0, 400, 300, 5, 20);
    Grid_SetCellText(main, 2, 3, "main");
    return main;
}

// Runs `earlier` create/free cycles first, then measures one more cycle and a main-grid read.
void BM_GridLifecycles(benchmark::State& state) {
    int main = OpenMainGrid();
    size_t heapBefore = HeapBytes();
    for (int64_t i = 0; i < state.range(0); ++i) Grid_Free(OpenDialog());
    state.counters["heap_growth_bytes"] = static_cast<double>(HeapBytes()) - heapBefore;
    for (auto _ : state) {
        Grid_Free(OpenDialog());
        benchmark::DoNotOptimize(Grid_GetCellText(main, 2, 3));
    }
}
BENCHMARK(BM_GridLifecycles)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_LookupAfterLifecycles(benchmark::State& state) {
    int main = OpenMainGrid();
    for (int64_t i = 0; i < state.range(0); ++i) Grid_Free(OpenDialog());
    for (auto _ : state) benchmark::DoNotOptimize(Grid_GetCellText(main, 2, 3));
}
BENCHMARK(BM_LookupAfterLifecycles)->Arg(0)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
