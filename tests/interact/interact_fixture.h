// A grid at (10, 10) with both headers shown and default sizes, active, and the geometry of
// its cells in window coordinates.
#pragma once

#include "model/attribute_store.h"
#include "support/driver.h"
#include "support/grid_fixture.h"

namespace gridgadget {

class Interaction : public GridTest {
  public:
    struct Selection {
        int anchorColumn, anchorRow, cursorColumn, cursorRow;
        bool operator==(const Selection&) const = default;
    };

  protected:
    static constexpr int kLeft = 10, kTop = 10;
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, kLeft, kTop, 700, 300, 6, 8);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 8; ++r)
                Grid_SetCellText(grid, c, r, std::to_string(c) + "/" + std::to_string(r));
        Grid_SetActiveGrid(grid, -1);
        view = Record(grid).imageView;
    }
    // Middle of cell (c, r) in window coordinates, all columns 72 wide.
    static int X(int c) { return kLeft + 50 + 72 * c + 36; }
    static int Y(int r) { return kTop + 22 + 22 * r + 11; }
    static int HeaderY() { return kTop + 11; }
    static int RowHeaderX() { return kLeft + 25; }
    Selection Selected() {
        GridRecord& g = Record(grid);
        return {g.anchorColumn, g.anchorRow, g.cursorColumn, g.cursorRow};
    }
    int grid = 0;
    int32_t view = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Interaction::Selection& s) {
    return out << "(" << s.anchorColumn << "," << s.anchorRow << ")-(" << s.cursorColumn << ","
               << s.cursorRow << ")";
}

}  // namespace gridgadget
