// A headless host with one big grid: 127 columns x 32767 rows of short texts, drawn into a
// 1,900 x 1,000 area, built once per benchmark program.
#pragma once

#include <string>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"

inline constexpr int kBigColumns = 127;
inline constexpr int kBigRows = 32767;

inline void OpenBenchHost() {
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(0, 0, 0, 1960, 1060, "bench");
    HostCreateGadgetList(0);
}

// Fills every cell with the decimal of r * 127 + c, with the redraw switch off.
inline void FillBigGrid(int grid) {
    Grid_SetRedraw(grid, -1);
    for (int r = 0; r < kBigRows; ++r)
        for (int c = 0; c < kBigColumns; ++c)
            Grid_SetCellText(grid, c, r, std::to_string(r * kBigColumns + c));
}

inline int NewBigGrid() {
    int grid = Grid_Create(-1, 0, 0, 1923, 1023, kBigColumns, kBigRows);
    FillBigGrid(grid);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    return grid;
}
