// Any clipboard bytes pasted into grids of any shape, cursor and access levels; nothing may be
// written outside the grid, and a neighbour grid keeps its cells.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_world.h"
#include "gridgadget/grid.h"
#include "model/invariants.h"

using namespace gridgadget;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    FreshHost();
    int before = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    int grid = Grid_Create(-1, 0, 0, 300, 200, data[0] % 12, data[1] % 40);
    int after = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    for (int g : {before, after}) Grid_SetCellText(g, 1, 1, "keep");
    Grid_SetCursor(grid, data[2] % 14, data[3] % 42);
    Grid_SetGridAccess(grid, static_cast<int8_t>(data[4]) % 20);
    for (int i = 0; i < data[5] % 8; ++i) Grid_SetCellAccess(grid, i, i, -16 + i * 4);
    HostSetClipboardText(std::string(reinterpret_cast<const char*>(data + 6), size - 6));
    Grid_PasteClipboard(grid);
    if (!CheckGridInvariants().empty()) __builtin_trap();
    for (int g : {before, after})
        if (Grid_GetCellText(g, 1, 1) != "keep") __builtin_trap();
    Grid_SelectRange(grid, 0, 0, 13, 41);
    Grid_CopySelection(grid);
    return 0;
}
