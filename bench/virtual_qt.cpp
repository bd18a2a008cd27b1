// Our virtual grid in a GridWidget beside QTableView on its best path over the same computed
// rows, both in a Qt window of 1,900 x 1,000 (offscreen unless QT_QPA_PLATFORM says otherwise),
// 20 columns of 72 pixels, rows of 22: the first frame (from handing the view its rows to the
// frame painted), the resident memory then, a Down that scrolls, a PageDown, and a jump to the
// last row and back (Ctrl+End, Ctrl+Home), each a key event and the paint it asks for.
//
// QTableView's best path: fixed sections of a default size in both headers (no measuring of
// rows), no word wrap, and a model that makes each cell's text when asked, storing none. Its
// vertical header still keeps a record per row and measures the view's height in int pixels,
// so it runs only up to the rows whose height fits an int (97,612,893 rows of 22 pixels: past
// them the view neither scrolls nor paints soundly) or a lower cap given; 10^9 rows would also
// take about 8 GB before the first frame.
//
// Each side and size runs in a process of its own, one per round, so that the memory figures
// are the side's alone; a figure is the median of all its rounds' samples.
//
//   bench_virtual_qt [rounds [qt-row-cap]]    (3 rounds; no cap below the int pixels')
//   bench_virtual_qt --side ours|qt ROWS      (one side, as the driver starts it)
//
//   main -> Drive -> per round, size and side: RunChild -> PrintTable
//        -> RunSide (child): OpenView -> FirstFrame -> MeasureKeys -> printed samples
#include <unistd.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gridgadget/data_source.h"
#include "gridgadget/grid.h"
#include "gridgadget/qt_grid_widget.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRowHeight = 22, kColumnWidth = 72;
constexpr int kWidth = 1923, kHeight = 1023;  // the cells 1,900 x 1,000 beside the bars
constexpr int64_t kSixDigits = 100000;
constexpr int kRepeatRows = 10000;  // texts repeat every so many rows, all six digits
constexpr int kDownSteps = 300, kPageSteps = 100, kJumps = 40;
constexpr int64_t kQtRowsAtMost = std::numeric_limits<int>::max() / kRowHeight;
const int64_t kSizes[] = {1000000, 90000000, 1000000000};

int64_t TextNumber(int column, int64_t row) {
    return kSixDigits + (row % kRepeatRows) * kColumns + column;
}

struct ComputedSource : GridDataSource {
    explicit ComputedSource(int64_t rows) : rows(rows) {}
    int64_t RowCount() override { return rows; }
    void CellText(int column, int64_t row, std::string& text) override {
        text = std::to_string(TextNumber(column, row));
    }
    int64_t rows;
};

// Rows made on demand: nothing is stored per row or per cell.
class ComputedModel : public QAbstractTableModel {
  public:
    explicit ComputedModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return QString::number(TextNumber(index.column(), index.row()));
    }

  private:
    int rows_;
};

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Kilobytes of a /proc/self/status field (VmRSS, VmHWM).
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    return 0;
}

// What the events asked for in turn, painted.
void PaintWindows() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
}

// One side's view: where keys go, and where the cursor and the view's top stand in rows.
struct View {
    QWidget* window = nullptr;
    QWidget* keys = nullptr;
    std::function<int64_t()> cursorRow, firstRow;
};

using Samples = std::map<std::string, std::vector<double>>;

void Key(const View& v, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(v.keys, key, modifiers);
    PaintWindows();
}

// From the top, Downs until one scrolls: every Down after it scrolls too.
void CursorToBottomOfView(const View& v) {
    Key(v, Qt::Key_Home, Qt::ControlModifier);
    int64_t first = v.firstRow();
    for (int k = 0; k < kDownSteps && v.firstRow() == first; ++k) Key(v, Qt::Key_Down);
}

void TimeKey(const View& v, Qt::Key key, Qt::KeyboardModifiers modifiers,
             std::vector<double>& times) {
    Clock::time_point start = Clock::now();
    Key(v, key, modifiers);
    times.push_back(MicrosecondsSince(start));
}

void MeasureKeys(const View& v, Samples& s) {
    CursorToBottomOfView(v);
    for (int k = 0; k < kDownSteps; ++k) TimeKey(v, Qt::Key_Down, Qt::NoModifier, s["down"]);
    Key(v, Qt::Key_Home, Qt::ControlModifier);
    for (int k = 0; k < kPageSteps; ++k)
        TimeKey(v, Qt::Key_PageDown, Qt::NoModifier, s["pagedown"]);
    Key(v, Qt::Key_Home, Qt::ControlModifier);
    for (int k = 0; k < kJumps; ++k) {
        Clock::time_point start = Clock::now();
        Key(v, Qt::Key_End, Qt::ControlModifier);
        Key(v, Qt::Key_Home, Qt::ControlModifier);
        s["jump"].push_back(MicrosecondsSince(start));
    }
}

// The window shown with nothing in it yet, so that the first frame times the rows alone.
void ShowWindow(QWidget& window) {
    window.resize(kWidth, kHeight);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fputs("bench_virtual_qt: the window was not exposed\n", stderr);
    PaintWindows();
}

