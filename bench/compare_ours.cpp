// Our grid's side of the comparison, on the headless host (no window: the window lines are left
// out) or on the Qt host (the frame shown in the window, each step painted by the event loop).
//   MeasureOurs -> fill, memory, untyped copy -> sorts -> rows -> window lines (Qt host)
//               -> sums -> edits of a summed cell -> typed copy
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "bench/compare_sides.h"
#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/headless/headless_backend.h"
#include "interact/shortcuts.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "render/painter.h"

using namespace gridgadget;

namespace compare {

namespace {

int Rows() {
    return Size().rows;
}

// Cells and sizes as the Qt views have them; no type, no sum.
void FillCellByCell(int grid) {
    Grid_SetRedraw(grid, -1);
    std::string text;
    char buffer[32];
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < kColumns; ++c) {
            text.assign(CellChars(r, c, buffer));
            Grid_SetCellText(grid, c, r, text);
        }
    Grid_SetRedraw(grid, 1);
}

// The same a row at a time.
void FillByRows(int grid) {
    Grid_SetRedraw(grid, -1);
    std::vector<std::string> texts(kColumns);
    char buffer[32];
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < kColumns; ++c) texts[c].assign(CellChars(r, c, buffer));
        Grid_SetCellTexts(grid, 0, r, texts.data(), kColumns);
    }
    Grid_SetRedraw(grid, 1);
}

int NewOurGrid() {
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, Size().width + 60, Size().height + 60, "compare");
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 0, 0, Size().width + 23, Size().height + 23, kColumns, Rows());
    Grid_SetDecimalChar(grid, ",");
    return grid;
}

GridRecord& RecordOf(int grid) {
    FindGrid(grid);
    return CurrentGrid();
}

// Every band of the frame drawn afresh, as after a scroll.
void RepaintEveryBand(int grid) {
    RecordOf(grid).bandKeys.clear();
    PaintGrid(CurrentGrid(), 1);
}

// A frame of which every band is new: the view jumps between two places with no row in common.
void JumpFrame(int grid, bool& far) {
    far = !far;
    ScrollGridTo(RecordOf(grid), far ? Rows() / 2 : 0, 1);
    PaintGrid(CurrentGrid(), 1);
}

// The sums as after a bulk load: no column keeps values or a total.
void ForgetSums(int grid) {
    GridRecord& g = RecordOf(grid);
    g.summedValues.clear();
    for (int c = 0; c < g.columnCount; ++c)
        if (ColumnRecord* record = FindColumnRecord(g, c)) record->sumStamp = 0;
}

std::string ClipboardBytes() {
    return HostGetClipboardText();
}

class OurRun {
  public:
    OurRun(Samples& samples, bool window) : samples_(samples), window_(window) {}
    void Set(Line line, std::vector<double> times) { samples_.lines[line] = std::move(times); }
    // Work on the grid, then what the window shows brought up to date.
    std::function<void()> Shown(std::function<void()> work) {
        return [work = std::move(work), this] {
            work();
            if (window_) PaintWindows();
        };
    }
    bool Window() const { return window_; }
    // The copy of the whole grid, without the header line, timed and its bytes noted.
    void Copy(int grid, Line line, int kind, const char* name) {
        Grid_SetColumnHeaderVisible(grid, -1);
        Grid_SelectRange(grid, 0, 0, kColumns - 1, Rows() - 1);
        Set(line, Time([&] { Grid_CopySelection(grid); }));
        std::string bytes = ClipboardBytes();
        samples_.copyDigests[kind] = Digest(bytes);
        DumpCopy(window_ ? "ours-qt" : "ours-headless", name, bytes);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetCursor(grid, 0, 0);
    }

  private:
    Samples& samples_;
    bool window_;
};

void MeasureFills(OurRun& run, int& grid) {
    run.Set(kFill, Time(
                       [&] {
                           grid = NewOurGrid();
                           FillCellByCell(grid);
                       },
                       [] { Grid_Init(); }));
    run.Set(kFillBulk, Time(
                           [&] {
                               grid = NewOurGrid();
                               FillByRows(grid);
                           },
                           [] { Grid_Init(); }));
    Grid_Init();
    long before = HeapBytes();
    grid = NewOurGrid();
    FillCellByCell(grid);
    run.Set(kMemory, {GrowthPerCell(before)});
}

void MeasureSorts(OurRun& run, int grid) {
    // The models sort and leave the repaint to the view's next paint; so does the grid here.
    int direction = 1;
    Grid_SetColumnType(grid, kNumericColumn, GRID_TYPE_FLOAT);
    Grid_SetRedraw(grid, -1);
    run.Set(kSortNumeric,
            Time([&] { Grid_SortColumn(grid, kNumericColumn, direction = -direction); }));
    run.Set(kSortText, Time([&] { Grid_SortColumn(grid, kTextColumn, direction = -direction); }));
    Grid_SetRedraw(grid, 1);
    Grid_SetColumnType(grid, kNumericColumn, GRID_TYPE_STRING);
}

// A grid holds at most 32,767 rows: the full grid gives a row up first and takes it back.
void DeleteInsertRow0(int grid) {
    Grid_DeleteRow(grid, 0);
    Grid_InsertRow(grid, 0);
}

