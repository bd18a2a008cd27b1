// What a frame tells the image view it changed: every pixel that differs between the picture
// before a step and after it lies inside the rectangles the view was shown, a step redraws no
// more than the cells it concerns, and a scroll moves the rows both frames show as one area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/headless/headless_backend.h"
#include "interact/shortcuts.h"
#include "support/grid_fixture.h"
#include "support/paint_check.h"

using namespace gridgadget;

namespace {

constexpr int kRowHeight = 22;

class ChangedRows : public RatioGridTest {
  public:
    void SetUp() override {
        RatioGridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 500, 300, 5, 40);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 5; ++c) Grid_SetCellText(grid, c, r, std::to_string(r * 10 + c));
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetActiveGrid(grid, 1);
        Grid_Redraw(grid);
    }
    std::vector<uint32_t> Picture() {
        return PixelsInOrder(*Headless().FindImage(Record(grid).backingImage));
    }
    int32_t View() { return Record(grid).imageView; }
    int Width() { return Record(grid).imageWidth; }
    void Press(int32_t menu) { Grid_HandleEvent(HOST_EVENT_MENU, menu); }
    // The cursor on the last row in view, from where each Down scrolls by a row.
    void CursorToTheBottom() {
        Grid_SetCursor(grid, 1, 0);
        int first = Record(grid).firstVisibleRow;  // past the frozen rows, if any
        while (Record(grid).firstVisibleRow == first) Press(GRID_MENU_DOWN);
    }
    int grid = 0;
};

// Whether device pixel (x, y) lies under one of the logical rectangles at ratio.
bool Inside(const std::vector<HostRect>& rects, int x, int y, double ratio) {
    auto device = [ratio](int v) { return ToDevice(v, ratio); };
    for (const HostRect& r : rects)
        if (x >= device(r.x) && x < device(r.x + r.width) && y >= device(r.y) &&
            y < device(r.y + r.height))
            return true;
    return false;
}

int CoveredArea(const std::vector<HostRect>& rects) {
    int area = 0;
    for (const HostRect& r : rects) area += r.width * r.height;
    return area;
}

