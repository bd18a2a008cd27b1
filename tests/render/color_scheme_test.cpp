// The system colour scheme on the headless host: under a dark palette no pixel of a grid keeps a
// colour of the light defaults and every text and mark reads on its background; the slots take
// the palette's roles, a slot the application set keeps its colour, a host without a palette
// leaves the defaults, and the default scheme comes back as it was.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/color_scheme.h"
#include "model/contrast.h"
#include "support/grid_fixture.h"
#include "support/output.h"
#include "support/paint_check.h"

using namespace gridgadget;

namespace {

constexpr int kHeader = 50;  // row header width
constexpr int kRow = 22;     // default row height
constexpr int kColumn = 72;  // default column width
constexpr int kRows = 6;

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return r | g << 8 | b << 16;
}

// A dark palette whose colours are tinted, so that no blend of a text into its background can
// land on a neutral grey of the defaults by chance. Its disabled base is its base, and its
// disabled text reads poorly on the alternate base that read-only cells then take.
HostPalette DarkPalette() {
    HostPalette p;
    p.base = Rgb(30, 32, 36);
    p.alternateBase = Rgb(44, 46, 52);
    p.text = Rgb(228, 230, 235);
    p.highlight = Rgb(40, 110, 190);
    p.highlightedText = Rgb(250, 251, 255);
    p.button = Rgb(52, 54, 60);
    p.buttonText = Rgb(224, 226, 232);
    p.mid = Rgb(70, 72, 80);
    p.dark = Rgb(20, 21, 24);
    p.toolTipBase = Rgb(60, 58, 40);
    p.toolTipText = Rgb(236, 234, 220);
    p.disabledBase = p.base;
    p.disabledText = Rgb(110, 112, 118);
    return p;
}

// The colours of the light defaults: the slots and the marks' colour.
std::set<uint32_t> LightDefaults() {
    std::set<uint32_t> colors(kDefaultColors.begin(), kDefaultColors.end());
    colors.erase(0x000000);  // the default text, black, is no light colour
    colors.insert(GRID_SYMBOL_COLOR);
    return colors;
}

struct Place {
    const char* name;
    int x, y, width, height;  // inside the cell's lines
};

// A grid with a piece of every kind of place the painter draws: text cells editable, selected,
// read-only and inaccessible, a check box column, a summed column with its totals row, a sort
// marker, a row expander, the frozen column's line and headers selected and not.
class ColorScheme : public RatioGridTest {
  protected:
    void SetUp() override {
        RatioGridTest::SetUp();
        child = Grid_Create(-1, 0, 0, 200, 60, 2, 2);
        grid = Grid_Create(-1, 0, 0, 620, 260, 6, kRows);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnType(grid, 1, GRID_TYPE_LONG);
        Grid_SetColumnSum(grid, 1, 1);
        Grid_SetColumnType(grid, 2, GRID_TYPE_CHECKBOX);
        Grid_SetColumnHeader(grid, 0, "HIH");
        Grid_SetColumnHeader(grid, 4, "HIH");
        for (int r = 0; r < kRows; ++r) {
            Grid_SetCellText(grid, 0, r, "HIH");
            Grid_SetCellText(grid, 1, r, std::to_string(10 + r));
            Grid_SetCellText(grid, 2, r, "1");
        }
        Grid_SortColumn(grid, 1, GRID_SORT_ASCENDING);
        Grid_SetCellAccess(grid, 0, 1, GRID_ACCESS_READONLY);
        Grid_SetCellAccess(grid, 0, 2, GRID_ACCESS_NONE);
        Grid_SetCellAccess(grid, 0, 5, GRID_ACCESS_READONLY);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetRowGadget(grid, 4, child, 60, 1);
        Grid_SetFrozenColumns(grid, 1);
        Grid_SelectRange(grid, 0, 0, 2, 1);
        Grid_SetActiveGrid(grid, -1);
    }
    uint32_t Pixel(int x, int y) { return HeadlessPixel(Record(grid).backingImage, x, y); }
    // Short of the cell's right edge, where the frozen column's line runs.
    static Place Cell(const char* name, int c, int r) {
        return {name, kHeader + kColumn * c, kRow + kRow * r, kColumn - 3, kRow - 1};
    }
    // Every place that shows a text or a mark while the grid has the keyboard.
    static std::vector<Place> Places() {
        return {Cell("cell", 0, 3),
                Cell("selected cell", 0, 0),
                Cell("selected read-only cell", 0, 1),
                Cell("read-only cell", 0, 5),
                Cell("inaccessible cell", 0, 2),
                Cell("check box", 2, 3),
                Cell("selected check box", 2, 0),
                Cell("number", 1, 3),
                {"column header", kHeader + kColumn * 4, 0, kColumn - 1, kRow - 1},
                {"selected column header", kHeader, 0, kColumn - 3, kRow - 1},
                {"sort marker on a selected header", kHeader + kColumn, 0, kColumn - 1, kRow - 1},
                {"row header", 0, kRow * 4, kHeader - 1, kRow - 1},
                {"row header with expander", 0, kRow * 5, kHeader - 1, kRow - 1},
                {"selected row header", 0, kRow, kHeader - 1, kRow - 1},
                {"totals cell", kHeader + kColumn, kRow * (kRows + 1), kColumn - 1, kRow - 1}};
    }
    // The place's background (its most frequent colour) and its ink (the pixel that stands out
    // most from it: the core of a glyph, a line of a mark).
    void BackAndInk(const Place& p, uint32_t& back, uint32_t& ink) {
        std::map<uint32_t, int> counts;
        for (int y = p.y; y < p.y + p.height; ++y)
            for (int x = p.x; x < p.x + p.width; ++x) ++counts[Pixel(x, y)];
        back = counts.begin()->first;
        for (const auto& [color, count] : counts)
            if (count > counts[back]) back = color;
        ink = back;
        for (const auto& [color, count] : counts)
            if (ContrastRatio(color, back) > ContrastRatio(ink, back)) ink = color;
    }
    // "" when the place shows an ink that reads on its background; else what it shows.
    std::string InkShortOfContrast(const Place& p) {
        uint32_t back = 0, ink = 0;
        BackAndInk(p, back, ink);
        if (ContrastRatio(ink, back) >= kReadableContrast) return "";
        return std::string(p.name) + ": ink " + std::to_string(ink) + " on " +
               std::to_string(back) + ", contrast " + std::to_string(ContrastRatio(ink, back));
    }
    // "" when no pixel of the picture has a colour of the light defaults; else the first that does.
    std::string FirstLightDefaultPixel() {
        const std::set<uint32_t> light = LightDefaults();
        const GridRecord& g = Record(grid);
        for (int y = 0; y < g.imageHeight; ++y)
            for (int x = 0; x < g.imageWidth; ++x)
                if (light.count(Pixel(x, y)) != 0)
                    return std::to_string(x) + "," + std::to_string(y) + " is " +
                           std::to_string(Pixel(x, y));
        return "";
    }
    int grid = 0, child = 0;
};

