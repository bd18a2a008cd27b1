// A virtual grid shows no totals row, whatever columns are summed: its window holds only some of
// the source's rows, so neither the frame nor the sum read-out may add them up.
#include <gtest/gtest.h>

#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

class VirtualTotals : public VirtualGrid {
  protected:
    static constexpr int kHeader = 22, kRow = 22;  // column header and row heights
};

TEST_F(VirtualTotals, NoTotalsCellShowsBelowTheRowsAndNoSumIsRead) {
    Open(2);
    for (auto [row, text] : {std::pair{0, "5"}, {1, "7"}}) Grid_SetCellText(grid, 1, row, text);
    for (int type : {GRID_TYPE_LONG, GRID_TYPE_PERCENT, GRID_TYPE_EUR}) {
        Grid_SetColumnType(grid, 1, type);
        Grid_SetColumnSum(grid, 1, 1);
        Grid_DataChanged(grid, 0, 2);
        Grid_Redraw(grid);
        const GridRecord& g = Record(grid);
        uint32_t back = g.colors[GRID_COLOR_BACK];
        int below = kHeader + 2 * kRow;  // the band a totals row would take
        for (int y = below; y < below + kRow; ++y)
            for (int x = 0; x < g.imageWidth; ++x)
                ASSERT_EQ(HeadlessPixel(g.backingImage, x, y), back)
                    << "type " << type << ": pixel " << x << "," << y;
        EXPECT_EQ(Grid_GetColumnSumDouble(grid, 1), 0.0) << "type " << type;
        EXPECT_EQ(Grid_GetColumnSumValue(grid, 1), 0.0f) << "type " << type;
    }
}

}  // namespace
}  // namespace gridgadget
