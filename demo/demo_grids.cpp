// BuildDemo -> Grid_Init, window, DetailGrid, MainGrid, row gadget, shortcuts
// RunDemoLoop -> HostWaitEvent -> Grid_Resize | Grid_HandleEvent -> copy | paste
#include "demo/demo_grids.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/host.h"

namespace {

// Names in the scripts their people write them in, in the String column's rows that the rest of
// the demo leaves empty: Japanese, Arabic (right to left, joined) and Hebrew (right to left).
constexpr const char* kNames[] = {"山田 太郎", "محمد علي", "דוד כהן"};
// The three names fill rows 2 to 4, which ends at the last of MainGrid's five rows, so a fourth
// name would need a larger grid or an earlier start.
constexpr int kFirstNameRow = 2;

// Names no image: the cell of a picture that cannot be read shows the placeholder, where image
// number 0 would leave it empty.
constexpr int32_t kUnreadPicture = -2;

// Stores the new grid's number in demo.detailGrid, which BuildDemo later attaches to a row of
// MainGrid. The general fill comes first, because single cells are overwritten after it.
void BuildDetailGrid(DemoGrids& demo) {
    int g = demo.detailGrid = Grid_Create(-1, 0, 0, 600, 100, 10, 5);
    Grid_SetRedraw(g, -1);
    // Numbers the cells from 1 to 50 row by row: row 2, column 3 gets 2 * 10 + 3 + 1 = 24.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 10; ++column)
            Grid_SetCellText(g, column, row, std::to_string(row * 10 + column + 1));
    Grid_SetColumnHeaderVisible(g, 1);
    Grid_SetRowHeaderVisible(g, 1);
    // 65 is the character code of 'A', so columns 0 to 9 are headed A to J.
    for (int column = 0; column < 10; ++column)
        Grid_SetColumnHeader(g, column, std::string(1, static_cast<char>(65 + column)));
    Grid_SetColumnWidth(g, 2, 150);
    Grid_SetColumnWidth(g, 3, 200);
    Grid_SetColumnWidth(g, 1, -1);
    Grid_SetColumnType(g, 2, GRID_TYPE_EUR);
    Grid_SetColumnFormat(g, 3, "#.###.##0,00 GBP");
    Grid_SetColumnSum(g, 3, 1);
    // From here on, texts replace numbers of the fill: 24 here, 23 in the cell without access and
    // 34 in the read-only one.
    Grid_SetCellText(g, 3, 2, "1221.1023");
    Grid_SetCellText(g, 2, 2, "No Access");
    Grid_SetCellAccess(g, 2, 2, GRID_ACCESS_NONE);
    Grid_SetCellText(g, 3, 3, "No Edit");
    Grid_SetCellAccess(g, 3, 3, GRID_ACCESS_READONLY);
    Grid_SetRedraw(g, 1);
}

// Needs demo.mainGrid to be created already. Sets only headers, widths and colors; the types that
// fit these headers are set in FillMainColumns, so a column moved here has to move there too.
void BuildMainColumns(DemoGrids& demo) {
    int g = demo.mainGrid;
    const char* headers[] = {"String",     "Long",     "Float",    "Formatted", "Percentage",
                             "US Dollars", "User Fmt", "Checkbox", "Date",      "Images"};
    for (int column = 0; column < 10; ++column) {
        Grid_SetColumnHeader(g, column, headers[column]);
        if (column == 4) Grid_SetColumnHeaderAlign(g, 4, GRID_ALIGN_RIGHT);
    }
    Grid_SetRowHeaderVisible(g, 1);
    // Column 5 gets 100 here and its wider 120 below, so this loop has to stay ahead of that line.
    for (int column : {2, 3, 4, 5, 6}) Grid_SetColumnWidth(g, column, 100);
    Grid_SetColumnWidth(g, 8, 90);
    Grid_SetColumnWidth(g, 5, 120);       // room for "150.286,00 USD", which would show as '#'
    // Red is the lowest byte of a color: 0xDCDCFF splits into blue DC, green DC and red FF.
    Grid_SetColumnColor(g, 5, 0xDCDCFF);  // red 255, green 220, blue 220
    Grid_SetRowColor(g, 1, 0xDCFFDC);     // red 220, green 255, blue 220
}

// Gives each column its type and, but for the checkbox column, a sample text in row 0. Values are
// handed over as plain text with '.' as the decimal separator, whatever the column shows: "150286"
// appears as "150.286,00 USD".
void FillMainColumns(DemoGrids& demo) {
    int g = demo.mainGrid;
    Grid_SetColumnType(g, 0, GRID_TYPE_STRING);
    Grid_SetCellText(g, 0, 0, "TESTING");
    for (int k = 0; k < static_cast<int>(std::size(kNames)); ++k)
        Grid_SetCellText(g, 0, kFirstNameRow + k, kNames[k]);
    Grid_SetColumnEditor(g, 0, GRID_EDITOR_LIST);
    // One string carries the whole list, its entries separated by CR LF.
    Grid_SetColumnItems(g, 0, "Input 1\r\nInput 2\r\nInput 3");
    Grid_SetCellText(g, 1, 0, "5");
    Grid_SetColumnEditor(g, 1, GRID_EDITOR_SPIN);
    Grid_SetColumnType(g, 1, GRID_TYPE_LONG);
    Grid_SetColumnRange(g, 1, 0, 10);
    Grid_SetColumnType(g, 2, GRID_TYPE_FLOAT);
    Grid_SetCellText(g, 2, 0, "139.6548");
    Grid_SetColumnSum(g, 2, 1);
    Grid_SetColumnType(g, 3, GRID_TYPE_NUMBER);
    Grid_SetCellText(g, 3, 0, "1221.105");
    Grid_SetColumnType(g, 4, GRID_TYPE_PERCENT);
    Grid_SetCellText(g, 4, 0, "0.456789");
    Grid_SetColumnType(g, 5, GRID_TYPE_USD);
    Grid_SetCellText(g, 5, 0, "150286");
    Grid_SetColumnType(g, 6, GRID_TYPE_USER);
    Grid_SetColumnFormat(g, 6, "#######0.00");
    Grid_SetCellText(g, 6, 0, "1502.86");
    Grid_SetColumnType(g, 7, GRID_TYPE_CHECKBOX);
    Grid_SetCellAccess(g, 7, 2, GRID_ACCESS_NONE);
    Grid_SetCellText(g, 8, 0, "5");
    Grid_SetColumnEditor(g, 8, GRID_EDITOR_DATE);
    Grid_SetColumnFormat(g, 8, "%dd.%mm.%yyyy");
    Grid_SetColumnType(g, 8, GRID_TYPE_DATE);
    demo.testImage = HostLoadImage(HOST_ANY, demo.picture);
    // A picture that fails to load does not stop the demo: it is reported on stderr and the build
    // goes on with a number that stands for no image.
    if (demo.testImage == 0) {
        std::fprintf(stderr, "demo: %s cannot be read; the Images column shows no picture\n",
                     demo.picture.c_str());
        demo.testImage = kUnreadPicture;
    }
    // An image cell holds the image's number as text, so an unreadable picture leaves "-2" here.
    Grid_SetCellText(g, 9, 0, std::to_string(demo.testImage));
    Grid_SetColumnType(g, 9, GRID_TYPE_IMAGE);
    Grid_SetRowHeight(g, 3, 40);
    Grid_SetCellText(g, 2, 1, "No Value");
    Grid_SetCellAccess(g, 2, 2, GRID_ACCESS_NONE);
    Grid_SetCellText(g, 3, 3, "No Edit");
    Grid_SetCellAccess(g, 3, 3, GRID_ACCESS_READONLY);
}

}  // namespace

