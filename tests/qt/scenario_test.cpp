// The same scripted scenarios on the headless host and on the Qt host: keyboard moves, a click,
// edits committed through a real line edit and spin box, copy and paste through the clipboard,
// Space into a child grid and Escape back. Each step must give the same grid event code and
// leave the same cell texts on both.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "gridgadget/qt_host.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"
#include "qt/backend_driver.h"
#include "qt/qt_grid_fixture.h"

namespace {

// A double click ends with a release on the headless host and with the double click on Qt.
constexpr int kAnyCode = -1000;

struct Step {
    const char* name;
    std::function<void(BackendDriver&)> act;
    int code;  // grid event code of the step's last event; kAnyCode where the hosts differ
    std::function<void()> check;  // what the step leaves behind
};

class Scenario : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        driver = MakeDriver(GetParam());
        driver->Install();
        gridgadget::ClearGrids();
        ASSERT_TRUE(gridgadget::OpenGridWindow(800, 400));
        child = gridgadget::CreateRowChild(4, 3);
        grid = Grid_Create(-1, 10, 10, 743, 300, 4, 5);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnEditor(grid, 1, GRID_EDITOR_SPIN);
        Grid_SetColumnRange(grid, 1, 0, 10);
        Grid_SetColumnType(grid, 1, GRID_TYPE_LONG);
        Grid_SetCellText(grid, 0, 0, "TEST");
        Grid_SetCellText(grid, 1, 0, "5");
        Grid_SetRowGadget(grid, 2, child, 100, 1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetActiveGrid(grid, -1);
        Drain();
    }
    void TearDown() override { gridgadget::StopHost(); }

    int Drain() {
        std::vector<int> answers = HandleWaitingEvents(*driver);
        return answers.empty() ? GRID_EVENT_NONE : answers.back();
    }
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            step.act(*driver);
            int code = Drain();
            if (step.code != kAnyCode) {
                EXPECT_EQ(code, step.code) << GetParam() << ": " << step.name;
            }
            if (step.check) step.check();
        }
    }
    static int X(int c) { return 10 + 50 + 72 * c + 36; }
    static int Y(int r) { return 10 + 22 + 22 * r + 11; }

    std::unique_ptr<BackendDriver> driver;
    int grid = 0, child = 0;
};

auto KeyStep(int key) {
    return [key](BackendDriver& d) { d.Key(key); };
}

TEST_P(Scenario, KeysClicksAndEdits) {
    Run({
        {"down", KeyStep(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED,
         [&] { EXPECT_EQ(Grid_GetCursorRow(grid), 1); }},
        {"click", [](BackendDriver& d) { d.Click(X(2), Y(4)); }, GRID_EVENT_SELECTION_EXTENDED,
         [&] {
             EXPECT_EQ(Grid_GetCursorColumn(grid), 2);
             EXPECT_EQ(Grid_GetCursorRow(grid), 4);
         }},
        {"click text cell", [](BackendDriver& d) { d.Click(X(0), Y(0)); },
         GRID_EVENT_SELECTION_EXTENDED, nullptr},
        {"open line edit", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED, nullptr},
        {"type", [](BackendDriver& d) { d.Type("ING"); }, GRID_EVENT_NONE, nullptr},
        {"commit", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED,
         [&] { EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "TESTING"); }},
        {"right to the spin column", KeyStep(HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED, nullptr},
        {"open spin box", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED, nullptr},
        {"up", KeyStep(HOST_KEY_UP), GRID_EVENT_NONE, nullptr},
        {"up", KeyStep(HOST_KEY_UP), GRID_EVENT_NONE, nullptr},
        {"commit spin", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED,
         [&] { EXPECT_EQ(Grid_GetCellText(grid, 1, 0), "7"); }},
        {"escape without editor", KeyStep(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED, nullptr},
        {"shift right", KeyStep(HOST_MOD_SHIFT + HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED,
         [&] { EXPECT_EQ(Grid_GetCursorColumn(grid), 2); }},
    });
}

TEST_P(Scenario, CopyAndPasteThroughTheClipboard) {
    Grid_SelectRange(grid, 0, 0, 1, 0);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "\x07\t\r\nTEST\t5");
    Grid_SetCursor(grid, 2, 3);
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 3), "TEST");
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "5");
}

