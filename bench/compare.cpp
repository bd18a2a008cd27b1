// Our grid against Qt's item views, on the same machine in one run, each side doing the same
// work: each workload on our grid (headless host; Qt host with the frame shown in the window),
// QStandardItemModel + QTableView, QTableWidget, a hand-written QAbstractTableModel over rows of
// strings + QTableView, and the same model written for speed as a Qt expert would (a thin
// delegate, fixed section sizes, keys parsed once with std::from_chars, running sums, copies
// straight from the rows). Plain C++ floors of three workloads come last. Medians of several
// repetitions after a warm-up; one table with a "like for like" column: the best Qt variant
// that does the same work against ours, headless / Qt host.
//
// Views (ours on the Qt host and Qt's) paint through their own dirty regions: a step marks
// what it changed and the event loop paints it into the window, inside the timed part.
//
//   bench_compare [rows [rounds]]   (127 columns; 32767 rows and one round unless given; with
//                                    more rounds each figure is the lowest median of them)
#include <malloc.h>

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/headless/headless_backend.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "render/painter.h"

using namespace gridgadget;

namespace {

constexpr int kColumns = 127;
int kRows = 32767;
constexpr int kWidth = 1900, kHeight = 1000;
constexpr int kRowHeight = 22, kColumnWidth = 72;
constexpr int kSummed = 30;        // summed (and typed) columns 0 .. 29
constexpr int kNumericColumn = 5;  // keys like "123.45"
constexpr int kTextColumn = 6;     // keys like "name 123"
constexpr int kRepetitions = 5;
constexpr int kBatch = 1000;  // calls per timing of sub-microsecond work

using Clock = std::chrono::steady_clock;

double Milliseconds(const std::function<void()>& work) {
    auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median of the repetitions after one warm-up run; prepare runs untimed before each.
double Median(const std::function<void()>& work, const std::function<void()>& prepare = {}) {
    std::vector<double> times;
    for (int i = 0; i <= kRepetitions; ++i) {
        if (prepare) prepare();
        double t = Milliseconds(work);
        if (i > 0) times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The same for work too short to time once: the median of batches, per call.
double MedianPerCall(const std::function<void()>& work) {
    return Median([&] {
               for (int i = 0; i < kBatch; ++i) work();
           }) /
           kBatch;
}

// What the event loop has to deliver: posted update requests paint the dirty regions.
void PaintWindows() {
    QApplication::processEvents();
}

// Heap bytes in use: unlike the resident size it also counts memory that earlier runs freed
// and this one took again.
long HeapBytes() {
    return static_cast<long>(mallinfo2().uordblks);
}

// Heap growth since before, per cell of the full grid.
double GrowthPerCell(long before) {
    return double(HeapBytes() - before) / (double(kColumns) * kRows);
}

Qt::SortOrder Flipped(Qt::SortOrder order) {
    return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

// Keys of the numeric column (like "123.45") and of the text column.
QString NumericKey(int r) {
    return QString::number((r * 7919) % 100000) + ".45";
}
QString TextKey(int r) {
    return "name " + QString::number((r * 7919) % 32768);
}
// The short texts of every cell, the keys in the sort columns.
QString CellText(int r, int c) {
    if (c == kNumericColumn) return NumericKey(r);
    if (c == kTextColumn) return TextKey(r);
    return QString::number(r * kColumns + c);
}
std::string CellString(int r, int c) {
    if (c == kNumericColumn || c == kTextColumn) return CellText(r, c).toStdString();
    return std::to_string(r * kColumns + c);
}

// Typed columns show their numbers as ours do with "," as the decimal character: the summed
// columns with one decimal, the numeric key column with two.
bool IsTyped(int c) {
    return c < kSummed || c == kNumericColumn;
}
const QLocale& German() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}
QString Formatted(const QString& text, int c) {
    return German().toString(text.toDouble(), 'f', c == kNumericColumn ? 2 : 1);
}

// A number read from ASCII digits held as UTF-16, without a QString conversion.
double ParseKey(const QString& text) {
    char buffer[64];
    qsizetype n = std::min<qsizetype>(text.size(), sizeof buffer);
    for (qsizetype i = 0; i < n; ++i) buffer[i] = static_cast<char>(text[i].unicode());
    double value = 0;
    std::from_chars(buffer, buffer + n, value);
    return value;
}

// Rows of strings, sorted by reading each key once and reordering rows.
class RowsModel : public QAbstractTableModel {
  public:
    std::vector<std::vector<QString>> rows;
    bool expertKeys = false;  // std::from_chars instead of QString::toDouble
    bool typed = false;       // typed columns show formatted numbers
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        const QString& text = rows[index.row()][index.column()];
        return typed && IsTyped(index.column()) ? Formatted(text, index.column()) : text;
    }
    void Fill() {
        beginResetModel();
        rows.assign(static_cast<size_t>(kRows), {});
        for (int r = 0; r < kRows; ++r) {
            rows[r].reserve(kColumns);
            for (int c = 0; c < kColumns; ++c) rows[r].push_back(CellText(r, c));
        }
        endResetModel();
    }
    void SortBy(int column, bool numeric, bool ascending) {
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        if (numeric) {
            std::vector<double> keys(rows.size());
            for (size_t r = 0; r < rows.size(); ++r)
                keys[r] = expertKeys ? ParseKey(rows[r][column]) : rows[r][column].toDouble();
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
            });
        } else {
            std::vector<const QString*> keys(rows.size());
            for (size_t r = 0; r < rows.size(); ++r) keys[r] = &rows[r][column];
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return ascending ? *keys[a] < *keys[b] : *keys[b] < *keys[a];
            });
        }
        emit layoutAboutToBeChanged();
        std::vector<std::vector<QString>> sorted;
        sorted.reserve(rows.size());
        for (int r : order) sorted.push_back(std::move(rows[r]));
        rows = std::move(sorted);
        emit layoutChanged();
    }
    void InsertRow(int at) {
        beginInsertRows({}, at, at);
        rows.insert(rows.begin() + at, std::vector<QString>(kColumns));
        endInsertRows();
    }
    void RemoveRow(int at) {
        beginRemoveRows({}, at, at);
        rows.erase(rows.begin() + at);
        endRemoveRows();
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid()) return false;
        Store(index.row(), index.column(), value.toString());
        emit dataChanged(index, index);
        return true;
    }
    virtual void Store(int r, int c, const QString& text) { rows[r][c] = text; }
};

