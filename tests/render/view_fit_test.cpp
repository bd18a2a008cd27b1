// Scroll bars shown, hidden and rebuilt, the backing image fitted to them, scroll positions.
#include "render/view_fit.h"
#include "layout/view_position.h"

#include <functional>

#include "model/attribute_store.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

using Viewport = GridTest;

const HeadlessGadget& Bar(int32_t gadget) {
    return *Headless().FindGadget(gadget);
}

TEST_F(Viewport, ContentThatFitsHidesTheBars) {
    GridRecord& g = Record(Grid_Create(-1, 0, 0, 400, 300, 3, 4));
    EXPECT_EQ(g.vScrollHidden, 1);
    EXPECT_EQ(g.hScrollHidden, 1);
    EXPECT_EQ(g.imageWidth, 400 - 3);
    EXPECT_EQ(g.imageHeight, 300 - 3);
    EXPECT_TRUE(Bar(g.vScrollBar).hidden);
    EXPECT_EQ(HostImageWidth(g.backingImage), 397);
    EXPECT_EQ(HostGadgetWidth(g.imageView), 397);
}

TEST_F(Viewport, ContentThatDoesNotFitShowsTheBars) {
    GridRecord& g = Record(Grid_Create(-1, 0, 0, 400, 300, 20, 100));
    EXPECT_EQ(g.vScrollHidden, 0);
    EXPECT_EQ(g.hScrollHidden, 0);
    EXPECT_EQ(g.imageWidth, 400 - 23);
    EXPECT_EQ(g.imageHeight, 300 - 23);
    const HeadlessGadget& v = Bar(g.vScrollBar);
    EXPECT_FALSE(v.hidden);
    EXPECT_EQ(v.x, 400 - 23);
    EXPECT_EQ(v.width, 20);
    EXPECT_EQ(v.height, g.imageHeight);
    // No header and no totals row: the range still counts one extra row.
    EXPECT_EQ(v.maximum, 100 - (g.lastVisibleRow - g.firstVisibleRow) + 1);
    const HeadlessGadget& h = Bar(g.hScrollBar);
    EXPECT_EQ(h.y, 300 - 23);
    EXPECT_EQ(h.maximum, 20 - g.lastVisibleColumn);
}

TEST_F(Viewport, ScrollingRefusesTheFinalRowAndColumn) {
    int grid = Grid_Create(-1, 0, 0, 400, 300, 20, 100);
    GridRecord& g = Record(grid);
    AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), 40, 1); });
    EXPECT_EQ(g.firstVisibleRow, 40);
    EXPECT_EQ(HostGetState(g.vScrollBar), 40);
    AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), 99, 1); });
    EXPECT_EQ(g.firstVisibleRow, 40);
    EXPECT_EQ(HostGetState(g.vScrollBar), 40);
    AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), -3, 1); });
    EXPECT_EQ(g.firstVisibleRow, 40);
    AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), 19, 0); });
    EXPECT_EQ(g.firstVisibleColumn, 0);
    AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), 5, 0); });
    EXPECT_EQ(g.firstVisibleColumn, 5);
    EXPECT_EQ(g.lastVisibleRow, 40 + 300 / 22 - 1 + 0);
}

// Wherever the grid is scrolled, by its bar or by the cursor, and after rows are added, the
// vertical bar's range holds the first visible row.
TEST_F(Viewport, TheVerticalRangeHoldsEveryPositionTheGridTakes) {
    int grid = Grid_Create(-1, 0, 0, 400, 200, 3, 20);
    Grid_SetColumnHeaderVisible(grid, 1);
    GridRecord& g = Record(grid);
    auto expectBarOnFirstRow = [&](const char* how, int step) {
        FindGrid(grid);
        EXPECT_LE(g.firstVisibleRow, Bar(g.vScrollBar).maximum) << how << " " << step;
        EXPECT_EQ(HostGetState(g.vScrollBar), g.firstVisibleRow) << how << " " << step;
    };
    for (int position = 0; position < 20; ++position) {
        FindGrid(grid);
        AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), position, 1); });
        expectBarOnFirstRow("bar", position);
    }
    for (int row = 0; row < 20; ++row) {
        Grid_SetCursor(grid, 0, row);
        expectBarOnFirstRow("cursor", row);
    }
    for (int added = 0; added < 10; ++added) Grid_InsertRowText(grid, 20 + added, "x");
    Grid_SetCursor(grid, 0, 29);
    expectBarOnFirstRow("added rows", 29);
}

