// Rows of a virtual grid's source that go: a selection extended afterwards starts from the
// cursor's row as it stands, on a row that exists, wherever the cursor stood before.
#include <gtest/gtest.h>

#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

class VirtualRowCount : public VirtualGrid {};

TEST_F(VirtualRowCount, AShiftClickAfterRowsWentExtendsFromARowThatExists) {
    struct Case {
        const char* name;
        int64_t rows, cursor, rowsLeft;
    };
    const Case cases[] = {
        {"the cursor's row in the window goes", 1000, 300, 1},
        {"the cursor's row goes, a few rows stay", 1000, 300, 3},
        {"the cursor far out, a window's rows stay", 1000000, 600000, 8192},
    };
    for (const Case& c : cases) {
        Open(c.rows);
        Grid_SetCursor64(grid, 1, c.cursor);
        source->SetRows(c.rowsLeft);
        Grid_DataChanged(grid, 0, -1);
        HeadlessClick(GridWindow, X(2), Y(0), false, HOST_MOD_SHIFT);
        DispatchAll();
        const GridRecord& g = Record(grid);
        EXPECT_LT(CursorSourceRow(g), c.rowsLeft) << c.name;
        EXPECT_LT(AnchorSourceRow(g), c.rowsLeft) << c.name;
        EXPECT_EQ(CheckVirtualWindow(), "") << c.name;
        Grid_Free(grid);
        grid = 0;
    }
}

}  // namespace
}  // namespace gridgadget