// The expert's model: the same rows, keeping the sums of the summed columns up to date as cells
// change, as a Qt program with a totals line would.
class ExpertModel : public RowsModel {
  public:
    std::vector<double> sums;
    bool totalsRow = false;  // a last row shows the sums
    void SumAll() {
        sums.assign(kSummed, 0.0);
        for (const std::vector<QString>& row : rows)
            for (int c = 0; c < kSummed; ++c) sums[c] += ParseKey(row[c]);
    }
    void ShowTotals() {
        int at = RowsModel::rowCount();
        beginInsertRows({}, at, at);
        totalsRow = true;
        endInsertRows();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return RowsModel::rowCount(parent) + (totalsRow && !parent.isValid() ? 1 : 0);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!totalsRow || index.row() < static_cast<int>(rows.size()))
            return RowsModel::data(index, role);
        if (role != Qt::DisplayRole || index.column() >= kSummed) return {};
        return German().toString(sums[index.column()], 'f', 1);
    }
    // The cell and the totals row's cell of its column are shown again.
    void Store(int r, int c, const QString& text) override {
        if (c < kSummed && !sums.empty()) sums[c] += ParseKey(text) - ParseKey(rows[r][c]);
        rows[r][c] = text;
        if (totalsRow && c < kSummed) {
            QModelIndex total = index(static_cast<int>(rows.size()), c);
            emit dataChanged(total, total);
        }
    }
};

