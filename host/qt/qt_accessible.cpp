// The accessible table of a grid's image view and its cells. The table numbers its columns over
// the shown ones (a hidden column is left out), its rows over the data rows with the totals row
// last while it shows. Its children are, in order: the column header cells (while the headers
// show), then per row its row header cell (while row headers show) and its cells, then the
// gadgets of expanded rows. Cells are made on first use, registered with Qt and kept until the
// grid's rows or columns change; each reads what it shows afresh from the core's reader.
#include "host/qt/qt_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gridgadget/grid_constants.h"
#include "gridgadget/grid_reader.h"
#include "gridgadget/host.h"
#include "gridgadget/qt_host.h"
#include "host/qt/qt_widgets.h"

namespace gridgadget {

namespace {

// Serves as the row header's name, the row's description and the description of a totals cell, so
// all three agree.
const QString kTotalsName = QStringLiteral("Totals");

// Made on first use, so the start order of other statics does not matter. It is empty until
// InstallGridAccessibility fills it, and GridOfView tests for that before calling it.
std::function<int32_t(const QObject*)>& GadgetOf() {
    static std::function<int32_t(const QObject*)> gadgetOf;
    return gadgetOf;
}

// Empty while nobody observes; Send and UpdateHearing both test it as a flag.
std::function<void(QAccessibleEvent*)>& Observer() {
    static std::function<void(QAccessibleEvent*)> observe;
    return observe;
}

// The core watches its public calls for changes to report only while a report is heard: a
// grid's table was made, and an accessibility client listens (Qt's bridge is active) or an
// observer does. Unheard, Qt drops every event, and watching costs every call a look at every
// column; making an event also makes and registers the interface of the cell it names.
struct Hearing {
    bool tables = false;  // a grid's table was made since the host came
    // The last answer of UpdateHearing, kept so that the step from unheard to heard can be told
    // from hearing that simply goes on.
    bool heard = false;
    uint64_t epoch = 0;  // counts the times hearing began
};

Hearing& CurrentHearing() {
    static Hearing hearing;
    return hearing;
}

// What changed while nobody heard went unreported: the cells cached before are made afresh.
void UpdateHearing() {
    Hearing& h = CurrentHearing();
    bool heard = h.tables && (QAccessible::isActive() || Observer());
    // Only the step from unheard to heard counts. If a client leaves at epoch 1 and another comes,
    // the epoch becomes 2, and a table still at 1 drops its cells at its next call of Cell.
    if (heard && !h.heard) ++h.epoch;
    h.heard = heard;
    HostWatchAccessibility(heard);
}

class ActivationWatch : public QAccessible::ActivationObserver {
  public:
    // The flag passed in is not used: UpdateHearing asks QAccessible::isActive() itself and weighs
    // it with the observer and the tables.
    void accessibilityActiveChanged(bool) override { UpdateHearing(); }
};

// The observer sees the event before Qt does. The events sent here live on their senders' stacks,
// so an observer may read one during the call but must not keep the pointer.
void Send(QAccessibleEvent& event) {
    if (Observer()) Observer()(&event);
    QAccessible::updateAccessibility(&event);
}

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a data cell's column holds, for a screen reader's description; "" for plain text.
QString TypeDescription(int8_t type) {
    switch (type) {
        case GRID_TYPE_LONG:
            return QStringLiteral("integer");
        case GRID_TYPE_CHECKBOX:
            return QStringLiteral("check box");
        case GRID_TYPE_DATE:
            return QStringLiteral("date");
        case GRID_TYPE_IMAGE:
            return QStringLiteral("image");
        case GRID_TYPE_FLOAT:
        case GRID_TYPE_NUMBER:
        case GRID_TYPE_USER:
            return QStringLiteral("number");
        case GRID_TYPE_EUR:
            return QStringLiteral("amount in EUR");
        case GRID_TYPE_USD:
            return QStringLiteral("amount in USD");
        case GRID_TYPE_PERCENT:
            return QStringLiteral("percentage");
        default:
            return QString();
    }
}

// The grid an image view shows; 0 for a view of no grid or when the grids have not started.
int32_t GridOfView(const QWidget* view) {
    const HostGridReader* reader = HostInstalledGridReader();
    // A result other than 0 proves that a reader is installed. The methods below rely on this:
    // once they have ruled out grid 0 they use HostInstalledGridReader() without testing it again.
    if (!view || !reader || !GadgetOf()) return 0;
    return reader->GridOfImageView(GadgetOf()(view));
}

// How the table is laid out now.
struct TableShape {
    // The position in this list is the table's column number, the value is the grid's. With grid
    // column 1 of 0 to 3 hidden it holds 0, 2, 3, so grid column 2 is table column 1.
    std::vector<int> columns;  // the grid's shown columns, left to right
    int rows = 0;              // data rows
    bool totals = false, columnHeaders = false, rowHeaders = false;