// Other programs get the copy without the header mark and as an HTML table; the grid's own
// paste through the system clipboard still passes over the header line and reads every field
// back by its column. Text that another program put there ends its lines with LF alone.
TEST_P(Scenario, CopyOffersOtherProgramsTextAndHtml) {
    bool qt = std::string(GetParam()) == "qt";
    Grid_SetColumnHeader(grid, 0, "A&B");
    Grid_SetColumnHeader(grid, 1, "<n>");
    Grid_SetColumnType(grid, 2, GRID_TYPE_FLOAT);
    Grid_SetCellText(grid, 2, 0, "139.6548");
    Grid_SetCellText(grid, 3, 0, "a\tb");
    Grid_SelectRange(grid, 0, 0, 3, 0);
    Grid_CopySelection(grid);
    const std::string marked =
        "\x07"
        "A&B\t<n>\t\t\r\nTEST\t5\t139,654800  \t\"a\tb\"";
    EXPECT_EQ(HostGetClipboardText(), marked);
    if (qt) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text().toStdString(), marked.substr(1));
        std::string html = data->html().toStdString();
        EXPECT_NE(html.find("<tr><th>A&amp;B</th><th>&lt;n&gt;</th><th></th><th></th></tr>"),
                  std::string::npos)
            << html;
        EXPECT_NE(html.find("<tr><td>TEST</td><td>5</td><td>139,654800  </td><td>a\tb</td></tr>"),
                  std::string::npos)
            << html;
    }
    Grid_SetCursor(grid, 0, 3);
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 3), "TEST");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 3), "139.654800");
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "a\tb");

    if (qt)
        QGuiApplication::clipboard()->setText("10.5\t20\n30\t40\n");
    else
        HostSetClipboardText("10.5\t20\n30\t40\n");
    Grid_SetCursor(grid, 2, 1);
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 1), "10.5");
    EXPECT_EQ(Grid_GetCellText(grid, 3, 1), "20");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 2), "30");
    EXPECT_EQ(Grid_GetCellText(grid, 3, 2), "40");
}

// Lines and TAB-separated fields of a plain text without quotes, as a spreadsheet counts them.
std::pair<int, int> PlainShape(const QString& text) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int columns = 0;
    for (const QString& line : lines) columns = std::max<int>(columns, line.count('\t') + 1);
    return {static_cast<int>(lines.size()), columns};
}

// The table a rich-text reader makes of the HTML flavour: its rows and columns.
std::pair<int, int> HtmlShape(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QTextFrame* root = document.rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it)
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            return {table->rows(), table->columns()};
    return {0, 0};
}

// Only the Qt clipboard offers the HTML flavour.
class QtClipboard : public Scenario {};

// Empty cells, an empty last row, a single column, a hidden last column: the HTML a program
// reads has the rows and columns of the plain text beside it.
TEST_P(QtClipboard, HtmlOfACopyHasTheRowsAndColumnsOfItsText) {
    struct Case {
        const char* name;
        std::function<void(BackendDriver&, int grid)> select;
        std::pair<int, int> shape;  // of the plain text, header line included
    };
    const Case cases[] = {
        {"a click on the first header",
         [](BackendDriver& d, int) { d.Click(X(0), 10 + 11); },
         {6, 1}},
        {"an empty block whose last column is hidden",
         [](BackendDriver&, int g) {
             Grid_SetColumnWidth(g, 3, -1);
             Grid_SelectRange(g, 2, 3, 3, 4);
         },
         {3, 2}},
        {"one empty cell in the last row",
         [](BackendDriver&, int g) { Grid_SelectRange(g, 1, 4, 1, 4); },
         {2, 1}},
    };
    for (const Case& c : cases) {
        c.select(*driver, grid);
        Drain();
        Grid_CopySelection(grid);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << c.name;
        ASSERT_FALSE(data->text().contains('"')) << c.name;
        EXPECT_EQ(PlainShape(data->text()), c.shape)
            << c.name << ": " << data->text().toStdString();
        EXPECT_EQ(HtmlShape(data->html()), c.shape) << c.name << ": " << data->html().toStdString();
        Grid_SetColumnWidth(grid, 3, 72);
    }
}

