// Checks that a repaint which skipped unchanged bands shows exactly what a repaint of every band
// shows: the grid is painted as it stands, then again from scratch, and the pictures compared.
#pragma once

#include <string>
#include <vector>

#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"
#include "render/painter.h"

namespace gridgadget {

// "" when the grid's frame after its last changes equals a full repaint; else where it differs.
inline std::string CheckBandsOfGrid(GridRecord& g) {
    Image32* image = Headless().FindImage(g.backingImage);
    if (!image || g.gadget == 0 || g.cellCount <= 0) return "";
    if (FindGrid(g.gadget) != 1 || &CurrentGrid() != &g) return "";
    PaintGrid(CurrentGrid(), 1);
    std::vector<uint32_t> kept = PixelsInOrder(*image);
    g.bandKeys.clear();
    PaintGrid(CurrentGrid(), 1);
    std::vector<uint32_t> repainted = PixelsInOrder(*image);
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != repainted[i])
            return "grid " + std::to_string(g.gadget) + ": stale pixel at " +
                   std::to_string(i % image->width) + "," + std::to_string(i / image->width);
    return "";
}

inline std::string CheckBandsOfAllGrids() {
    GridRecord* current = Model().currentGrid;
    std::string broken;
    for (GridRecord* g : GridsInCreationOrder())
        if (broken.empty()) broken = CheckBandsOfGrid(*g);
    Model().currentGrid = current;
    return broken;
}

}  // namespace gridgadget
