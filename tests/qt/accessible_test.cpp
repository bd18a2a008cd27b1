// The grid as Qt accessibility shows it to a screen reader, queried as one would: the table's
// counts, headers and cells with their names and states for every access level, a hidden
// column, a '#'-filled number, the totals row and an expanded detail grid; and the events of a
// key step, an edit and a sort.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <climits>
#include <vector>

#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "gridgadget/qt_host.h"
#include "host/qt/qt_accessible.h"
#include "model/grid_registry.h"

using namespace gridgadget;

namespace {

// What an accessibility event said, read when it was sent.
struct HeardEvent {
    QAccessible::Event type;
    QString name;
    QString value;
    int modelChange = -1;
};

std::vector<HeardEvent>& Heard() {
    static std::vector<HeardEvent> heard;
    return heard;
}

void Listen(QAccessibleEvent* event) {
    HeardEvent heard{event->type(), {}, {}, -1};
    if (QAccessibleInterface* iface = event->accessibleInterface())
        heard.name = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::ValueChanged)
        heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    if (event->type() == QAccessible::TableModelChanged)
        heard.modelChange =
            static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType();
    Heard().push_back(heard);
}

bool HeardOne(QAccessible::Event type, const QString& name) {
    for (const HeardEvent& e : Heard())
        if (e.type == type && e.name == name) return true;
    return false;
}

// Columns: Name (text), Secret (hidden), Amount (number, summed, too narrow for its values),
// Paid (check box), Note (text). Rows 0..3; row 2 carries the detail grid.
class Accessible : public testing::Test {
  protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_qt";
        static char* argv[] = {name, nullptr};
        UseQtHost(argc, argv);
        Grid_Init();
        GridWindow = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
        detail = Grid_Create(-1, 0, 0, 400, 80, 2, 2);
        Grid_SetAccessibleName(detail, "Lines");
        grid = Grid_Create(-1, 10, 10, 743, 300, 5, 4);
        Grid_SetAccessibleName(grid, "Orders");
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        const char* headers[] = {"Name", "Secret", "Amount", "Paid", "Note"};
        for (int c = 0; c < 5; ++c) Grid_SetColumnHeader(grid, c, headers[c]);
        Grid_SetColumnWidth(grid, 1, -1);
        Grid_SetColumnType(grid, 2, GRID_TYPE_NUMBER);
        Grid_SetColumnWidth(grid, 2, 40);
        Grid_SetColumnSum(grid, 2, 1);
        Grid_SetColumnType(grid, 3, GRID_TYPE_CHECKBOX);
        const char* names[] = {"Alpha", "Bravo", "Charlie", "Delta"};
        for (int r = 0; r < 4; ++r) {
            Grid_SetCellText(grid, 0, r, names[r]);
            Grid_SetCellText(grid, 1, r, "secret");
            Grid_SetCellText(grid, 2, r, std::to_string(1000000 * (r + 1)) + ".5");
        }
        Grid_SetCellText(grid, 3, 0, "1");
        Grid_SetCellAccess(grid, 0, 1, GRID_ACCESS_READONLY);
        Grid_SetCellAccess(grid, 4, 1, GRID_ACCESS_NONE);
        Grid_SetRowGadget(grid, 2, detail, 80, 1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetCursor(grid, 0, 0);
        Grid_SetActiveGrid(grid, -1);
        Drain();
        table = QAccessible::queryAccessibleInterface(QtGadgetWidget(LiveGridOf(grid)->imageView));
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        // The offscreen platform has no accessibility bridge, so Qt drops events: the grid's
        // events are heard where they are sent.
        ObserveGridAccessibleEvents(Listen);
        Heard().clear();
    }
    void TearDown() override {
        ObserveGridAccessibleEvents(nullptr);
        Grid_Init();
        UninstallHost();
    }
    void Drain() {
        while (QtPendingEvents() > 0) {
            int event = HostWaitEvent();
            if (event != HOST_EVENT_SIZE_WINDOW && event != HOST_EVENT_CLOSE_WINDOW)
                Grid_HandleEvent(event, HostEventMenu());
        }
    }
    void Press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : QtWindowWidget(GridWindow), key);
        Drain();
    }
    QAccessibleInterface* CellAt(int row, int column) {
        return table->tableInterface()->cellAt(row, column);
    }
    QString Name(int row, int column) {
        QAccessibleInterface* cell = CellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    int grid = 0, detail = 0;
    QAccessibleInterface* table = nullptr;
};

