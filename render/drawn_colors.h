// The colours a frame draws with besides the slots' backgrounds: the ink of the texts, check
// boxes and marks over each kind of place, and the totals row's background. With the default
// colours every text is the text slot's, the marks are GRID_SYMBOL_COLOR and the totals row is
// the header slot's. With the system palette shown each place takes the palette's ink for it,
// made readable on the place's background (model/contrast.h), unless the application set the
// text slot, whose colour is then every text's; the marks are the text of their place, and the
// totals row is the palette's tooltip colour unless the application set the header slot.
#pragma once

#include <cstdint>

#include "model/grid_record.h"
#include "render/cell_background.h"

namespace gridgadget {

// Over data cells, by the background CellBackground chose.
struct CellInks {
    uint32_t cell = 0;  // over the cell slot
    uint32_t selection = 0, inactiveSelection = 0;
    uint32_t locked = 0, lockedSelection = 0;
};

struct DrawnColors {
    CellInks cells;
    uint32_t cellSlot = 0;
    // Every cell ink is cells.cell, whatever the cell's background; otherwise a column or row
    // colour gets cells.cell made readable on it.
    bool oneCellInk = true;
    uint32_t header = 0, headerSelection = 0;          // text over headers
    uint32_t headerMark = 0, headerSelectionMark = 0;  // sort marks and row expanders
    uint32_t totalsBack = 0, totals = 0, totalsMark = 0;
};

DrawnColors DrawnColorsOf(const GridRecord& g);

// The ink over a data cell whose background state s gives.
uint32_t CellInk(const CellPaintState& s, const DrawnColors& d);

}  // namespace gridgadget
