// Fingerprints fold every field in with a 64-bit mix, texts through std::hash; a difference in
// any byte changes them but for a chance of one in 2^64.
#include "support/grid_snapshot.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "model/grid_registry.h"
#include "model/virtual_rows.h"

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

// A virtual grid's cells are its source's: the texts its window holds are what it fetched to
// draw, and any frame fetches more, so only the number of the source's rows counts here (the
// soak run checks the texts against the source).
uint64_t CellsOf(const GridRecord& g) {
    Fold fold;
    fold.Add(static_cast<uint64_t>(g.columnCount));
    fold.Add(static_cast<uint64_t>(g.rowCount));
    if (IsVirtual(g)) {
        fold.Add(static_cast<uint64_t>(g.virtualRows->sourceRows));
        return fold.Value();
    }
    for (const CellRow& row : g.rows)
        for (int8_t slot : g.slotOf) {
            const Cell& cell = row.cells[slot];
            fold.Add(cell.text.View());
            fold.Add(static_cast<uint64_t>(row.AccessAt(static_cast<size_t>(slot))));
        }
    return fold.Value();
}

void FoldColumn(Fold& fold, const ColumnRecord& c) {
    for (int64_t v : {int64_t{c.column}, int64_t{c.width}, int64_t{c.headerAlign}, int64_t{c.type},
                      int64_t{c.sum}, int64_t{c.editor}, int64_t{c.rangeMin}, int64_t{c.rangeMax},
                      int64_t{c.color}})
        fold.Add(static_cast<uint64_t>(v));
    fold.Add(c.header);
    fold.Add(c.format);
    fold.Add(c.items);
}

void FoldRow(Fold& fold, const RowRecord& r) {
    for (int64_t v : {int64_t{r.row}, int64_t{r.height}, int64_t{r.gadget}, int64_t{r.gadgetHeight},
                      int64_t{r.gadgetState}, int64_t{r.gadgetIsGrid}, int64_t{r.color}})
        fold.Add(static_cast<uint64_t>(v));
    fold.Add(r.header);
}

// The column and row records of every grid, folded in one walk of each list: the lists hold
// the records of all grids, and walking them once per grid cost more than the rest of a check.
struct RecordFolds {
    int32_t gadget = 0;
    Fold columns, rows;
};

// One entry per gadget, in the same order; the vector is kept for the next call.
const std::vector<RecordFolds>& FoldRecords(const std::vector<int32_t>& gadgets) {
    static std::vector<RecordFolds> folds;
    folds.clear();
    for (int32_t gadget : gadgets) folds.push_back({gadget, {}, {}});
    // Records of one grid mostly follow each other: the grid found last is tried first.
    size_t last = 0;
    auto of = [&](int32_t gadget) -> RecordFolds* {
        if (last < folds.size() && folds[last].gadget == gadget) return &folds[last];
        for (last = 0; last < folds.size(); ++last)
            if (folds[last].gadget == gadget) return &folds[last];
        return nullptr;
    };
    Model().columns.ForEach([&](const ColumnRecord& c) {
        if (RecordFolds* f = of(c.grid)) FoldColumn(f->columns, c);
    });
    Model().rows.ForEach([&](const RowRecord& r) {
        if (RecordFolds* f = of(r.grid)) FoldRow(f->rows, r);
    });
    return folds;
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

const GridFingerprint* Fingerprints::Find(int32_t gadget) const {
    auto it = std::lower_bound(grids.begin(), grids.end(), gadget,
                               [](const auto& entry, int32_t g) { return entry.first < g; });
    return it != grids.end() && it->first == gadget ? &it->second : nullptr;
}

void FingerprintGrids(Fingerprints& prints) {
    prints.clear();
    static std::vector<const GridRecord*> records;  // the grids, in the order of prints
    static std::vector<int32_t> gadgets;
    records.clear();
    gadgets.clear();
    for (auto& each : Model().grids) {
        const GridRecord& g = *each;
        if (g.gadget == 0 || std::find(gadgets.begin(), gadgets.end(), g.gadget) != gadgets.end())
            continue;
        records.push_back(&g);
        gadgets.push_back(g.gadget);
    }
    const std::vector<RecordFolds>& folds = FoldRecords(gadgets);
    for (size_t i = 0; i < records.size(); ++i)
        prints.grids.push_back({gadgets[i],
                                {CellsOf(*records[i]), folds[i].columns.Value(),
                                 folds[i].rows.Value(), SettingsOf(*records[i])}});
    std::sort(prints.grids.begin(), prints.grids.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

Fingerprints FingerprintGrids() {
    Fingerprints prints;
    FingerprintGrids(prints);
    return prints;
}

std::string CompareUnaddressed(const Fingerprints& before, const Fingerprints& after,
                               const std::vector<int>& addressed) {
    for (const auto& [gadget, print] : before.grids) {
        if (std::find(addressed.begin(), addressed.end(), gadget) != addressed.end()) continue;
        const GridFingerprint* now = after.Find(gadget);
        if (!now) return "grid " + std::to_string(gadget) + " was not addressed but is gone";
        if (!(*now == print))
            return "grid " + std::to_string(gadget) + " was not addressed but changed its" +
                   WhatChanged(print, *now);
    }
    return "";
}

void CellsByIdentity(const GridRecord& g, CellStates& into) {
    into.clear();
    for (const CellRow& row : g.rows)
        for (int8_t slot : g.slotOf) {
            const Cell& cell = row.cells[slot];
            into.push_back({{row.cells.data(), slot},
                            {TextHash(cell.text.View()), row.AccessAt(static_cast<size_t>(slot))}});
        }
    std::sort(into.begin(), into.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

const CellState* FindCell(const CellStates& cells, CellIdentity id) {
    auto it =
        std::lower_bound(cells.begin(), cells.end(), id,
                         [](const auto& entry, const CellIdentity& i) { return entry.first < i; });
    return it != cells.end() && it->first == id ? &it->second : nullptr;
}

// With slotOf {0, 2, 1}, slot 2 gives column 1 and slot 3 gives -1.
int ColumnOfSlot(const GridRecord& g, int8_t slot) {
    auto it = std::find(g.slotOf.begin(), g.slotOf.end(), slot);
    return it == g.slotOf.end() ? -1 : static_cast<int>(it - g.slotOf.begin());
}

}  // namespace gridgadget
