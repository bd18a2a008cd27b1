// A virtual grid at (10, 10), 700 x 300 with both headers, six columns, active, over a counting
// source of the rows a test asks for; helpers for menu keys and the vertical scroll bar.
#pragma once

#include <memory>

#include "gridgadget/grid.h"
#include "model/virtual_rows.h"
#include "support/counting_source.h"
#include "support/driver.h"
#include "support/grid_fixture.h"

namespace gridgadget {

class VirtualGrid : public GridTest {
  protected:
    static constexpr int kLeft = 10, kTop = 10, kColumns = 6;
    void Open(int64_t rows) {
        source = std::make_unique<CountingSource>(rows);
        grid = Grid_Create(-1, kLeft, kTop, 700, 300, kColumns, 0);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetActiveGrid(grid, -1);
        Grid_SetDataSource(grid, source.get());
    }
    void TearDown() override {
        GridTest::TearDown();
        EXPECT_EQ(CheckVirtualWindow(), "");
    }
    // The window's rows name their source rows and the corners outside it are parked.
    std::string CheckVirtualWindow() {
        if (grid == 0 || FindGrid(grid) != 1 || !IsVirtual(CurrentGrid())) return "";
        GridRecord& g = CurrentGrid();
        const VirtualRows& v = *g.virtualRows;
        if (v.rowBase < 0 || v.rowBase + g.rowCount > v.sourceRows) return "window outside";
        if (static_cast<int>(v.fetched.size()) != g.rowCount) return "fetched marks";
        for (int r = 0; r < g.rowCount; ++r)
            if (g.rows[r].id != VirtualRowId(SourceRowOf(g, r))) return "row id";
        if (CursorSourceRow(g) >= v.sourceRows && v.sourceRows > 0) return "cursor past the end";
        return "";
    }
    // A bound key by its menu id, as the window's shortcut reports it.
    static int Menu(int id) {
        HeadlessPostEvent(HOST_EVENT_MENU, id);
        return DispatchAll();
    }
    // The vertical bar moved to position.
    int Bar(int64_t position) {
        int32_t bar = Record(grid).vScrollBar;
        HostSetState(bar, position);
        HeadlessPostEvent(HOST_EVENT_GADGET, bar);
        return DispatchAll();
    }
    // The first and last source rows the view shows.
    int64_t FirstShown() { return Grid_GetFirstVisibleRow64(grid); }
    int64_t LastShown() {
        GridRecord& g = Record(grid);
        return SourceRowOf(g, g.lastVisibleRow);
    }
    // Middle of the cell in view row k (0 the first shown), in window coordinates.
    static int X(int c) { return kLeft + 50 + 72 * c + 36; }
    static int Y(int k) { return kTop + 22 + 22 * k + 11; }

    std::unique_ptr<CountingSource> source;
    int grid = 0;
};

}  // namespace gridgadget