TEST_P(Scenario, SpaceIntoTheChildGridAndEscapeBack) {
    Run({
        {"row header", [](BackendDriver& d) { d.Click(35, Y(3)); }, GRID_EVENT_SELECTION_EXTENDED,
         nullptr},
        {"up to row 2", KeyStep(HOST_KEY_UP), GRID_EVENT_CURSOR_MOVED, nullptr},
        {"space", KeyStep(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED,
         [&] { EXPECT_EQ(Grid_GetActiveGrid(), child); }},
        {"right in the child", KeyStep(HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED,
         [&] { EXPECT_EQ(Grid_GetCursorColumn(child), 1); }},
        {"escape", KeyStep(HOST_KEY_ESCAPE), GRID_EVENT_ROW_COLLAPSED,
         [&] { EXPECT_EQ(Grid_GetActiveGrid(), grid); }},
        {"down in the parent", KeyStep(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED,
         [&] { EXPECT_EQ(Grid_GetCursorRow(grid), 3); }},
    });
}

// A date editor in a 90-pixel column is as wide as its date needs on the Qt host, wider than
// the cell; the headless host's editor covers the cell. Either commits the date it shows.
TEST_P(Scenario, EditorsAreAsWideAsTheirContentNeeds) {
    Grid_SetColumnType(grid, 2, GRID_TYPE_DATE);
    Grid_SetColumnEditor(grid, 2, GRID_EDITOR_DATE);
    Grid_SetColumnWidth(grid, 2, 90);
    Grid_SetCellText(grid, 2, 0, "86400");
    Grid_SetCursor(grid, 2, 0);
    Run({
        {"open the date editor", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED,
         [&] {
             ASSERT_EQ(gridgadget::FindGrid(grid), 1);
             int32_t editor = gridgadget::CurrentGrid().editorGadget;
             if (QWidget* widget = QtGadgetWidget(editor)) {
                 EXPECT_GT(widget->sizeHint().width(), 89);
                 EXPECT_GE(widget->width(), widget->sizeHint().width());
                 EXPECT_LE(widget->geometry().right(), widget->parentWidget()->width());
             } else {
                 EXPECT_EQ(HostGadgetWidth(editor), 89);
             }
         }},
        {"commit", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED,
         [&] { EXPECT_EQ(Grid_GetCellText(grid, 2, 0), "86400"); }},
    });
}

// A double click on a check box in a column cut at the right edge: the first press scrolls that
// column into view, so another column comes under the mouse; the box toggled is the one the
// first press hit, and the selection stays on it.
TEST_P(Scenario, DoubleClickOnAPartlyVisibleCellActsOnThatCell) {
    for (int c : {2, 3}) Grid_SetColumnType(grid, c, GRID_TYPE_CHECKBOX);
    for (int c : {0, 1}) Grid_SetColumnWidth(grid, c, 250);
    for (int c : {2, 3}) Grid_SetColumnWidth(grid, c, 200);
    Grid_Resize(grid, 10, 10, 743, 300, 0);
    const int x = 10 + 50 + 250 + 250 + 50;  // column 2, which the image cuts at 740
    Run({
        // The last event is the double click's own release: it opened no editor, so it
        // answers as every release does, on the cell already selected.
        {"double click", [&](BackendDriver& d) { d.DoubleClick(x, Y(1)); },
         GRID_EVENT_SELECTION_EXTENDED,
         [&] {
             EXPECT_EQ(Grid_GetCellText(grid, 2, 1), "1");
             EXPECT_EQ(Grid_GetCellText(grid, 3, 1), "");
             int c1, r1, c2, r2;
             Grid_GetSelection(grid, c1, r1, c2, r2);
             EXPECT_EQ(c1, 2);
             EXPECT_EQ(c2, 2);
             EXPECT_EQ(r2, 1);
         }},
    });
}

// A child grid wider than its detail area shows its horizontal bar; Down onto the row that the
// bar cuts scrolls the child until that row shows whole above the bar.
TEST_P(Scenario, ChildGridRowsScrollClearOfItsHorizontalBar) {
    Grid_SetColumnWidth(child, 0, 400);
    Grid_Resize(child, 0, 0, 600, 100, 0);  // fits the bars to the wider column
    Grid_SetCursor(grid, 0, 2);
    auto cursorRowShowsWhole = [&] {
        int bottom = 22 + (Grid_GetCursorRow(child) - Grid_GetFirstVisibleRow(child) + 1) * 22;
        ASSERT_EQ(gridgadget::FindGrid(child), 1);
        EXPECT_LE(bottom, HostGadgetHeight(gridgadget::CurrentGrid().imageView)) << GetParam();
    };
    Run({
        {"space", KeyStep(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED,
         [&] { EXPECT_EQ(Grid_GetActiveGrid(), child); }},
        {"down", KeyStep(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED, cursorRowShowsWhole},
        {"down onto the cut row", KeyStep(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED,
         [&] {
             EXPECT_EQ(Grid_GetCursorRow(child), 2);
             cursorRowShowsWhole();
         }},
    });
}

// A grandchild expanded inside the child: a click on the parent grid collapses the child's row
// and the grandchild with it, so the place where the grandchild was belongs to the parent.
TEST_P(Scenario, AClickInTheParentCollapsesTheGrandchildToo) {
    int grandchild = Grid_Create(-1, 0, 0, 300, 50, 3, 2);
    Grid_SetRowHeaderVisible(grandchild, 1);
    Grid_SetRowGadget(child, 0, grandchild, 50, 1);
    Grid_SetRowGadgetMode(child, 1);
    Grid_SetCursor(grid, 0, 2);
    int gx = 0, gy = 0;
    auto shown = [](int gadget) {
        if (QWidget* widget = QtGadgetWidget(gadget)) return !widget->isHidden();
        return !gridgadget::Headless().FindGadget(gadget)->hidden;
    };
    Run({
        {"space into the child", KeyStep(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED, nullptr},
        {"space into the grandchild", KeyStep(HOST_KEY_SPACE), GRID_EVENT_ROW_EXPANDED,
         [&] {
             EXPECT_EQ(Grid_GetActiveGrid(), grandchild);
             EXPECT_TRUE(shown(grandchild));
             gx = HostGadgetX(grandchild) + 100;
             gy = HostGadgetY(grandchild) + 33;
         }},
        {"click a parent cell", [](BackendDriver& d) { d.Click(X(1), Y(0)); },
         GRID_EVENT_SELECTION_EXTENDED,
         [&] {
             EXPECT_FALSE(shown(child));
             EXPECT_FALSE(shown(grandchild));
             EXPECT_EQ(Grid_GetActiveGrid(), grid);
         }},
        {"click where the grandchild was", [&](BackendDriver& d) { d.Click(gx, gy); },
         GRID_EVENT_SELECTION_EXTENDED, [&] { EXPECT_EQ(Grid_GetActiveGrid(), grid); }},
    });
}

// One click on a row header is one press and one release on either host: the row expands,
// and the next click collapses it again.
TEST_P(Scenario, RowHeaderClicksExpandAndCollapse) {
    Run({
        {"expand row 3", [](BackendDriver& d) { d.Click(35, Y(2)); }, GRID_EVENT_ROW_EXPANDED,
         [&] { EXPECT_EQ(Grid_GetActiveGrid(), child); }},
        {"back to the parent", [&](BackendDriver&) { Grid_SetActiveGrid(grid, -1); },
         GRID_EVENT_NONE, nullptr},
        {"collapse row 3", [](BackendDriver& d) { d.Click(35, Y(2)); }, GRID_EVENT_ROW_COLLAPSED,
         [&] { EXPECT_EQ(Grid_GetActiveGrid(), grid); }},
        {"expand again", [](BackendDriver& d) { d.Click(35, Y(2)); }, GRID_EVENT_ROW_EXPANDED,
         nullptr},
    });
}

// The grid, grown to 12 columns and 40 rows in a smaller frame, with two frozen columns and
// rows: clicks, keys and a drag across the freeze line, and
// a header sort by two keys through Shift + double click. The scrolling cells start at x 194 and
// y 66 of the grid's image.
TEST_P(Scenario, FrozenPanesAcrossTheLine) {
    int wide = grid;
    Grid_Resize(wide, 10, 10, 400, 200, 0);
    while (Grid_GetColumnCount(wide) < 12) Grid_InsertColumn(wide, 1000);
    while (Grid_GetRowCount(wide) < 40) Grid_InsertRow(wide, 1000);
    Grid_SetHeaderSort(wide, 1);
    for (int r = 0; r < 40; ++r) {
        Grid_SetCellText(wide, 2, r, r % 2 ? "b" : "a");
        Grid_SetCellText(wide, 3, r, std::to_string(100 + r));
    }
    Grid_SetFrozenColumns(wide, 2);
    Grid_SetFrozenRows(wide, 2);
    Grid_SetActiveGrid(wide, -1);
    Drain();
    auto scrolledX = [](int k) { return 10 + 194 + 72 * k + 36; };  // k-th scrolling column
    auto scrolledY = [](int k) { return 10 + 66 + 22 * k + 11; };
    int firstRow = 0;
    auto selection = [&] {
        int c1, r1, c2, r2;
        Grid_GetSelection(wide, c1, r1, c2, r2);
        return std::vector{c1, r1, c2, r2};
    };
    Run({
        {"click a scrolling cell", [&](BackendDriver& d) { d.Click(scrolledX(0), scrolledY(0)); },
         GRID_EVENT_SELECTION_EXTENDED,
         [&] {
             EXPECT_EQ(selection(), (std::vector{2, 2, 2, 2}));
         }},
        {"down the scrolling rows",
         [](BackendDriver& d) {
             for (int i = 0; i < 10; ++i) d.Key(HOST_KEY_DOWN);
         },
         GRID_EVENT_CURSOR_MOVED,
         [&] {
             EXPECT_EQ(Grid_GetCursorRow(wide), 12);
             firstRow = Grid_GetFirstVisibleRow(wide);
             EXPECT_GT(firstRow, 2);
         }},
        {"click a frozen cell", [](BackendDriver& d) { d.Click(10 + 50 + 36, 10 + 44 + 11); },
         GRID_EVENT_SELECTION_EXTENDED,
         [&] {
             EXPECT_EQ(selection(), (std::vector{0, 1, 0, 1}));
             EXPECT_EQ(Grid_GetFirstVisibleRow(wide), firstRow);
         }},
        {"down out of the frozen rows", KeyStep(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED,
         [&] { EXPECT_EQ(Grid_GetFirstVisibleRow(wide), 2); }},
        {"press on a frozen cell", [&](BackendDriver& d) { d.Press(10 + 50 + 36, 10 + 22 + 11); },
         GRID_EVENT_CURSOR_MOVED, nullptr},
        {"release over the line", [&](BackendDriver& d) { d.Release(scrolledX(1), scrolledY(2)); },
         GRID_EVENT_SELECTION_EXTENDED,
         [&] {
             EXPECT_EQ(selection(), (std::vector{0, 0, 3, 4}));
         }},
        {"sort by column 2", [&](BackendDriver& d) { d.DoubleClick(scrolledX(0), 10 + 11); },
         kAnyCode, [&] { EXPECT_EQ(Grid_GetSortKeyCount(wide), 1); }},
        {"shift: column 3 as the second key",
         [&](BackendDriver& d) { d.DoubleClick(scrolledX(1), 10 + 11, HOST_MOD_SHIFT); }, kAnyCode,
         [&] { EXPECT_EQ(Grid_GetSortKeyCount(wide), 2); }},
        {"shift again: column 3 descending",
         [&](BackendDriver& d) { d.DoubleClick(scrolledX(1), 10 + 11, HOST_MOD_SHIFT); }, kAnyCode,
         [&] {
             EXPECT_EQ(Grid_GetCellText(wide, 2, 0), "a");
             EXPECT_EQ(Grid_GetCellText(wide, 3, 0), "138");
             EXPECT_EQ(Grid_GetCellText(wide, 3, 20), "139");
         }},
    });
}

// Ctrl+Z and Ctrl+Y over a commit through the real line edit, a check box and a paste; inside
// an open editor the keys are the editor's, and the grid's history stays as it was.
TEST_P(Scenario, UndoAndRedoByKey) {
    Grid_SetColumnType(grid, 2, GRID_TYPE_CHECKBOX);
    auto text = [&](int c, int r) { return Grid_GetCellText(grid, c, r); };
    Run({
        {"open line edit", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED, nullptr},
        {"type", [](BackendDriver& d) { d.Type("ING"); }, GRID_EVENT_NONE, nullptr},
        {"commit", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_COMMITTED,
         [&] { EXPECT_EQ(text(0, 0), "TESTING"); }},
        {"down", KeyStep(HOST_KEY_DOWN), GRID_EVENT_CURSOR_MOVED, nullptr},
        {"ctrl+z", KeyStep(HOST_MOD_CONTROL + HOST_KEY_Z), GRID_EVENT_UNDONE,
         [&] {
             EXPECT_EQ(text(0, 0), "TEST");
             EXPECT_EQ(Grid_GetCursorRow(grid), 0);
         }},
        {"ctrl+y", KeyStep(HOST_MOD_CONTROL + HOST_KEY_Y), GRID_EVENT_REDONE,
         [&] { EXPECT_EQ(text(0, 0), "TESTING"); }},
        {"to the check box", KeyStep(HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED, nullptr},
        {"right", KeyStep(HOST_KEY_RIGHT), GRID_EVENT_CURSOR_MOVED, nullptr},
        {"toggle", KeyStep(HOST_KEY_RETURN), GRID_EVENT_EDIT_STARTED,
         [&] { EXPECT_EQ(text(2, 0), "1"); }},
        {"paste",
         [&](BackendDriver&) {
             HostSetClipboardText("a\tb\r\nc\td");
             Grid_SetCursor(grid, 0, 3);
             Grid_PasteClipboard(grid);
         },
         GRID_EVENT_NONE, [&] { EXPECT_EQ(text(1, 4), "d"); }},
        {"undo the paste", KeyStep(HOST_MOD_CONTROL + HOST_KEY_Z), GRID_EVENT_UNDONE,
         [&] {
             EXPECT_EQ(text(0, 3), "");
             EXPECT_EQ(text(1, 4), "");
             EXPECT_EQ(Grid_GetCursorColumn(grid), 1);
             EXPECT_EQ(Grid_GetCursorRow(grid), 4);
         }},
        {"undo the toggle", KeyStep(HOST_MOD_CONTROL + HOST_KEY_Z), GRID_EVENT_UNDONE,
         [&] { EXPECT_EQ(text(2, 0), ""); }},
        {"ctrl+shift+z", KeyStep(HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_Z), GRID_EVENT_REDONE,
         [&] { EXPECT_EQ(text(2, 0), "1"); }},
        {"open line edit",
         [&](BackendDriver& d) {
             Grid_SetCursor(grid, 0, 0);
             d.Key(HOST_KEY_RETURN);
         },
         GRID_EVENT_EDIT_STARTED, nullptr},
        {"ctrl+z in the editor", KeyStep(HOST_MOD_CONTROL + HOST_KEY_Z), GRID_EVENT_NONE,
         [&] {
             EXPECT_EQ(text(0, 0), "TESTING");
             EXPECT_EQ(Grid_CanRedo(grid), 1);
         }},
        {"escape", KeyStep(HOST_KEY_ESCAPE), GRID_EVENT_EDIT_CANCELLED, nullptr},
        {"ctrl+y after the editor", KeyStep(HOST_MOD_CONTROL + HOST_KEY_Y), GRID_EVENT_REDONE,
         [&] { EXPECT_EQ(text(0, 3), "a"); }},
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, Scenario, testing::Values("headless", "qt"),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(Backends, QtClipboard, testing::Values("qt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