    int RowCount() const { return rows + (totals ? 1 : 0); }
    int ColumnCount() const { return static_cast<int>(columns.size()); }
    // The number of children one row takes up, its row header cell included; child() and
    // IndexOfCell both count in these steps.
    int Stride() const { return ColumnCount() + (rowHeaders ? 1 : 0); }
    int HeaderChildren() const { return columnHeaders ? ColumnCount() : 0; }
    int CellChildren() const { return RowCount() * Stride(); }
    // Gives -1 for a hidden column and for the -1 of a row header cell, so callers must test the
    // result before using it as an index.
    int TableColumnOf(int column) const {
        for (int i = 0; i < ColumnCount(); ++i)
            if (columns[i] == column) return i;
        return -1;
    }
};

// Read afresh on each call, so it is never older than the grid. For grid 0 the shape stays empty
// with all counts 0, and the range checks of the callers then turn down every index.
TableShape ShapeOf(int32_t grid) {
    TableShape shape;
    const HostGridReader* reader = HostInstalledGridReader();
    if (grid == 0 || !reader) return shape;
    for (int c = 0, n = reader->ColumnCount(grid); c < n; ++c)
        if (!reader->ColumnHidden(grid, c)) shape.columns.push_back(c);
    shape.rows = reader->RowCount(grid);
    shape.totals = reader->TotalsShown(grid);
    shape.columnHeaders = reader->ColumnHeadersShown(grid);
    shape.rowHeaders = reader->RowHeadersShown(grid);
    return shape;
}

// The kind is also the first part of the key under which GridTable::Cell caches a cell.
enum class CellKind { kData, kColumnHeader, kRowHeader };

class GridTable;
// Declared ahead because a cell finds its header cells through the table, whose class needs
// GridCell to be complete first.
GridTable* TableOf(QWidget* view);

// One cell, header cell or totals cell, by the grid's own column and row (row RowCount() is the
// totals row, -1 the column headers; column -1 the row headers).
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // A cell stores only which one it is, no text or state, so a change of data needs no update
    // here. Cells are meant to be made by GridTable::Cell, which registers and caches them.
    GridCell(QWidget* view, CellKind kind, int column, int row)
        : view_(view), kind_(kind), column_(column), row_(row) {}

