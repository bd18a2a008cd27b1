// The system colour scheme on the Qt host: with Fusion and a dark palette on the application, a
// grid that follows the palette paints its cells, headers and totals row in the palette's
// colours with every text readable, and a palette the application sets later reaches the grid
// and the window at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <map>
#include <string>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/contrast.h"
#include "model/grid_registry.h"
#include "support/output.h"

using namespace gridgadget;

namespace {

constexpr int kHeader = 50, kRow = 22, kColumn = 72, kRows = 4;
// Texts of full blocks, whose glyphs cover whole pixels in the text's colour (the strokes of
// letters may cover none wholly).
constexpr const char* kInk = "H\u2588";
// The luminance of 0x999999, the darkest of the light defaults.
constexpr double kDarkestLightDefault = 0.318;

uint32_t Bgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

// Fusion's dark palette as applications set it: the derived shades from a dark button and
// window, light text, a blue highlight, greyed disabled text.
QPalette DarkFusion(QColor base = QColor(35, 35, 35)) {
    QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

struct Place {
    const char* name;
    int x, y, width, height;
};

class QtPalette : public testing::Test {
  public:
    void SetUp() override {
        saved = QApplication::palette();
        int argc = 0;
        UseQtHost(argc, nullptr);
        QApplication::setStyle("Fusion");
        QApplication::setPalette(DarkFusion());
        Grid_Init();
        GridWindow = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 520, 240, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
        grid = Grid_Create(-1, 10, 10, 500, 220, 4, kRows);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnHeader(grid, 0, kInk);
        Grid_SetColumnType(grid, 1, GRID_TYPE_LONG);
        Grid_SetColumnSum(grid, 1, 1);
        for (int r = 0; r < kRows; ++r) {
            Grid_SetCellText(grid, 0, r, kInk);
            Grid_SetRowHeader(grid, r, kInk);
            Grid_SetCellText(grid, 1, r, std::to_string(10 + r));
        }
        Grid_SetCellAccess(grid, 0, 2, GRID_ACCESS_READONLY);
        Grid_SetCursor(grid, 0, 0);
        Grid_SetActiveGrid(grid, 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWindowWidget(GridWindow)));
        QtPendingEvents();
    }
    void TearDown() override {
        Grid_Init();
        UninstallHost();
        QApplication::setPalette(saved);
    }
    uint32_t Pixel(int x, int y) {
        EXPECT_EQ(FindGrid(grid), 1);
        auto& host = static_cast<RasterHost&>(HostCurrentBackend());
        const Image32* image = host.FindImage(CurrentGrid().backingImage);
        return image ? image->Row(y)[x] & 0xFFFFFF : 0;
    }
    // What the window shows at a pixel of the grid's image view.
    uint32_t Shown(int x, int y) {
        QtPendingEvents();
        EXPECT_EQ(FindGrid(grid), 1);
        QWidget* view = QtGadgetWidget(CurrentGrid().imageView);
        QWidget* window = view->window();
        QPoint at = view->mapTo(window, QPoint(x, y));
        QImage shown = QGuiApplication::primaryScreen()
                           ->grabWindow(window->winId(), at.x(), at.y(), 1, 1)
                           .toImage();
        return Bgr(QColor(shown.pixel(0, 0)));
    }
    static Place Cell(const char* name, int c, int r) {
        return {name, kHeader + kColumn * c, kRow * (r + 1), kColumn - 1, kRow - 1};
    }
    // "" when the place's background is darker than every light default and its ink reads on it.
    std::string PlaceFault(const Place& p) {
        std::map<uint32_t, int> counts;
        for (int y = p.y; y < p.y + p.height; ++y)
            for (int x = p.x; x < p.x + p.width; ++x) ++counts[Pixel(x, y)];
        uint32_t back = counts.begin()->first, ink = back;
        for (const auto& [color, count] : counts)
            if (count > counts[back]) back = color;
        for (const auto& [color, count] : counts)
            if (ContrastRatio(color, back) > ContrastRatio(ink, back)) ink = color;
        std::string name = p.name;
        if (RelativeLuminance(back) >= kDarkestLightDefault)
            return name + ": a light background " + std::to_string(back);
        if (ContrastRatio(ink, back) < kReadableContrast)
            return name + ": ink " + std::to_string(ink) + " on " + std::to_string(back);
        return "";
    }
    QPalette saved;
    int grid = 0;
};

TEST_F(QtPalette, AGridThatFollowsThePaletteTakesFusionsDarkOne) {
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    QPalette dark = QApplication::palette();
    EXPECT_EQ(Pixel(kHeader + 60, kRow * 2 + 3), Bgr(dark.color(QPalette::Base)));
    EXPECT_EQ(Pixel(kHeader + kColumn * 3 + 60, 3), Bgr(dark.color(QPalette::Button)));
    EXPECT_EQ(Pixel(kHeader + kColumn + 60, kRow * (kRows + 1) + 3),
              Bgr(dark.color(QPalette::ToolTipBase)));
    EXPECT_EQ(Pixel(kHeader + 60, kRow + 3), Bgr(dark.color(QPalette::Highlight)));
    const Place places[] = {
        Cell("cell", 0, 1),
        Cell("cursor cell", 0, 0),
        Cell("read-only cell", 0, 2),
        Cell("number", 1, 1),
        {"selected column header", kHeader, 0, kColumn - 1, kRow - 1},
        {"row header", 0, kRow * 2, kHeader - 1, kRow - 1},
        {"totals", kHeader + kColumn, kRow * (kRows + 1), kColumn - 1, kRow - 1}};
    for (const Place& p : places) EXPECT_EQ(PlaceFault(p), "");
    // No pixel keeps a tinted colour of the light defaults (their greys and white could be
    // blends of the palette's own white text).
    for (uint32_t light :
         {0xBBFFFFu, 0xFFFF00u, 0xA0FFFFu, 0xDFDF80u, 0xFFFFDDu, GRID_SYMBOL_COLOR})
        for (int y = 0; y < kRow * (kRows + 2); ++y)
            for (int x = 0; x < kHeader + kColumn * 4; ++x)
                ASSERT_NE(Pixel(x, y), light) << x << "," << y;
}

// The places the test above leaves out: a selection over cells, a number and a read-only cell,
// the same selection while no grid has the keyboard, a header outside the selection, and the
// grid lines, which take the palette's mid colour.
TEST_F(QtPalette, SelectionsPlainHeadersAndLinesTakeTheDarkPalette) {
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    Grid_SetColumnHeader(grid, 3, kInk);
    Grid_SelectRange(grid, 0, 1, 1, 2);
    QtPendingEvents();
    QtWindowWidget(GridWindow)
        ->grab()
        .save(QString::fromStdString(TestOutputPath("qt_palette_dark.png")));
    const uint32_t mid = Bgr(QApplication::palette().color(QPalette::Mid));
    EXPECT_EQ(Pixel(kHeader + kColumn * 3 - 1, kRow * 4 + 5), mid) << "line right of column 2";
    EXPECT_EQ(Pixel(kHeader + kColumn * 2 + 30, kRow * 4 - 1), mid) << "line under row 2";
    const Place places[] = {Cell("selected cell", 0, 1),
                            Cell("selected number", 1, 1),
                            Cell("selected read-only cell", 0, 2),
                            {"column header", kHeader + kColumn * 3, 0, kColumn - 1, kRow - 1}};
    for (const Place& p : places) EXPECT_EQ(PlaceFault(p), "") << "with the keyboard";
    Grid_SetActiveGrid(0, -1);
    for (const Place& p : places) EXPECT_EQ(PlaceFault(p), "") << "without the keyboard";
    for (uint32_t light : {0xBBFFFFu, 0xFFFF00u, 0xA0FFFFu, 0xDFDF80u, 0xFFFFDDu})
        for (int y = 0; y < kRow * (kRows + 2); ++y)
            for (int x = 0; x < kHeader + kColumn * 4; ++x)
                ASSERT_NE(Pixel(x, y), light) << x << "," << y;
}

TEST_F(QtPalette, APaletteSetLaterReachesTheGridAndTheWindow) {
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    const int x = kHeader + 60, y = kRow * 2 + 3;  // a cell away from the selection
    EXPECT_EQ(Shown(x, y), Bgr(QColor(35, 35, 35)));
    QApplication::setPalette(DarkFusion(QColor(20, 30, 45)));
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetCellColor(grid)), Bgr(QColor(20, 30, 45)));
    EXPECT_EQ(Shown(x, y), Bgr(QColor(20, 30, 45)));
    // Back to the light palette of the style: the grid follows it there as well.
    QApplication::setPalette(saved);
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetCellColor(grid)),
              Bgr(QApplication::palette().color(QPalette::Base)));
}

// One palette change of the application paints a grid that follows it once, though Qt tells the
// application and every widget; the same palette again paints nothing. Frames are counted as
// the painter lays them out.
TEST_F(QtPalette, APaletteChangePaintsTheGridOnce) {
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    QtPendingEvents();
    auto frames = [&] {
        EXPECT_EQ(FindGrid(grid), 1);
        return CurrentGrid().keyedFrames;
    };
    uint64_t before = frames();
    QApplication::setPalette(DarkFusion(QColor(20, 30, 45)));
    QtPendingEvents();
    EXPECT_EQ(frames(), before + 1);
    QApplication::setPalette(DarkFusion(QColor(20, 30, 45)));
    QtPendingEvents();
    EXPECT_EQ(frames(), before + 1) << "the same palette again";
}

}  // namespace