// What a Qt developer writes for speed: text drawn with QPainter::drawText only, the selection
// as a filled box.
class ThinDelegate : public QAbstractItemDelegate {
  public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kColumnWidth, kRowHeight};
    }
};

// Standard items that sort numerically when the column holds numbers.
class NumericItem : public QStandardItem {
  public:
    using QStandardItem::QStandardItem;
    bool operator<(const QStandardItem& other) const override {
        return text().toDouble() < other.text().toDouble();
    }
};

// Qt's item models take quadratic time to destroy millions of items one by one; emptying them
// in one call first is fast.
template <class Model>
void Discard(std::unique_ptr<Model>& model) {
    if (!model) return;
    model->setRowCount(0);
    model.reset();
}

// Every view shows the same cells: rows of 22 pixels, columns of 72.
void SizeSections(QTableView& view) {
    view.resize(kWidth, kHeight);
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
    view.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
}

std::unique_ptr<QTableView> View(QAbstractItemModel* model) {
    auto view = std::make_unique<QTableView>();
    SizeSections(*view);
    view->setModel(model);
    return view;
}

std::unique_ptr<QTableView> ExpertView(QAbstractItemModel* model) {
    auto view = View(model);
    view->setItemDelegate(new ThinDelegate);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setWordWrap(false);
    return view;
}

// Each implementation answers the workloads it has; the others stay empty.
struct Implementation {
    std::string name;
    bool qt = false;  // a Qt variant: candidates for the best Qt figure
    std::map<std::string, double> results;
};

struct Workload {
    const char* name;
    const char* fairQt;  // which Qt variants do the same work: "" all, else one name
};

const char* const kNumericSorters = "numeric";
const Workload kWorkloads[] = {
    {"fill, with creation (ms)", ""},
    {"memory per cell (bytes)", ""},
    {"sort numeric text (ms)", kNumericSorters},
    {"sort text (ms)", ""},
    {"full frame into the window (ms)", ""},
    {"insert+delete row 0, repainting (ms)", ""},
    {"insert+delete row 0, no view (ms)", ""},
    {"Down step in view (ms)", ""},
    {"Down step that scrolls (ms)", ""},
    {"totals from scratch (ms)", ""},
    {"edit a summed cell, cached sums (ms)", "expert"},
    {"copy all, untyped (ms)", ""},
    {"copy all, typed (ms)", ""},
};

// Cells and sizes as the Qt views have them; no type, no sum.
void FillOurs(int grid) {
    Grid_SetRedraw(grid, -1);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) Grid_SetCellText(grid, c, r, CellString(r, c));
    Grid_SetRedraw(grid, 1);
}

// Every band of the frame drawn afresh, as after a scroll.
void RepaintEveryBand(int grid) {
    FindGrid(grid);
    CurrentGrid().bandKeys.clear();
    PaintGrid(CurrentGrid(), 1);
}

// A frame of which every band is new: the view jumps between two places with no row in common.
void JumpFrame(int grid, bool& far) {
    FindGrid(grid);
    far = !far;
    ScrollGridTo(CurrentGrid(), far ? kRows / 2 : 0, 1);
    PaintGrid(CurrentGrid(), 1);
}

// The sums as after a bulk load: no column keeps values or a total.
void ForgetSums(int grid) {
    FindGrid(grid);
    GridRecord& g = CurrentGrid();
    g.summedValues.clear();
    for (int c = 0; c < g.columnCount; ++c)
        if (ColumnRecord* record = FindColumnRecord(CurrentGrid(), c)) record->sumStamp = 0;
}

int NewOurGrid() {
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, kWidth + 60, kHeight + 60, "compare");
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 0, 0, kWidth + 23, kHeight + 23, kColumns, kRows);
    Grid_SetDecimalChar(grid, ",");
    return grid;
}