TEST_P(ColorScheme, DarkPaletteLeavesNoLightDefaultAndEveryInkReads) {
    HeadlessSetPalette(DarkPalette());
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    HeadlessSaveWindowPng(GridWindow, TestOutputPath(AtThisRatio("color_scheme_dark.png")));
    EXPECT_EQ(FirstLightDefaultPixel(), "") << "with the keyboard";
    for (const Place& p : Places()) EXPECT_EQ(InkShortOfContrast(p), "");
    EXPECT_EQ(Pixel(kHeader + kColumn - 1, kRow * 4 + 5), DarkPalette().mid) << "freeze line";
    // Without the keyboard the selection shows its inactive colour.
    Grid_SetActiveGrid(0, -1);
    EXPECT_EQ(FirstLightDefaultPixel(), "") << "without the keyboard";
    EXPECT_EQ(InkShortOfContrast(Cell("inactive selected cell", 0, 0)), "");
}

TEST_P(ColorScheme, SlotsTakeThePalettesRoles) {
    HostPalette p = DarkPalette();
    p.disabledBase = Rgb(36, 30, 30);  // a disabled base of its own: read-only cells show it
    HeadlessSetPalette(p);
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    struct Role {
        const char* name;
        int (*get)(int);
        uint32_t color;
    };
    const Role roles[] = {{"back: dark", Grid_GetBackColor, p.dark},
                          {"lines: mid", Grid_GetLineColor, p.mid},
                          {"cells: base", Grid_GetCellColor, p.base},
                          {"text", Grid_GetTextColor, p.text},
                          {"headers: button", Grid_GetHeaderColor, p.button},
                          {"selection: highlight", Grid_GetSelectionColor, p.highlight},
                          {"read-only: disabled base", Grid_GetLockedColor, p.disabledBase}};
    for (const Role& role : roles)
        EXPECT_EQ(static_cast<uint32_t>(role.get(grid)), role.color) << role.name;
    EXPECT_EQ(Grid_GetColorScheme(grid), GRID_COLOR_SCHEME_SYSTEM);
    // What shows: a cell, a header, the totals row as a tooltip, a read-only cell.
    EXPECT_EQ(Pixel(kHeader + kColumn * 0 + 60, kRow * 4 + 3), p.base);
    EXPECT_EQ(Pixel(kHeader + kColumn * 5 + 60, 3), p.button);
    EXPECT_EQ(Pixel(kHeader + kColumn + 60, kRow * (kRows + 1) + 3), p.toolTipBase);
    EXPECT_EQ(Pixel(kHeader + 60, kRow * 6 + 3), p.disabledBase);
    // The palette's disabled base being its base, read-only cells take the alternate base.
    HeadlessSetPalette(DarkPalette());
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetLockedColor(grid)), DarkPalette().alternateBase);
}

