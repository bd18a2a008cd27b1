// Copy and paste as a spreadsheet does: the selection goes to the clipboard as tab-separated
// display texts (with a header line the grid reads back), and a paste writes the clipboard's
// fields into the editable cells from the cursor on, each read back by its column's type. A
// person does the same with Ctrl+C and Ctrl+V when the application binds them. Writes a picture
// of the window to the first argument (clipboard.png).
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "clipboard.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 520, 200, "Prices");
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 10, 10, 500, 180, 3, 6);
    Grid_SetColumnHeaderVisible(grid, 1);
    const char* headers[] = {"Item", "Price", "Note"};
    for (int c = 0; c < 3; ++c) Grid_SetColumnHeader(grid, c, headers[c]);
    Grid_SetColumnType(grid, 1, GRID_TYPE_EUR);
    Grid_SetColumnWidth(grid, 1, 120);
    Grid_SetCellText(grid, 0, 0, "Paper");
    Grid_SetCellText(grid, 1, 0, "1221.105");
    Grid_SetCellText(grid, 2, 0, "per box");
    Grid_SetCellText(grid, 0, 1, "Toner");
    Grid_SetCellText(grid, 1, 1, "89.9");

    // Copy the two filled rows; the clipboard now holds what a spreadsheet pastes.
    Grid_SelectRange(grid, 0, 0, 2, 1);
    Grid_CopySelection(grid);
    std::string copied = HostGetClipboardText();
    // Byte 7 opens the header line, which a paste into this grid skips.
    std::printf("copied:\n%s\n", copied.substr(copied[0] == '\a' ? 1 : 0).c_str());

    // Paste them under themselves: the prices come back as the numbers they were.
    Grid_SetCursor(grid, 0, 3);
    Grid_PasteClipboard(grid);

    // Text from another program pastes too: TAB between fields, CR LF between lines.
    HostSetClipboardText("Stapler\t12,50 EUR\tblue");
    Grid_SetCursor(grid, 0, 5);
    Grid_PasteClipboard(grid);

    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    std::string price = Grid_GetCellText(grid, 1, 3), stapler = Grid_GetCellText(grid, 1, 5);
    std::printf("%s %s: pasted prices %s and %s\n", saved ? "wrote" : "could not write", picture,
                price.c_str(), stapler.c_str());
    UninstallHost();
    bool pasted = Grid_GetCellText(grid, 0, 4) == "Toner" && std::atof(stapler.c_str()) == 12.5;
    return saved && pasted ? 0 : 1;
}
