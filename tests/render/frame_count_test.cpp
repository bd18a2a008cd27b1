// One user action or public call paints each grid it changed once: the frames every call draws,
// counted per backing image, over a table of actions on a grid with a child grid in row 2.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"
#include "support/driver.h"

using namespace gridgadget;

namespace {

// The headless host, counting the frames each image view is handed (one at the end of a paint).
class FrameCountingHost : public HeadlessHost {
  public:
    // Only states set on image views count; a state for another gadget, or for an id that
    // FindGadget does not know, passes through uncounted. The base call has to stay, or the
    // headless host would never receive the state.
    void SetState(int32_t gadget, int64_t state) override {
        const HeadlessGadget* g = FindGadget(gadget);
        if (g && g->kind == GadgetKind::kImageView) ++frames[gadget];
        HeadlessHost::SetState(gadget, state);
    }
    // A view without a frame has no entry, and reading it with [] gives 0, so a missing paint
    // shows up as 0 and not as an error.
    std::map<int32_t, int> frames;  // by image view
};

HostPalette DarkPalette() {
    HostPalette p;
    p.base = 0x242220;
    p.text = 0xEBE6E4;
    p.button = 0x3C3634;
    p.buttonText = 0xE8E2E0;
    p.highlight = 0xBE6E28;
    p.highlightedText = 0xFFFBFA;
    return p;
}

class FrameCount : public testing::Test {
  protected:
    // Runs before each test and again for each table row, so it renews everything the fixture
    // holds: host, window, both grids and the view id.
    void SetUp() override {
        host = &static_cast<FrameCountingHost&>(
            HostInstallBackend(std::make_unique<FrameCountingHost>()));
        Grid_Init();
        GridWindow = 0;
        ActiveGrid = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
        // The child comes first because Grid_SetRowGadget below needs its id.
        child = Grid_Create(-1, 0, 0, 300, 80, 3, 3);
        grid = Grid_Create(-1, 10, 10, 600, 300, 4, 8);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetRowGadget(grid, 2, child, 80, 1);
        // Column 1 runs downwards from "8" in row 0 to "1" in row 7, so an ascending sort has rows
        // to move.
        for (int r = 0; r < 8; ++r) Grid_SetCellText(grid, 1, r, std::to_string(8 - r));
        Grid_SetActiveGrid(grid, -1);
        view = LiveGridOf(grid)->imageView;
    }
    int32_t View(int g) { return LiveGridOf(g)->imageView; }