TEST_P(ChangedRows, EveryChangedPixelLiesInsideWhatTheViewIsShown) {
    struct Case {
        const char* name;
        std::function<void(ChangedRows&)> prepare, step;
        int mostArea;  // the pixels the step may report at most
    };
    // A step in view changes a few cells of two rows: the row headers and the cells it leaves
    // and enters, well under half of the rows' width.
    const int kTwoRowsPart = 2 * kRowHeight * Width() / 2, kImageArea = 500 * 300;
    const Case cases[] = {
        {"Down in view", [](ChangedRows& t) { Grid_SetCursor(t.grid, 1, 3); },
         [](ChangedRows& t) { t.Press(GRID_MENU_DOWN); }, kTwoRowsPart},
        {"Up in view", [](ChangedRows& t) { Grid_SetCursor(t.grid, 1, 5); },
         [](ChangedRows& t) { t.Press(GRID_MENU_UP); }, kTwoRowsPart},
        {"Shift+Down", [](ChangedRows& t) { Grid_SetCursor(t.grid, 1, 5); },
         [](ChangedRows& t) { t.Press(GRID_MENU_SHIFT_DOWN); }, kTwoRowsPart},
        {"Down that scrolls", [](ChangedRows& t) { t.CursorToTheBottom(); },
         [](ChangedRows& t) { t.Press(GRID_MENU_DOWN); }, kImageArea},
        {"Up that scrolls",
         [](ChangedRows& t) {
             Grid_SetCursor(t.grid, 1, 30);
             Grid_SetCursor(t.grid, 1, 20);
             while (Record(t.grid).firstVisibleRow < Record(t.grid).cursorRow)
                 t.Press(GRID_MENU_UP);
         },
         [](ChangedRows& t) { t.Press(GRID_MENU_UP); }, kImageArea},
        {"edit a cell", [](ChangedRows&) {},
         [](ChangedRows& t) { Grid_SetCellText(t.grid, 2, 4, "changed"); }, kTwoRowsPart / 2},
        {"nothing", [](ChangedRows&) {}, [](ChangedRows& t) { Grid_Redraw(t.grid); }, 0},
        // Frozen rows stay where they are while the others move past them; a frozen column's
        // cells move with their row, and its freeze line with them.
        {"Down that scrolls past frozen rows and columns",
         [](ChangedRows& t) {
             Grid_SetFrozenRows(t.grid, 2);
             Grid_SetFrozenColumns(t.grid, 1);
             t.CursorToTheBottom();
         },
         [](ChangedRows& t) { t.Press(GRID_MENU_DOWN); }, kImageArea},
        {"Down in view beside a frozen column",
         [](ChangedRows& t) { Grid_SetCursor(t.grid, 2, 6); },
         [](ChangedRows& t) { t.Press(GRID_MENU_DOWN); }, kImageArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        Grid_Redraw(grid);
        std::vector<uint32_t> before = Picture();
        HeadlessTakeChangedRects(View());
        c.step(*this);
        std::vector<HostRect> changed = HeadlessTakeChangedRects(View());
        std::vector<uint32_t> after = Picture();
        ASSERT_EQ(before.size(), after.size());
        const int width = Device(Width());  // of the picture, in device pixels
        for (size_t i = 0; i < after.size(); ++i) {
            int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
            if (before[i] != after[i] && !Inside(changed, x, y, Ratio()))
                FAIL() << "pixel " << x << "," << y << " changed outside the rectangles";
        }
        EXPECT_LE(CoveredArea(changed), c.mostArea);
        EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
    }
}

// A right-aligned number that fills its cell begins a little left of the cell: when only that
// cell changes, the pixels it reaches in the cell before it change too.
TEST_P(ChangedRows, ANumberThatFillsItsCellRedrawsWhereItBegins) {
    Grid_SetColumnType(grid, 2, GRID_TYPE_LONG);
    Grid_SetColumnWidth(grid, 2, 40);
    std::string digits;
    for (char d = '1'; d <= '9'; ++d) {
        digits += d;
        SCOPED_TRACE(digits);
        Grid_SetCellText(grid, 2, 3, digits);
        EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
    }
}

// The rows a scroll keeps in view are moved, not drawn again: a mark that only the
// backing image holds moves up with its row, and the view gets the moved rows as one rectangle.
// Frozen rows stay where they are, and so does a mark on them.
TEST_P(ChangedRows, AScrollMovesTheRowsBothFramesShow) {
    struct Case {
        const char* name;
        int frozenRows;
    };
    const Case cases[] = {{"nothing frozen", 0}, {"two frozen rows", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid_SetFrozenRows(grid, c.frozenRows);
        CursorToTheBottom();
        GridRecord& g = Record(grid);
        int first = g.firstVisibleRow;
        int frozenMarkY = kRowHeight + 5;  // in the first row, frozen or not
        int markY = kRowHeight * 6 + 5;    // inside a row the step leaves alone
        int movedTop = kRowHeight * (1 + c.frozenRows);
        HostStartDrawing(g.backingImage);
        HostBox(0, markY, Width(), 1, 0x123456);
        HostBox(0, frozenMarkY, Width(), 1, 0x654321);
        HostStopDrawing();
        for (int step = 0; step < 3 && Record(grid).firstVisibleRow == first; ++step) {
            HeadlessTakeChangedRects(View());
            Press(GRID_MENU_DOWN);
        }
        int moved = Record(grid).firstVisibleRow - first;
        ASSERT_GT(moved, 0);
        EXPECT_EQ(HeadlessPixel(g.backingImage, 100, markY - moved * kRowHeight), 0x123456u);
        if (c.frozenRows > 0) {
            EXPECT_EQ(HeadlessPixel(g.backingImage, 100, frozenMarkY), 0x654321u);
        }
        std::vector<HostRect> changed = HeadlessTakeChangedRects(View());
        ASSERT_FALSE(changed.empty());
        EXPECT_EQ(changed[0].y, movedTop);
        EXPECT_EQ(changed[0].width, Width());
        EXPECT_GE(changed[0].height, (8 - c.frozenRows) * kRowHeight);
        EXPECT_EQ(changed[0].movedBy, -moved * kRowHeight);
        Grid_SetFrozenRows(grid, 0);
        Grid_SetCursor(grid, 1, 0);
        Grid_Redraw(grid);
    }
}

}  // namespace

INSTANTIATE_AT_BOTH_RATIOS(ChangedRows);
