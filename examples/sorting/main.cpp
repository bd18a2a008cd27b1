// Sorting and frozen panes: a table of sales sorted by region, then by amount from the largest
// (Grid_SortColumns), with the first column and the first row kept in place while the rest
// scrolls (Grid_SetFrozenColumns, Grid_SetFrozenRows). A person sorts the same way with a
// double click on a header (Shift adds the column as the next key) while header sorting is on.
// Writes a picture of the window to the first argument (sorting.png).
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "sorting.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 420, 200, "Sales");
    HostCreateGadgetList(GridWindow);
    const int rows = 40;
    int grid = Grid_Create(-1, 10, 10, 400, 180, 4, rows);
    Grid_SetRedraw(grid, -1);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetHeaderSort(grid, 1);  // a double click on a header sorts by its column
    const char* headers[] = {"Seller", "Region", "Amount", "Quarter"};
    for (int c = 0; c < 4; ++c) Grid_SetColumnHeader(grid, c, headers[c]);
    Grid_SetColumnType(grid, 2, GRID_TYPE_NUMBER);
    Grid_SetColumnType(grid, 3, GRID_TYPE_LONG);
    const char* regions[] = {"North", "South", "East", "West"};
    for (int r = 0; r < rows; ++r) {
        Grid_SetCellText(grid, 0, r, "Seller " + std::to_string(r + 1));
        Grid_SetCellText(grid, 1, r, regions[r * 7 % 4]);
        Grid_SetCellText(grid, 2, r, std::to_string(r * 37 % 101 * 10) + ".5");
        Grid_SetCellText(grid, 3, r, std::to_string(r % 4 + 1));
    }

    // Region A to Z first; within a region the largest amount first.
    const int columns[] = {1, 2};
    const int directions[] = {GRID_SORT_ASCENDING, GRID_SORT_DESCENDING};
    Grid_SortColumns(grid, columns, directions, 2);

    Grid_SetFrozenColumns(grid, 1);  // Seller stays at the left
    Grid_SetFrozenRows(grid, 1);     // the first row stays under the header
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    Grid_SetCursor(grid, 3, 30);  // scrolls the rest to row 30; Seller and row 0 stay

    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    int keyColumn = 0, keyDirection = 0;
    Grid_GetSortKey(grid, 1, keyColumn, keyDirection);
    std::string first = Grid_GetCellText(grid, 1, 0), last = Grid_GetCellText(grid, 1, rows - 1);
    std::printf("%s %s: %d keys, regions %s to %s, first visible row %d\n",
                saved ? "wrote" : "could not write", picture, Grid_GetSortKeyCount(grid),
                first.c_str(), last.c_str(), Grid_GetFirstVisibleRow(grid));
    bool sorted = Grid_GetSortKeyCount(grid) == 2 && keyColumn == 2 &&
                  keyDirection == GRID_SORT_DESCENDING && first == "East" && last == "West";
    UninstallHost();
    return saved && sorted && Grid_GetFirstVisibleRow(grid) > 1 ? 0 : 1;
}