class OurRun {
  public:
    OurRun(Implementation& impl, bool window) : impl_(impl), window_(window) {}
    void Set(const char* workload, double ms) { impl_.results[workload] = ms; }
    // Work on the grid, then what the window shows brought up to date.
    std::function<void()> Shown(std::function<void()> work) {
        return [work = std::move(work), this] {
            work();
            if (window_) PaintWindows();
        };
    }
    void ExposeWindow() {
        if (!window_) return;
        if (!QTest::qWaitForWindowExposed(QtWindowWidget(GridWindow)))
            std::fputs("compare: our window was not exposed\n", stderr);
        PaintWindows();
    }

  private:
    Implementation& impl_;
    bool window_;
};

void MeasureOurSorts(OurRun& run, int grid) {
    // The models sort and leave the repaint to the view's next paint; so does the grid here.
    int direction = 1;
    Grid_SetColumnType(grid, kNumericColumn, GRID_TYPE_FLOAT);
    Grid_SetRedraw(grid, -1);
    run.Set("sort numeric text (ms)",
            Median([&] { Grid_SortColumn(grid, kNumericColumn, direction = -direction); }));
    run.Set("sort text (ms)",
            Median([&] { Grid_SortColumn(grid, kTextColumn, direction = -direction); }));
    Grid_SetRedraw(grid, 1);
    Grid_SetColumnType(grid, kNumericColumn, GRID_TYPE_STRING);
}

void MeasureOurRows(OurRun& run, int grid) {
    // A grid holds at most 32,767 rows: the full grid gives a row up first and takes it back.
    run.Set("insert+delete row 0, repainting (ms)", Median(run.Shown([&] {
                Grid_DeleteRow(grid, 0);
                Grid_InsertRow(grid, 0);
            })));
    Grid_SetRedraw(grid, -1);
    run.Set("insert+delete row 0, no view (ms)", MedianPerCall([&] {
                Grid_DeleteRow(grid, 0);
                Grid_InsertRow(grid, 0);
            }));
    Grid_SetRedraw(grid, 1);
}

void MeasureOurSteps(OurRun& run, int grid) {
    Grid_SetActiveGrid(grid, 1);
    // The middle row at the top of the view: the steps stay inside it. Then down to the last row in
    // view, from where every step scrolls.
    Grid_SetCursor(grid, 3, kRows / 2);
    FindGrid(grid);
    ScrollGridTo(CurrentGrid(), kRows / 2, 1);
    auto down = run.Shown([] { Grid_HandleEvent(HOST_EVENT_MENU, 103); });
    run.Set("Down step in view (ms)", Median(down));
    for (int step = 0;
         step < 200 && FindGrid(grid) == 1 && CurrentGrid().firstVisibleRow == kRows / 2; ++step)
        down();
    run.Set("Down step that scrolls (ms)", Median(down));
}

void MeasureOurTotals(OurRun& run, int grid) {
    // The totals row shows below the last row: the grid is scrolled to its end.
    for (int c = 0; c < kSummed; ++c) {
        Grid_SetColumnType(grid, c, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, c, 1);
    }
    Grid_SetCursor(grid, 3, kRows - 1);
    FindGrid(grid);
    ScrollGridTo(CurrentGrid(), kRows - 40, 1);
    run.Set("totals from scratch (ms)", Median(run.Shown([&] {
                ForgetSums(grid);
                RepaintEveryBand(grid);
            })));
    int k = 0;
    run.Set("edit a summed cell, cached sums (ms)",
            Median(run.Shown([&] { Grid_SetCellText(grid, 3, kRows - 5, std::to_string(++k)); })));
}

