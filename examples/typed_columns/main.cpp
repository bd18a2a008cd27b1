// Every column type and the totals row: a grid of products whose cells hold text ("." as the
// decimal point) and show it as their column's type says. Writes a picture of the window to the
// first argument (typed_columns.png) and checks what the totals row sums.
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "typed_columns.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 900, 200, "Products");
    HostCreateGadgetList(GridWindow);

    struct Column {
        const char* header;
        int type;
        int width;
    };
    const Column columns[] = {
        {"Product", GRID_TYPE_STRING, 110}, {"Stock", GRID_TYPE_LONG, 60},
        {"Price", GRID_TYPE_EUR, 110},      {"Price USD", GRID_TYPE_USD, 110},
        {"Margin", GRID_TYPE_PERCENT, 90},  {"Weight", GRID_TYPE_USER, 90},
        {"Since", GRID_TYPE_DATE, 90},      {"Active", GRID_TYPE_CHECKBOX, 60},
    };
    const int count = sizeof columns / sizeof columns[0];
    int grid = Grid_Create(-1, 10, 10, 880, 180, count, 3);
    Grid_SetRedraw(grid, -1);  // one repaint at the end instead of one per call
    Grid_SetColumnHeaderVisible(grid, 1);
    for (int c = 0; c < count; ++c) {
        Grid_SetColumnHeader(grid, c, columns[c].header);
        Grid_SetColumnType(grid, c, columns[c].type);
        Grid_SetColumnWidth(grid, c, columns[c].width);
    }
    Grid_SetColumnFormat(grid, 5, "#.##0,0 kg");     // own mask: "." groups, "," is the point
    Grid_SetColumnFormat(grid, 6, "%dd.%mm.%yyyy");  // a date column's mask
    for (int c : {1, 2, 3}) Grid_SetColumnSum(grid, c, 1);  // a totals row under the rows

    // Stored texts: numbers with "." as the point, percent as a fraction,
    // dates as seconds since 1970, check boxes as 1 (checked) or -1.
    const char* rows[][count] = {
        {"Paper", "120", "4.5", "4.95", "0.125", "2.5", "1700000000", "1"},
        {"Toner", "8", "89.9", "98.75", "0.3", "0.8", "1710000000", "-1"},
        {"Stapler", "35", "12.25", "13.5", "0.075", "0.35", "1720000000", "1"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < count; ++c) Grid_SetCellText(grid, c, r, rows[r][c]);
    Grid_SetRedraw(grid, 1);  // switches painting back on; Grid_Redraw paints
    Grid_Redraw(grid);

    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    double stock = Grid_GetColumnSumValue(grid, 1), price = Grid_GetColumnSumValue(grid, 2);
    std::printf("%s %s: stock %.0f, prices %.2f EUR\n", saved ? "wrote" : "could not write",
                picture, stock, price);
    bool sums = stock == 163 && price > 106.64 && price < 106.66;
    UninstallHost();
    return saved && sums ? 0 : 1;
}
