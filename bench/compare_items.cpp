// The item-based Qt variants of the comparison, each its natural way: QStandardItemModel and
// QTableWidget with an item per cell, a hand-written QAbstractTableModel over rows of QString,
// and that model as an expert writes it (a thin delegate calling QPainter::drawText, fixed
// sections, keys parsed with std::from_chars, running sums under a totals row, copies straight
// from the rows). Typed copies format through QLocale with our grid's decimals.
#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <algorithm>
#include <numeric>
#include <type_traits>
#include <vector>

#include "bench/compare_qt.h"

namespace compare {

namespace {

int Rows() {
    return Size().rows;
}

QString CellText(int r, int c) {
    char buffer[32];
    std::string_view text = CellChars(r, c, buffer);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

const QLocale& German() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

// A typed column's text as our grid shows it: the double of the text with two decimals, or six
// and two spaces for the numeric key column; an empty cell shows nothing.
QString Formatted(const QString& text, int c) {
    Shown shown = TypedShown(c);
    if (shown == Shown::kText || text.isEmpty()) return text;
    double value = text.toDouble();
    if (shown == Shown::kNumber) return German().toString(value, 'f', 2);
    return German().toString(value, 'f', 6) + QStringLiteral("  ");
}

// A number read from ASCII digits held as UTF-16, without a QString conversion.
double ParseKey(const QString& text) {
    char buffer[64];
    qsizetype n = std::min<qsizetype>(text.size(), sizeof buffer);
    for (qsizetype i = 0; i < n; ++i) buffer[i] = static_cast<char>(text[i].unicode());
    return ValueOf(std::string_view(buffer, static_cast<size_t>(n)));
}

// The tab-separated text of every cell through the model, handed to the clipboard.
void CopyThroughModel(const QAbstractItemModel& model, bool typed) {
    QString text;
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c) text += '\t';
            QString cell = model.data(model.index(r, c)).toString();
            text += typed ? Formatted(cell, c) : cell;
        }
        if (r + 1 < model.rowCount()) text += "\r\n";
    }
    QGuiApplication::clipboard()->setText(text);
}

// The summed columns added up from their texts, as the models offer them.
void SumThroughModel(const QAbstractItemModel& model) {
    volatile double total = 0;
    for (int c = 0; c < kSummed; ++c) {
        double sum = 0;
        for (int r = 0; r < model.rowCount(); ++r)
            sum += model.data(model.index(r, c)).toString().toDouble();
        total = total + sum;
    }
}

