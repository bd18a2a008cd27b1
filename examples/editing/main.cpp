// Editing in place, as a person does it, and an application that refuses what it does not
// accept: typing over a cell opens its editor with what was typed, and Return commits it.
// A read-only cell refuses to open an editor (GRID_EVENT_EDIT_REFUSED); a committed quantity
// below zero is taken back with Grid_Undo, so the cell keeps the value it had. Writes a picture
// of the window to the first argument (editing.png).
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int grid = 0;
int refused = 0;   // edits refused, by the grid or by the application
int lastCode = 0;  // what the grid answered to the last event

// The application's side of the event loop: hand every event to the grids, act on the codes.
void RunEvents() {
    for (;;) {
        int event = HostWaitEvent();
        if (event == HOST_EVENT_CLOSE_WINDOW) return;  // headless: the queue is empty
        int code = Grid_HandleEvent(event, HostEventMenu());
        lastCode = code;
        if (code == GRID_EVENT_EDIT_REFUSED) ++refused;
        if (code == GRID_EVENT_EDIT_COMMITTED && Grid_GetCursorColumn(grid) == 1 &&
            std::atoi(Grid_GetCursorText(grid).c_str()) < 0) {
            std::printf("quantity %s refused\n", Grid_GetCursorText(grid).c_str());
            Grid_Undo(grid);  // the commit was a step of the grid's history
            ++refused;
        }
    }
}

// What a person does: put the cursor on a cell and type; the first character opens the editor
// in place of the cell's text, the others go into it, and Return commits.
void TypeInto(int column, int row, const std::string& text) {
    Grid_SetCursor(grid, column, row);
    HeadlessTypeText(text.substr(0, 1));
    RunEvents();
    if (lastCode != GRID_EVENT_EDIT_STARTED) return;  // refused: no editor to type into
    HeadlessTypeText(text.substr(1));
    HeadlessPressKey(GridWindow, HOST_KEY_RETURN);
    RunEvents();  // commits
}

}  // namespace

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "editing.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 420, 160, "Order");
    HostCreateGadgetList(GridWindow);
    grid = Grid_Create(-1, 10, 10, 400, 140, 3, 3);
    Grid_SetColumnHeaderVisible(grid, 1);
    const char* headers[] = {"Item", "Quantity", "Code"};
    const char* items[] = {"Paper", "Toner", "Stapler"};
    for (int c = 0; c < 3; ++c) Grid_SetColumnHeader(grid, c, headers[c]);
    Grid_SetColumnType(grid, 1, GRID_TYPE_LONG);
    for (int r = 0; r < 3; ++r) {
        Grid_SetCellText(grid, 0, r, items[r]);
        Grid_SetCellText(grid, 1, r, "1");
        Grid_SetCellText(grid, 2, r, "P-" + std::to_string(100 + r));
        Grid_SetCellAccess(grid, 2, r, GRID_ACCESS_READONLY);  // codes are never edited
    }
    Grid_SetActiveGrid(grid, -1);  // the keyboard goes to the grid

    TypeInto(1, 0, "12");  // taken
    TypeInto(1, 1, "-3");  // committed, then refused by the application
    TypeInto(2, 2, "X");   // the read-only cell opens no editor

    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    std::string first = Grid_GetCellText(grid, 1, 0), second = Grid_GetCellText(grid, 1, 1);
    std::string code = Grid_GetCellText(grid, 2, 2);
    std::printf("%s %s: quantities %s and %s, code %s, %d refused\n",
                saved ? "wrote" : "could not write", picture, first.c_str(), second.c_str(),
                code.c_str(), refused);
    UninstallHost();
    return saved && first == "12" && second == "1" && code == "P-102" && refused == 2 ? 0 : 1;
}
