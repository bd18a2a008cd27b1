// Set-up shared by the fuzz targets: a fresh headless host with the grids' window.
#pragma once

#include "api/grid.h"
#include "host/headless/headless_host.h"

inline void FreshHost() {
    if (!HostInstalled()) UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    static bool opened = [] {
        HostOpenWindow(GridWindow, 0, 0, 800, 400, "fuzz");
        return true;
    }();
    (void)opened;
    HostCreateGadgetList(GridWindow);
}

inline int OneGridWorld() {
    FreshHost();
    return Grid_Create(-1, 0, 0, 300, 200, 3, 3);
}
