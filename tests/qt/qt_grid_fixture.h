// The set-up the Qt tests share: a host installed with no grids and no grid window, the grid
// window opened with its gadget list and shown, the pictures the Qt host paints into, and the
// host taken down again. QtHostTest and QtGridTest do the Qt host's part for a test; the free
// functions serve tests that install a backend of their own choosing.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <cstdint>

#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/grid_registry.h"

namespace gridgadget {

// No grids and no grid window, on the host just installed.
inline void ClearGrids() {
    Grid_Init();
    GridWindow = 0;
}

inline void StartQtHost() {
    int argc = 0;
    UseQtHost(argc, nullptr);
    ClearGrids();
}

// The grids freed before the host that holds their gadgets goes.
inline void StopHost() {
    Grid_Init();
    UninstallHost();
}

// Opens the grid window, width x height at the screen's corner, with its gadget list; false
// when the host gives no window.
[[nodiscard]] inline bool OpenGridWindow(int width, int height) {
    if (HostOpenWindow(GridWindow, 0, 0, width, height, "TEST-Grid") == 0) return false;
    HostCreateGadgetList(GridWindow);
    return true;
}

// Waits until the grid window is on the screen and Qt delivered what its showing caused; false
// when it never came.
[[nodiscard]] inline bool ShowGridWindow() {
    if (!QTest::qWaitForWindowExposed(QtWindowWidget(GridWindow))) return false;
    QtPendingEvents();
    return true;
}

// A grid made to sit on a row of another: at the window's corner, both headers shown.
inline int32_t CreateRowChild(int columns, int rows) {
    constexpr int kWidth = 600, kHeight = 100;
    int32_t child = Grid_Create(-1, 0, 0, kWidth, kHeight, columns, rows);
    Grid_SetColumnHeaderVisible(child, 1);
    Grid_SetRowHeaderVisible(child, 1);
    return child;
}

class QtHostTest : public testing::Test {
  public:
    void SetUp() override { StartQtHost(); }
    void TearDown() override { StopHost(); }

    static RasterHost& Host() { return static_cast<RasterHost&>(HostCurrentBackend()); }
    static Image32& Image(int32_t image) { return *Host().FindImage(image); }
};

// A Qt host test about one grid.
class QtGridTest : public QtHostTest {
  public:
    // The grid's backing image, the grid made current.
    const Image32& Picture() {
        EXPECT_EQ(FindGrid(grid), 1);
        return Image(CurrentGrid().backingImage);
    }

    int32_t grid = 0;
};

}  // namespace gridgadget