// Rows of strings, sorted by reading each key once and reordering rows.
class RowsModel : public QAbstractTableModel {
  public:
    std::vector<std::vector<QString>> rows;
    bool expertKeys = false;  // std::from_chars instead of QString::toDouble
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
        rows.assign(static_cast<size_t>(Rows()), {});
        for (int r = 0; r < Rows(); ++r) {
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
    void DeleteInsertRow0() {
        beginRemoveRows({}, 0, 0);
        rows.erase(rows.begin());
        endRemoveRows();
        beginInsertRows({}, 0, 0);
        rows.insert(rows.begin(), std::vector<QString>(kColumns));
        endInsertRows();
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
        if (sums.empty()) SumAll();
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
        return German().toString(sums[index.column()], 'f', 2);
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
    // Straight from the rows into one buffer of the right size.
    void CopyRows(bool typed) const {
        qsizetype size = 0;
        for (const std::vector<QString>& row : rows)
            for (const QString& cell : row) size += cell.size() + 2;
        QString text;
        text.reserve(size);
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::vector<QString>& row = rows[r];
            for (int c = 0; c < kColumns; ++c) {
                if (c) text += '\t';
                text += typed ? Formatted(row[c], c) : row[c];
            }
            if (r + 1 < rows.size()) text += "\r\n";
        }
        QGuiApplication::clipboard()->setText(text);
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

Qt::SortOrder OrderOf(bool ascending) {
    return ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

std::unique_ptr<QTableView> ViewOver(QAbstractItemModel* model) {
    auto view = std::make_unique<QTableView>();
    SizeSections(*view);
    view->setModel(model);
    return view;
}

class StandardItems : public QtVariant {
  public:
    void Fill() override {
        model_ = std::make_unique<QStandardItemModel>(Rows(), kColumns);
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < kColumns; ++c)
                model_->setItem(r, c,
                                c == kNumericColumn ? new NumericItem(CellText(r, c))
                                                    : new QStandardItem(CellText(r, c)));
    }
    // Destroying millions of items one by one takes quadratic time; emptying first does not.
    void Discard() override {
        if (model_) model_->setRowCount(0);
        model_.reset();
    }
    void Sort(int column, bool, bool ascending) override {
        model_->sort(column, OrderOf(ascending));
    }
    void DeleteInsertRow0() override {
        model_->removeRow(0);
        model_->insertRow(0);
    }
    void SumColumns() override { SumThroughModel(*model_); }
    void Copy(bool typed) override { CopyThroughModel(*model_, typed); }
    QTableView& View() override {
        if (!view_) view_ = ViewOver(model_.get());
        return *view_;
    }
    void Edit(int row, int column, const std::string& text) override {
        model_->setData(model_->index(row, column), QString::fromStdString(text), Qt::EditRole);
    }

  private:
    std::unique_ptr<QStandardItemModel> model_;
    std::unique_ptr<QTableView> view_;
};

class TableWidget : public QtVariant {
  public:
    void Fill() override {
        table_ = std::make_unique<QTableWidget>(Rows(), kColumns);
        SizeSections(*table_);
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < kColumns; ++c)
                table_->setItem(r, c, new QTableWidgetItem(CellText(r, c)));
    }
    void Discard() override {
        if (table_) table_->setRowCount(0);
        table_.reset();
    }
    // It orders numbers held as text as text (10.45 before 2.45): not comparable.
    bool SortsNumbers() const override { return false; }
    void Sort(int column, bool, bool ascending) override {
        table_->sortItems(column, OrderOf(ascending));
    }
    void DeleteInsertRow0() override {
        table_->removeRow(0);
        table_->insertRow(0);
    }
    void SumColumns() override { SumThroughModel(*table_->model()); }
    void Copy(bool typed) override { CopyThroughModel(*table_->model(), typed); }
    QTableView& View() override { return *table_; }
    void Edit(int row, int column, const std::string& text) override {
        table_->model()->setData(table_->model()->index(row, column), QString::fromStdString(text));
    }

  private:
    std::unique_ptr<QTableWidget> table_;
};

template <class Model>
class RowsVariant : public QtVariant {
  public:
    explicit RowsVariant(bool expert) : expert_(expert) {}
    void Fill() override {
        model_ = std::make_unique<Model>();
        model_->expertKeys = expert_;
        model_->Fill();
    }
    void Discard() override {
        view_.reset();
        model_.reset();
    }
    void Sort(int column, bool numeric, bool ascending) override {
        model_->SortBy(column, numeric, ascending);
    }
    void DeleteInsertRow0() override { model_->DeleteInsertRow0(); }
    void SumColumns() override {
        if constexpr (std::is_same_v<Model, ExpertModel>)
            model_->SumAll();
        else
            SumThroughModel(*model_);
    }
    void Copy(bool typed) override {
        if constexpr (std::is_same_v<Model, ExpertModel>) {
            model_->CopyRows(typed);
        } else {
            CopyThroughModel(*model_, typed);
        }
    }
    QTableView& View() override {
        if (!view_) {
            view_ = ViewOver(model_.get());
            if (expert_) {
                view_->setItemDelegate(new ThinDelegate);
                FixSections(*view_);
            }
        }
        return *view_;
    }
    bool KeepsSums() const override { return std::is_same_v<Model, ExpertModel>; }
    void ShowTotals() override {
        if constexpr (std::is_same_v<Model, ExpertModel>) model_->ShowTotals();
    }
    void Edit(int row, int column, const std::string& text) override {
        model_->setData(model_->index(row, column), QString::fromStdString(text), Qt::EditRole);
    }

  private:
    bool expert_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<QTableView> view_;
};

}  // namespace

std::unique_ptr<QtVariant> MakeItemVariant(const std::string& name) {
    if (name == "qstring-expert") return std::make_unique<RowsVariant<ExpertModel>>(true);
    if (name == "qstring-rows") return std::make_unique<RowsVariant<RowsModel>>(false);
    if (name == "standard-items") return std::make_unique<StandardItems>();
    if (name == "table-widget") return std::make_unique<TableWidget>();
    return nullptr;
}

}  // namespace compare