Implementation MeasureOurs(const std::string& name, bool window) {
    Implementation impl{name, false, {}};
    OurRun run(impl, window);
    int grid = 0;
    run.Set("fill, with creation (ms)", Median(
                                            [&] {
                                                grid = NewOurGrid();
                                                FillOurs(grid);
                                            },
                                            [] { Grid_Init(); }));
    Grid_Init();
    long before = HeapBytes();
    grid = NewOurGrid();
    FillOurs(grid);
    run.Set("memory per cell (bytes)", GrowthPerCell(before));
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    run.ExposeWindow();
    Grid_SelectRange(grid, 0, 0, kColumns - 1, kRows - 1);
    run.Set("copy all, untyped (ms)", Median([&] { Grid_CopySelection(grid); }));
    Grid_SetCursor(grid, 0, 0);
    MeasureOurSorts(run, grid);
    bool far = false;
    run.Set("full frame into the window (ms)", Median(run.Shown([&] { JumpFrame(grid, far); })));
    MeasureOurRows(run, grid);
    MeasureOurSteps(run, grid);
    MeasureOurTotals(run, grid);
    Grid_SetColumnType(grid, kNumericColumn, GRID_TYPE_FLOAT);
    Grid_SelectRange(grid, 0, 0, kColumns - 1, kRows - 1);
    run.Set("copy all, typed (ms)", Median([&] { Grid_CopySelection(grid); }));
    Grid_Init();
    return impl;
}

// The tab-separated text of every cell through the model, handed to the clipboard.
double CopyAll(const QAbstractItemModel& model) {
    return Median([&] {
        QString text;
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (c) text += '\t';
                text += model.data(model.index(r, c)).toString();
            }
            if (r + 1 < model.rowCount()) text += "\r\n";
        }
        QGuiApplication::clipboard()->setText(text);
    });
}

// The expert copies straight from the rows into one buffer of the right size.
double CopyRows(const RowsModel& model) {
    return Median([&] {
        qsizetype size = 0;
        for (const std::vector<QString>& row : model.rows)
            for (const QString& cell : row) size += cell.size() + 2;
        QString text;
        text.reserve(size);
        for (size_t r = 0; r < model.rows.size(); ++r) {
            const std::vector<QString>& row = model.rows[r];
            for (int c = 0; c < kColumns; ++c) {
                if (c) text += '\t';
                if (model.typed && IsTyped(c))
                    text += Formatted(row[c], c);
                else
                    text += row[c];
            }
            if (r + 1 < model.rows.size()) text += "\r\n";
        }
        QGuiApplication::clipboard()->setText(text);
    });
}

// The 30 summed columns added up from their texts, as the models offer them.
double SumThroughModel(const QAbstractItemModel& model) {
    return Median([&] {
        volatile double total = 0;
        for (int c = 0; c < kSummed; ++c) {
            float sum = 0;
            for (int r = 0; r < model.rowCount(); ++r)
                sum += model.data(model.index(r, c)).toString().toFloat();
            total = total + sum;
        }
    });
}

// One step of the current cell as the keyboard takes it: the cell changes, is scrolled into
// view, and the event loop paints what the view marked dirty.
void StepDown(QTableView& view) {
    QModelIndex next = view.model()->index(view.currentIndex().row() + 1, 3);
    view.setCurrentIndex(next);
    view.scrollTo(next);
    PaintWindows();
}

// From the middle row, or from the last row in view, so that every step scrolls.
double DownStep(QTableView& view, bool scrolling) {
    view.setCurrentIndex(view.model()->index(kRows / 2, 3));
    view.scrollTo(view.currentIndex(), QAbstractItemView::PositionAtTop);
    PaintWindows();
    if (scrolling) {
        view.setCurrentIndex(view.model()->index(view.rowAt(view.viewport()->height() - 1), 3));
        view.scrollTo(view.currentIndex());
        PaintWindows();
    }
    return Median([&] { StepDown(view); });
}

// A cell in view of a summed column changes, near the end with the totals in view; a model
// without running sums adds its column up again.
double EditSummed(QAbstractItemModel& model, QTableView& view, bool resum, int row) {
    QModelIndex cell = model.index(row, 3);
    view.scrollToBottom();
    PaintWindows();
    int k = 0;
    return Median([&] {
        model.setData(cell, QString::number(++k));
        if (resum) {
            volatile float sum = 0;
            for (int r = 0; r < model.rowCount(); ++r)
                sum = sum + model.data(model.index(r, 3)).toString().toFloat();
        }
        PaintWindows();
    });
}