void RunOurs(int64_t rows, Samples& s) {
    auto widget = std::make_unique<gridgadget::GridWidget>(kColumns, 0);
    int grid = widget->grid();
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    ShowWindow(*widget);
    long before = StatusKilobytes("VmRSS");
    Clock::time_point start = Clock::now();
    ComputedSource source(rows);
    Grid_SetDataSource(grid, &source);
    PaintWindows();
    s["first"].push_back(MicrosecondsSince(start));
    s["rss"].push_back(StatusKilobytes("VmRSS") / 1024.0);
    s["growth"].push_back((StatusKilobytes("VmRSS") - before) / 1024.0);
    widget->setFocus();
    Grid_SetActiveGrid(grid, 1);
    View v{widget.get(), widget->focusProxy(), [grid] { return Grid_GetCursorRow64(grid); },
           [grid] { return Grid_GetFirstVisibleRow64(grid); }};
    MeasureKeys(v, s);
    Grid_SetDataSource(grid, nullptr);
}

void RunQt(int64_t rows, Samples& s) {
    QTableView view;
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
    view.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    view.setWordWrap(false);
    ShowWindow(view);
    long before = StatusKilobytes("VmRSS");
    Clock::time_point start = Clock::now();
    ComputedModel model(static_cast<int>(rows));
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 0));
    PaintWindows();
    s["first"].push_back(MicrosecondsSince(start));
    s["rss"].push_back(StatusKilobytes("VmRSS") / 1024.0);
    s["growth"].push_back((StatusKilobytes("VmRSS") - before) / 1024.0);
    view.setFocus();
    View v{&view, &view, [&view] { return int64_t{view.currentIndex().row()}; },
           [&view] { return int64_t{view.rowAt(0)}; }};
    MeasureKeys(v, s);
    view.setModel(nullptr);
}

// Every Qt side draws with the same style and font as bench_compare: Fusion, DejaVu Sans 12 px.
void StyleApplication() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
}

int RunSide(const std::string& side, int64_t rows, int& argc, char** argv) {
    QApplication app(argc, argv);
    StyleApplication();
    Samples s;
    if (side == "ours")
        RunOurs(rows, s);
    else
        RunQt(rows, s);
    s["peak"].push_back(StatusKilobytes("VmHWM") / 1024.0);
    for (const auto& [line, values] : s) {
        std::printf("%s", line.c_str());
        for (double value : values) std::printf(" %.3f", value);
        std::printf("\n");
    }
    return 0;
}

// The child's samples, pooled into the side's.
bool RunChild(const std::string& self, const std::string& side, int64_t rows, Samples& pooled) {
    std::string command = self + " --side " + side + " " + std::to_string(rows);
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    char line[65536];
    while (std::fgets(line, sizeof line, child)) {
        char* rest = nullptr;
        char* name = strtok_r(line, " \n", &rest);
        if (!name) continue;
        std::vector<double>& values = pooled[name];
        while (char* value = strtok_r(nullptr, " \n", &rest)) values.push_back(std::atof(value));
    }
    return pclose(child) == 0;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Column {
    std::string title;
    Samples samples;
    bool ran = false;
};

void PrintTable(const std::vector<Column>& columns) {
    struct Row {
        const char* key;
        const char* name;
        double scale;
    };
    const Row rows[] = {{"first", "first frame (ms)", 1e-3},   {"rss", "resident after it (MB)", 1},
                        {"growth", "resident growth (MB)", 1}, {"peak", "peak resident (MB)", 1},
                        {"down", "Down that scrolls (us)", 1}, {"pagedown", "PageDown (us)", 1},
                        {"jump", "Ctrl+End and back (us)", 1}};
    std::printf("%-24s", "");
    for (const Column& c : columns) std::printf(" %16s", c.title.c_str());
    std::printf("\n");
    for (const Row& row : rows) {
        std::printf("%-24s", row.name);
        for (const Column& c : columns) {
            auto found = c.samples.find(row.key);
            if (!c.ran || found == c.samples.end())
                std::printf(" %16s", "not run");
            else
                std::printf(" %16.2f", Median(found->second) * row.scale);
        }
        std::printf("\n");
    }
}

int Drive(const std::string& self, int rounds, int64_t qtCap) {
    std::vector<Column> columns;
    for (int64_t rows : kSizes) {
        columns.push_back({"ours " + std::to_string(rows), {}, true});
        columns.push_back({"QTableView " + std::to_string(rows), {}, rows <= qtCap});
    }
    for (int round = 0; round < rounds; ++round)
        for (size_t k = 0; k < columns.size(); ++k) {
            // Alternate which side of a size goes first.
            size_t at = round % 2 ? (k ^ 1) : k;
            Column& c = columns[at];
            if (!c.ran) continue;
            int64_t rows = kSizes[at / 2];
            if (!RunChild(self, at % 2 ? "qt" : "ours", rows, c.samples)) {
                std::fprintf(stderr, "bench_virtual_qt: %s failed\n", c.title.c_str());
                return 1;
            }
        }
    PrintTable(columns);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 4 && std::strcmp(argv[1], "--side") == 0)
        return RunSide(argv[2], std::atoll(argv[3]), argc, argv);
    int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 3;
    int64_t qtCap =
        std::min<int64_t>(argc > 2 ? std::atoll(argv[2]) : kQtRowsAtMost, kQtRowsAtMost);
    return Drive(std::filesystem::read_symlink("/proc/self/exe").string(), rounds, qtCap);
}