void MeasureRows(OurRun& run, int grid) {
    Grid_SetRedraw(grid, -1);
    run.Set(kInsertDelete, TimePerCall([&] { DeleteInsertRow0(grid); }));
    Grid_SetRedraw(grid, 1);
}

// The middle row at the top of the view, the cursor on it.
void FromTheMiddle(int grid) {
    Grid_SetCursor(grid, 3, Rows() / 2);
    ScrollGridTo(RecordOf(grid), Rows() / 2, 1);
    PaintGrid(CurrentGrid(), 1);
    PaintWindows();
}

void MeasureSteps(OurRun& run, int grid) {
    Grid_SetActiveGrid(grid, 1);
    // Down from the middle row at the top of the view: the steps stay inside it. Then down to the
    // last row in view, from where every step scrolls.
    FromTheMiddle(grid);
    auto down = run.Shown([] { Grid_HandleEvent(HOST_EVENT_MENU, GRID_MENU_DOWN); });
    run.Set(kDownInView, Time(down));
    for (int step = 0; step < 200 && RecordOf(grid).firstVisibleRow == Rows() / 2; ++step) down();
    run.Set(kDownScrolls, Time(down));
    FromTheMiddle(grid);
    run.Set(kPageDown,
            Time(run.Shown([] { Grid_HandleEvent(HOST_EVENT_MENU, GRID_MENU_PAGE_DOWN); })));
}

// A notch of the wheel over the grid, as the window gets it, handed to the grid. What the window
// queued before (its showing, resizing) is handled first, so that each turn takes its own event.
void MeasureWheel(OurRun& run, int grid) {
    FromTheMiddle(grid);
    while (QtPendingEvents() > 0) Grid_HandleEvent(HostWaitEvent(), HostEventMenu());
    QWidget* view = QtGadgetWidget(RecordOf(grid).imageView);
    ulong timestamp = 1;
    run.Set(kWheelNotch, Time(run.Shown([&] {
                QPointF at(400, 300);
                QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -HOST_WHEEL_NOTCH),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                wheel.setTimestamp(++timestamp);
                QApplication::sendEvent(view, &wheel);
                int event = HostWaitEvent();
                Grid_HandleEvent(event, HostEventMenu());
            })));
}

void MeasureWindowLines(OurRun& run, int grid) {
    if (!QTest::qWaitForWindowExposed(QtWindowWidget(GridWindow)))
        std::fputs("compare: our window was not exposed\n", stderr);
    PaintWindows();
    bool far = false;
    run.Set(kFullFrame, Time(run.Shown([&] { JumpFrame(grid, far); })));
    // Every cell drawn again and the whole window shown again, as when it was uncovered.
    run.Set(kFullRepaint, Time(run.Shown([&] {
                RepaintEveryBand(grid);
                RepaintWholeWindow(QtWindowWidget(GridWindow));
            })));
    run.Set(kInsertDeleteShown, Time(run.Shown([&] { DeleteInsertRow0(grid); })));
    MeasureSteps(run, grid);
    MeasureWheel(run, grid);
}

void SumColumns(int grid) {
    for (int c = 0; c < kSummed; ++c) {
        Grid_SetColumnType(grid, c, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, c, 1);
    }
}

void MeasureTotals(OurRun& run, int grid) {
    run.Set(kTotals, Time([&] {
                ForgetSums(grid);
                volatile double total = 0;
                for (int c = 0; c < kSummed; ++c) total = total + Grid_GetColumnSumDouble(grid, c);
            }));
}

// A cell under the totals row changes; the cell and its column's total are shown again. The
// headless grid makes the same edits untimed, so that it copies the same text.
void MeasureEdits(OurRun& run, int grid) {
    Grid_SetCursor(grid, 3, Rows() - 1);
    ScrollGridTo(RecordOf(grid), Rows() - 40, 1);
    PaintWindows();
    int k = 0;
    auto edit =
        run.Shown([&] { Grid_SetCellText(grid, kEditedColumn, Rows() - 5, std::to_string(++k)); });
    std::vector<double> times = Time(edit);
    if (run.Window()) run.Set(kEditSummed, times);
}

}  // namespace

Samples MeasureOurs(bool qtHost, int& argc, char** argv) {
    Samples samples;
    if (qtHost) {
        UseQtHost(argc, argv);
        StyleQtApplication();
    } else {
        UseHeadlessHost();
    }
    OurRun run(samples, qtHost);
    int grid = 0;
    if (Size().windowOnly) {
        grid = NewOurGrid();
        FillCellByCell(grid);
    } else {
        MeasureFills(run, grid);
        run.Copy(grid, kCopyUntyped, 0, "untyped");
    }
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    if (!Size().windowOnly) {
        MeasureSorts(run, grid);
        MeasureRows(run, grid);
    }
    if (qtHost) MeasureWindowLines(run, grid);
    SumColumns(grid);
    if (!Size().windowOnly) MeasureTotals(run, grid);
    MeasureEdits(run, grid);
    if (!Size().windowOnly) {
        Grid_SetColumnType(grid, kNumericColumn, GRID_TYPE_FLOAT);
        run.Copy(grid, kCopyTyped, 1, "typed");
    }
    return samples;
}

}  // namespace compare