TEST_P(ColorScheme, SlotsTheApplicationSetKeepTheirColours) {
    struct Slot {
        const char* name;
        int (*set)(int, int);
        int (*get)(int);
    };
    const Slot slots[kColorSlots] = {
        {"back", Grid_SetBackColor, Grid_GetBackColor},
        {"line", Grid_SetLineColor, Grid_GetLineColor},
        {"cell", Grid_SetCellColor, Grid_GetCellColor},
        {"text", Grid_SetTextColor, Grid_GetTextColor},
        {"header", Grid_SetHeaderColor, Grid_GetHeaderColor},
        {"selection", Grid_SetSelectionColor, Grid_GetSelectionColor},
        {"header selection", Grid_SetHeaderSelectionColor, Grid_GetHeaderSelectionColor},
        {"locked", Grid_SetLockedColor, Grid_GetLockedColor},
        {"locked selection", Grid_SetLockedSelectionColor, Grid_GetLockedSelectionColor},
        {"inactive selection", Grid_SetInactiveSelectionColor, Grid_GetInactiveSelectionColor}};
    constexpr int kOwn = 0x345678;  // neither a default nor a colour of the palette
    const auto dark = PaletteColors(DarkPalette());
    HostPalette other = DarkPalette();  // every slot another colour
    for (uint32_t* role : {&other.base, &other.alternateBase, &other.text, &other.highlight,
                           &other.button, &other.mid, &other.dark})
        *role ^= 0x040404;
    HeadlessSetPalette(DarkPalette());
    for (int own = 0; own < kColorSlots; ++own) {
        int g = Grid_Create(-1, 0, 0, 300, 200, 3, 3);
        slots[own].set(g, kOwn);
        Grid_SetColorScheme(g, GRID_COLOR_SCHEME_SYSTEM);
        for (int slot = 0; slot < kColorSlots; ++slot)
            EXPECT_EQ(static_cast<uint32_t>(slots[slot].get(g)),
                      slot == own ? uint32_t{kOwn} : dark[slot])
                << slots[own].name << " set; " << slots[slot].name << " under the palette";
        HeadlessSetPalette(other);
        EXPECT_EQ(slots[own].get(g), kOwn) << slots[own].name << " after a palette change";
        HeadlessSetPalette(DarkPalette());
        Grid_SetColorScheme(g, GRID_COLOR_SCHEME_DEFAULT);
        for (int slot = 0; slot < kColorSlots; ++slot)
            EXPECT_EQ(static_cast<uint32_t>(slots[slot].get(g)),
                      slot == own ? uint32_t{kOwn} : kDefaultColors[slot])
                << slots[own].name << " set; " << slots[slot].name << " back to the default";
        Grid_Free(g);
    }
}

TEST_P(ColorScheme, OwnTextAndHeaderColoursReachEveryPlaceTheyPaint) {
    constexpr uint32_t kOwnHeader = Rgb(90, 40, 110), kOwnText = Rgb(250, 200, 60);
    Grid_SetHeaderColor(grid, static_cast<int>(kOwnHeader));
    Grid_SetTextColor(grid, static_cast<int>(kOwnText));
    HeadlessSetPalette(DarkPalette());
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    // The header slot is the totals row's too; the text slot colours every text and mark.
    EXPECT_EQ(Pixel(kHeader + kColumn + 60, kRow * (kRows + 1) + 3), kOwnHeader);
    for (const Place& p : Places()) {
        uint32_t back = 0, ink = 0;
        BackAndInk(p, back, ink);
        EXPECT_EQ(ink, kOwnText) << p.name;
    }
}

// Backgrounds the application chose under the palette's texts: a column's, a row's, and the
// selection slot in a light yellow that the palette's light highlighted text cannot read on.
TEST_P(ColorScheme, TextOnTheApplicationsBackgroundsReads) {
    HeadlessSetPalette(DarkPalette());
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    Grid_SetColumnColor(grid, 3, static_cast<int>(Rgb(250, 240, 160)));  // light: dark text
    Grid_SetRowColor(grid, 3, static_cast<int>(Rgb(60, 20, 20)));        // dark: light text
    Grid_SetSelectionColor(grid, static_cast<int>(Rgb(255, 255, 120)));
    Grid_SetCellText(grid, 3, 4, "HIH");
    Grid_SetCellText(grid, 4, 3, "HIH");
    EXPECT_EQ(InkShortOfContrast(Cell("light column colour", 3, 4)), "");
    EXPECT_EQ(InkShortOfContrast(Cell("dark row colour", 4, 3)), "");
    EXPECT_EQ(InkShortOfContrast(Cell("light selection", 0, 0)), "");
}

