// Sorting 32767 rows by two keys against sorting them by the first key alone, without the
// repaint: a numeric first key with about 33 rows per value and a text second key, and the
// other way round. Each round flips the first key's direction, so every round moves rows.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/fixture.h"
#include "interact/row_sort.h"

using namespace gridgadget;

namespace {

constexpr int kGroup = 5, kName = 6;  // the numeric and the text key column

int SortGrid() {
    static int grid = [] {
        OpenBenchHost();
        int g = NewBigGrid();
        Grid_SetColumnType(g, kGroup, GRID_TYPE_FLOAT);
        for (int r = 0; r < kBigRows; ++r) {
            Grid_SetCellText(g, kGroup, r, std::to_string((r * 7919) % 1000) + ".5");
            Grid_SetCellText(g, kName, r, "name " + std::to_string((r * 7919) % 32768));
        }
        return g;
    }();
    return grid;
}

// range(0): the first key's column; range(1): 1 or 2 keys.
void BM_SortByKeys(benchmark::State& state) {
    int grid = SortGrid();
    int first = static_cast<int>(state.range(0)), count = static_cast<int>(state.range(1));
    int second = first == kGroup ? kName : kGroup;
    int8_t direction = 1;
    for (auto _ : state) {
        GridRecord& g = *LiveGridOf(grid);
        FindGrid(grid);
        if (count == 1) {
            SortRowsByColumn(CurrentGrid(), first, direction);
        } else {
            SortKey keys[] = {{static_cast<int8_t>(first), direction},
                              {static_cast<int8_t>(second), 1}};
            SortRowsByKeys(g, keys, 2);
        }
        direction = static_cast<int8_t>(-direction);
    }
}
BENCHMARK(BM_SortByKeys)
    ->ArgNames({"first", "keys"})
    ->Args({kGroup, 1})
    ->Args({kGroup, 2})
    ->Args({kName, 1})
    ->Args({kName, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
