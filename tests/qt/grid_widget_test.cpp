// GridWidget in an application's own window, on the offscreen platform: the grid follows the
// widget's size, each signal fires once with the place it concerns, right presses name what they
// hit, keys reach a grid only while it has the focus, two grids keep their own cursors,
// selections and histories, and a widget destroyed with its editor open takes everything of its
// grid with it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "gridgadget/grid.h"
#include "gridgadget/grid_reader.h"
#include "gridgadget/qt_grid_widget.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/grid_registry.h"

using namespace gridgadget;

namespace {

constexpr int kColumns = 6, kRows = 30;

class GridWidgetTest : public testing::Test {
  public:
    void SetUp() override {
        int argc = 0;
        UseQtHost(argc, nullptr);
        Grid_Init();
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        left = new GridWidget(kColumns, kRows);
        right = new GridWidget(kColumns, kRows);
        field = new QLineEdit;
        layout->addWidget(left);
        layout->addWidget(right);
        layout->addWidget(field);
        for (GridWidget* w : {left, right}) {
            int g = w->grid();
            Grid_SetColumnHeaderVisible(g, 1);
            Grid_SetRowHeaderVisible(g, 1);
            Grid_SetHeaderSort(g, 1);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    Grid_SetCellText(g, c, r, std::to_string(r * 10 + c));
        }
        window->resize(1000, 400);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Settle();
    }
    void TearDown() override {
        window.reset();
        Grid_Init();
        UninstallHost();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    static QWidget* View(const GridWidget* w) {
        return QtGadgetWidget(HostInstalledGridReader()->ImageViewOf(w->grid()));
    }
    // The middle of a cell in its grid's view; row -1 the column header, column -1 the row
    // header, row kRows the totals row.
    static QPoint At(const GridWidget* w, int column, int row) {
        HostCellRect r;
        EXPECT_TRUE(HostInstalledGridReader()->CellRect(w->grid(), column, row, r));
        return QPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    static void Click(GridWidget* w, int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(View(w), button, Qt::NoModifier, At(w, column, row));
        Settle();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }
    // "" when the widget shows its grid's whole backing image at the view's place; else the
    // first pixel that differs.
    static std::string ShownAgainstImage(GridWidget* w) {
        const GridRecord& g = Record(w);
        QImage shown = w->grab().toImage();
        const Image32* image =
            static_cast<RasterHost&>(HostCurrentBackend()).FindImage(g.backingImage);
        if (!image || image->width != g.imageWidth || image->height != g.imageHeight)
            return "no backing image of the view's size";
        QPoint at = View(w)->mapTo(w, QPoint(0, 0));
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                uint32_t p = image->Row(y)[x];
                QRgb want = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
                if ((shown.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) != (want & 0xFFFFFF))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }
    static GridRecord& Record(const GridWidget* w) {
        EXPECT_EQ(FindGrid(w->grid()), 1);
        return CurrentGrid();
    }

    std::unique_ptr<QWidget> window;
    GridWidget* left = nullptr;
    GridWidget* right = nullptr;
    QLineEdit* field = nullptr;
};

// The backing image, the image view and the scroll bars follow the widget, and the view shows
// cells up to the image's new right and bottom edges.
TEST_F(GridWidgetTest, ResizingTheWidgetResizesTheGrid) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{300, 200}, Size{520, 330}, Size{260, 150}}) {
        left->setFixedSize(size.width, size.height);
        Settle();
        const GridRecord& g = Record(left);
        EXPECT_EQ(g.width, size.width);
        EXPECT_EQ(g.height, size.height);
        EXPECT_EQ(HostImageWidth(g.backingImage), g.imageWidth);
        EXPECT_EQ(g.vScrollHidden, 0);  // 30 rows never fit
        EXPECT_EQ(g.imageWidth, size.width - 23);
        EXPECT_EQ(g.imageHeight, size.height - (g.hScrollHidden ? 3 : 23));
        QWidget* view = View(left);
        EXPECT_EQ(view->size(), QSize(g.imageWidth, g.imageHeight));
        EXPECT_EQ(QtGadgetWidget(g.vScrollBar)->geometry().right(), size.width - 4);
        EXPECT_EQ(ShownAgainstImage(left), "") << size.width << "x" << size.height;
    }
}

