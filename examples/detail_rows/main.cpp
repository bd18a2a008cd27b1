// A row with a detail area: each order row of the parent grid can carry a gadget shown under it
// when the row is expanded, here a child grid with the order's lines. The child grid is made
// first, attached to row 1 with Grid_SetRowGadget and expanded with a click on the row header,
// as a person would. Writes a picture of the window to the first argument (detail_rows.png).
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>
#include <string>

namespace {

// Hands every queued event to the grids; answers whether one of them expanded a row.
bool RunEvents() {
    bool expanded = false;
    for (int event; (event = HostWaitEvent()) != HOST_EVENT_CLOSE_WINDOW;)
        if (Grid_HandleEvent(event, HostEventMenu()) == GRID_EVENT_ROW_EXPANDED) expanded = true;
    return expanded;
}

}  // namespace

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "detail_rows.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 460, 260, "Orders");
    HostCreateGadgetList(GridWindow);

    // The child grid: the lines of order 2. Its size is the detail area it fills.
    int lines = Grid_Create(-1, 0, 0, 300, 90, 2, 2);
    Grid_SetColumnHeaderVisible(lines, 1);
    Grid_SetColumnHeader(lines, 0, "Line");
    Grid_SetColumnHeader(lines, 1, "Amount");
    Grid_SetColumnType(lines, 1, GRID_TYPE_EUR);
    Grid_SetColumnWidth(lines, 1, 110);
    Grid_SetCellText(lines, 0, 0, "Paper");
    Grid_SetCellText(lines, 1, 0, "45");
    Grid_SetCellText(lines, 0, 1, "Toner");
    Grid_SetCellText(lines, 1, 1, "89.9");

    // The parent grid: one row per order, a row header to click.
    int orders = Grid_Create(-1, 10, 10, 440, 240, 2, 3);
    Grid_SetColumnHeaderVisible(orders, 1);
    Grid_SetRowHeaderVisible(orders, 1);
    Grid_SetRowGadgetMode(orders, 1);  // rows with a gadget show an expander in their header
    Grid_SetColumnHeader(orders, 0, "Order");
    Grid_SetColumnHeader(orders, 1, "Customer");
    Grid_SetColumnWidth(orders, 1, 150);
    const char* customers[] = {"Ames", "Baker", "Cole"};
    for (int r = 0; r < 3; ++r) {
        Grid_SetCellText(orders, 0, r, std::to_string(r + 1));
        Grid_SetCellText(orders, 1, r, customers[r]);
    }
    Grid_SetRowGadget(orders, 1, lines, 90, 1);  // isGrid 1: the gadget is a child grid
    Grid_SetActiveGrid(orders, -1);

    // A click on the row header of row 1 (50 pixels wide, rows 22 high under a 22-pixel header)
    // expands it; a second click would collapse it.
    HeadlessClick(GridWindow, 10 + 25, 10 + 22 + 22 + 11);
    bool shown = RunEvents();

    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    std::printf("%s %s: the lines of order 2 are %s\n", saved ? "wrote" : "could not write",
                picture, shown ? "shown" : "hidden");
    UninstallHost();
    return saved && shown ? 0 : 1;
}
