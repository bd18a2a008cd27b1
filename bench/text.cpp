// Frames of names in one script over a 1,900 x 1,000 drawn area: Latin with the accents of
// Latin-1 (which takes the fast path), Chinese and Arabic (which are shaped). A repaint draws every
// band afresh with the texts seen before; a scroll brings a page of rows whose texts no frame
// showed yet. bench_text draws with the headless host, bench_text_qt (built with
// GRID_BENCH_QT_HOST) with the Qt host, offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/fixture.h"
#include "layout/view_position.h"
#include "render/painter.h"

#ifdef GRID_BENCH_QT_HOST
#include <cstdlib>

#include "gridgadget/qt_host.h"
#endif

using namespace gridgadget;

namespace {

constexpr int kTextColumns = 20;
constexpr int kTextRows = 20000;
constexpr int kPageRows = 40;

enum Script { kLatin, kChinese, kArabic };

const std::array<std::array<const char*, 8>, 3> kNames = {{
    {"Jürgen Müller", "Zoë Adams", "Émile Zola", "Björn Ståhl", "Ana Peña", "Søren Kierkegaard",
     "Lukas Novák", "Chloé Martin"},
    {"王小明", "李华", "张伟", "刘洋", "陈静", "杨帆", "赵磊", "黄丽"},
    {"محمد علي", "فاطمة حسن", "أحمد يوسف", "ليلى عمر", "خالد سعيد", "مريم إبراهيم", "يوسف كريم",
     "نور الهدى"},
}};

// A name and the row number, so that no two cells of a page hold the same text.
std::string NameText(Script script, int column, int row) {
    return std::string(kNames[script][(row + column) % kNames[script].size()]) + " " +
           std::to_string(row * kTextColumns + column);
}

#ifdef GRID_BENCH_QT_HOST
// Qt's application is made once per program; each benchmark starts from a fresh grid library.
void OpenTextHost() {
    static bool installed = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 0;
        UseQtHost(argc, nullptr);
        return true;
    }();
    (void)installed;
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(0, 0, 0, 1960, 1060, "bench");
    HostCreateGadgetList(0);
}
#else
void OpenTextHost() {
    OpenBenchHost();
}
#endif

int NameGrid(Script script) {
    OpenTextHost();
    int grid = Grid_Create(-1, 0, 0, 1923, 1023, kTextColumns, kTextRows);
    Grid_SetRedraw(grid, -1);
    for (int r = 0; r < kTextRows; ++r)
        for (int c = 0; c < kTextColumns; ++c) Grid_SetCellText(grid, c, r, NameText(script, c, r));
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    return grid;
}

void BM_FullRepaint_Names(benchmark::State& state) {
    int grid = NameGrid(static_cast<Script>(state.range(0)));
    for (auto _ : state) {
        FindGrid(grid);
        CurrentGrid().bandKeys.clear();
        PaintGrid(CurrentGrid(), 1);
    }
}
BENCHMARK(BM_FullRepaint_Names)
    ->ArgName("latin0_chinese1_arabic2")
    ->DenseRange(kLatin, kArabic)
    ->Unit(benchmark::kMillisecond);

// Each frame a page further down, back at the top near the end: every text drawn is new to the
// frame, and to the text engine's caches until the rows come round again.
void BM_ScrollPage_Names(benchmark::State& state) {
    int grid = NameGrid(static_cast<Script>(state.range(0)));
    int top = 0;
    for (auto _ : state) {
        top = top + kPageRows < kTextRows - kPageRows ? top + kPageRows : 0;
        FindGrid(grid);
        ScrollGridTo(CurrentGrid(), top, 1);
        PaintGrid(CurrentGrid(), 1);
    }
}
BENCHMARK(BM_ScrollPage_Names)
    ->ArgName("latin0_chinese1_arabic2")
    ->DenseRange(kLatin, kArabic)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UninstallHost();  // Qt's application goes before the program's statics
    return 0;
}