// The vertical bar a grid shows after its set-up is the one its first scroll finds: made with
// the range of the image the viewport was fitted to, and made again by the change that moved its
// end rather than at the first scroll, which would replace the bar under the mouse.
TEST_F(Viewport, TheFirstScrollKeepsTheVerticalBar) {
    struct Case {
        const char* name;
        std::function<void(int)> setUp;
    };
    const Case cases[] = {
        {"as created", [](int) {}},
        {"header shown after creation", [](int g) { Grid_SetColumnHeaderVisible(g, 1); }},
        {"totals row shown after creation",
         [](int g) {
             Grid_SetColumnType(g, 1, GRID_TYPE_LONG);
             Grid_SetColumnSum(g, 1, 1);
         }},
        {"a taller last row", [](int g) { Grid_SetRowHeight(g, 19, 60); }},
        {"a horizontal bar too", [](int g) { Grid_SetColumnWidth(g, 0, 600); }},
    };
    for (const Case& c : cases) {
        int grid = Grid_Create(-1, 10, 10, 540, 280, 3, 20);
        c.setUp(grid);
        GridRecord& g = Record(grid);
        int32_t bar = g.vScrollBar;
        int maximum = Bar(bar).maximum;
        HostSetState(bar, 3);
        EXPECT_EQ(Grid_PerformEvent(grid, GRID_EVENT_SCROLL_VERTICAL), 1) << c.name;
        EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 3) << c.name;
        EXPECT_EQ(Record(grid).vScrollBar, bar) << c.name;
        EXPECT_EQ(Bar(bar).maximum, maximum) << c.name;
        EXPECT_EQ(maximum, VerticalScrollMaximum(g)) << c.name;
        Grid_Free(grid);
    }
}

TEST_F(Viewport, ScrolledGridKeepsItsVerticalBar) {
    int grid = Grid_Create(-1, 0, 0, 400, 300, 3, 30);
    GridRecord& g = Record(grid);
    AsOnePublicCall([&] { ScrollGridTo(CurrentGrid(), 10, 1); });
    for (int r = 29; r >= 5; --r) Grid_DeleteRow(grid, r);
    FindGrid(grid);
    UpdateScrollBars(CurrentGrid(), 1);
    EXPECT_EQ(g.vScrollHidden, 0);  // the first visible row is still 10... of 5 rows
}

TEST_F(Viewport, NarrowGridsKeepOnePixel) {
    for (int size : {23, 20, 1}) {
        GridRecord& g = Record(Grid_Create(-1, 0, 0, size, size, 5, 50));
        EXPECT_EQ(g.imageWidth, 1) << size;
        EXPECT_EQ(g.imageHeight, 1) << size;
    }
}

TEST_F(Viewport, HeadersAndTotalsCountInTheContentHeight) {
    // 11 rows and one extra make 264 pixels: they fit into the first image of 277.
    int grid = Grid_Create(-1, 0, 0, 300, 300, 2, 11);
    GridRecord& g = Record(grid);
    EXPECT_EQ(g.vScrollHidden, 1);
    EXPECT_EQ(g.imageHeight, 297);
    Grid_SetColumnHeaderVisible(grid, 1);
    FindGrid(grid);
    UpdateScrollBars(CurrentGrid(), 1);
    EXPECT_EQ(g.vScrollHidden, 1);  // 286 still fits into 297
    Grid_SetColumnType(grid, 0, GRID_TYPE_LONG);
    Grid_SetColumnSum(grid, 0, 1);
    FindGrid(grid);
    UpdateScrollBars(CurrentGrid(), 1);
    EXPECT_EQ(g.vScrollHidden, 0);  // 308 does not
    EXPECT_EQ(g.imageWidth, 300 - 23);
}

