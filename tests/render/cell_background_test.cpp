// The background policy of data cells, as a table over every case that decides it.
#include <gtest/gtest.h>

#include "render/cell_background.h"

using namespace gridgadget;

namespace {

const std::array<uint32_t, 10> kColors = {0x999999, 0xBBBBBB, 0xFFFFFF, 0x000000, 0xBBFFFF,
                                          0xFFFF00, 0xA0FFFF, 0xE0E0E0, 0xDFDF80, 0xFFFFDD};
constexpr uint32_t kOwn = 0x123456;  // a column or row colour

TEST(CellBackground, EveryCase) {
    struct Case {
        int8_t access;
        bool selected;
        int8_t gridAccess;
        bool active;
        uint32_t expected;
    };
    const Case cases[] = {
        // editable cells
        {0, false, 0, true, kOwn},
        {0, false, 0, false, kOwn},
        {0, true, 0, true, kColors[GRID_COLOR_SELECTION]},
        {0, true, 0, false, kColors[GRID_COLOR_INACTIVE_SELECTION]},
        {5, true, 5, true, kColors[GRID_COLOR_SELECTION]},  // positive grid access: normal colours
        // read-only cells
        {-1, false, 0, true, kColors[GRID_COLOR_LOCKED]},
        {-15, true, 0, true, kColors[GRID_COLOR_LOCKED_SELECTION]},
        {-1, true, 0, false, kColors[GRID_COLOR_LOCKED_SELECTION]},
        // no-access cells, selected or not
        {-16, false, 0, true, kColors[GRID_COLOR_LOCKED]},
        {-16, true, 0, true, kColors[GRID_COLOR_LOCKED]},
        {-128, true, -5, false, kColors[GRID_COLOR_LOCKED]},
        // a read-only grid
        {0, false, -1, true, kColors[GRID_COLOR_LOCKED]},
        {0, true, -1, true, kColors[GRID_COLOR_LOCKED_SELECTION]},
        {0, true, -1, false, kColors[GRID_COLOR_LOCKED_SELECTION]},
    };
    for (const Case& c : cases) {
        CellPaintState state{c.access, c.selected, c.gridAccess, c.active, kOwn};
        EXPECT_EQ(CellBackground(state, kColors), c.expected)
            << int(c.access) << " sel " << c.selected << " grid " << int(c.gridAccess) << " active "
            << c.active;
    }
}

}  // namespace
