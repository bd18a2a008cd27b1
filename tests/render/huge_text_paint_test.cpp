// Painting huge texts in cells and headers: the text a paint measures and draws, and the bands
// it draws again, depend on what the cells show of them, not on their length.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"
#include "render/painter.h"
#include "support/paint_check.h"

using namespace gridgadget;

namespace {

// The headless host, adding up the bytes of text it is asked to measure and to draw.
class TallyHost : public HeadlessHost {
  public:
    int DrawText(int x, int y, std::string_view text, uint32_t color) override {
        bytes += text.size();
        return HeadlessHost::DrawText(x, y, text, color);
    }
    int TextWidth(std::string_view text) override {
        bytes += text.size();
        return HeadlessHost::TextWidth(text);
    }
    size_t bytes = 0;
};

// Where a huge text goes: the cell (0, 0), the headers of columns 1 to 3 (left, right, centred)
// or the row header of row 0.
enum class Place { kCell, kLeftHeader, kRightHeader, kCentredHeader, kRowHeader };

class HugeTextPaint : public testing::Test {
  protected:
    void SetUp() override {
        host = &static_cast<TallyHost&>(HostInstallBackend(std::make_unique<TallyHost>()));
        Grid_Init();
        GridWindow = 0;
        ActiveGrid = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
        grid = Grid_Create(-1, 0, 0, 500, 300, 5, 6);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnHeaderAlign(grid, 2, GRID_ALIGN_RIGHT);
        Grid_SetColumnHeaderAlign(grid, 3, GRID_ALIGN_CENTER);
        Grid_SetCursor(grid, 3, 5);  // away from the texts, without scrolling
    }
    void Put(Place place, const std::string& text) {
        switch (place) {
            case Place::kCell:
                Grid_SetCellText(grid, 0, 0, text);
                break;
            case Place::kLeftHeader:
                Grid_SetColumnHeader(grid, 1, text);
                break;
            case Place::kRightHeader:
                Grid_SetColumnHeader(grid, 2, text);
                break;
            case Place::kCentredHeader:
                Grid_SetColumnHeader(grid, 3, text);
                break;
            case Place::kRowHeader:
                Grid_SetRowHeader(grid, 0, text);
                break;
        }
    }
    // Bytes measured and drawn while the text at place is set and the grid painted.
    size_t ChangeBytes(Place place, const std::string& text) {
        host->bytes = 0;
        Put(place, text);
        EXPECT_EQ(FindGrid(grid), 1);
        PaintGrid(CurrentGrid(), 1);
        return host->bytes;
    }
    // Bytes measured and drawn by a repaint of every band.
    size_t FullRepaintBytes() {
        EXPECT_EQ(FindGrid(grid), 1);
        CurrentGrid().bandKeys.clear();
        host->bytes = 0;
        PaintGrid(CurrentGrid(), 1);
        return host->bytes;
    }
    TallyHost* host = nullptr;
    int grid = 0;
};

const Place kPlaces[] = {Place::kCell, Place::kLeftHeader, Place::kRightHeader,
                         Place::kCentredHeader, Place::kRowHeader};

const char* NameOf(Place place) {
    const char* names[] = {"cell", "left header", "right header", "centred header", "row header"};
    return names[static_cast<int>(place)];
}

// A right-aligned header shows the end of its text, the other places its start.
bool ShowsTheEnd(Place place) {
    return place == Place::kRightHeader;
}

std::string Filled(const std::string& fill, size_t size) {
    std::string text;
    while (text.size() < size) text += fill;
    return text;
}

TEST_F(HugeTextPaint, PaintMeasuresAndDrawsNoMoreForALongerText) {
    const char* fills[] = {"x", "\xC3\xA4", "\x80", "\xA3\xA9", "\xE2\x82"};
    for (Place place : kPlaces)
        for (const char* fill : fills) {
            SCOPED_TRACE(std::string(NameOf(place)) + " " +
                         testing::PrintToString(std::string(fill)));
            size_t none = FullRepaintBytes();
            Put(place, Filled(fill, 1 << 16));
            size_t shorter = FullRepaintBytes();
            EXPECT_GT(shorter, none);
            Put(place, Filled(fill, 1 << 20));
            EXPECT_EQ(FullRepaintBytes(), shorter);
            Put(place, "");
        }
}

// A change inside a huge text that the cell cannot show leaves its band as it is; a change that
// it shows is drawn, and every kept band still shows what a full repaint does.
TEST_F(HugeTextPaint, OnlyChangesTheCellShowsAreDrawnAgain) {
    for (Place place : kPlaces) {
        SCOPED_TRACE(NameOf(place));
        std::string text = Filled("\xC3\xA4x\x80", 1 << 20);
        Put(place, text);
        text[text.size() / 2] = 'W';
        EXPECT_EQ(ChangeBytes(place, text), 0u) << "the band was drawn again";
        text[ShowsTheEnd(place) ? text.size() - 1 : 0] = 'W';
        EXPECT_GT(ChangeBytes(place, text), 0u) << "a change it shows was not drawn";
        EXPECT_EQ(CheckBandsOfGrid(CurrentGrid()), "");
        Put(place, "");
    }
}

}  // namespace