    // A client may still hold a cell whose row or column has gone, so its place is checked against
    // the present counts. With 5 data rows, row 5 is valid only while the totals row shows. A
    // header cell skips the check of the coordinate it does not have.
    bool isValid() const override {
        int32_t grid = GridOfView(view_);
        if (grid == 0) return false;
        const HostGridReader& reader = *HostInstalledGridReader();
        bool columnOk =
            kind_ == CellKind::kRowHeader || (column_ >= 0 && column_ < reader.ColumnCount(grid));
        int rows = reader.RowCount(grid) + (reader.TotalsShown(grid) ? 1 : 0);
        bool rowOk = kind_ == CellKind::kColumnHeader || (row_ >= 0 && row_ < rows);
        return columnOk && rowOk;
    }
    // Cells are not QObjects; Qt knows each by the id it gets when GridTable::Cell registers it.
    QObject* object() const override { return nullptr; }
    // The window handle is null as long as the top-level widget has no native window.
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    // A text set by an accessibility client is ignored; nothing is written to the grid.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        if (kind_ == CellKind::kColumnHeader) return QAccessible::ColumnHeader;
        if (kind_ == CellKind::kRowHeader) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override;
    // Totals cells are of kind kData and so offer the table cell interface too; header cells do
    // not, although the class inherits it. The cast must come before the pointer turns into void*,
    // because the second base class lies at another address than the object itself.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && kind_ == CellKind::kData)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return Facts().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Clients count the shown columns, so the grid's number is converted; the result is -1 while
    // the column is hidden. Rows need no such step, as none are left out.
    int columnIndex() const override { return ShapeOf(Grid()).TableColumnOf(column_); }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int Column() const { return column_; }
    int Row() const { return row_; }
    CellKind Kind() const { return kind_; }

  private:
    int32_t Grid() const { return GridOfView(view_); }
    // The totals row is the one just past the data: with 5 data rows it is row 5. This holds for
    // its row header cell as well as for its data cells.
    bool IsTotal() const {
        const HostGridReader* reader = HostInstalledGridReader();
        int32_t grid = Grid();
        return grid != 0 && row_ == reader->RowCount(grid) && reader->TotalsShown(grid);
    }
    // Header cells and cells without a grid get default facts, so the reader is never asked here
    // about column or row -1 of a header.
    HostCellFacts Facts() const {
        int32_t grid = Grid();
        if (grid == 0 || kind_ != CellKind::kData) return {};
        return HostInstalledGridReader()->CellFacts(grid, column_, row_);
    }
    QAccessible::State DataState() const;

    // Becomes null when the widget is destroyed. Grid() then gives 0 and the cell answers as
    // invalid instead of reaching into a dead view.
    QPointer<QWidget> view_;
    CellKind kind_;
    int column_, row_;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridTable(QWidget* view) : QAccessibleWidget(view, QAccessible::Table) {}
    // Qt's registry owns the cells and would keep them after the table is gone.
    ~GridTable() override { DropCells(); }

    int32_t Grid() const { return GridOfView(widget()); }

