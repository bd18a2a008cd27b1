// The library's own window on the Qt host: fixed in size unless the application asks for a
// resizable one, which reports each new size (HOST_EVENT_SIZE_WINDOW, HostWindowWidth and
// HostWindowHeight) for the application to resize its grids.
#include <gtest/gtest.h>

#include <QWidget>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "model/grid_registry.h"
#include "qt/qt_grid_fixture.h"

using namespace gridgadget;

namespace {

class QtWindowSize : public QtHostTest {
  public:
    // The size events waiting, the others handed to the grids.
    static int SizeEvents() {
        int sizes = 0;
        while (QtPendingEvents() > 0) {
            int event = HostWaitEvent();
            if (event == HOST_EVENT_SIZE_WINDOW)
                ++sizes;
            else
                Grid_HandleEvent(event, HostEventMenu());
        }
        return sizes;
    }
};

TEST_F(QtWindowSize, AWindowIsFixedUnlessAskedToBeResizable) {
    ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 400, 300, "TEST-Fixed"), 0);
    QWidget* fixed = QtWindowWidget(GridWindow);
    EXPECT_EQ(fixed->minimumSize(), QSize(400, 300));
    EXPECT_EQ(fixed->maximumSize(), QSize(400, 300));
    ASSERT_NE(HostOpenWindow(1, 0, 0, 400, 300, "TEST-Resizable", HOST_WINDOW_RESIZABLE), 0);
    QWidget* resizable = QtWindowWidget(1);
    EXPECT_LT(resizable->minimumWidth(), 400);
    EXPECT_GT(resizable->maximumWidth(), 400);
    EXPECT_TRUE(resizable->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(QtWindowSize, GridsFollowAResizableWindow) {
    ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 400, 300, "TEST-Grid", HOST_WINDOW_RESIZABLE), 0);
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 10, 10, 380, 280, 12, 40);
    SizeEvents();
    QtWindowWidget(GridWindow)->resize(700, 500);
    ASSERT_GE(SizeEvents(), 1);
    EXPECT_EQ(HostWindowWidth(GridWindow), 700);
    EXPECT_EQ(HostWindowHeight(GridWindow), 500);
    Grid_Resize(grid, 10, 10, HostWindowWidth(GridWindow) - 20, HostWindowHeight(GridWindow) - 20,
                0);
    ASSERT_EQ(FindGrid(grid), 1);
    const GridRecord& g = CurrentGrid();
    EXPECT_EQ(g.imageWidth, 680 - 23);
    EXPECT_EQ(HostImageWidth(g.backingImage), g.imageWidth);
    EXPECT_EQ(QtGadgetWidget(g.imageView)->width(), g.imageWidth);
    EXPECT_EQ(HostWindowWidth(12345), 0) << "an unknown window";
}

}  // namespace
