// A window with an editable grid on the Qt host: arrows, Return to edit and commit, Escape to
// cancel, a double click on a header to sort.
#include <gridgadget/grid.h>
#include <gridgadget/qt_host.h>

#include <cstdio>

int main(int argc, char** argv) {
    UseQtHost(argc, argv);
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 560, 300, "Grid example");
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 10, 10, 540, 280, 3, 20);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetHeaderSort(grid, 1);
    Grid_SetColumnHeader(grid, 0, "Name");
    Grid_SetColumnWidth(grid, 0, 160);
    Grid_SetColumnHeader(grid, 1, "Count");
    Grid_SetColumnType(grid, 1, GRID_TYPE_LONG);
    Grid_SetColumnHeader(grid, 2, "Price");
    Grid_SetColumnType(grid, 2, GRID_TYPE_USD);
    Grid_SetColumnWidth(grid, 2, 140);
    for (int row = 0; row < 20; ++row) {
        Grid_SetCellText(grid, 0, row, "Item " + std::to_string(row + 1));
        Grid_SetCellText(grid, 1, row, std::to_string((row * 7) % 13));
        Grid_SetCellText(grid, 2, row, std::to_string(row * 3.25));
    }
    Grid_SetActiveGrid(grid, -1);
    for (;;) {
        int event = HostWaitEvent();
        if (event == HOST_EVENT_CLOSE_WINDOW) break;
        if (Grid_HandleEvent(event, HostEventMenu()) == GRID_EVENT_EDIT_COMMITTED)
            std::printf("stored %s\n", Grid_GetCursorText(grid).c_str());
    }
    UninstallHost();
    return 0;
}
