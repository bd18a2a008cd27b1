// Text in every script on the Qt host looks as a QLabel in the same font shows it (the label
// taking the direction of its text, as a text field does): drawn by the host, in grid cells, in
// a column header and in a totals cell. The two pictures are compared by their ink (how dark
// each pixel is), placed at the top-left of the ink's bounding box, with a small tolerance for
// how each blends the edges of glyphs. A cut cell's tooltip holds its whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "format/number_mask.h"
#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster_host.h"
#include "model/grid_registry.h"
#include "qt/backend_driver.h"
#include "qt/label_like_grid.h"
#include "qt/qt_grid_fixture.h"
#include "support/script_rows.h"

using namespace gridgadget;

namespace {

constexpr int kRowHeight = 22, kHeaderHeight = 22;
constexpr int kGridX = 10, kGridY = 10, kTextColumnWidth = 420;
// A pixel is ink when it is this much darker than white (0..255).
constexpr int kInkThreshold = 48;
// Two pixels differ when their darkness does by more than this; a few such pixels, on the edges
// of glyphs, are the tolerance.
constexpr int kPixelTolerance = 96;
constexpr double kMostDifferingShare = 0.03;
constexpr int kMostMeanDifference = 12;

// How far each pixel of a region is from its background (the colour at its top-left corner) in
// brightness, 0 .. 255, and the box that holds its ink.
struct Ink {
    int width = 0, height = 0;
    std::vector<int> dark;
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left

    int At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return dark[static_cast<size_t>(y) * width + x];
    }
    void FindBox() {
        left = width, top = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) > kInkThreshold) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
    }
};

int Brightness(int r, int g, int b) {
    return (r * 299 + g * 587 + b * 114) / 1000;
}

Ink InkOf(const QImage& image) {
    Ink ink{image.width(), image.height(), {}};
    QRgb under = image.pixel(0, 0);
    int background = Brightness(qRed(under), qGreen(under), qBlue(under));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = image.pixel(x, y);
            ink.dark.push_back(std::abs(background - Brightness(qRed(p), qGreen(p), qBlue(p))));
        }
    ink.FindBox();
    return ink;
}

Ink InkOf(const Image32& image, int x0, int y0, int width, int height) {
    Ink ink{width, height, {}};
    auto brightness = [](uint32_t p) {
        return Brightness(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
    };
    int background = brightness(image.Row(y0)[x0]);
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x)
            ink.dark.push_back(std::abs(background - brightness(image.Row(y)[x])));
    ink.FindBox();
    return ink;
}

// "" when the two show the same ink; else what differs.
std::string CompareInk(const Ink& drawn, const Ink& label) {
    if (label.right < label.left) return "the label shows no ink";
    if (drawn.right < drawn.left) return "nothing drawn";
    int w = label.right - label.left + 1, h = label.bottom - label.top + 1;
    int dw = drawn.right - drawn.left + 1, dh = drawn.bottom - drawn.top + 1;
    if (std::abs(dw - w) > 1 || std::abs(dh - h) > 1)
        return "ink " + std::to_string(dw) + " x " + std::to_string(dh) + ", the label's " +
               std::to_string(w) + " x " + std::to_string(h);
    int differing = 0;
    long total = 0;
    for (int y = 0; y < std::max(h, dh); ++y)
        for (int x = 0; x < std::max(w, dw); ++x) {
            int d = std::abs(drawn.At(drawn.left + x, drawn.top + y) -
                             label.At(label.left + x, label.top + y));
            total += d;
            if (d > kPixelTolerance) ++differing;
        }
    int area = std::max(w, dw) * std::max(h, dh);
    if (differing > kMostDifferingShare * area || total / area > kMostMeanDifference)
        return std::to_string(differing) + " of " + std::to_string(area) + " pixels differ, by " +
               std::to_string(total / area) + " on average";
    return "";
}

Ink LabelInk(const std::string& text) {
    QLabel label;
    ShowLikeGridText(label, text);
    return InkOf(label.grab().toImage());
}

class QtTextLikeLabel : public QtHostTest {};

}  // namespace

