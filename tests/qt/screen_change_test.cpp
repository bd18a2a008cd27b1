// A window moved to a screen of another device pixel ratio (ctest runs this on two offscreen
// screens, of ratio 1 and 2): the grid's next frame is made at the new screen's ratio and the
// window shows it pixel for pixel, so text and lines are drawn at the new resolution rather than
// an old picture scaled; moved back, the same at the first ratio. Skipped with fewer than two
// screens of different ratios.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/grid_registry.h"
#include "qt/qt_grid_fixture.h"
#include "qt/screen_pixels.h"  // GridColorAt

using namespace gridgadget;

namespace {

constexpr int kGridX = 10, kGridY = 10;
constexpr uint32_t kLine = 0xBBBBBB;
constexpr int kMoveWaitMs = 2000;

class QtScreenChange : public QtGridTest {
  public:
    void SetUp() override {
        for (QScreen* s : QGuiApplication::screens())
            for (QScreen* t : QGuiApplication::screens())
                if (s->devicePixelRatio() < t->devicePixelRatio()) low = s, high = t;
        if (!low) GTEST_SKIP() << "no two screens of different device pixel ratios";
        QtGridTest::SetUp();
        ASSERT_TRUE(OpenGridWindow(320, 160));
        grid = Grid_Create(-1, kGridX, kGridY, 300, 140, 3, 10);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetCellText(grid, 0, 0, "Sharp anew");
        window = QtWindowWidget(GridWindow);
        MoveTo(low);
    }
    void TearDown() override {
        if (low) QtGridTest::TearDown();
    }
    void MoveTo(QScreen* screen) {
        window->move(screen->geometry().topLeft() + QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        double ratio = screen->devicePixelRatio();
        QDeadlineTimer deadline(kMoveWaitMs);
        while (Host().DevicePixelRatio() != ratio && !deadline.hasExpired()) QTest::qWait(10);
        QtPendingEvents();
        ASSERT_EQ(Host().DevicePixelRatio(), ratio) << "on " << screen->name().toStdString();
        ASSERT_EQ(window->devicePixelRatioF(), ratio);
    }
    // "" when the frame is made at ratio and the window shows its device pixels one for one.
    std::string FrameFault(double ratio) {
        const GridRecord& g = CurrentGrid();
        const Image32& image = Picture();
        if (image.width != ToDevice(g.imageWidth, ratio))
            return "an image " + std::to_string(image.width) + " device pixels wide for " +
                   std::to_string(g.imageWidth) + " logical ones";
        int line = Grid_GetColumnWidth(grid, 0) - 1;
        if ((image.Row(static_cast<int>(ToDevice(60, ratio)))[ToDevice(line, ratio)] & 0xFFFFFFu) !=
            kLine)
            return "no line right of column 0";
        // The view painted into a picture at its window's ratio, as into the window.
        QImage shot = QtGadgetWidget(g.imageView)->grab().toImage();
        int left = 0, top = 0;
        if (shot.width() < left + image.width || shot.height() < top + image.height)
            return "a grab of " + std::to_string(shot.width()) + "x" +
                   std::to_string(shot.height()) + " is too small for the image";
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (GridColorAt(shot, left + x, top + y) != (image.Row(y)[x] & 0xFFFFFFu))
                    return "the view differs from the frame at " + std::to_string(x) + "," +
                           std::to_string(y);
        return "";
    }
    QScreen *low = nullptr, *high = nullptr;
    QWidget* window = nullptr;
};

TEST_F(QtScreenChange, TheNextFrameAfterAMoveIsMadeAtTheNewScreensRatio) {
    EXPECT_EQ(FrameFault(low->devicePixelRatio()), "") << "on " << low->name().toStdString();
    MoveTo(high);
    EXPECT_EQ(FrameFault(high->devicePixelRatio()), "") << "on " << high->name().toStdString();
    MoveTo(low);
    EXPECT_EQ(FrameFault(low->devicePixelRatio()), "") << "back on " << low->name().toStdString();
}

}  // namespace