// The window and its gadget list come before the grids, and DetailGrid before MainGrid, whose row
// gadget needs its number. Only a window that cannot be opened makes this return false, and then
// no grid has been created.
bool BuildDemo(DemoGrids& demo) {
    Grid_Init();
    GridWindow = 0;
    if (HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid") == 0) return false;
    HostCreateGadgetList(GridWindow);
    BuildDetailGrid(demo);
    demo.mainGrid = Grid_Create(-1, 10, 10, 743, 300, 10, 5);
    Grid_SetRedraw(demo.mainGrid, -1);
    Grid_SetColumnHeaderVisible(demo.mainGrid, 1);
    BuildMainColumns(demo);
    FillMainColumns(demo);
    Grid_SetAccessibleName(demo.mainGrid, "MainGrid");
    Grid_SetAccessibleName(demo.detailGrid, "DetailGrid");
    Grid_SetHeaderSort(demo.mainGrid, 1);
    Grid_SetRowGadget(demo.mainGrid, 2, demo.detailGrid, 100, 1);
    Grid_SetRowGadgetMode(demo.mainGrid, 1);
    Grid_SetColumnResize(demo.mainGrid, 1);
    Grid_SetActiveGrid(demo.mainGrid, -1);
    Grid_SetRedraw(demo.mainGrid, 1);
    // The shortcuts carry the same item numbers that RunDemoLoop compares menu events with, so a
    // new shortcut needs a branch there as well.
    HostAddShortcut(GridWindow, HOST_KEY_CTRL_C, MENU_COPY);
    HostAddShortcut(GridWindow, HOST_KEY_CTRL_V, MENU_PASTE);
    return true;
}

// Expects BuildDemo to have succeeded. Closing the window is the only way out, and that event
// returns before the grids see it.
void RunDemoLoop(const DemoGrids& demo) {
    for (;;) {
        int32_t event = HostWaitEvent();
        if (event == HOST_EVENT_CLOSE_WINDOW) return;
        int32_t item = HostEventMenu();
        if (event == HOST_EVENT_SIZE_WINDOW) {
            // Repeats the position and size MainGrid was created with, so a change to either call
            // belongs in both.
            Grid_Resize(demo.mainGrid, 10, 10, 743, 300, -1);
        } else {
            Grid_HandleEvent(event, item);
        }
        // Runs after Grid_HandleEvent, so the active grid asked for is the one that holds once the
        // event has been handled. The event kind is tested along with the item, as the item is
        // read for every kind of event.
        if (event == HOST_EVENT_MENU && item == MENU_COPY) Grid_CopySelection(Grid_GetActiveGrid());
        if (event == HOST_EVENT_MENU && item == MENU_PASTE)
            Grid_PasteClipboard(Grid_GetActiveGrid());
    }
}
