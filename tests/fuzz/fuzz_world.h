// Set-up shared by the fuzz targets: a fresh headless host with the grids' window.
#pragma once

#include <vector>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"

namespace gridgadget {

// The grids of the last input are freed first: Grid_Init leaves their images and gadgets to the
// application, and over many inputs they would fill the memory.
inline void FreshHost() {
    if (!HostInstalled()) UseHeadlessHost();
    std::vector<int32_t> earlier;
    for (const auto& g : Model().grids) earlier.push_back(g->gadget);
    for (int32_t grid : earlier) Grid_Free(grid);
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

}  // namespace gridgadget
