// A grid without a display: typed columns, a totals row, a few rows of values, and a picture of
// the window written to a PNG file (the first argument, or grid.png).
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "grid.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 520, 220, "Invoices");
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 10, 10, 500, 200, 3, 4);
    Grid_SetRedraw(grid, -1);  // one repaint at the end instead of one per call
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetColumnHeader(grid, 0, "Item");
    Grid_SetColumnWidth(grid, 0, 150);
    Grid_SetColumnHeader(grid, 1, "Amount");
    Grid_SetColumnType(grid, 1, GRID_TYPE_EUR);
    Grid_SetColumnWidth(grid, 1, 140);
    Grid_SetColumnSum(grid, 1, 1);  // a totals row under the rows
    Grid_SetColumnHeader(grid, 2, "Paid");
    Grid_SetColumnType(grid, 2, GRID_TYPE_CHECKBOX);
    const char* items[] = {"Paper", "Toner", "Service", "Delivery"};
    const char* amounts[] = {"1221.105", "89.9", "450", "12.5"};  // "." is the decimal point
    for (int row = 0; row < 4; ++row) {
        Grid_SetCellText(grid, 0, row, items[row]);
        Grid_SetCellText(grid, 1, row, amounts[row]);
        Grid_SetCellText(grid, 2, row, row % 2 == 0 ? "1" : "-1");
    }
    Grid_SetRedraw(grid, 1);  // switches painting back on; Grid_Redraw paints
    Grid_Redraw(grid);
    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    std::printf("%s %s (%s, sum %.2f)\n", saved ? "wrote" : "could not write", picture,
                Grid_GetCellText(grid, 1, 0).c_str(), Grid_GetColumnSumDouble(grid, 1));
    UninstallHost();
    return saved ? 0 : 1;
}