TEST_F(GridWidgetTest, SizeHintsFitALayout) {
    EXPECT_GE(left->sizeHint().width(), 50 + kColumns * 72);
    EXPECT_LE(left->sizeHint().height(), 480);
    EXPECT_LT(left->minimumSizeHint().width(), left->sizeHint().width());
    EXPECT_GT(left->minimumSizeHint().height(), 3 * 22);
}

// Each user action: the signals it fires, each once, with the place it concerns.
TEST_F(GridWidgetTest, EachSignalFiresOnceWithItsPlace) {
    int g = left->grid();
    Grid_SetColumnType(g, 3, GRID_TYPE_CHECKBOX);
    Grid_SetRowGadgetMode(g, 1);
    HostOpenWindowGadgetList(Record(left).window);  // a detail gadget inside the widget
    int32_t detail = HostCreateTextField(HOST_ANY, 0, 0, 100, 20, "detail");
    HostCloseGadgetList();
    Grid_SetRowGadget(g, 4, detail, 60, 0);
    QSignalSpy codes(left, &GridWidget::gridEvent);
    QSignalSpy edited(left, &GridWidget::cellEdited);
    QSignalSpy current(left, &GridWidget::currentCellChanged);
    QSignalSpy selection(left, &GridWidget::selectionChanged);
    QSignalSpy toggled(left, &GridWidget::rowGadgetToggled);
    QSignalSpy sorted(left, &GridWidget::sorted);
    auto take = [](QSignalSpy& spy) {
        std::vector<QList<QVariant>> all(spy.begin(), spy.end());
        spy.clear();
        return all;
    };

    Click(left, 2, 3);
    auto moved = take(current);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0][0].toInt(), 2);
    EXPECT_EQ(moved[0][1].toInt(), 3);
    EXPECT_EQ(take(selection).size(), 1u);
    EXPECT_EQ(take(codes).front()[0].toInt(), GRID_EVENT_CURSOR_MOVED);

    Key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "77");
    Key(Qt::Key_Return);
    auto stored = take(edited);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0].toInt(), 2);
    EXPECT_EQ(stored[0][1].toInt(), 3);
    EXPECT_EQ(Grid_GetCellText(g, 2, 3), "3277");
    EXPECT_TRUE(take(current).empty());

    Click(left, 3, 3);  // the check box cell
    take(current);
    take(selection);
    Key(Qt::Key_Space);  // Space expands no gadget in row 3; Return toggles the box
    Key(Qt::Key_Return);
    stored = take(edited);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0].toInt(), 3);
    EXPECT_EQ(stored[0][1].toInt(), 3);

    Key(Qt::Key_Down);
    EXPECT_EQ(take(current).size(), 1u);
    EXPECT_EQ(take(selection).size(), 1u);
    Key(Qt::Key_Space);  // row 4 holds the gadget
    auto rows = take(toggled);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 4);
    EXPECT_TRUE(rows[0][1].toBool());
    Click(left, -1, 4);  // its row header's expander collapses it
    rows = take(toggled);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 4);
    EXPECT_FALSE(rows[0][1].toBool());

    QTest::mouseDClick(View(left), Qt::LeftButton, Qt::NoModifier, At(left, 1, -1));
    Settle();
    EXPECT_EQ(take(sorted).size(), 1u);
    EXPECT_TRUE(take(edited).empty());
}