TEST_P(ColorScheme, TheDefaultSchemeComesBackAsItWas) {
    struct Spot {
        const char* name;
        int x, y;
    };
    const Spot spots[] = {{"cell", kHeader + 60, kRow * 4 + 3},
                          {"selection", kHeader + 60, kRow + 3},
                          {"read-only", kHeader + 60, kRow * 6 + 3},
                          {"header", kHeader + kColumn * 5 + 60, 3},
                          {"selected header", kHeader + 60, 3},
                          {"totals", kHeader + kColumn + 60, kRow * (kRows + 1) + 3},
                          {"sum sign", kHeader + kColumn + 4, kRow * (kRows + 1) + 4},
                          {"line", kHeader + kColumn * 3 - 1, kRow * 4 + 5},
                          {"back", 590, 3}};
    std::map<std::string, uint32_t> before;
    for (const Spot& s : spots) before[s.name] = Pixel(s.x, s.y);
    HeadlessSetPalette(DarkPalette());
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    for (const Spot& s : spots) EXPECT_NE(Pixel(s.x, s.y), before[s.name]) << s.name << " dark";
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_DEFAULT);
    EXPECT_EQ(Grid_GetColorScheme(grid), GRID_COLOR_SCHEME_DEFAULT);
    for (const Spot& s : spots) EXPECT_EQ(Pixel(s.x, s.y), before[s.name]) << s.name;
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetBackColor(grid)), kDefaultColors[GRID_COLOR_BACK]);
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetInactiveSelectionColor(grid)),
              kDefaultColors[GRID_COLOR_INACTIVE_SELECTION]);
    // A grid on the default scheme does not follow a palette change.
    HeadlessSetPalette(DarkPalette());
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetCellColor(grid)), kDefaultColors[GRID_COLOR_CELL]);
}

// A palette that changes only its texts changes no slot: the frame must still draw them anew.
TEST_P(ColorScheme, APaletteChangeOfTextsAloneRedrawsThem) {
    HeadlessSetPalette(DarkPalette());
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    HostPalette p = DarkPalette();
    for (uint32_t* ink : {&p.buttonText, &p.highlightedText, &p.disabledText, &p.toolTipText})
        *ink ^= 0x101010;
    HeadlessSetPalette(p);
    EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
    // The text slot set to the colour it shows: every text takes it, no slot changed.
    Grid_SetTextColor(grid, static_cast<int>(p.text));
    EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
}

TEST_P(ColorScheme, AHostWithoutAPaletteLeavesTheDefaultsUntilItHasOne) {
    Grid_SetColorScheme(grid, GRID_COLOR_SCHEME_SYSTEM);
    EXPECT_EQ(Grid_GetColorScheme(grid), GRID_COLOR_SCHEME_SYSTEM);
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetCellColor(grid)), kDefaultColors[GRID_COLOR_CELL]);
    EXPECT_EQ(Pixel(kHeader + kColumn + 4, kRow * (kRows + 1) + 4), GRID_SYMBOL_COLOR);
    HeadlessSetPalette(DarkPalette());
    EXPECT_EQ(static_cast<uint32_t>(Grid_GetCellColor(grid)), DarkPalette().base);
    EXPECT_EQ(FirstLightDefaultPixel(), "");
}

TEST_P(ColorScheme, WrongCallsChangeNothing) {
    HeadlessSetPalette(DarkPalette());
    for (int scheme : {-1, 2, 256 + GRID_COLOR_SCHEME_SYSTEM}) {
        EXPECT_EQ(Grid_SetColorScheme(grid, scheme), 0) << scheme;
        EXPECT_EQ(Grid_GetColorScheme(grid), GRID_COLOR_SCHEME_DEFAULT) << scheme;
        EXPECT_EQ(static_cast<uint32_t>(Grid_GetCellColor(grid)), kDefaultColors[GRID_COLOR_CELL]);
    }
    EXPECT_EQ(Grid_SetColorScheme(grid + 1000, GRID_COLOR_SCHEME_SYSTEM), 0);
    EXPECT_EQ(Grid_GetColorScheme(grid + 1000), GRID_COLOR_SCHEME_DEFAULT);
    Grid_Free(child);
    EXPECT_EQ(Grid_SetColorScheme(child, GRID_COLOR_SCHEME_SYSTEM), 0);
    EXPECT_EQ(Grid_GetColorScheme(child), GRID_COLOR_SCHEME_DEFAULT);
}

}  // namespace

INSTANTIATE_AT_BOTH_RATIOS(ColorScheme);
