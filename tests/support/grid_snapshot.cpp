// Fingerprints fold every field in with a 64-bit mix, texts through std::hash; a difference in
// any byte changes them but for a chance of one in 2^64.
#include "support/grid_snapshot.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "model/grid_registry.h"

namespace gridgadget {

namespace {

class Fold {
  public:
    void Add(uint64_t value) {
        // The shifted state makes order count: adding 1 then 2 gives another result than 2 then 1.
        // For a given state this line and the odd multiplier are both one-to-one, so two folds in
        // equal states that add different values come out different.
        state_ ^= value + 0x9E3779B97F4A7C15ull + (state_ << 6) + (state_ >> 2);
        state_ *= 0xFF51AFD7ED558CCDull;
    }
    void Add(std::string_view text) {
        Add(TextHash(text));
        // Two texts whose hashes collide still differ here when their lengths do.
        Add(text.size());
    }
    uint64_t Value() const { return state_; }

  private:
    uint64_t state_ = 0xCBF29CE484222325ull;
};

// Cells are visited in column order through slotOf, so sorting rows or reordering columns shows as
// a change, and a slot that no column uses is left out. The counts go in first: without them, 2
// and 3 columns with no rows would give the same value.
uint64_t CellsOf(const GridRecord& g) {
    Fold fold;
    fold.Add(static_cast<uint64_t>(g.columnCount));
    fold.Add(static_cast<uint64_t>(g.rowCount));
    for (const CellRow& row : g.rows)
        for (int8_t slot : g.slotOf) {
            // Each entry of slotOf must be a valid index into every row's cells; nothing is
            // checked here.
            const Cell& cell = row.cells[slot];
            fold.Add(cell.text.View());
            fold.Add(static_cast<uint64_t>(cell.access));
        }
    return fold.Value();
}

// Records are folded in the order ForEach yields them, so that order counts too. A grid without
// records gives the fold's starting value.
uint64_t ColumnsOf(int32_t gadget) {
    Fold fold;
    Model().columns.ForEach([&](const ColumnRecord& c) {
        if (c.grid != gadget) return;
        // Widening to a signed 64-bit value first keeps negative settings distinct: -1 becomes all
        // ones.
        for (int64_t v : {int64_t{c.column}, int64_t{c.width}, int64_t{c.headerAlign},
                          int64_t{c.type}, int64_t{c.sum}, int64_t{c.editor}, int64_t{c.rangeMin},
                          int64_t{c.rangeMax}, int64_t{c.color}})
            fold.Add(static_cast<uint64_t>(v));
        fold.Add(c.header);
        fold.Add(c.format);
        fold.Add(c.items);
    });
    return fold.Value();
}

uint64_t RowsOf(int32_t gadget) {
    Fold fold;
    Model().rows.ForEach([&](const RowRecord& r) {
        if (r.grid != gadget) return;
        for (int64_t v :
             {int64_t{r.row}, int64_t{r.height}, int64_t{r.gadget}, int64_t{r.gadgetHeight},
              int64_t{r.gadgetState}, int64_t{r.gadgetIsGrid}, int64_t{r.color}})
            fold.Add(static_cast<uint64_t>(v));
        fold.Add(r.header);
    });
    return fold.Value();
}

// Only the fields listed here count. Opening an editor changes editing and editorGadget, for
// example, and leaves this value as it was.
uint64_t SettingsOf(const GridRecord& g) {
    Fold fold;
    for (uint32_t color : g.colors) fold.Add(color);
    for (int64_t v :
         {int64_t{g.gridAccess}, int64_t{g.decimalChar}, int64_t{g.autoSort}, int64_t{g.sortColumn},
          int64_t{g.sortDirection}, int64_t{g.headerSort}, int64_t{g.gridLines},
          int64_t{g.columnHeaderVisible}, int64_t{g.rowHeaderVisible}, int64_t{g.rowHeaderWidth},
          int64_t{g.defaultRowHeight}, int64_t{g.defaultColumnWidth}, int64_t{g.font},
          int64_t{g.rowGadgetMode}, int64_t{g.redraw}})
        fold.Add(static_cast<uint64_t>(v));
    return fold.Value();
}

// Each part brings its own leading blank, because the caller appends the result to "changed its".
std::string WhatChanged(const GridFingerprint& a, const GridFingerprint& b) {
    std::string parts;
    if (a.cells != b.cells) parts += " cells";
    if (a.columns != b.columns) parts += " column records";
    if (a.rows != b.rows) parts += " row records";
    if (a.settings != b.settings) parts += " settings";
    return parts;
}

}  // namespace

// Compare these values only within one run; std::hash need not give the same result in another.
uint64_t TextHash(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// Freed records stay in the list with number 0, so asking for 0 must find nothing. The model keeps
// ownership of the result.
GridRecord* PeekGrid(int32_t gadget) {
    for (auto& g : Model().grids)
        if (g->gadget == gadget && gadget != 0) return g.get();
    return nullptr;
}

Fingerprints FingerprintGrids() {
    Fingerprints all;
    for (auto& each : Model().grids) {
        const GridRecord& g = *each;
        // The first record with a number wins, as in PeekGrid.
        if (g.gadget == 0 || all.count(g.gadget)) continue;
        all[g.gadget] = {CellsOf(g), ColumnsOf(g.gadget), RowsOf(g.gadget), SettingsOf(g)};
    }
    return all;
}

// Grids found only in after are not reported. With several differences, the lowest gadget number
// is named, since the map is ordered.
std::string CompareUnaddressed(const Fingerprints& before, const Fingerprints& after,
                               const std::vector<int>& addressed) {
    for (const auto& [gadget, print] : before) {
        if (std::find(addressed.begin(), addressed.end(), gadget) != addressed.end()) continue;
        auto it = after.find(gadget);
        if (it == after.end())
            return "grid " + std::to_string(gadget) + " was not addressed but is gone";
        if (!(it->second == print))
            return "grid " + std::to_string(gadget) + " was not addressed but changed its" +
                   WhatChanged(print, it->second);
    }
    return "";
}

std::map<CellIdentity, CellState> CellsByIdentity(const GridRecord& g) {
    std::map<CellIdentity, CellState> cells;
    for (const CellRow& row : g.rows)
        for (int8_t slot : g.slotOf) {
            const Cell& cell = row.cells[slot];
            // The key holds the storage's address, so it identifies the row only while that
            // storage lives.
            cells[{row.cells.data(), slot}] = {TextHash(cell.text.View()), cell.access};
        }
    return cells;
}

// With slotOf {0, 2, 1}, slot 2 gives column 1 and slot 3 gives -1.
int ColumnOfSlot(const GridRecord& g, int8_t slot) {
    auto it = std::find(g.slotOf.begin(), g.slotOf.end(), slot);
    return it == g.slotOf.end() ? -1 : static_cast<int>(it - g.slotOf.begin());
}

}  // namespace gridgadget
