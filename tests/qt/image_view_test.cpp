// What the Qt window itself shows once the grid repainted only what changed: after cursor steps
// in view, steps that scroll one way and the other (moved in the window's own pixels) and an
// edit, every pixel of the image view in the window equals the grid's backing image; and the
// vertical scroll bar, which repaints only where its handle was and is, looks in the window as
// the whole bar painted afresh.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "interact/shortcuts.h"
#include "model/grid_registry.h"
#include "qt/qt_grid_fixture.h"

using namespace gridgadget;

namespace {

class QtImageView : public QtGridTest {
  public:
    void SetUp() override {
        QtGridTest::SetUp();
        ASSERT_TRUE(OpenGridWindow(620, 340));
        grid = Grid_Create(-1, 10, 10, 600, 320, 6, 60);
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 6; ++c) Grid_SetCellText(grid, c, r, std::to_string(r * 10 + c));
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetActiveGrid(grid, 1);
        ASSERT_TRUE(ShowGridWindow());
    }
    // "" when the window shows the backing image; else the first pixel that differs.
    std::string WindowAgainstImage() {
        QtPendingEvents();
        EXPECT_EQ(FindGrid(grid), 1);
        const GridRecord& g = CurrentGrid();
        QWidget* view = QtGadgetWidget(g.imageView);
        QWidget* window = view->window();
        QPoint at = view->mapTo(window, QPoint(0, 0));
        QImage shown =
            QGuiApplication::primaryScreen()
                ->grabWindow(window->winId(), at.x(), at.y(), g.imageWidth, g.imageHeight)
                .toImage();
        auto& host = static_cast<RasterHost&>(HostCurrentBackend());
        const Image32* image = host.FindImage(g.backingImage);
        if (!image || shown.width() != image->width || shown.height() != image->height)
            return "no picture of the view's size";
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                uint32_t p = image->Row(y)[x];
                QRgb want = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
                if ((shown.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }
    // "" when the window shows the vertical scroll bar as a paint of all of it shows it.
    std::string WindowAgainstFreshBar() {
        QtPendingEvents();
        EXPECT_EQ(FindGrid(grid), 1);
        QWidget* bar = QtGadgetWidget(CurrentGrid().vScrollBar);
        if (!bar || !bar->isVisible()) return "no scroll bar shown";
        QWidget* window = bar->window();
        QPoint at = bar->mapTo(window, QPoint(0, 0));
        QImage shown =
            QGuiApplication::primaryScreen()
                ->grabWindow(window->winId(), at.x(), at.y(), bar->width(), bar->height())
                .toImage();
        QImage fresh = bar->grab().toImage();
        if (shown.size() != fresh.size()) return "no picture of the bar's size";
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) != (fresh.pixel(x, y) & 0xFFFFFF))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
        return "";
    }
    void Press(int32_t menu) { Grid_HandleEvent(HOST_EVENT_MENU, menu); }
};

TEST_F(QtImageView, TheWindowShowsTheBackingImageAfterEachPartialUpdate) {
    struct Step {
        const char* name;
        std::function<void(QtImageView&)> act;
    };
    const Step steps[] = {
        {"Down in view", [](QtImageView& t) { t.Press(GRID_MENU_DOWN); }},
        {"Downs that scroll",
         [](QtImageView& t) {
             for (int i = 0; i < 16; ++i) t.Press(GRID_MENU_DOWN);
         }},
        {"one Down that scrolls", [](QtImageView& t) { t.Press(GRID_MENU_DOWN); }},
        {"Ups that scroll back",
         [](QtImageView& t) {
             for (int i = 0; i < 20; ++i) t.Press(GRID_MENU_UP);
         }},
        {"two scrolls before the window paints",
         [](QtImageView& t) {
             Grid_SetCursor(t.grid, 2, 30);
             Grid_SetCursor(t.grid, 2, 31);
         }},
        {"an edit", [](QtImageView& t) { Grid_SetCellText(t.grid, 2, 31, "changed"); }},
    };
    EXPECT_EQ(WindowAgainstImage(), "");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        EXPECT_EQ(WindowAgainstImage(), "");
    }
}

// With 3,000 rows the handle moves a pixel every few rows: steps that leave it in place, steps
// that move it, values that reach and leave either end, and two values before the window paints.
TEST_F(QtImageView, TheScrollBarLooksAsPaintedAfreshAfterEachValue) {
    Grid_SetRedraw(grid, -1);
    for (int r = 60; r < 3000; ++r) Grid_InsertRow(grid, r);
    Grid_SetRedraw(grid, 1);
    Grid_Redraw(grid);
    Grid_SetCursor(grid, 2, 11);
    struct Step {
        const char* name;
        std::function<void(QtImageView&)> act;
    };
    const Step steps[] = {
        {"the first Down that scrolls", [](QtImageView& t) { t.Press(GRID_MENU_DOWN); }},
        {"one more", [](QtImageView& t) { t.Press(GRID_MENU_DOWN); }},
        {"Downs that move the handle",
         [](QtImageView& t) {
             for (int i = 0; i < 12; ++i) t.Press(GRID_MENU_DOWN);
         }},
        {"to the last row", [](QtImageView& t) { t.Press(GRID_MENU_CTRL_END); }},
        {"Ups that leave the end",
         [](QtImageView& t) {
             for (int i = 0; i < 14; ++i) t.Press(GRID_MENU_UP);
         }},
        {"two values before the window paints",
         [](QtImageView& t) {
             Grid_SetCursor(t.grid, 2, 1500);
             Grid_SetCursor(t.grid, 2, 1400);
         }},
        {"to the first row", [](QtImageView& t) { t.Press(GRID_MENU_CTRL_HOME); }},
        {"Downs that leave the start",
         [](QtImageView& t) {
             for (int i = 0; i < 14; ++i) t.Press(GRID_MENU_DOWN);
         }},
    };
    EXPECT_EQ(WindowAgainstFreshBar(), "");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        EXPECT_EQ(WindowAgainstFreshBar(), "");
        EXPECT_EQ(WindowAgainstImage(), "");
    }
}

}  // namespace
