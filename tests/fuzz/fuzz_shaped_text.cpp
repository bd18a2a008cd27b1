// Any bytes as a cell's text, measured and drawn cut into a cell of any width, in a text and a
// number column, with a header and a tooltip of the same text: shaping, bidirectional order,
// fallback fonts and the cuts between clusters of whatever a person may type or paste. The cut
// never passes the cell, and a frame equals a repaint from scratch.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_world.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "model/grid_registry.h"
#include "support/paint_check.h"

using namespace gridgadget;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int grid = [] {
        int g = OneGridWorld();
        Grid_SetColumnHeaderVisible(g, 1);
        Grid_SetColumnType(g, 1, GRID_TYPE_NUMBER);
        return g;
    }();
    if (size < 2) return 0;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    if (HostTextWidth(text) < 0) __builtin_trap();
    Grid_SetColumnWidth(grid, 0, 1 + data[0] % 160);
    Grid_SetColumnWidth(grid, 1, 1 + data[1] % 160);
    Grid_SetColumnHeader(grid, 0, text);
    Grid_SetCellText(grid, 0, 1, text);
    Grid_SetCellText(grid, 1, 1, text);
    Grid_Redraw(grid);
    FindGrid(grid);
    if (!CheckBandsOfGrid(CurrentGrid()).empty()) __builtin_trap();
    return 0;
}