TEST_F(Accessible, TableWithShownColumnsHeadersAndTotals) {
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Orders");
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->columnCount(), 4);  // Secret is hidden
    EXPECT_EQ(t->rowCount(), 5);     // four rows and the totals
    QStringList headers;
    for (int c = 0; c < t->columnCount(); ++c) headers << t->columnDescription(c);
    EXPECT_EQ(headers, QStringList({"Name", "Amount", "Paid", "Note"}));
    EXPECT_EQ(t->rowDescription(0), "1");
    EXPECT_EQ(t->rowDescription(4), "Totals");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NE(Name(r, c), "secret") << r << "," << c;

    QAccessibleTableCellInterface* cell = CellAt(0, 1)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->columnIndex(), 1);
    EXPECT_EQ(cell->rowIndex(), 0);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), "Amount");
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
    EXPECT_EQ(cell->rowHeaderCells()[0]->text(QAccessible::Name), "1");

    // The children: a header row, then each row's header and cells, all found again by index.
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), "Name");
    EXPECT_EQ(table->child(4)->role(), QAccessible::RowHeader);
    EXPECT_EQ(table->child(5)->text(QAccessible::Name), "Alpha");
    for (int i = 0; i < 4 + 5 * 5; ++i) EXPECT_EQ(table->indexOfChild(table->child(i)), i) << i;
    EXPECT_EQ(table->child(4 + 4 * 5)->text(QAccessible::Name), "Totals");
}

TEST_F(Accessible, CellsNameWhatTheyShowInFull) {
    EXPECT_EQ(CellAt(0, 0)->role(), QAccessible::Cell);
    EXPECT_EQ(Name(0, 0), "Alpha");
    // 40 pixels show '#'s; the reader hears the number.
    EXPECT_EQ(Name(0, 1), "1.000.000,50");
    EXPECT_EQ(CellAt(0, 1)->text(QAccessible::Value), "1000000.5");
    EXPECT_EQ(CellAt(0, 1)->text(QAccessible::Description), "number");  // the column's type
    EXPECT_EQ(CellAt(0, 0)->text(QAccessible::Description), "");
    EXPECT_EQ(Name(4, 1), "10.000.002,00");  // the float sum, as the totals row shows it
    EXPECT_EQ(CellAt(4, 1)->text(QAccessible::Description), "Totals");
    EXPECT_TRUE(CellAt(4, 1)->state().readOnly);
    EXPECT_TRUE(CellAt(0, 2)->state().checkable);
    EXPECT_TRUE(CellAt(0, 2)->state().checked);
    EXPECT_FALSE(CellAt(1, 2)->state().checked);
}

// A screen reader asks what lies under a point of the screen, which may be anywhere on it or off
// it; only points over the grid's cells and headers find one.
TEST_F(Accessible, ChildAtFindsTheCellUnderAScreenPointAndNothingFarAway) {
    QRect alpha = CellAt(0, 0)->rect();
    ASSERT_TRUE(alpha.isValid());
    QAccessibleInterface* found = table->childAt(alpha.center().x(), alpha.center().y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name), "Alpha");
    const QPoint far[] = {{INT_MAX, alpha.center().y()},
                          {alpha.center().x(), INT_MAX},
                          {INT_MIN, alpha.center().y()},
                          {alpha.center().x(), INT_MIN},
                          {INT_MAX, INT_MAX},
                          {INT_MIN, INT_MIN}};
    for (QPoint p : far) EXPECT_EQ(table->childAt(p.x(), p.y()), nullptr) << p.x() << "," << p.y();
}

TEST_F(Accessible, StatesFollowAccessSelectionAndCursor) {
    struct Case {
        int row, column;
        bool readOnly, disabled, focused, selected;
    };
    const Case cases[] = {
        {0, 0, false, false, true, true},    // the cursor cell, full access
        {1, 0, true, false, false, false},   // read-only
        {1, 3, false, true, false, false},   // no access
        {2, 3, false, false, false, false},  // full access
    };
    for (const Case& c : cases) {
        QAccessible::State s = CellAt(c.row, c.column)->state();
        EXPECT_EQ(s.readOnly, c.readOnly) << c.row << "," << c.column;
        EXPECT_EQ(s.disabled, c.disabled) << c.row << "," << c.column;
        EXPECT_EQ(s.focused, c.focused) << c.row << "," << c.column;
        EXPECT_EQ(s.selected, c.selected) << c.row << "," << c.column;
    }
    EXPECT_EQ(table->focusChild(), CellAt(0, 0));

    Grid_SelectRange(grid, 0, 1, 4, 2);
    EXPECT_EQ(table->tableInterface()->selectedRows(), QList<int>({1, 2}));
    EXPECT_EQ(table->tableInterface()->selectedCellCount(), 8);
    EXPECT_TRUE(CellAt(2, 3)->state().selected);

    // A grid that takes no edits reads as read-only throughout, and one without input too.
    for (int level : {1, 16}) {
        Grid_SetGridAccess(grid, level);
        EXPECT_TRUE(CellAt(2, 3)->state().readOnly) << level;
    }
}