void CommonViewWorkloads(Implementation& impl, QAbstractItemModel& model, QTableView& view,
                         const std::function<void()>& insertDelete) {
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::fputs("compare: the view was not exposed\n", stderr);
    PaintWindows();
    // As ours: the view jumps between two places with no row in common.
    bool far = false;
    impl.results["full frame into the window (ms)"] = Median([&] {
        far = !far;
        view.verticalScrollBar()->setValue(far ? kRows / 2 : 0);
        PaintWindows();
    });
    impl.results["insert+delete row 0, repainting (ms)"] = Median([&] {
        insertDelete();
        PaintWindows();
    });
    impl.results["Down step in view (ms)"] = DownStep(view, false);
    impl.results["Down step that scrolls (ms)"] = DownStep(view, true);
    impl.results["totals from scratch (ms)"] = SumThroughModel(model);
    impl.results["copy all, untyped (ms)"] = CopyAll(model);
}

// The typed copy of a model whose typed columns show formatted numbers.
template <class Model>
double CopyTyped(Model& model) {
    model.typed = true;
    double ms = CopyAll(model);
    model.typed = false;
    return ms;
}

// Standard items and table widget items hold their display texts: typed cells hold formatted
// numbers, which a typed copy reads as they stand; formatting them is timed with the copy.
double CopyTypedItems(const QAbstractItemModel& model) {
    return Median([&] {
        QString text;
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (c) text += '\t';
                QString cell = model.data(model.index(r, c)).toString();
                text += IsTyped(c) ? Formatted(cell, c) : cell;
            }
            if (r + 1 < model.rowCount()) text += "\r\n";
        }
        QGuiApplication::clipboard()->setText(text);
    });
}

Implementation MeasureStandardModel() {
    Implementation impl{"QStandardItemModel", true, {}};
    std::unique_ptr<QStandardItemModel> model;
    auto fill = [&] {
        model = std::make_unique<QStandardItemModel>(kRows, kColumns);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                model->setItem(r, c,
                               c == kNumericColumn ? new NumericItem(CellText(r, c))
                                                   : new QStandardItem(CellText(r, c)));
    };
    impl.results["fill, with creation (ms)"] = Median(fill, [&] { Discard(model); });
    Discard(model);
    long before = HeapBytes();
    fill();
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    Qt::SortOrder order = Qt::AscendingOrder;
    auto flip = [&] { order = Flipped(order); };
    impl.results["sort numeric text (ms)"] =
        Median([&] { model->sort(kNumericColumn, order); }, flip);
    impl.results["sort text (ms)"] = Median([&] { model->sort(kTextColumn, order); }, flip);
    impl.results["insert+delete row 0, no view (ms)"] = MedianPerCall([&] {
        model->insertRow(0);
        model->removeRow(0);
    });
    auto view = View(model.get());
    CommonViewWorkloads(impl, *model, *view, [&] {
        model->insertRow(0);
        model->removeRow(0);
    });
    impl.results["copy all, typed (ms)"] = CopyTypedItems(*model);
    // After a sort even emptying the model is quadratic; the process ends soon, so it stays.
    (void)view.release();
    (void)model.release();
    return impl;
}

