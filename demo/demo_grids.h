// The demo's window and its two grids: DetailGrid (ten columns of numbers) attached as the row
// gadget of MainGrid's row 2, and MainGrid with one column for each column type.
#pragma once

#include <cstdint>
#include <string>

struct DemoGrids {
    std::string picture = "test.bmp";  // the Images column's picture file
    int detailGrid = 0;
    int mainGrid = 0;
    int testImage = 0;
};

inline constexpr int32_t MENU_COPY = 1;
inline constexpr int32_t MENU_PASTE = 2;

// Opens the window "TEST-Grid" and builds both grids; false when the window cannot be opened.
bool BuildDemo(DemoGrids& demo);
// The application side of the event loop, until the window is closed.
void RunDemoLoop(const DemoGrids& demo);