TEST_F(Accessible, KeyStepMovesTheFocus) {
    Press(Qt::Key_Down);
    EXPECT_TRUE(HeardOne(QAccessible::Focus, "Bravo"));
    EXPECT_TRUE(CellAt(1, 0)->state().focused);
    EXPECT_FALSE(CellAt(0, 0)->state().focused);
    EXPECT_EQ(table->focusChild(), CellAt(1, 0));
}

// While nobody listens the core does not watch its calls and no event is made; what happened
// meanwhile (a step, a sort) still shows to a listener that comes later: its first step names
// the cell the cursor reached.
TEST_F(Accessible, ListenerThatComesLaterHearsTheCellsAsTheyAre) {
    ObserveGridAccessibleEvents(nullptr);
    EXPECT_FALSE(HostAccessibilityWatched());
    Press(Qt::Key_Down);
    Grid_SortColumn(grid, 0, GRID_SORT_DESCENDING);
    Drain();
    EXPECT_TRUE(Heard().empty());
    ObserveGridAccessibleEvents(Listen);
    EXPECT_TRUE(HostAccessibilityWatched());
    Press(Qt::Key_Down);
    EXPECT_TRUE(HeardOne(QAccessible::Focus, "Bravo"));
    EXPECT_EQ(Name(0, 0), "Delta");
    EXPECT_TRUE(CellAt(2, 0)->state().focused);
}

TEST_F(Accessible, EditReportsTheNewValue) {
    Grid_SetCursor(grid, 4, 0);
    Drain();
    Heard().clear();
    Press(Qt::Key_Return);  // opens the line edit over the cell
    QTest::keyClicks(QApplication::focusWidget(), "late");
    Press(Qt::Key_Return);
    EXPECT_EQ(Grid_GetCellText(grid, 4, 0), "late");
    bool valueHeard = false;
    for (const HeardEvent& e : Heard())
        valueHeard |= e.type == QAccessible::ValueChanged && e.value == "late";
    EXPECT_TRUE(valueHeard);
    EXPECT_TRUE(HeardOne(QAccessible::NameChanged, "late"));
    EXPECT_EQ(Name(0, 3), "late");
}

TEST_F(Accessible, SortResetsTheTableAndKeepsCellsTrue) {
    Grid_SortColumn(grid, 0, GRID_SORT_DESCENDING);
    bool reset = false;
    for (const HeardEvent& e : Heard())
        reset |= e.type == QAccessible::TableModelChanged &&
                 e.modelChange == QAccessibleTableModelChangeEvent::ModelReset;
    EXPECT_TRUE(reset);
    EXPECT_EQ(Name(0, 0), "Delta");
    EXPECT_NE(CellAt(0, 0), nullptr);  // made afresh after the reset

    Heard().clear();
    Grid_DeleteRow(grid, 0);
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(Heard().front().type, QAccessible::TableModelChanged);
}

TEST_F(Accessible, ExpandedDetailGridIsAChildTable) {
    int before = table->childCount();
    Grid_SetCursor(grid, 0, 2);
    Press(Qt::Key_Space);
    ASSERT_EQ(table->childCount(), before + 1);
    QAccessibleInterface* last = table->child(before);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->object(), QtGadgetWidget(detail));
    EXPECT_EQ(table->indexOfChild(last), before);
    QAccessibleInterface* inner =
        QAccessible::queryAccessibleInterface(QtGadgetWidget(LiveGridOf(detail)->imageView));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->text(QAccessible::Name), "Lines");
    EXPECT_EQ(inner->tableInterface()->columnCount(), 2);
}

// Tab reaches the grid's view from another widget, Ctrl+Tab leaves it for the next one.
TEST_F(Accessible, TabIntoTheGridAndCtrlTabOut) {
    QWidget* window = QtWindowWidget(GridWindow);
    int32_t field = HostCreateTextField(HOST_ANY, 10, 360, 100, 20, "");
    QWidget* view = QtGadgetWidget(LiveGridOf(grid)->imageView);
    QWidget::setTabOrder(QtGadgetWidget(field), view);
    window->activateWindow();
    QtGadgetWidget(field)->setFocus(Qt::OtherFocusReason);
    QWidget* start = QApplication::focusWidget();
    ASSERT_EQ(start, QtGadgetWidget(field));
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget(), view);
}

}  // namespace