Implementation MeasureTableWidget() {
    Implementation impl{"QTableWidget", true, {}};
    std::unique_ptr<QTableWidget> table;
    auto fill = [&] {
        table = std::make_unique<QTableWidget>(kRows, kColumns);
        SizeSections(*table);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                table->setItem(r, c, new QTableWidgetItem(CellText(r, c)));
    };
    impl.results["fill, with creation (ms)"] = Median(fill, [&] { Discard(table); });
    Discard(table);
    long before = HeapBytes();
    fill();
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    Qt::SortOrder order = Qt::AscendingOrder;
    auto flip = [&] { order = Flipped(order); };
    // QTableWidget orders numbers held as text as text (10.45 before 2.45): not comparable.
    impl.results["sort text (ms)"] = Median([&] { table->sortItems(kTextColumn, order); }, flip);
    impl.results["insert+delete row 0, no view (ms)"] = MedianPerCall([&] {
        table->insertRow(0);
        table->removeRow(0);
    });
    CommonViewWorkloads(impl, *table->model(), *table, [&] {
        table->insertRow(0);
        table->removeRow(0);
    });
    impl.results["copy all, typed (ms)"] = CopyTypedItems(*table->model());
    (void)table.release();  // as above: sorted, it would take minutes to destroy
    return impl;
}

template <class Model>
void MeasureRowsModelWorkloads(Implementation& impl, std::unique_ptr<Model>& model, bool expert) {
    auto fresh = [&] {
        model = std::make_unique<Model>();
        model->expertKeys = expert;
        model->Fill();
    };
    impl.results["fill, with creation (ms)"] = Median(fresh, [&] { model.reset(); });
    model.reset();
    long before = HeapBytes();
    fresh();
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    bool ascending = true;
    auto flip = [&] { ascending = !ascending; };
    impl.results["sort numeric text (ms)"] =
        Median([&] { model->SortBy(kNumericColumn, true, ascending); }, flip);
    impl.results["sort text (ms)"] =
        Median([&] { model->SortBy(kTextColumn, false, ascending); }, flip);
    impl.results["insert+delete row 0, no view (ms)"] = MedianPerCall([&] {
        model->InsertRow(0);
        model->RemoveRow(0);
    });
}

Implementation MeasureRowsModel() {
    Implementation impl{"hand-written model", true, {}};
    std::unique_ptr<RowsModel> model;
    MeasureRowsModelWorkloads(impl, model, false);
    auto view = View(model.get());
    CommonViewWorkloads(impl, *model, *view, [&] {
        model->InsertRow(0);
        model->RemoveRow(0);
    });
    impl.results["copy all, typed (ms)"] = CopyTyped(*model);
    return impl;
}

Implementation MeasureExpertModel() {
    Implementation impl{"expert", true, {}};
    std::unique_ptr<ExpertModel> model;
    MeasureRowsModelWorkloads(impl, model, true);
    auto view = ExpertView(model.get());
    CommonViewWorkloads(impl, *model, *view, [&] {
        model->InsertRow(0);
        model->RemoveRow(0);
    });
    impl.results["totals from scratch (ms)"] = Median([&] { model->SumAll(); });
    model->ShowTotals();
    impl.results["edit a summed cell, cached sums (ms)"] =
        EditSummed(*model, *view, false, kRows - 5);
    impl.results["copy all, untyped (ms)"] = CopyRows(*model);
    model->typed = true;
    impl.results["copy all, typed (ms)"] = CopyRows(*model);
    model->typed = false;
    return impl;
}

// What no design beats, in plain C++ on the same cells: a row of 127 fresh cells pushed into a
// deque of rows and taken out again; one tight pass copying every cell into reused memory plus
// the hand-over copy of the result; parsing the 30 summed columns once.
Implementation MeasureFloors() {
    Implementation impl{"plain C++ floor", false, {}};
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(kRows));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) cells[r].push_back(CellString(r, c));
    std::deque<std::vector<std::string>> deque(cells.begin(), cells.begin() + 100);
    impl.results["insert+delete row 0, no view (ms)"] = MedianPerCall([&] {
        deque.push_front(std::vector<std::string>(kColumns));
        deque.pop_front();
    });
    std::string buffer, handedOver;
    impl.results["copy all, untyped (ms)"] = Median([&] {
        buffer.clear();
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (c) buffer += '\t';
                buffer += cells[r][c];
            }
            if (r + 1 < kRows) buffer += "\r\n";
        }
        handedOver = buffer;
    });
    impl.results["totals from scratch (ms)"] = Median([&] {
        volatile float total = 0;
        for (int c = 0; c < kSummed; ++c) {
            float sum = 0;
            for (int r = 0; r < kRows; ++r) {
                const std::string& t = cells[r][c];
                float v = 0;
                std::from_chars(t.data(), t.data() + t.size(), v);
                sum += v;
            }
            total = total + sum;
        }
    });
    return impl;
}