// The right button names a cell, a column header, a row header, the corner and the totals row,
// at the mouse; the Menu key names the cursor cell.
TEST_F(GridWidgetTest, RightPressesAskForAContextMenuWithTheirHit) {
    int g = left->grid();
    while (Grid_GetRowCount(g) > 6) Grid_DeleteRow(g, 6);  // the totals row in view
    Grid_SetColumnSum(g, 1, 1);
    QSignalSpy menus(left, &GridWidget::contextMenuRequested);
    struct Case {
        const char* place;
        int column, row;
    };
    const Case cases[] = {{"cell", 3, 2},
                          {"column header", 2, -1},
                          {"row header", -1, 5},
                          {"corner", -1, -1},
                          {"totals", 1, 6}};
    for (const Case& c : cases) {
        menus.clear();
        QPoint at = At(left, c.column, c.row);
        Click(left, c.column, c.row, Qt::RightButton);
        ASSERT_EQ(menus.size(), 1) << c.place;
        EXPECT_EQ(menus[0][0].toInt(), c.column) << c.place;
        EXPECT_EQ(menus[0][1].toInt(), c.row) << c.place;
        EXPECT_EQ(menus[0][2].toPoint(), View(left)->mapToGlobal(at)) << c.place;
    }
    EXPECT_EQ(Grid_GetCursorColumn(g), 3) << "a cell outside the selection became the cursor";
    EXPECT_EQ(Grid_GetCursorRow(g), 2);
    menus.clear();
    Key(Qt::Key_Menu);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0][0].toInt(), 3);
    EXPECT_EQ(menus[0][1].toInt(), 2);
}

TEST_F(GridWidgetTest, TwoGridsKeepTheirOwnCursorSelectionAndHistory) {
    Click(left, 1, 1);
    Click(right, 4, 6);
    Key(Qt::Key_Down, Qt::ShiftModifier);  // in the right grid, which has the focus
    int c1, r1, c2, r2;
    Grid_GetSelection(left->grid(), c1, r1, c2, r2);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(1, 1, 1, 1));
    Grid_GetSelection(right->grid(), c1, r1, c2, r2);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(4, 6, 4, 7));

    Click(left, 1, 1);
    Key(Qt::Key_Delete);  // one step in the left grid's history
    EXPECT_EQ(Grid_GetCellText(left->grid(), 1, 1), "");
    EXPECT_EQ(Grid_CanUndo(left->grid()), 1);
    EXPECT_EQ(Grid_CanUndo(right->grid()), 0);
    Click(right, 4, 6);
    Key(Qt::Key_Z, Qt::ControlModifier);  // the right grid has nothing to undo
    EXPECT_EQ(Grid_GetCellText(left->grid(), 1, 1), "");
    Click(left, 2, 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Grid_GetCellText(left->grid(), 1, 1), "11");
}

// Keys go to the grid only while it has the focus; the line edit beside it keeps typing, Home,
// Delete and the arrows, and the application's Delete action fires where the grid is not in
// the way.
TEST_F(GridWidgetTest, KeysBelongToTheFocusedWidget) {
    auto* remove = new QAction("Delete", window.get());
    remove->setShortcut(QKeySequence::Delete);
    window->addAction(remove);
    QSignalSpy fired(remove, &QAction::triggered);
    Click(left, 1, 1);
    field->setFocus();
    Settle();
    QTest::keyClicks(field, "abc");
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Right);
    QTest::keyClicks(field, "X");
    EXPECT_EQ(field->text(), "bXc");
    EXPECT_EQ(Grid_GetCellText(left->grid(), 1, 1), "11");
    EXPECT_EQ(Grid_GetCursorColumn(left->grid()), 1);
    EXPECT_EQ(fired.size(), 0) << "a line edit takes Delete itself, grid or none";
    field->setReadOnly(true);  // a field that leaves Delete to the window's shortcuts
    Key(Qt::Key_Delete);
    EXPECT_EQ(fired.size(), 1);

    Click(left, 1, 1);
    ASSERT_TRUE(left->isAncestorOf(QApplication::focusWidget()));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Grid_GetCellText(left->grid(), 1, 1), "");
    EXPECT_EQ(fired.size(), 1) << "the focused grid takes its Delete";
    Key(Qt::Key_Right);
    EXPECT_EQ(Grid_GetCursorColumn(left->grid()), 2);
}