TEST_F(Viewport, LastVisibleFromPixelSizes) {
    int grid = Grid_Create(-1, 0, 0, 300, 200, 10, 50);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetColumnWidth(grid, 1, -1);
    GridRecord& g = Record(grid);
    ComputeLastVisible(g);
    // 50 + 72 + 0 + 72 + 72 reaches 266 < 277, so column 4 starts inside too.
    EXPECT_EQ(g.lastVisibleColumn, 4);
    EXPECT_EQ(g.lastVisibleRow, 177 / 22);
}

// A grid larger than the host's largest image keeps an image of that size and draws into it.
TEST_F(Viewport, AGridLargerThanTheImageCapDrawsWhatFits) {
    int grid = Grid_Create(-1, 0, 0, 400, 300, 3, 3);
    Grid_SetColumnHeaderVisible(grid, 1);
    GridRecord& g = Record(grid);
    for (int side : {30000, 16407}) {
        Grid_Resize(grid, 0, 0, side, side, 0);
        ASSERT_TRUE(HostIsImage(g.backingImage)) << side;
        EXPECT_EQ(HostImageWidth(g.backingImage), HOST_MAX_IMAGE_SIDE) << side;
        EXPECT_EQ(HostImageHeight(g.backingImage), HOST_MAX_IMAGE_SIDE) << side;
        EXPECT_EQ(HeadlessPixel(g.backingImage, 72 + 5, 5), g.colors[GRID_COLOR_HEADER]) << side;
    }
}

TEST_F(Viewport, ResizeRebuildsOrKeeps) {
    int grid = Grid_Create(-1, 0, 0, 400, 300, 3, 3);
    GridRecord& g = Record(grid);
    int32_t image = g.backingImage;
    Grid_Resize(grid, 5, 6, 200, 100, 1);
    EXPECT_EQ(g.backingImage, image);
    EXPECT_EQ(HostGadgetX(grid), 5);
    EXPECT_EQ(HostGadgetWidth(grid), 200);
    Grid_Resize(grid, 5, 6, 200, 100, 0);
    EXPECT_NE(g.backingImage, image);
    EXPECT_EQ(HostImageWidth(g.backingImage), g.imageWidth);
}

// The bars a resize shows are those the new size needs: shrunk below its content, a grid whose
// content fitted shows both bars, and grown past it again hides them (the bars were once chosen
// by the size before the resize).
TEST_F(Viewport, ResizeChoosesTheBarsForTheNewSize) {
    int grid = Grid_Create(-1, 0, 0, 700, 500, 6, 10);  // 50 + 6 * 72 = 482 by 11 * 22 = 242
    GridRecord& g = Record(grid);
    ASSERT_EQ(g.hScrollHidden, 1);
    ASSERT_EQ(g.vScrollHidden, 1);
    struct Case {
        int width, height;
        int8_t hHidden, vHidden;
    };
    const Case cases[] = {{300, 200, 0, 0}, {700, 500, 1, 1}, {300, 400, 0, 1}, {700, 150, 1, 0}};
    for (const Case& c : cases) {
        Grid_Resize(grid, 0, 0, c.width, c.height, 0);
        EXPECT_EQ(g.hScrollHidden, c.hHidden) << c.width << "x" << c.height;
        EXPECT_EQ(g.vScrollHidden, c.vHidden) << c.width << "x" << c.height;
        EXPECT_EQ(g.imageWidth, c.width - (c.vHidden ? 3 : 23));
        EXPECT_EQ(g.imageHeight, c.height - (c.hHidden ? 3 : 23));
        EXPECT_EQ(HostImageWidth(g.backingImage), g.imageWidth);
        EXPECT_EQ(Bar(g.hScrollBar).hidden, c.hHidden == 1);
    }
}

}  // namespace