double ResultOf(const Implementation& impl, const char* workload) {
    auto it = impl.results.find(workload);
    return it == impl.results.end() ? -1 : it->second;
}

// The best Qt variant that does the same work, with its name; -1 when there is none.
double BestQt(const std::vector<Implementation>& all, const Workload& w, std::string& name) {
    double best = -1;
    for (const Implementation& impl : all) {
        if (!impl.qt) continue;
        if (w.fairQt == kNumericSorters && impl.name == "QTableWidget") continue;
        if (*w.fairQt && w.fairQt != kNumericSorters && impl.name != w.fairQt) continue;
        double v = ResultOf(impl, w.name);
        if (v >= 0 && (best < 0 || v < best)) {
            best = v;
            name = impl.name;
        }
    }
    return best;
}

std::string Ratio(double best, double ours) {
    if (best < 0 || ours <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1fx", best / ours);
    return text;
}

void PrintFigure(double v) {
    if (v < 0)
        std::printf(" | %10s", "-");
    else if (v < 0.01)
        std::printf(" | %10.5f", v);
    else
        std::printf(" | %10.3f", v);
}

// One line per workload; the last column is the best fair Qt figure over ours, headless / Qt
// host (memory: how many times less ours takes).
void PrintTable(const std::vector<Implementation>& all) {
    std::printf("\n| %-38s", "workload (127 x rows, medians)");
    for (const Implementation& impl : all) std::printf(" | %10s", impl.name.c_str());
    std::printf(" | like for like (best Qt) |\n");
    for (const Workload& w : kWorkloads) {
        std::printf("| %-38s", w.name);
        for (const Implementation& impl : all) PrintFigure(ResultOf(impl, w.name));
        std::string name;
        double best = BestQt(all, w, name);
        std::string ratios =
            Ratio(best, ResultOf(all[0], w.name)) + " / " + Ratio(best, ResultOf(all[1], w.name));
        std::printf(" | %s (%s) |\n", ratios.c_str(), name.c_str());
    }
}

}  // namespace

// GRID_BENCH_OURS=1 measures only our grid (for profiling).
std::vector<Implementation> MeasureAll(int argc, char** argv) {
    std::vector<Implementation> all;
    UseHeadlessHost();
    all.push_back(MeasureOurs("ours, headless", false));
    UseQtHost(argc, argv);
    all.push_back(MeasureOurs("ours, Qt host", true));
    UninstallHost();
    if (getenv("GRID_BENCH_OURS")) return all;
    all.push_back(MeasureStandardModel());
    all.push_back(MeasureTableWidget());
    all.push_back(MeasureRowsModel());
    all.push_back(MeasureExpertModel());
    all.push_back(MeasureFloors());
    return all;
}

// A figure is the lowest median over the rounds: a slow spell of the machine during one
// implementation's turn then does not decide its ratio.
void KeepLowest(std::vector<Implementation>& best, const std::vector<Implementation>& round) {
    if (best.empty()) {
        best = round;
        return;
    }
    for (size_t i = 0; i < best.size(); ++i)
        for (auto& [workload, value] : best[i].results) {
            auto it = round[i].results.find(workload);
            if (it != round[i].results.end()) value = std::min(value, it->second);
        }
}

int main(int argc, char** argv) {
    if (argc > 1) kRows = std::max(100, std::atoi(argv[1]));
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
    std::vector<Implementation> best;
    for (int round = 0; round < rounds; ++round) KeepLowest(best, MeasureAll(argc, argv));
    PrintTable(best);
    return 0;
}