// Tab follows the focus chain out of the grid unless the application asks for cell steps.
TEST_F(GridWidgetTest, TabMovesTheFocusUnlessAskedToMoveBetweenCells) {
    Click(right, 1, 1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(Grid_GetCursorColumn(right->grid()), 1);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(right->isAncestorOf(QApplication::focusWidget()));

    right->setTabMovesBetweenCells(true);
    EXPECT_TRUE(right->tabMovesBetweenCells());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(right->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(Grid_GetCursorColumn(right->grid()), 2);
}

// An editor left open is committed when the focus goes to another widget of the application.
TEST_F(GridWidgetTest, LeavingTheWidgetCommitsAnOpenEditor) {
    QSignalSpy edited(left, &GridWidget::cellEdited);
    Click(left, 2, 2);
    Key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    field->setFocus();
    Settle();
    EXPECT_EQ(Grid_GetCellText(left->grid(), 2, 2), "225");
    EXPECT_EQ(edited.size(), 1);
}

// Destroying a widget while its editor is open frees the grid as Grid_Free does (the edit is
// cancelled), leaves the other grid as it was and the host without the widget's window.
TEST_F(GridWidgetTest, DestroyingAWidgetWithItsEditorOpenFreesItsGrid) {
    int g = left->grid();
    Click(left, 2, 2);
    Key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    int32_t editor = Record(left).editorGadget;
    ASSERT_TRUE(HostIsGadget(editor));
    delete left;
    left = nullptr;
    Settle();
    EXPECT_FALSE(HostIsGadget(editor));
    EXPECT_EQ(Grid_GetColumnCount(g), 0) << "no grid under its number";
    EXPECT_EQ(Grid_GetCellText(right->grid(), 2, 2), "22");
    Click(right, 3, 3);
    Key(Qt::Key_Down);
    EXPECT_EQ(Grid_GetCursorRow(right->grid()), 4);
}

// A program without any set-up: the first widget installs the host and the grid lists, the
// last one takes the host it installed away.
TEST(GridWidgetAlone, TheFirstWidgetInstallsTheHostAndTheLastRemovesIt) {
    UninstallHost();
    {
        GridWidget only(3, 4);
        EXPECT_TRUE(HostInstalled());
        EXPECT_NE(HostInstalledGridReader(), nullptr);
        Grid_SetCellText(only.grid(), 1, 1, "x");
        EXPECT_EQ(Grid_GetCellText(only.grid(), 1, 1), "x");
    }
    EXPECT_FALSE(HostInstalled());
}

// A grid of the library's own window and a widget grid in one program: the window's keys and
// HostWaitEvent are the flat grid's, the widget's events never reach that queue.
TEST_F(GridWidgetTest, AFlatGridAndAWidgetGridLiveSideBySide) {
    GridWindow = 0;
    ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 400, 300, "TEST-Flat"), 0);
    HostCreateGadgetList(GridWindow);
    int flat = Grid_Create(-1, 10, 10, 380, 280, 4, 10);
    Grid_SetActiveGrid(flat, -1);
    while (QtPendingEvents() > 0) Grid_HandleEvent(HostWaitEvent(), HostEventMenu());
    QApplication::setActiveWindow(window.get());
    Click(left, 1, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(QtPendingEvents(), 0u) << "the widget's events are its own";
    EXPECT_EQ(Grid_GetCursorRow(left->grid()), 2);
    EXPECT_EQ(Grid_GetCursorRow(flat), 0);
    // The flat window's Down shortcut, while the widget grid was the last to take the keyboard.
    QWidget* flatWindow = QtWindowWidget(GridWindow);
    QApplication::setActiveWindow(flatWindow);
    QTest::keyClick(flatWindow, Qt::Key_Down);
    ASSERT_EQ(QtPendingEvents(), 1u);
    EXPECT_EQ(HostWaitEvent(), HOST_EVENT_MENU);
    Grid_SetActiveGrid(flat, -1);
    EXPECT_EQ(Grid_HandleEvent(HOST_EVENT_MENU, HostEventMenu()), GRID_EVENT_CURSOR_MOVED);
    EXPECT_EQ(Grid_GetCursorRow(flat), 1);
    EXPECT_EQ(Grid_GetCursorRow(left->grid()), 2);
}

}  // namespace