  public:
    // Public because the table's lambdas reach these through a FrameCount&, which a derived test
    // class may not do with protected members.
    FrameCountingHost* host = nullptr;
    int grid = 0, child = 0;
    int32_t view = 0;
};

TEST_F(FrameCount, EachCallPaintsEachChangedGridOnce) {
    struct Case {
        const char* name;
        std::function<void(FrameCount&)> before;  // not counted
        std::function<void(FrameCount&)> act;     // one public call
    };
    // k is captured by value since the returned function outlives this call.
    auto key = [](int32_t k) { return [k](FrameCount&) { Key(k); }; };
    const Case cases[] = {
        {"key step", {}, key(HOST_KEY_DOWN)},
        {"press on a cell",
         {},
         [](FrameCount& t) { Press(t.view, 10 + 50 + 72 + 36, 10 + 22 + 11); }},
        {"Space expands the child grid", [](FrameCount& t) { Grid_SetCursor(t.grid, 0, 2); },
         key(HOST_KEY_SPACE)},
        {"Escape collapses it",
         [](FrameCount& t) {
             Grid_SetCursor(t.grid, 0, 2);
             Key(HOST_KEY_SPACE);
         },
         key(HOST_KEY_ESCAPE)},
        {"edit commit",
         [](FrameCount& t) {
             // The first Return opens the editor and the text goes straight into its gadget, which
             // leaves the commit as the one counted key.
             Grid_SetCursor(t.grid, 1, 1);
             Key(HOST_KEY_RETURN);
             HostSetText(LiveGridOf(t.grid)->editorGadget, "typed");
         },
         key(HOST_KEY_RETURN)},
        {"paste",
         [](FrameCount& t) {
             HostSetClipboardText("a\tb\r\nc\td");
             Grid_SetCursor(t.grid, 0, 3);
         },
         [](FrameCount& t) { Grid_PasteClipboard(t.grid); }},
        {"Ctrl+Z undoes a paste and selects its cells",
         [](FrameCount& t) {
             // Two columns by two rows, pasted at (1, 5), fill columns 1 to 2 of rows 5 to 6. The
             // cursor then leaves for (0, 0), so the undo has a selection to change as well as
             // texts.
             HostSetClipboardText("a\tb\r\nc\td");
             Grid_SetCursor(t.grid, 1, 5);
             Grid_PasteClipboard(t.grid);
             Grid_SetCursor(t.grid, 0, 0);
         },
         key(HOST_MOD_CONTROL + HOST_KEY_Z)},
        {"Ctrl+Z scrolls to the cells it restores",
         [](FrameCount& t) {
             // Eight rows of 120 make 960 pixels in a grid 300 high, so row 7 is out of view once
             // the cursor is back in row 0.
             for (int r = 0; r < 8; ++r) Grid_SetRowHeight(t.grid, r, 120);
             HostSetClipboardText("far");
             Grid_SetCursor(t.grid, 1, 7);
             Grid_PasteClipboard(t.grid);
             Grid_SetCursor(t.grid, 0, 0);
         },
         key(HOST_MOD_CONTROL + HOST_KEY_Z)},
        {"Ctrl+Y redoes it",
         [](FrameCount& t) {
             HostSetClipboardText("a\tb\r\nc\td");
             Grid_SetCursor(t.grid, 1, 5);
             Grid_PasteClipboard(t.grid);
             Grid_Undo(t.grid);
         },
         key(HOST_MOD_CONTROL + HOST_KEY_Y)},
        {"insert a row", {}, [](FrameCount& t) { Grid_InsertRow(t.grid, 1); }},
        {"sort", {}, [](FrameCount& t) { Grid_SortColumn(t.grid, 1, GRID_SORT_ASCENDING); }},
        {"a setter", {}, [](FrameCount& t) { Grid_SetColumnWidth(t.grid, 0, 90); }},
        {"Delete over many cells", [](FrameCount& t) { Grid_SelectRange(t.grid, 0, 0, 3, 7); },
         key(HOST_KEY_DELETE)},
        {"a wheel notch",
         [](FrameCount& t) {
             // 28 rows of 22 pixels need 616, more than the grid's height of 300, which gives the
             // wheel room to scroll.
             for (int r = 0; r < 20; ++r) Grid_InsertRow(t.grid, -1);
         },
         [](FrameCount&) {
             HeadlessWheel(GridWindow, 10 + 50 + 36, 10 + 22 + 11, -HOST_WHEEL_NOTCH);
             DispatchAll();
         }},
        {"a drag move",
         [](FrameCount&) {
             // The press is handled here, before the counter is cleared, so its own painting stays
             // out of the count.
             HeadlessPressMouse(GridWindow, 10 + 50 + 36, 10 + 22 + 11);
             DispatchAll();
         },
         [](FrameCount&) {
             // From the middle of cell (0, 0) to x = 204, y = 98: 144 pixels past the row header
             // is where column 2 starts, 66 below the column header where row 3 starts.
             HeadlessMoveMouse(GridWindow, 10 + 50 + 72 * 2, 10 + 22 + 22 * 3);
             DispatchAll();
         }},
        {"auto-fit", {}, [](FrameCount& t) { Grid_AutoFitColumn(t.grid, 1); }},
        {"a palette change",
         [](FrameCount& t) { Grid_SetColorScheme(t.grid, GRID_COLOR_SCHEME_SYSTEM); },
         [](FrameCount&) { HeadlessSetPalette(DarkPalette()); }},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.before) c.before(*this);
        // Drops the frames of SetUp and before, leaving those of act.
        host->frames.clear();
        c.act(*this);
        // The main grid must paint exactly once; the loop below lets other views, such as the
        // child's, stay unpainted but not paint twice.
        EXPECT_EQ(host->frames[View(grid)], 1) << c.name;
        for (const auto& [image, count] : host->frames)
            EXPECT_LE(count, 1) << c.name << ", view " << image;
    }
}

// Only the grids that follow the palette repaint when it changes, and none when it did not.
TEST_F(FrameCount, APaletteChangeRepaintsTheGridsThatFollowIt) {
    // Only the parent is switched to the system scheme; the child keeps the one it was created
    // with and must count 0.
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    host->frames.clear();
    HeadlessSetPalette(DarkPalette());
    EXPECT_EQ(host->frames[view], 1);
    EXPECT_EQ(host->frames[View(child)], 0);
    host->frames.clear();
    HeadlessSetPalette(DarkPalette());
    EXPECT_EQ(host->frames[view], 0) << "the same palette again";
}

}  // namespace
