// Our grid against Qt's item views, on the same machine in one run: each workload on our grid
// (headless and Qt hosts), QStandardItemModel + QTableView, QTableWidget, and a hand-written
// QAbstractTableModel over rows of strings + QTableView. Medians of several repetitions after a
// warm-up; one table with our ratio against each Qt variant.
//
//   bench_compare [rows [rounds]]   (127 columns; 32767 rows and one round unless given; with
//                                    more rounds each figure is the lowest median of them)
#include <malloc.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "api/grid.h"
#include "host/headless/headless_host.h"
#include "host/qt/qt_host.h"
#include "model/grid_registry.h"
#include "render/painter.h"
#include "render/viewport.h"

using namespace gridgadget;

namespace {

constexpr int kColumns = 127;
int kRows = 32767;
constexpr int kWidth = 1900, kHeight = 1000;
constexpr int kRepetitions = 5;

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

// Heap bytes in use: unlike the resident size it also counts memory that earlier runs freed
// and this one took again.
long ResidentBytes() {
    return static_cast<long>(mallinfo2().uordblks);
}

// Heap growth since before, per cell of the full grid.
double GrowthPerCell(long before) {
    return double(ResidentBytes() - before) / (double(kColumns) * kRows);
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
// The short texts of every cell, the keys in the sort columns 5 and 6.
QString CellText(int r, int c) {
    if (c == 5) return NumericKey(r);
    if (c == 6) return TextKey(r);
    return QString::number(r * kColumns + c);
}
std::string CellString(int r, int c) {
    if (c == 5 || c == 6) return CellText(r, c).toStdString();
    return std::to_string(r * kColumns + c);
}

// The expert's model: rows of strings, sorted by reading each key once and reordering rows.
class RowsModel : public QAbstractTableModel {
  public:
    std::vector<std::vector<QString>> rows;
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return rows[index.row()][index.column()];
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
            for (size_t r = 0; r < rows.size(); ++r) keys[r] = rows[r][column].toDouble();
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
        rows[index.row()][index.column()] = value.toString();
        emit dataChanged(index, index);
        return true;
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

std::unique_ptr<QTableView> View(QAbstractItemModel* model) {
    auto view = std::make_unique<QTableView>();
    view->resize(kWidth, kHeight);
    view->setModel(model);
    view->verticalHeader()->setDefaultSectionSize(22);
    view->horizontalHeader()->setDefaultSectionSize(72);
    return view;
}

// Each implementation answers every workload; nullopt-like NaN where it has none.
struct Implementation {
    std::string name;
    std::map<std::string, double> results;
};

const char* const kWorkloads[] = {"fill (ms)",
                                  "memory per cell (bytes)",
                                  "sort numeric text (ms)",
                                  "sort text (ms)",
                                  "full frame (ms)",
                                  "insert+delete row 0, repainting (ms)",
                                  "insert+delete row 0, no view (ms)",
                                  "Down step in view, with repaint (ms)",
                                  "Down step that scrolls, with repaint (ms)",
                                  "totals, all visible summed (ms)",
                                  "edit a summed cell, with repaint (ms)",
                                  "copy all to clipboard (ms)"};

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

int NewOurGrid() {
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, kWidth + 60, kHeight + 60, "compare");
    HostCreateGadgetList(GridWindow);
    return Grid_Create(-1, 0, 0, kWidth + 23, kHeight + 23, kColumns, kRows);
}

Implementation MeasureOurs(const std::string& name) {
    Implementation impl{name, {}};
    int grid = 0;
    impl.results["fill (ms)"] = Median([&] { FillOurs(grid); }, [&] { grid = NewOurGrid(); });
    Grid_Init();
    long before = ResidentBytes();
    grid = NewOurGrid();
    FillOurs(grid);
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetColumnType(grid, 5, GRID_TYPE_FLOAT);
    // The models sort and leave the repaint to the view's next paint; so does the grid here.
    int direction = 1;
    Grid_SetRedraw(grid, -1);
    impl.results["sort numeric text (ms)"] =
        Median([&] { Grid_SortColumn(grid, 5, direction = -direction); });
    impl.results["sort text (ms)"] =
        Median([&] { Grid_SortColumn(grid, 6, direction = -direction); });
    Grid_SetRedraw(grid, 1);
    impl.results["full frame (ms)"] = Median([&] { RepaintEveryBand(grid); });
    // A grid holds at most 32,767 rows: the full grid gives a row up first and takes it back.
    impl.results["insert+delete row 0, repainting (ms)"] = Median([&] {
        Grid_DeleteRow(grid, 0);
        Grid_InsertRow(grid, 0);
    });
    Grid_SetRedraw(grid, -1);
    impl.results["insert+delete row 0, no view (ms)"] = Median([&] {
        Grid_DeleteRow(grid, 0);
        Grid_InsertRow(grid, 0);
    });
    Grid_SetRedraw(grid, 1);
    Grid_SetActiveGrid(grid, 1);
    // Row 16000 at the top of the view: the steps stay inside it. Then down to the last row in
    // view, from where every step scrolls.
    Grid_SetCursor(grid, 3, 16000);
    FindGrid(grid);
    ScrollGridTo(CurrentGrid(), 16000, 1);
    impl.results["Down step in view, with repaint (ms)"] =
        Median([&] { Grid_HandleEvent(HOST_EVENT_MENU, 103); });
    for (int step = 0; step < 200 && FindGrid(grid) == 1 && CurrentGrid().firstVisibleRow == 16000;
         ++step)
        Grid_HandleEvent(HOST_EVENT_MENU, 103);
    impl.results["Down step that scrolls, with repaint (ms)"] =
        Median([&] { Grid_HandleEvent(HOST_EVENT_MENU, 103); });
    // The totals row shows below the last row: the grid is scrolled to its end.
    for (int c = 0; c < 30; ++c) {
        Grid_SetColumnType(grid, c, GRID_TYPE_NUMBER);
        Grid_SetColumnSum(grid, c, 1);
    }
    Grid_SetCursor(grid, 3, kRows - 1);
    FindGrid(grid);
    ScrollGridTo(CurrentGrid(), kRows - 40, 1);
    impl.results["totals, all visible summed (ms)"] = Median([&] { RepaintEveryBand(grid); });
    int k = 0;
    impl.results["edit a summed cell, with repaint (ms)"] =
        Median([&] { Grid_SetCellText(grid, 3, kRows - 5, std::to_string(++k)); });
    Grid_SelectRange(grid, 0, 0, kColumns - 1, kRows - 1);
    impl.results["copy all to clipboard (ms)"] = Median([&] { Grid_CopySelection(grid); });
    Grid_Init();
    return impl;
}

double RenderFrame(QTableView& view) {
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    return Median([&] {
        QPainter painter(&frame);
        view.render(&painter);
    });
}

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

double SumVisible(const QAbstractItemModel& model) {
    return Median([&] {
        volatile double total = 0;
        for (int c = 0; c < 30; ++c) {
            float sum = 0;
            for (int r = 0; r < model.rowCount(); ++r)
                sum += model.data(model.index(r, c)).toString().toFloat();
            total = total + sum;
        }
    });
}

// From row 16000, or from the last row in view, so that every step scrolls.
double DownStep(QTableView& view, bool scrolling) {
    view.setCurrentIndex(view.model()->index(16000, 3));
    view.scrollTo(view.currentIndex(), QAbstractItemView::PositionAtTop);
    if (scrolling)
        view.setCurrentIndex(view.model()->index(view.rowAt(view.viewport()->height() - 1), 3));
    return Median([&] {
        QTest::keyClick(&view, Qt::Key_Down);
        view.viewport()->repaint();
    });
}

// A cell of a summed column changes: its column is summed again and the view repainted.
double EditSummed(QAbstractItemModel& model, QTableView& view) {
    int k = 0;
    return Median([&] {
        model.setData(model.index(16005, 3), QString::number(++k));
        volatile float sum = 0;
        for (int r = 0; r < model.rowCount(); ++r)
            sum = sum + model.data(model.index(r, 3)).toString().toFloat();
        view.viewport()->repaint();
    });
}

template <class Model>
void CommonViewWorkloads(Implementation& impl, Model& model, QTableView& view,
                         const std::function<void()>& insertDelete) {
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::fputs("compare: the view was not exposed\n", stderr);
    impl.results["full frame (ms)"] = RenderFrame(view);
    impl.results["insert+delete row 0, repainting (ms)"] = Median([&] {
        insertDelete();
        view.viewport()->repaint();
    });
    impl.results["Down step in view, with repaint (ms)"] = DownStep(view, false);
    impl.results["Down step that scrolls, with repaint (ms)"] = DownStep(view, true);
    impl.results["totals, all visible summed (ms)"] = SumVisible(model);
    impl.results["edit a summed cell, with repaint (ms)"] = EditSummed(model, view);
    impl.results["copy all to clipboard (ms)"] = CopyAll(model);
}

Implementation MeasureStandardModel() {
    Implementation impl{"QStandardItemModel", {}};
    std::unique_ptr<QStandardItemModel> model;
    auto fill = [&] {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                model->setItem(
                    r, c,
                    c == 5 ? new NumericItem(CellText(r, c)) : new QStandardItem(CellText(r, c)));
    };
    impl.results["fill (ms)"] = Median(fill, [&] {
        Discard(model);
        model = std::make_unique<QStandardItemModel>(kRows, kColumns);
    });
    Discard(model);
    long before = ResidentBytes();
    model = std::make_unique<QStandardItemModel>(kRows, kColumns);
    fill();
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    Qt::SortOrder order = Qt::AscendingOrder;
    auto flip = [&] { order = Flipped(order); };
    impl.results["sort numeric text (ms)"] = Median([&] { model->sort(5, order); }, flip);
    impl.results["sort text (ms)"] = Median([&] { model->sort(6, order); }, flip);
    impl.results["insert+delete row 0, no view (ms)"] = Median([&] {
        model->insertRow(0);
        model->removeRow(0);
    });
    auto view = View(model.get());
    CommonViewWorkloads(impl, *model, *view, [&] {
        model->insertRow(0);
        model->removeRow(0);
    });
    // After a sort even emptying the model is quadratic; the process ends soon, so it stays.
    (void)view.release();
    (void)model.release();
    return impl;
}

Implementation MeasureTableWidget() {
    Implementation impl{"QTableWidget", {}};
    std::unique_ptr<QTableWidget> table;
    auto fill = [&] {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                table->setItem(r, c, new QTableWidgetItem(CellText(r, c)));
    };
    auto fresh = [&] {
        Discard(table);
        table = std::make_unique<QTableWidget>(kRows, kColumns);
        table->resize(kWidth, kHeight);
    };
    impl.results["fill (ms)"] = Median(fill, fresh);
    Discard(table);
    long before = ResidentBytes();
    fresh();
    fill();
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    Qt::SortOrder order = Qt::AscendingOrder;
    auto flip = [&] { order = Flipped(order); };
    impl.results["sort numeric text (ms)"] = Median([&] { table->sortItems(5, order); }, flip);
    impl.results["sort text (ms)"] = Median([&] { table->sortItems(6, order); }, flip);
    impl.results["insert+delete row 0, no view (ms)"] = Median([&] {
        table->insertRow(0);
        table->removeRow(0);
    });
    CommonViewWorkloads(impl, *table->model(), *table, [&] {
        table->insertRow(0);
        table->removeRow(0);
    });
    (void)table.release();  // as above: sorted, it would take minutes to destroy
    return impl;
}

Implementation MeasureRowsModel() {
    Implementation impl{"hand-written model", {}};
    std::unique_ptr<RowsModel> model;
    impl.results["fill (ms)"] =
        Median([&] { model->Fill(); }, [&] { model = std::make_unique<RowsModel>(); });
    model.reset();
    long before = ResidentBytes();
    model = std::make_unique<RowsModel>();
    model->Fill();
    impl.results["memory per cell (bytes)"] = GrowthPerCell(before);
    bool ascending = true;
    auto flip = [&] { ascending = !ascending; };
    impl.results["sort numeric text (ms)"] =
        Median([&] { model->SortBy(5, true, ascending); }, flip);
    impl.results["sort text (ms)"] = Median([&] { model->SortBy(6, false, ascending); }, flip);
    impl.results["insert+delete row 0, no view (ms)"] = Median([&] {
        model->InsertRow(0);
        model->RemoveRow(0);
    });
    auto view = View(model.get());
    CommonViewWorkloads(impl, *model, *view, [&] {
        model->InsertRow(0);
        model->RemoveRow(0);
    });
    return impl;
}

void PrintTable(const std::vector<Implementation>& all) {
    std::printf("\n%-40s", "workload (127 x rows, medians)");
    for (const Implementation& impl : all) std::printf(" | %18s", impl.name.c_str());
    std::printf(" | ours vs best Qt\n");
    for (const char* workload : kWorkloads) {
        std::printf("%-40s", workload);
        double best = 1e300;
        for (size_t i = 0; i < all.size(); ++i) {
            auto it = all[i].results.find(workload);
            double v = it == all[i].results.end() ? -1 : it->second;
            std::printf(" | %18.3f", v);
            if (i >= 2 && v >= 0) best = std::min(best, v);
        }
        double ours = all[0].results.count(workload) ? all[0].results.at(workload) : -1;
        std::printf(" | %.1fx\n", ours > 0 && best < 1e300 ? best / ours : 0.0);
    }
}

}  // namespace

std::vector<Implementation> MeasureAll(int argc, char** argv) {
    std::vector<Implementation> all;
    UseHeadlessHost();
    all.push_back(MeasureOurs("ours, headless"));
    UseQtHost(argc, argv);
    all.push_back(MeasureOurs("ours, Qt host"));
    UninstallHost();
    all.push_back(MeasureStandardModel());
    all.push_back(MeasureTableWidget());
    all.push_back(MeasureRowsModel());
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
    if (argc > 1) kRows = std::max(10, std::atoi(argv[1]));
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