    // The cached cell interface, made and registered on first use.
    GridCell* Cell(CellKind kind, int column, int row) const {
        // Must come before the lookup, or a cell cached before an unheard spell could be handed
        // out although rows may have moved since.
        if (epoch_ != CurrentHearing().epoch) {
            DropCells();
            epoch_ = CurrentHearing().epoch;
        }
        auto key = std::make_tuple(static_cast<int>(kind), column, row);
        auto it = cells_.find(key);
        // The map holds an id, not a pointer, so an interface Qt has deleted meanwhile is noticed:
        // the id finds nothing, and a new cell takes over the entry.
        if (it != cells_.end())
            if (auto* cell = static_cast<GridCell*>(QAccessible::accessibleInterface(it->second)))
                return cell;
        auto* cell = new GridCell(widget(), kind, column, row);
        // Registering hands the cell to Qt, so it is deleted through its id in DropCells and never
        // directly.
        cells_[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    // Deleting by id also frees the interface. Pointers that Cell returned earlier are dead after
    // this, so fetch a cell again instead of holding it across a structure change.
    void DropCells() const {
        for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // A view that shows no grid is presented as a plain picture; interface_cast likewise withholds
    // the table interface then.
    QAccessible::Role role() const override {
        return Grid() != 0 ? QAccessible::Table : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override {
        int32_t grid = Grid();
        if (t == QAccessible::Name && grid != 0) {
            QString name = Text(HostInstalledGridReader()->Name(grid));
            // A grid without a name falls through to whatever name the widget itself has.
            if (!name.isEmpty()) return name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface && Grid() != 0)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The three parts must be counted in the same order and by the same rules as in child() and
    // indexOfChild(), or clients walking the children would miss or repeat some.
    int childCount() const override {
        TableShape shape = ShapeOf(Grid());
        return shape.HeaderChildren() + shape.CellChildren() +
               static_cast<int>(DetailWidgets().size());
    }
    // Takes the index down part by part. With grid columns 0, 2, 3 shown and both kinds of header,
    // there are 3 header cells and 4 children per row: index 9 leaves 6, which is row 1 and place
    // 2, so the data cell of grid column 2.
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        TableShape shape = ShapeOf(Grid());
        if (index < shape.HeaderChildren())
            return Cell(CellKind::kColumnHeader, shape.columns[index], -1);
        index -= shape.HeaderChildren();
        // This test also guards the division: with no shown columns and no row headers the stride
        // is 0, but then there are no cell children and the branch is not entered.
        if (index < shape.CellChildren()) {
            int row = index / shape.Stride(), k = index % shape.Stride();
            if (shape.rowHeaders && k == 0) return Cell(CellKind::kRowHeader, -1, row);
            return Cell(CellKind::kData, shape.columns[k - (shape.rowHeaders ? 1 : 0)], row);
        }
        index -= shape.CellChildren();
        std::vector<QWidget*> details = DetailWidgets();
        if (index >= static_cast<int>(details.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(details[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        TableShape shape = ShapeOf(Grid());
        // Cells go first because their object() is null; the detail widgets are then recognised by
        // the object behind the interface.
        if (auto* cell = dynamic_cast<const GridCell*>(child)) return IndexOfCell(shape, *cell);
        std::vector<QWidget*> details = DetailWidgets();
        for (size_t i = 0; i < details.size(); ++i)
            if (child && child->object() == details[i])
                return shape.HeaderChildren() + shape.CellChildren() + static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        int32_t grid = Grid();
        if (grid == 0) return QAccessibleWidget::childAt(x, y);
        // A screen reader may ask about any point of the screen, or off it: one outside the view
        // holds no cell, and mapping it into the view could overflow int.
        if (!QRect(widget()->mapToGlobal(QPoint(0, 0)), widget()->size()).contains(x, y))
            return nullptr;
        QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        int column = 0, row = 0;
        if (!HostInstalledGridReader()->CellAtPoint(grid, local.x(), local.y(), column, row))
            return nullptr;
        // Both negative means the corner where the two kinds of header meet, which has no cell of
        // its own.
        if (row < 0 && column < 0) return nullptr;
        if (row < 0) return Cell(CellKind::kColumnHeader, column, -1);
        if (column < 0) return Cell(CellKind::kRowHeader, -1, row);
        return Cell(CellKind::kData, column, row);
    }
    // Names a cell only while the grid has the keyboard; a cursor that merely stands in an
    // unfocused grid is not the focus.
    QAccessibleInterface* focusChild() const override {
        int32_t grid = Grid();
        int column = 0, row = 0;
        const HostGridReader* reader = HostInstalledGridReader();
        if (grid == 0 || !reader->HasKeyboard(grid) || !reader->Cursor(grid, column, row))
            return nullptr;
        return Cell(CellKind::kData, column, row);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The column comes in as a table number and goes to Cell as the grid's own. The totals row is
    // in range while it shows.
    QAccessibleInterface* cellAt(int row, int column) const override {
        TableShape shape = ShapeOf(Grid());
        if (row < 0 || row >= shape.RowCount() || column < 0 || column >= shape.ColumnCount())
            return nullptr;
        return Cell(CellKind::kData, shape.columns[column], row);
    }
    // Counted from the corners without making any cell: 3 shown columns over rows 2 to 4 give 3 *
    // 3 = 9.
    int selectedCellCount() const override {
        Corners s = Selected();
        return s.any ? static_cast<int>(s.columns.size()) * (s.row2 - s.row1 + 1) : 0;
    }
    // Makes and registers each selected cell not yet cached, so the cost grows with the selection;
    // use selectedCellCount when only the number is needed.
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        Corners s = Selected();
        if (!s.any) return cells;
        for (int row = s.row1; row <= s.row2; ++row)
            for (int column : s.columns) cells.append(Cell(CellKind::kData, column, row));
        return cells;
    }
    QString columnDescription(int column) const override {
        TableShape shape = ShapeOf(Grid());
        if (column < 0 || column >= shape.ColumnCount()) return QString();
        return Text(HostInstalledGridReader()->ColumnHeader(Grid(), shape.columns[column]));
    }
    QString rowDescription(int row) const override {
        TableShape shape = ShapeOf(Grid());
        if (row < 0 || row >= shape.RowCount()) return QString();
        // Row shape.rows passes the range check above only while the totals row shows, so no
        // further test is needed.
        if (row == shape.rows) return kTotalsName;
        return Text(HostInstalledGridReader()->RowHeader(Grid(), row));
    }
    int selectedColumnCount() const override { return selectedColumns().size(); }
    int selectedRowCount() const override { return selectedRows().size(); }
    int columnCount() const override { return ShapeOf(Grid()).ColumnCount(); }
    int rowCount() const override { return ShapeOf(Grid()).RowCount(); }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        Corners s = Selected();
        TableShape shape = ShapeOf(Grid());
        // A column counts as selected only when the selection runs over all data rows, for 5 rows
        // from 0 to 4. The totals row is not required, as Selected() cuts it off.
        if (!s.any || s.row1 != 0 || s.row2 != shape.rows - 1) return columns;
        for (int column : s.columns) columns.append(shape.TableColumnOf(column));
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        Corners s = Selected();
        TableShape shape = ShapeOf(Grid());
        // A row counts as selected when every shown column is in the selection; hidden columns do
        // not matter.
        if (!s.any || static_cast<int>(s.columns.size()) != shape.ColumnCount()) return rows;
        for (int row = s.row1; row <= s.row2; ++row) rows.append(row);
        return rows;
    }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The selection belongs to the person at the keyboard and the application.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A change of data keeps the cells, since they read their texts afresh; any other change may
    // shift rows or columns, and the cached keys would then name the wrong places.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) DropCells();
    }

  private:
    // The selected data cells: the grid's shown columns of the selection and its rows.
    struct Corners {
        bool any = false;
        std::vector<int> columns;
        // The last row starts below the first, so a loop over an empty selection does nothing.
        int row1 = 0, row2 = -1;
    };
    // Cuts the grid's selection down to what the table shows. With columns 0, 2, 3 shown and 5
    // data rows, a selection of columns 1 to 3 and rows 0 to 9 becomes columns 2 and 3, rows 0 to
    // 4. If only hidden columns are selected, or there are no data rows, nothing counts as
    // selected.
    Corners Selected() const {
        Corners s;
        int32_t grid = Grid();
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        if (grid == 0 || !HostInstalledGridReader()->Selection(grid, c1, r1, c2, r2)) return s;
        TableShape shape = ShapeOf(grid);
        for (int column : shape.columns)
            if (column >= c1 && column <= c2) s.columns.push_back(column);
        s.row1 = std::max(r1, 0);
        s.row2 = std::min(r2, shape.rows - 1);
        s.any = !s.columns.empty() && s.row1 <= s.row2;
        return s;
    }
    // The reverse of child(): in the example there, grid column 2 in row 1 is table column 1 and
    // gives 3 + 1 * 4 + 1 + 1 = 9. A cell that is no longer shown gives -1.
    int IndexOfCell(const TableShape& shape, const GridCell& cell) const {
        int column = shape.TableColumnOf(cell.Column());
        int row = cell.Row();
        switch (cell.Kind()) {
            case CellKind::kColumnHeader:
                return shape.columnHeaders && column >= 0 ? column : -1;
            case CellKind::kRowHeader:
                if (!shape.rowHeaders || row < 0 || row >= shape.RowCount()) return -1;
                return shape.HeaderChildren() + row * shape.Stride();
            case CellKind::kData:
                if (column < 0 || row < 0 || row >= shape.RowCount()) return -1;
                return shape.HeaderChildren() + row * shape.Stride() + column +
                       (shape.rowHeaders ? 1 : 0);
        }
        return -1;
    }
    // In row order, which fixes the child indexes of these widgets. Rows that are not expanded, or
    // whose gadget has no widget, are passed over and take no index. Each call walks all data
    // rows.
    std::vector<QWidget*> DetailWidgets() const {
        std::vector<QWidget*> details;
        int32_t grid = Grid();
        if (grid == 0) return details;
        const HostGridReader& reader = *HostInstalledGridReader();
        for (int row = 0, n = reader.RowCount(grid); row < n; ++row)
            if (int32_t gadget = reader.ExpandedDetailGadget(grid, row))
                if (QWidget* w = QtGadgetWidget(gadget)) details.push_back(w);
        return details;
    }

    // Keyed by kind, grid column and grid row. Mutable because Qt's const query methods fill it.
    mutable std::map<std::tuple<int, int, int>, QAccessible::Id> cells_;
    mutable uint64_t epoch_ = CurrentHearing().epoch;  // the hearing the cached cells were made in
};

GridTable* TableOf(QWidget* view) {
    // The query makes the table through the factory if the view has none yet; the cast gives null
    // if the view has another kind of interface.
    return view ? dynamic_cast<GridTable*>(QAccessible::queryAccessibleInterface(view)) : nullptr;
}

QString GridCell::text(QAccessible::Text t) const {
    int32_t grid = Grid();
    if (grid == 0) return QString();
    const HostGridReader& reader = *HostInstalledGridReader();
    bool total = IsTotal();
    // Header cells have no description: they miss this branch and end at the empty string below.
    if (t == QAccessible::Description && kind_ == CellKind::kData)
        return total ? kTotalsName : TypeDescription(Facts().type);
    if (t != QAccessible::Name && t != QAccessible::Value) return QString();
    switch (kind_) {
        case CellKind::kColumnHeader:
            return Text(reader.ColumnHeader(grid, column_));
        case CellKind::kRowHeader:
            return total ? kTotalsName : Text(reader.RowHeader(grid, row_));
        case CellKind::kData:
            if (total) return Text(reader.TotalText(grid, column_));
            // The name is the text as displayed, the value is the cell's underlying text. A totals
            // cell gives the same text for both.
            return Text(t == QAccessible::Value ? Facts().text : Facts().display);
    }
    return QString();
}

QRect GridCell::rect() const {
    int32_t grid = Grid();
    HostCellRect r;
    // The reader takes -1 as the sign for a header, so the coordinate a header cell lacks is
    // passed that way.
    int column = kind_ == CellKind::kRowHeader ? -1 : column_;
    int row = kind_ == CellKind::kColumnHeader ? -1 : row_;
    if (grid == 0 || !view_ || !HostInstalledGridReader()->CellRect(grid, column, row, r))
        return QRect();
    // The reader's rectangle is relative to the view, while accessibility clients expect screen
    // coordinates.
    return QRect(view_->mapToGlobal(QPoint(r.x, r.y)), QSize(r.width, r.height));
}

QAccessible::State GridCell::state() const {
    QAccessible::State s;
    int32_t grid = Grid();
    if (grid == 0) {
        s.invalid = true;
        return s;
    }
    // Replaces the whole state, so the offscreen flag has to be set after it. Header cells keep
    // the default state apart from that flag.
    if (kind_ == CellKind::kData) s = DataState();
    HostCellRect r;
    int column = kind_ == CellKind::kRowHeader ? -1 : column_;
    int row = kind_ == CellKind::kColumnHeader ? -1 : row_;
    // Only the yes or no counts here: a cell without a rectangle is one the view does not show
    // now.
    s.offscreen = !HostInstalledGridReader()->CellRect(grid, column, row, r);
    return s;
}

// Read-only: a read-only cell, a totals cell, or any cell of a grid that takes no edits;
// unavailable: a no-access cell, which the cursor passes over.
QAccessible::State GridCell::DataState() const {
    QAccessible::State s;
    int32_t grid = Grid();
    const HostGridReader& reader = *HostInstalledGridReader();
    // A totals cell stops here and so is neither selectable nor focusable, and its facts are not
    // asked for.
    if (IsTotal()) {
        s.readOnly = true;
        return s;
    }
    HostCellFacts facts = Facts();
    // Access levels are compared as ordered numbers. At or below NONE a cell is disabled; between
    // NONE and FULL it is read-only; at FULL it is editable only if the grid's own access is FULL
    // too.
    bool noAccess = facts.access <= GRID_ACCESS_NONE;
    bool gridEdits = reader.GridAccess(grid) == GRID_ACCESS_FULL;
    s.disabled = noAccess;
    s.readOnly = !noAccess && (facts.access < GRID_ACCESS_FULL || !gridEdits);
    s.editable = !noAccess && !s.readOnly;
    s.selectable = s.focusable = !noAccess;
    s.selected = facts.selected;
    // Needs both the cursor and the keyboard, the same rule as in GridTable::focusChild, so the
    // two agree on the focused cell.
    s.focused = facts.cursor && reader.HasKeyboard(grid);
    if (facts.type == GRID_TYPE_CHECKBOX) {
        s.checkable = true;
        // A check box counts as checked when it displays any text at all.
        s.checked = !facts.display.empty();
    }
    return s;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    GridTable* table = TableOf(view_);
    if (!table || !ShapeOf(Grid()).columnHeaders) return {};
    // Taken from the table's cache, so a client gets the same interface here as from child() and
    // can compare them.
    return {table->Cell(CellKind::kColumnHeader, column_, -1)};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const {
    GridTable* table = TableOf(view_);
    if (!table || !ShapeOf(Grid()).rowHeaders) return {};
    return {table->Cell(CellKind::kRowHeader, -1, row_)};
}

// Rows or columns came, went or moved: every cell is made afresh when next asked for.
void SendStructureChanged(GridTable& table, QWidget* view) {
    // Comes before the event, so a client that reads the table in answer gets new cells. The
    // table's modelChange would not do for this, as Qt does not pass the event on while no client
    // listens.
    table.DropCells();
    QAccessibleTableModelChangeEvent event(view, QAccessibleTableModelChangeEvent::ModelReset);
    Send(event);
}

// The texts of a column (column -1: of every column) changed.
void SendColumnChanged(QWidget* view, int column) {
    TableShape shape = ShapeOf(GridOfView(view));
    int first = column < 0 ? 0 : shape.TableColumnOf(column);
    int last = column < 0 ? shape.ColumnCount() - 1 : first;
    // A hidden column has no table number, and without data rows there is nothing to name, so no
    // event is sent.
    if (first < 0 || shape.rows == 0) return;
    QAccessibleTableModelChangeEvent event(view, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstColumn(first);
    event.setLastColumn(last);
    event.setFirstRow(0);
    event.setLastRow(shape.rows - 1);
    Send(event);
}

// A cell's value changed, and with it the name a screen reader reads.
void SendCellTextChanged(GridCell& cell) {
    // Sends what the name gives, the displayed text, so both events announce the same words.
    QAccessibleValueChangeEvent value(&cell, cell.text(QAccessible::Name));
    Send(value);
    QAccessibleEvent name(&cell, QAccessible::NameChanged);
    Send(name);
}

// Every image view gets a table: its grid is looked up on each read, so a view asked for before
// its grid knows it still becomes the grid's table.
QAccessibleInterface* GridTableFactory(const QString&, QObject* object) {
    auto* view = dynamic_cast<ImageViewWidget*>(object);
    // Null leaves the object to Qt's other factories.
    if (!view) return nullptr;
    CurrentHearing().tables = true;
    // Runs before the table is made, so that the table starts in the epoch this may just have
    // begun.
    UpdateHearing();
    return new GridTable(view);
}

// Ctrl+Tab and Ctrl+Shift+Tab hand the focus on from a grid's view, where plain Tab moves
// inside the grid.
class ViewFocusKeys : public QObject {
  public:
    // The view is the parent, so the filter is deleted with it and the plain pointer does not
    // outlive the widget.
    explicit ViewFocusKeys(QWidget* view) : QObject(view), view_(view) {}
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target != view_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::ControlModifier)) return false;
        if (key->key() == Qt::Key_Tab) return MoveFocus(true);
        // Qt reports Shift+Tab as a key of its own, Backtab, so Shift is not tested.
        if (key->key() == Qt::Key_Backtab) return MoveFocus(false);
        return false;
    }

  private:
    // The focus chain also runs through widgets that cannot take the focus now. One with a focus
    // proxy is skipped because it would pass the focus on to another widget.
    bool TakesTab(const QWidget* w) const {
        return w->window() == view_->window() && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
    }
    bool MoveFocus(bool forward) {
        QWidget* w = view_;
        // Steps before testing, since it starts at the view itself. The chain is a ring, so coming
        // back to the view means that no other widget qualifies.
        do {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        } while (w && w != view_ && !TakesTab(w));
        if (w && w != view_) w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // The key counts as used even when no other widget was found; otherwise the view would
        // receive it as a Tab.
        return true;
    }
    QWidget* view_;
};

}  // namespace

void InstallGridAccessibility(std::function<int32_t(const QObject*)> gadgetOf) {
    static bool installed = false;
    // Stored before the early return, so a later call replaces the function although the factory
    // and the observer are installed only once.
    GadgetOf() = std::move(gadgetOf);
    CurrentHearing().tables = false;  // a host comes or goes: its tables come with its views
    // With this reset, the next time anyone hears, UpdateHearing begins a new epoch.
    CurrentHearing().heard = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(GridTableFactory);
    // Static because Qt keeps the pointer it is given, so the object must outlive this call.
    static ActivationWatch watch;
    QAccessible::installActivationObserver(&watch);
}

// The column and row are the grid's own numbers. Reports for a view without a table or a grid are
// dropped.
void NotifyGridAccessible(QWidget* view, int32_t change, int column, int row) {
    GridTable* table = TableOf(view);
    if (!table || GridOfView(view) == 0) return;
    switch (change) {
        case HOST_ACCESSIBLE_STRUCTURE:
            SendStructureChanged(*table, view);
            break;
        case HOST_ACCESSIBLE_CELLS:
            SendColumnChanged(view, column);
            break;
        case HOST_ACCESSIBLE_CELL_TEXT:
            // The cell is made here if nobody has asked for it before, because the event needs a
            // registered interface to name.
            SendCellTextChanged(*table->Cell(CellKind::kData, column, row));
            break;
        case HOST_ACCESSIBLE_SELECTION: {
            // Names the view, not single cells; a client asks the table for the selection if it
            // wants it.
            QAccessibleEvent event(view, QAccessible::SelectionWithin);
            Send(event);
            break;
        }
        case HOST_ACCESSIBLE_CURSOR: {
            QAccessibleEvent event(table->Cell(CellKind::kData, column, row), QAccessible::Focus);
            Send(event);
            break;
        }
        default:
            break;
    }
}

void ObserveGridAccessibleEvents(std::function<void(QAccessibleEvent*)> observe) {
    Observer() = std::move(observe);
    // Setting or clearing the observer can by itself start or stop the core's watch. An observer
    // set before any table is made hears nothing until the first one is.
    UpdateHearing();
}

void MakeGridViewFocusable(QWidget* view) {
    view->setFocusPolicy(Qt::TabFocus);
    // Call this once per view: each call adds another filter, and with two of them the view would
    // hold two objects for the same keys.
    view->installEventFilter(new ViewFocusKeys(view));
}

}  // namespace gridgadget
