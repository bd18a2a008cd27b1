// Reads the scheme's colours once per frame: the inks over the slots' backgrounds are made
// readable here, only a column or row colour needs it per cell.
#include "render/drawn_colors.h"

#include "model/contrast.h"

namespace gridgadget {

namespace {

// Leaves oneCellInk at its default of true, so CellInk answers cells.cell for every state until
// DrawnColorsOf clears the flag.
DrawnColors DefaultColors(const GridRecord& g) {
    uint32_t text = g.colors[GRID_COLOR_TEXT];
    DrawnColors d;
    d.cells = {text, text, text, text, text};
    d.cellSlot = g.colors[GRID_COLOR_CELL];
    d.header = d.headerSelection = d.totals = text;
    d.headerMark = d.headerSelectionMark = d.totalsMark = GRID_SYMBOL_COLOR;
    d.totalsBack = g.colors[GRID_COLOR_HEADER];
    return d;
}

// One bit per slot: slot 3 tests mask 8. The slot must lie in 0 to 31, the width of the shifted
// value.
bool OwnColor(const GridRecord& g, int slot) {
    return (g.ownColors & (1u << slot)) != 0;
}

}  // namespace

DrawnColors DrawnColorsOf(const GridRecord& g) {
    DrawnColors d = DefaultColors(g);
    if (!g.paletteShown) return d;
    const PaletteInks& p = g.paletteInks;
    const auto& c = g.colors;
    // Stands before the text slot's early return, as the totals background applies there too, and
    // before the totals ink, which is made readable on it.
    if (!OwnColor(g, GRID_COLOR_HEADER)) d.totalsBack = p.totalsBack;
    // The texts already hold this colour from DefaultColors, so only the marks change; it is used
    // as set, without ReadableOn.
    if (OwnColor(g, GRID_COLOR_TEXT)) {
        d.headerMark = d.headerSelectionMark = d.totalsMark = c[GRID_COLOR_TEXT];
        return d;
    }
    d.cells.cell = ReadableOn(p.text, c[GRID_COLOR_CELL]);
    d.cells.selection = ReadableOn(p.selectedText, c[GRID_COLOR_SELECTION]);
    d.cells.inactiveSelection = ReadableOn(p.text, c[GRID_COLOR_INACTIVE_SELECTION]);
    d.cells.locked = ReadableOn(p.lockedText, c[GRID_COLOR_LOCKED]);
    d.cells.lockedSelection = ReadableOn(p.lockedText, c[GRID_COLOR_LOCKED_SELECTION]);
    d.oneCellInk = false;
    d.header = d.headerMark = ReadableOn(p.headerText, c[GRID_COLOR_HEADER]);
    d.headerSelection = d.headerSelectionMark =
        ReadableOn(p.headerText, c[GRID_COLOR_HEADER_SELECTION]);
    d.totals = d.totalsMark = ReadableOn(p.totalsText, d.totalsBack);
    return d;
}

uint32_t CellInk(const CellPaintState& s, const DrawnColors& d) {
    if (d.oneCellInk) return d.cells.cell;
    bool locked = !IsWritable(s.access) || !IsWritable(s.gridAccess);
    // Tested before the selection, so a selected cell without access still gets the locked ink,
    // not lockedSelection.
    if (IsNoAccess(s.access)) return d.cells.locked;
    if (s.selected) {
        if (locked) return d.cells.lockedSelection;
        return s.activeGrid ? d.cells.selection : d.cells.inactiveSelection;
    }
    if (locked) return d.cells.locked;
    // On the cell slot's own colour the ink computed for the frame is reused; any other colour
    // costs a ReadableOn call per cell.
    return s.cellColor == d.cellSlot ? d.cells.cell : ReadableOn(d.cells.cell, s.cellColor);
}

}  // namespace gridgadget
