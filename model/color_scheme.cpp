// Which palette role fills which slot. Where the palette has no role of its own for a place (a
// selected header, a selection while another grid has the keyboard, a selected read-only cell),
// the place mixes the highlight into the colour it has unselected, as the defaults set such
// places apart by a paler or shifted tone.
#include "model/color_scheme.h"

#include "model/contrast.h"

namespace gridgadget {

namespace {

constexpr double kHeaderSelectionShare = 1.0 / 3;    // of the highlight over a header
constexpr double kInactiveSelectionShare = 1.0 / 2;  // over a cell
constexpr double kLockedSelectionShare = 1.0 / 3;    // over a read-only cell

bool SameInks(const PaletteInks& a, const PaletteInks& b) {
    return a.text == b.text && a.selectedText == b.selectedText && a.lockedText == b.lockedText &&
           a.headerText == b.headerText && a.totalsBack == b.totalsBack &&
           a.totalsText == b.totalsText;
}

}  // namespace

std::array<uint32_t, kColorSlots> PaletteColors(const HostPalette& p) {
    // A palette whose disabled base is its base (many are) would show read-only cells as the
    // others: they take the alternate base instead.
    uint32_t locked = p.disabledBase != p.base ? p.disabledBase : p.alternateBase;
    std::array<uint32_t, kColorSlots> c{};
    c[GRID_COLOR_BACK] = p.dark;
    c[GRID_COLOR_LINE] = p.mid;
    c[GRID_COLOR_CELL] = p.base;
    c[GRID_COLOR_TEXT] = p.text;
    c[GRID_COLOR_HEADER] = p.button;
    c[GRID_COLOR_SELECTION] = p.highlight;
    c[GRID_COLOR_HEADER_SELECTION] = MixColors(p.button, p.highlight, kHeaderSelectionShare);
    c[GRID_COLOR_LOCKED] = locked;
    c[GRID_COLOR_LOCKED_SELECTION] = MixColors(locked, p.highlight, kLockedSelectionShare);
    c[GRID_COLOR_INACTIVE_SELECTION] = MixColors(p.base, p.highlight, kInactiveSelectionShare);
    for (uint32_t& color : c) color &= 0xFFFFFF;
    return c;
}

PaletteInks PaletteInksOf(const HostPalette& p) {
    return {p.text & 0xFFFFFF,       p.highlightedText & 0xFFFFFF, p.disabledText & 0xFFFFFF,
            p.buttonText & 0xFFFFFF, p.toolTipBase & 0xFFFFFF,     p.toolTipText & 0xFFFFFF};
}

bool ApplyColorScheme(GridRecord& g, const HostPalette* palette) {
    bool shown = g.colorScheme == GRID_COLOR_SCHEME_SYSTEM && palette != nullptr;
    std::array<uint32_t, kColorSlots> scheme = shown ? PaletteColors(*palette) : kDefaultColors;
    PaletteInks inks = shown ? PaletteInksOf(*palette) : PaletteInks{};
    bool changed = shown != g.paletteShown || !SameInks(inks, g.paletteInks);
    for (int slot = 0; slot < kColorSlots; ++slot) {
        if ((g.ownColors & (1u << slot)) != 0 || g.colors[slot] == scheme[slot]) continue;
        g.colors[slot] = scheme[slot];
        changed = true;
    }
    g.paletteShown = shown;
    g.paletteInks = inks;
    return changed;
}

}  // namespace gridgadget
