// What the fuzz targets over virtual grids share: the rows a selection spans, and the keys a run
// leaves out because they would copy gigabytes or write every cell of a huge selection through the
// source.
#pragma once

#include <cstdint>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/headless_host.h"
#include "model/virtual_rows.h"
#include "support/driver.h"
#include "support/grid_snapshot.h"

namespace gridgadget {

inline constexpr int64_t kMostCopiedRows = 20000;
// A Delete writes each selected cell through the source (one transaction each in SQLite): runs
// clear a few rows at most, besides selections too large to clear, which are refused at once.
inline constexpr int64_t kMostClearedRows = 64;

inline int64_t SelectedSourceRows(int grid) {
    GridRecord* g = PeekGrid(grid);
    if (!g || !IsVirtual(*g)) return 0;
    return CursorSourceRow(*g) - AnchorSourceRow(*g) + 1;
}

inline bool ClearsTooManyRows(int grid) {
    GridRecord* g = PeekGrid(grid);
    int64_t rows = SelectedSourceRows(grid);
    if (!g || rows <= kMostClearedRows) return false;
    return rows * (g->cursorColumn - g->anchorColumn + 1) <= GRID_MAX_CLEAR_CELLS;
}

// Presses key in the grids' window unless it is one a run leaves out; answers the step's name.
inline std::string PressRunKey(int grid, int key) {
    if (key == HOST_KEY_CTRL_C && SelectedSourceRows(grid) > kMostCopiedRows) return "Key(skipped)";
    if (key == HOST_KEY_DELETE && ClearsTooManyRows(grid)) return "Key(skipped)";
    HeadlessPressKey(GridWindow, key);
    DispatchAll();
    return "Key";
}

}  // namespace gridgadget
