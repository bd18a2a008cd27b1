// What the image view paints into each kind of paint device: an image of the window's own
// pixel format, which it writes into straight, at an offset and for a part of the view only,
// and an image of another format, which Qt draws on. Each device gets the backing image's
// pixels where the view was asked to paint and keeps its own everywhere else.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/grid_registry.h"
#include "qt/qt_grid_fixture.h"

using namespace gridgadget;

namespace {

constexpr QRgb kUntouched = 0xFF00FF00u;  // what a device holds where the view must not paint

class QtImageViewPaint : public QtGridTest {
  public:
    void SetUp() override {
        QtGridTest::SetUp();
        ASSERT_TRUE(OpenGridWindow(420, 240));
        grid = Grid_Create(-1, 10, 10, 400, 220, 5, 30);
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 5; ++c) Grid_SetCellText(grid, c, r, std::to_string(r * 7 + c));
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnColor(grid, 1, 0x3060C0);  // red and blue differ: a swap shows
        ASSERT_TRUE(ShowGridWindow());
        ASSERT_EQ(FindGrid(grid), 1);
        view = QtGadgetWidget(CurrentGrid().imageView);
        ASSERT_NE(view, nullptr);
    }
    // "" when device holds the picture's pixel under each of its pixels that the view's region
    // at (left, top) covers and kUntouched under all others; else the first pixel that is wrong.
    std::string Painted(const QImage& device, int left, int top, const QRegion& region) {
        const Image32& picture = Picture();
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) {
                int px = x - left, py = y - top;
                QRgb want = kUntouched;
                if (region.contains(QPoint(px, py)) && px < picture.width && py < picture.height) {
                    uint32_t p = picture.Row(py)[px];
                    want = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
                }
                if ((device.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }
    QWidget* view = nullptr;
};

TEST_F(QtImageViewPaint, EachDeviceGetsThePixelsOfTheRegionAskedForAndNothingElse) {
    if (view->devicePixelRatioF() != 1.0) GTEST_SKIP() << "drawn one for one at ratio 1 here";
    const QRect whole = view->rect();
    struct Case {
        const char* name;
        QImage::Format format;
        QPoint at;       // where the region's top-left corner lands in the device
        QRegion region;  // of the view, painted; inside it
    };
    const Case cases[] = {
        {"window format, whole view", QImage::Format_RGB32, {0, 0}, whole},
        {"window format, at an offset", QImage::Format_RGB32, {13, 7}, whole},
        {"premultiplied, two parts",
         QImage::Format_ARGB32_Premultiplied,
         {5, 3},
         QRegion(20, 30, 90, 40) + QRegion(150, 100, 60, 70)},
        {"a part past the device's edge",
         QImage::Format_RGB32,
         {-40, -25},
         QRegion(0, 0, 120, 90) + QRegion(250, 150, 100, 50)},
        {"another format, drawn by Qt",
         QImage::Format_RGB888,
         {9, 4},
         QRegion(30, 20, 100, 50) + QRegion(200, 120, 80, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage device(whole.width() + 30, whole.height() + 20, c.format);
        device.fill(kUntouched);
        view->render(&device, c.at, c.region, QWidget::RenderFlags());
        QPoint corner = c.at - c.region.boundingRect().topLeft();
        EXPECT_EQ(Painted(device, corner.x(), corner.y(), c.region), "");
    }
}

}  // namespace
