// A grid as a GridWidget in an application's own window against the same grid in the library's
// own window, on the Qt host (offscreen unless QT_QPA_PLATFORM says otherwise): 127 columns x
// 32,767 rows of short texts shown 1,900 x 1,000.
//   FullFrame: every band new (the view jumps between two places with no row in common), the
//              frame shown in the window by the event loop.
//   DownStep:  a Down key through the whole path: Qt's key event, the event queue (HostWaitEvent
//              and Grid_HandleEvent for the window; the widget's own queue and its signals for
//              the widget), the repaint and its showing in the window.
// QT_SCALE_FACTOR=2 runs the same at twice the device pixels (four times the pixels a frame);
// GRID_BENCH_VIEW_WIDTH=961 a view half as wide and high (whose frame at twice the device pixels
// still fits the last-level cache, as the full view's at 1 does).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/fixture.h"
#include "gridgadget/grid.h"
#include "gridgadget/qt_grid_widget.h"
#include "gridgadget/qt_host.h"
#include "layout/view_position.h"
#include "model/grid_registry.h"
#include "render/painter.h"

using namespace gridgadget;

namespace {

constexpr int kFullWidth = 1923, kFullHeight = 1023;  // the image 1,900 x 1,000 beside the bars

int ViewWidth() {
    static const int width = [] {
        const char* asked = std::getenv("GRID_BENCH_VIEW_WIDTH");
        int w = asked ? std::atoi(asked) : 0;
        return w >= 100 && w <= kFullWidth * 2 ? w : kFullWidth;
    }();
    return width;
}
int ViewHeight() {
    return ViewWidth() * kFullHeight / kFullWidth;
}

struct Grids {
    int inWindow = 0;
    std::unique_ptr<QWidget> application;  // the application's window around the widget
    GridWidget* widget = nullptr;
};

void Fill(int grid) {
    FillBigGrid(grid);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
}

Grids& TheGrids() {
    static Grids grids = [] {
        Grids made;
        int argc = 0;
        UseQtHost(argc, nullptr);
        Grid_Init();
        GridWindow = 0;
        HostOpenWindow(GridWindow, 0, 0, ViewWidth() + 20, ViewHeight() + 20, "bench");
        HostCreateGadgetList(GridWindow);
        made.inWindow = Grid_Create(-1, 0, 0, ViewWidth(), ViewHeight(), kBigColumns, kBigRows);
        Fill(made.inWindow);
        made.application = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(made.application.get());
        layout->setContentsMargins(0, 0, 0, 0);
        made.widget = new GridWidget(kBigColumns, kBigRows);
        made.widget->setFixedSize(ViewWidth(), ViewHeight());
        layout->addWidget(made.widget);
        Fill(made.widget->grid());
        made.application->show();
        if (!QTest::qWaitForWindowExposed(QtWindowWidget(GridWindow)) ||
            !QTest::qWaitForWindowExposed(made.application.get()))
            std::fputs("bench_widget: a window was not exposed\n", stderr);
        QApplication::processEvents();
        return made;
    }();
    return grids;
}

// Every band new, then the window brought up to date.
void JumpFrame(int grid, bool& far) {
    FindGrid(grid);
    far = !far;
    ScrollGridTo(CurrentGrid(), far ? kBigRows / 2 : 0, 1);
    PaintGrid(CurrentGrid(), 1);
    QApplication::processEvents();
}

void BM_FullFrame_HostWindow(benchmark::State& state) {
    int grid = TheGrids().inWindow;
    bool far = false;
    for (auto _ : state) JumpFrame(grid, far);
}
BENCHMARK(BM_FullFrame_HostWindow)->Unit(benchmark::kMillisecond);

void BM_FullFrame_Widget(benchmark::State& state) {
    int grid = TheGrids().widget->grid();
    bool far = false;
    for (auto _ : state) JumpFrame(grid, far);
}
BENCHMARK(BM_FullFrame_Widget)->Unit(benchmark::kMillisecond);

// Down and Up in turn, so that every step stays in view.
void BM_DownStep_HostWindow(benchmark::State& state) {
    int grid = TheGrids().inWindow;
    Grid_SetCursor(grid, 3, 10);
    Grid_SetActiveGrid(grid, 1);
    QWidget* window = QtWindowWidget(GridWindow);
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(window, down ? Qt::Key_Down : Qt::Key_Up);
        while (QtPendingEvents() > 0) Grid_HandleEvent(HostWaitEvent(), HostEventMenu());
        down = !down;
    }
}
BENCHMARK(BM_DownStep_HostWindow)->Unit(benchmark::kMicrosecond);

void BM_DownStep_Widget(benchmark::State& state) {
    Grids& grids = TheGrids();
    int grid = grids.widget->grid();
    Grid_SetCursor(grid, 3, 10);
    Grid_SetActiveGrid(grid, 1);
    QWidget* view = grids.widget->focusProxy();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(view, down ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();  // the widget takes its event, the view paints
        down = !down;
    }
}
BENCHMARK(BM_DownStep_Widget)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete TheGrids().application.release();
    Grid_Init();
    UninstallHost();
    return 0;
}