TEST_F(QtTextLikeLabel, HostDrawsEveryScriptAsALabelDoes) {
    int32_t image = HostCreateImage(HOST_ANY, 600, 30);
    for (const ScriptRow& row : kScriptRows) {
        ASSERT_TRUE(HostStartDrawing(image));
        HostBox(0, 0, 600, 30, 0xFFFFFF);
        HostDrawingMode(HOST_MODE_TRANSPARENT);
        int end = HostDrawText(4, 4, row.text, 0x000000);
        HostStopDrawing();
        EXPECT_EQ(end - 4, HostTextWidth(row.text)) << row.script;
        const Image32& drawn = Image(image);  // in device pixels
        EXPECT_EQ(CompareInk(InkOf(drawn, 0, 0, drawn.width, drawn.height), LabelInk(row.text)), "")
            << row.script;
    }
}

// Cells of a wide text column, its header and a totals cell whose mask writes a suffix in
// Japanese; a narrow column cuts its text, and the tooltip there holds the whole of it.
TEST_F(QtTextLikeLabel, CellsHeadersTotalsAndTooltipsAsALabelShowsThem) {
    const int rows = static_cast<int>(std::size(kScriptRows));
    ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 700, 400, "TEST-Grid"), 0);
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, kGridX, kGridY, 680, 380, 3, rows);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetColumnWidth(grid, 0, kTextColumnWidth);
    Grid_SetColumnWidth(grid, 1, 100);
    Grid_SetColumnWidth(grid, 2, 40);
    const char* header = kScriptRows[rows - 1].text;
    Grid_SetColumnHeader(grid, 0, header);
    const std::string mask = "0 円";
    Grid_SetColumnType(grid, 1, GRID_TYPE_USER);
    Grid_SetColumnFormat(grid, 1, mask);
    Grid_SetColumnSum(grid, 1, 1);
    for (int r = 0; r < rows; ++r) {
        Grid_SetCellText(grid, 0, r, kScriptRows[r].text);
        Grid_SetCellText(grid, 1, r, std::to_string(r));
        Grid_SetCellText(grid, 2, r, kScriptRows[r].text);
    }
    Grid_SetCursor(grid, 2, rows - 1);  // away from the cells compared, which stay plain
    Grid_Redraw(grid);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWindowWidget(GridWindow)));
    QtPendingEvents();
    ASSERT_EQ(FindGrid(grid), 1);
    const Image32& picture = Image(CurrentGrid().backingImage);

    // Inside the grid lines around the cell: accents above capitals reach its top.
    // In device pixels at the window's ratio, as the label is grabbed.
    double ratio = static_cast<RasterHost&>(HostCurrentBackend()).DevicePixelRatio();
    auto device = [ratio](int v) { return static_cast<int>(ToDevice(v, ratio)); };
    auto cellInk = [&](int x, int y, int width) {
        int left = device(x) + 1, top = device(y) + 1;
        return InkOf(picture, left, top, device(x + width - 2) - left,
                     device(y + kRowHeight - 2) - top);
    };
    EXPECT_EQ(CompareInk(cellInk(0, 0, kTextColumnWidth), LabelInk(header)), "") << "header";
    for (int r = 0; r < rows; ++r)
        EXPECT_EQ(CompareInk(cellInk(0, kHeaderHeight + r * kRowHeight, kTextColumnWidth),
                             LabelInk(kScriptRows[r].text)),
                  "")
            << kScriptRows[r].script;
    int sum = rows * (rows - 1) / 2;
    std::string total = FormatNumberByMask(mask, static_cast<float>(sum), false);
    EXPECT_EQ(CompareInk(cellInk(kTextColumnWidth, kHeaderHeight + rows * kRowHeight, 100),
                         LabelInk(total)),
              "")
        << "totals " << total;

    std::unique_ptr<BackendDriver> driver = MakeDriver("qt");
    int japanese = 4;
    int x = kGridX + kTextColumnWidth + 100 + 20;
    int y = kGridY + kHeaderHeight + japanese * kRowHeight + kRowHeight / 2;
    driver->Move(x, y);
    HandleWaitingEvents(*driver);
    EXPECT_EQ(driver->ToolTipAt(x, y), kScriptRows[japanese].text);
}
