// A grid on the screen at the window's device pixel ratio (ctest runs these under Xvfb at scale
// factors 1, 1.5 and 2): a screenshot of a window holding a grid and a QLabel in the same font
// shows the cell's text as sharp as the label's (its share of part-covered pixels among the ink
// near the label's, where a picture made at 1x and scaled up keeps or raises its 1x share), and
// every grid line across empty cells on whole device pixels, none blended with the paper.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/raster.h"
#include "qt/label_like_grid.h"
#include "qt/qt_grid_fixture.h"
#include "qt/screen_pixels.h"
#include "support/output.h"

using namespace gridgadget;

namespace {

// Even logical positions land on whole device pixels at 1.5 as well.
constexpr int kGridX = 10, kGridY = 10, kColumns = 4, kRows = 4;
constexpr int kRow = 22, kColumn = 72, kTextColumn = 260;
constexpr int kLabelX = 10, kLabelY = 130;
constexpr uint32_t kLine = 0xBBBBBB, kPaper = 0xFFFFFF;
constexpr const char* kText = "Hamburgefonstiv 0123456789";
// The grid's share of grey ink may differ this much from the label's: both blend the edges of
// glyphs a little differently, while a 1x picture scaled up smoothly differs by 0.2 at 1.5 and
// by 0.3 at 2.
constexpr double kGreyShareMargin = 0.08;

class QtScreenSharpness : public QtGridTest {
  public:
    void SetUp() override {
        QtGridTest::SetUp();
        ASSERT_TRUE(OpenGridWindow(520, 170));
        grid = Grid_Create(-1, kGridX, kGridY, 500, 110, kColumns, kRows);
        Grid_SetColumnWidth(grid, 0, kTextColumn);
        Grid_SetCellText(grid, 0, 0, kText);
        Grid_SetCursor(grid, kColumns - 1, kRows - 1);  // away from the pixels looked at
        window = QtWindowWidget(GridWindow);
        label = new QLabel(window);
        ShowLikeGridText(*label, kText);
        label->move(kLabelX, kLabelY);
        label->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QtPendingEvents();
        QTest::qWait(50);  // the server has what the window painted
        QtPendingEvents();
        ratio = window->devicePixelRatioF();
        shot = Screenshot(window);
        std::string name = "screen_sharpness_" + std::to_string(std::lround(ratio * 100)) + ".png";
        shot.save(QString::fromStdString(TestOutputPath(name)));
    }
    // A logical coordinate of the grid's image in device pixels of the window.
    int GridX(int x) const { return static_cast<int>(ToDevice(kGridX + x, ratio)); }
    int GridY(int y) const { return static_cast<int>(ToDevice(kGridY + y, ratio)); }

    // "" when each device pixel from (x, y) on, length of them in steps of (dx, dy), is line
    // where it lies under one of the logical pixels in lines (counted along the step from the
    // grid's edge, as the grid rounds them) and paper elsewhere.
    std::string LineFault(int x, int y, int dx, int dy, int length,
                          const std::vector<int>& lines) const {
        int first = dx != 0 ? GridX(0) : GridY(0), at = dx != 0 ? x : y;
        for (int i = 0; i < length; ++i, x += dx, y += dy, ++at) {
            bool onLine = false;
            for (int l : lines)
                onLine |= at - first >= ToDevice(l, ratio) && at - first < ToDevice(l + 1, ratio);
            uint32_t p = GridColorAt(shot, x, y);
            if (p == (onLine ? kLine : kPaper)) continue;
            std::string where = "pixel " + std::to_string(x) + "," + std::to_string(y);
            if (p != kLine && p != kPaper) return where + " blends line and paper: " + Hex(p);
            return where + (onLine ? " misses its line" : " is line beside it");
        }
        return "";
    }
    static std::string Hex(uint32_t color) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%06X", color);
        return text;
    }

    QWidget* window = nullptr;
    QLabel* label = nullptr;
    double ratio = 1.0;
    QImage shot;
};

TEST_F(QtScreenSharpness, CellTextIsAsSharpAsALabelsInTheSameFont) {
    ASSERT_EQ(shot.width(), static_cast<int>(std::lround(window->width() * ratio)));
    // Inside the lines around cell 0, 0, and inside the label.
    QRect cell(QPoint(GridX(0) + 1, GridY(0) + 1),
               QPoint(GridX(kTextColumn - 1) - 2, GridY(kRow - 1) - 2));
    QRect box = label->geometry();
    QRect labelBox(QPoint(static_cast<int>(ToDevice(box.left(), ratio)) + 1,
                          static_cast<int>(ToDevice(box.top(), ratio)) + 1),
                   QPoint(static_cast<int>(ToDevice(box.right() + 1, ratio)) - 2,
                          static_cast<int>(ToDevice(box.bottom() + 1, ratio)) - 2));
    InkCoverage drawn = CoverageOf(shot, cell), shown = CoverageOf(shot, labelBox);
    ASSERT_GT(shown.ink, 0) << "the label shows no ink";
    ASSERT_GT(drawn.ink, 0) << "the cell shows no ink";
    EXPECT_NEAR(drawn.GreyShare(), shown.GreyShare(), kGreyShareMargin)
        << "at ratio " << ratio << ": grey " << drawn.grey << " of " << drawn.ink
        << " ink pixels in the cell, " << shown.grey << " of " << shown.ink << " in the label";
}

TEST_F(QtScreenSharpness, GridLinesCoverWholeDevicePixels) {
    // Across row 2 from the first cell to past the last column's line, and down column 1 from
    // the top to past the last row's line.
    std::vector<int> columnLines, rowLines;
    for (int c = 0, x = 0; c < kColumns; ++c)
        columnLines.push_back((x += Grid_GetColumnWidth(grid, c)) - 1);
    for (int r = 1; r <= kRows; ++r) rowLines.push_back(kRow * r - 1);
    int midRow = GridY(kRow * 2 + kRow / 2), midColumn = GridX(kTextColumn + kColumn / 2);
    int right = GridX(columnLines.back() + 1), bottom = GridY(rowLines.back() + 1);
    EXPECT_EQ(LineFault(GridX(0), midRow, 1, 0, right - GridX(0), columnLines), "")
        << "across row 2 at ratio " << ratio;
    EXPECT_EQ(LineFault(midColumn, GridY(0), 0, 1, bottom - GridY(0), rowLines), "")
        << "down column 1 at ratio " << ratio;
}

}  // namespace
