// The Qt host at the window's device pixel ratio (run at 1, and with QT_SCALE_FACTOR=2 by
// ctest): the grid's backing image holds the logical size times the ratio, the image view paints
// it pixel for pixel, so lines are whole device pixels and text is drawn at device size, while
// every size the grid reports stays logical; and a change of ratio paints the grid anew.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/grid_registry.h"
#include "qt/qt_grid_fixture.h"
#include "support/text_extent.h"

using namespace gridgadget;

namespace {

constexpr uint32_t kLine = 0xBBBBBB;

class QtDeviceRatio : public QtGridTest {
  public:
    void SetUp() override {
        QtGridTest::SetUp();
        ASSERT_TRUE(OpenGridWindow(420, 240));
        grid = Grid_Create(-1, 10, 10, 400, 220, 4, 20);
        Grid_SetCellText(grid, 0, 0, "Sharp");
        Grid_SetColumnHeaderVisible(grid, 1);
        ASSERT_TRUE(ShowGridWindow());
    }
    // "" when the image view paints the backing image's device pixels one for one.
    std::string WindowAgainstImage() {
        QtPendingEvents();
        EXPECT_EQ(FindGrid(grid), 1);
        // The view painted into a picture at its window's ratio, as into the window.
        QWidget* view = QtGadgetWidget(CurrentGrid().imageView);
        QImage shown = view->grab().toImage();
        int left = 0, top = 0;
        const Image32& image = Picture();
        if (shown.width() < left + image.width || shown.height() < top + image.height)
            return "a grab of " + std::to_string(shown.width()) + "x" +
                   std::to_string(shown.height()) + " is too small for the image";
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                uint32_t p = image.Row(y)[x];
                QRgb want = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
                if ((shown.pixel(left + x, top + y) & 0xFFFFFF) != (want & 0xFFFFFF))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }
};

TEST_F(QtDeviceRatio, TheImageIsMadeAtTheWindowsRatioAndShownOneForOne) {
    double ratio = QtWindowWidget(GridWindow)->devicePixelRatioF();
    const GridRecord& g = CurrentGrid();
    EXPECT_EQ(Host().DevicePixelRatio(), ratio);
    EXPECT_EQ(HostImageWidth(g.backingImage), g.imageWidth);  // logical
    EXPECT_EQ(Picture().width, static_cast<int>(ToDevice(g.imageWidth, ratio)));
    EXPECT_EQ(Picture().height, static_cast<int>(ToDevice(g.imageHeight, ratio)));
    EXPECT_EQ(WindowAgainstImage(), "");
    // The line right of column 0 (the grid has no row headers): all of its device pixels, and
    // nothing blended beside it.
    int line = Grid_GetColumnWidth(grid, 0) - 1, y = static_cast<int>(ToDevice(60, ratio));
    int x0 = static_cast<int>(ToDevice(line, ratio)),
        x1 = static_cast<int>(ToDevice(line + 1, ratio));
    for (int x = x0 - 1; x <= x1; ++x)
        EXPECT_EQ(Picture().Row(y)[x] & 0xFFFFFFu, x >= x0 && x < x1 ? kLine : 0xFFFFFFu) << x;
}

// Latin drawn glyph by glyph ends where its logical width does at the window's ratio.
TEST_F(QtDeviceRatio, TextDrawnGlyphByGlyphEndsWhereItsWidthDoes) {
    EXPECT_EQ(GlyphByGlyphTextEndFault(
                  Host().DevicePixelRatio(),
                  [this](int32_t image) -> const Image32& { return *Host().FindImage(image); }),
              "");
}

TEST_F(QtDeviceRatio, ARatioChangePaintsTheGridAnew) {
    double ratio = Host().DevicePixelRatio();
    double other = ratio == 2.0 ? 1.0 : 2.0;
    int64_t handle = HostImageHandle(CurrentGrid().backingImage);
    ASSERT_TRUE(Host().SetDevicePixelRatio(other));
    EXPECT_NE(HostImageHandle(CurrentGrid().backingImage), handle);
    EXPECT_EQ(Picture().width, static_cast<int>(ToDevice(CurrentGrid().imageWidth, other)));
    int line = Grid_GetColumnWidth(grid, 0) - 1;
    EXPECT_EQ(
        Picture().Row(static_cast<int>(ToDevice(60, other)))[ToDevice(line, other)] & 0xFFFFFFu,
        kLine);
    // The view is painted at the window's own ratio again once the event loop looked at it.
    QtWindowWidget(GridWindow)->update();
    QtPendingEvents();
    QTest::qWait(20);
    QtPendingEvents();
    EXPECT_EQ(Host().DevicePixelRatio(), ratio);
    EXPECT_EQ(WindowAgainstImage(), "");
}

}  // namespace
