// Numbers too wide for their cell: a data cell or totals cell of a numeric type shows a fill of
// '#' as wide as the cell allows, never a cut number (which would read as another number).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"

using namespace gridgadget;

namespace {

// The headless host, keeping every text it draws.
class RecordingHost : public HeadlessHost {
  public:
    int DrawText(int x, int y, std::string_view text, uint32_t color) override {
        drawn.emplace_back(text);
        return HeadlessHost::DrawText(x, y, text, color);
    }
    std::vector<std::string> drawn;
};

class NumberOverflow : public testing::Test {
  protected:
    void SetUp() override {
        host = &static_cast<RecordingHost&>(HostInstallBackend(std::make_unique<RecordingHost>()));
        Grid_Init();
        GridWindow = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
    }
    // The texts a grid of one column draws for text in a column of this type and width.
    std::vector<std::string> Drawn(int type, int width, const std::string& text, bool summed) {
        int grid = Grid_Create(-1, 0, 0, 400, 200, 1, 1);
        Grid_SetRedraw(grid, -1);
        Grid_SetColumnType(grid, 0, type);
        if (type == GRID_TYPE_USER) Grid_SetColumnFormat(grid, 0, "#.##0,00");
        if (type == GRID_TYPE_DATE) Grid_SetColumnFormat(grid, 0, "%dd.%mm.%yyyy");
        Grid_SetColumnWidth(grid, 0, width);
        Grid_SetColumnSum(grid, 0, summed ? 1 : 0);
        Grid_SetCellText(grid, 0, 0, text);
        host->drawn.clear();
        Grid_Redraw(grid);
        Grid_Free(grid);
        return host->drawn;
    }
    RecordingHost* host = nullptr;
};

bool AllSigns(const std::string& text) {
    return !text.empty() && text.find_first_not_of('#') == std::string::npos;
}

TEST_F(NumberOverflow, NumbersTooWideShowSignsAndFittingOnesShowWhole) {
    struct Case {
        const char* name;
        int type;
        const char* text;
        const char* whole;  // what a wide cell shows
    };
    const Case cases[] = {
        {"integer", GRID_TYPE_LONG, "150286123", "150286123"},
        {"float", GRID_TYPE_FLOAT, "150286.5", "150.286,500000  "},
        {"number", GRID_TYPE_NUMBER, "150286", "150.286,00"},
        {"euro", GRID_TYPE_EUR, "1221.105", "1.221,11 EUR"},
        {"dollar", GRID_TYPE_USD, "150286", "150.286,00 USD"},
        {"percent", GRID_TYPE_PERCENT, "1502.86", "150.286,0000 %"},
        {"own mask", GRID_TYPE_USER, "150286", "150.286,00"},
        {"date", GRID_TYPE_DATE, "45000", ""},
    };
    for (const Case& c : cases) {
        for (bool summed : {false, true}) {
            std::string what = std::string(c.name) + (summed ? ", summed" : "");
            std::vector<std::string> narrow = Drawn(c.type, 30, c.text, summed);
            size_t signs = 0;
            for (const std::string& text : narrow) {
                EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos)
                    << what << ": drew \"" << text << "\"";
                signs += AllSigns(text);
            }
            EXPECT_EQ(signs, summed ? 2u : 1u) << what;  // the cell, and the totals cell
            if (*c.whole == '\0') continue;
            std::vector<std::string> wide = Drawn(c.type, 200, c.text, summed);
            EXPECT_NE(std::find(wide.begin(), wide.end(), c.whole), wide.end())
                << what << ": drew \"" << (wide.empty() ? "" : wide[0]) << "\"";
        }
    }
}

// Text columns keep their cut: the start of the text that fits.
TEST_F(NumberOverflow, TextColumnsAreStillCut) {
    std::vector<std::string> drawn = Drawn(GRID_TYPE_STRING, 30, "150286123456", false);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].empty());
    EXPECT_EQ(std::string("150286123456").rfind(drawn[0], 0), 0u);
}

}  // namespace
