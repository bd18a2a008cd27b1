// Repaints of a 1,900 x 1,000 drawn area over a 127 x 32767 grid and over huge texts, and the
// mask formatter. A full
// repaint draws every band of the frame afresh, as after a scroll; a repaint after an edit
// redraws only the bands that changed.
#include <benchmark/benchmark.h>

#include "bench/fixture.h"
#include "format/number_mask.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "render/painter.h"

using namespace gridgadget;

namespace {

// With the grid scrolled to its end, the totals row shows below the last row.
int SummedGrid(int summedColumns, int rows, bool atEnd = false, int width = 1923,
               int height = 1023) {
    OpenBenchHost();
    int grid = Grid_Create(-1, 0, 0, width, height, kBigColumns, rows);
    Grid_SetRedraw(grid, -1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kBigColumns; ++c)
            Grid_SetCellText(grid, c, r, std::to_string((r * kBigColumns + c) % 1000000));
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    for (int c = 0; c < summedColumns; ++c) {
        Grid_SetColumnType(grid, c, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, c, 1);
    }
    Grid_SetRedraw(grid, 1);
    if (atEnd) {
        Grid_SetCursor(grid, 0, rows - 1);
        FindGrid(grid);
        ScrollGridTo(CurrentGrid(), rows - 40, 1);
    }
    Grid_Redraw(grid);
    return grid;
}

void FullRepaint(int grid) {
    FindGrid(grid);
    CurrentGrid().bandKeys.clear();
    PaintGrid(CurrentGrid(), 1);
}

void BM_FullRepaint_OneSummedColumn(benchmark::State& state) {
    int grid = SummedGrid(1, static_cast<int>(state.range(0)));
    for (auto _ : state) FullRepaint(grid);
}
BENCHMARK(BM_FullRepaint_OneSummedColumn)->Arg(kBigRows)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same under a dark system palette, every other column with a colour of its own: each
// cell's text colour is chosen by its background, and made readable on a column's colour.
void BM_FullRepaint_SystemPalette(benchmark::State& state) {
    int grid = SummedGrid(1, 1000);
    HostPalette dark;
    dark.base = 0x242220;
    dark.text = 0xEBE6E4;
    dark.button = 0x3C3634;
    dark.buttonText = 0xE8E2E0;
    dark.highlight = 0xBE6E28;
    dark.highlightedText = 0xFFFBFA;
    HeadlessSetPalette(dark);
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    for (int c = 1; c < kBigColumns; c += 2) Grid_SetColumnColor(grid, c, 0x80C0F0);
    for (auto _ : state) FullRepaint(grid);
}
BENCHMARK(BM_FullRepaint_SystemPalette)->Unit(benchmark::kMillisecond);

// The same frame at a device pixel ratio of arg / 100: four times the pixels at 200.
void BM_FullRepaint_AtDeviceRatio(benchmark::State& state) {
    int grid = SummedGrid(1, 1000);
    HeadlessSetDevicePixelRatio(static_cast<double>(state.range(0)) / 100);
    for (auto _ : state) FullRepaint(grid);
}
BENCHMARK(BM_FullRepaint_AtDeviceRatio)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

// A frame with no row in common with the last (the cursor between the first and the last row)
// at a device pixel ratio of arg0 / 100 in a view arg1 pixels wide (and about half as high):
// every band is new, so the frame is drawing and copying. At 1923 the backing image of ratio 1
// (8 MB) stays in the last-level cache and that of ratio 2 (31 MB) does not; at 961 both do.
void BM_FullFrame_AtDeviceRatio(benchmark::State& state) {
    int width = static_cast<int>(state.range(1));
    int grid = SummedGrid(1, 1000, false, width, width * 1023 / 1923);
    HeadlessSetDevicePixelRatio(static_cast<double>(state.range(0)) / 100);
    Grid_Redraw(grid);
    int row = 0;
    for (auto _ : state) {
        row = row == 0 ? 999 : 0;
        Grid_SetCursor(grid, 0, row);
    }
}
BENCHMARK(BM_FullFrame_AtDeviceRatio)
    ->ArgsProduct({{100, 150, 200}, {961, 1923}})
    ->Unit(benchmark::kMillisecond);

// Every visible column summed and the totals row in view; the time must not grow with the row
// count, since the sums come from their caches.
void BM_FullRepaint_AllVisibleSummed(benchmark::State& state) {
    int grid = SummedGrid(30, static_cast<int>(state.range(0)), true);
    for (auto _ : state) FullRepaint(grid);
}
BENCHMARK(BM_FullRepaint_AllVisibleSummed)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Nothing changed since the last frame: every band is still right.
void BM_Repaint_Unchanged(benchmark::State& state) {
    int grid = SummedGrid(1, kBigRows);
    for (auto _ : state) {
        FindGrid(grid);
        PaintGrid(CurrentGrid(), 1);
    }
}
BENCHMARK(BM_Repaint_Unchanged)->Unit(benchmark::kMillisecond);

// A cell in view changes between repaints: its column is summed again, the others come from
// the cache, and its row and the totals row are drawn again.
void BM_RepaintAfterEdit_AllVisibleSummed(benchmark::State& state) {
    int grid = SummedGrid(30, kBigRows, true);
    int k = 0;
    for (auto _ : state) {
        Grid_SetRedraw(grid, -1);
        Grid_SetCellText(grid, 3, kBigRows - 5, std::to_string(++k));
        FindGrid(grid);
        PaintGrid(CurrentGrid(), 1);
    }
}
BENCHMARK(BM_RepaintAfterEdit_AllVisibleSummed)->Unit(benchmark::kMillisecond);

// The sums as after a bulk load, with the rows shuffled by a sort first so that row order is far
// from memory order: every summed column is read again and the frame is drawn afresh.
void BM_TotalsFromScratch_Sorted(benchmark::State& state) {
    int grid = SummedGrid(30, kBigRows, true);
    Grid_SetRedraw(grid, -1);
    Grid_SortColumn(grid, 40, 1);
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    for (auto _ : state) {
        FindGrid(grid);
        GridRecord& g = CurrentGrid();
        g.summedValues.clear();
        for (int c = 0; c < g.columnCount; ++c)
            if (ColumnRecord* record = FindColumnRecord(g, c)) record->sumStamp = 0;
        FullRepaint(grid);
    }
}
BENCHMARK(BM_TotalsFromScratch_Sorted)->Unit(benchmark::kMillisecond);

// A summed cell in view written through the public call, which repaints what changed.
void BM_EditSummedCell(benchmark::State& state) {
    int grid = SummedGrid(30, kBigRows, true);
    int k = 0;
    for (auto _ : state) Grid_SetCellText(grid, 3, kBigRows - 5, std::to_string(++k));
}
BENCHMARK(BM_EditSummedCell)->Unit(benchmark::kMicrosecond);

// Texts and masks of state.range(0) bytes in view: a cell of continuation bytes, which start no
// character, a row header, a right-aligned column header and a date column's mask. The times
// must not grow with the size: a paint reads no more of them than the cells show.
int HugeTextGrid(size_t size) {
    OpenBenchHost();
    int grid = Grid_Create(-1, 0, 0, 1923, 1023, 20, 40);
    Grid_SetRedraw(grid, -1);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetCellText(grid, 0, 0, std::string(size, '\x80'));
    Grid_SetRowHeader(grid, 1, std::string(size, 'x'));
    Grid_SetColumnHeader(grid, 1, std::string(size, 'x'));
    Grid_SetColumnHeaderAlign(grid, 1, GRID_ALIGN_RIGHT);
    std::string mask;
    while (mask.size() < size) mask += "%dd.%mm.%yyyy ";
    Grid_SetColumnType(grid, 2, GRID_TYPE_DATE);
    Grid_SetColumnFormat(grid, 2, mask);
    for (int r = 0; r < 40; ++r) Grid_SetCellText(grid, 2, r, std::to_string(1700000000 + r));
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    return grid;
}

void BM_FullRepaint_HugeTexts(benchmark::State& state) {
    int grid = HugeTextGrid(static_cast<size_t>(state.range(0)));
    for (auto _ : state) FullRepaint(grid);
}
BENCHMARK(BM_FullRepaint_HugeTexts)->Arg(1 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

void BM_Repaint_Unchanged_HugeTexts(benchmark::State& state) {
    int grid = HugeTextGrid(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        FindGrid(grid);
        PaintGrid(CurrentGrid(), 1);
    }
}
BENCHMARK(BM_Repaint_Unchanged_HugeTexts)
    ->Arg(1 << 20)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMillisecond);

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
