// The same scripted scenarios on the headless host and on the Qt host: keyboard moves, a click,
// edits committed through a real line edit and spin box, copy and paste through the clipboard,
// Space into a child grid and Escape back. Each step must give the same grid event code and
// leave the same cell texts on both.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <functional>

#include "api/grid.h"
#include "host/host.h"
#include "qt/backend_driver.h"

namespace {

struct Step {
    const char* name;
    std::function<void(BackendDriver&)> act;
    int code;                     // grid event code of the step's last event
    std::function<void()> check;  // what the step leaves behind
};

class Scenario : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        driver = MakeDriver(GetParam());
        driver->Install();
        Grid_Init();
        GridWindow = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
        child = Grid_Create(-1, 0, 0, 600, 100, 4, 3);
        Grid_SetColumnHeaderVisible(child, 1);
        Grid_SetRowHeaderVisible(child, 1);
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
    void TearDown() override {
        Grid_Init();
        UninstallHost();
    }

    int Drain() {
        int code = GRID_EVENT_NONE;
        while (driver->Pending() > 0) {
            int event = HostWaitEvent();
            if (event == HOST_EVENT_SIZE_WINDOW || event == HOST_EVENT_CLOSE_WINDOW) continue;
            code = Grid_HandleEvent(event, HostEventMenu());
        }
        return code;
    }
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            step.act(*driver);
            EXPECT_EQ(Drain(), step.code) << GetParam() << ": " << step.name;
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

}  // namespace
