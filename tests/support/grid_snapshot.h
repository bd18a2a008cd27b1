// What each grid holds, read from the model without moving any of its cursors (the current
// grid, the attribute lists' current records): fingerprints of whole grids, for telling whether
// an operation changed a grid it did not address, and the cells of one grid by identity, for
// following a cell through sorts, row inserts and deletes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"

namespace gridgadget {

// The first grid in list order with this gadget number that is not freed; nullptr when none.
GridRecord* PeekGrid(int32_t gadget);

struct GridFingerprint {
    uint64_t cells = 0;     // counts, texts and access levels
    uint64_t columns = 0;   // the grid's column records, caches left out
    uint64_t rows = 0;      // the grid's row records
    uint64_t settings = 0;  // grid-wide switches and colours
    bool operator==(const GridFingerprint&) const = default;
};

// Every live grid's fingerprint, in increasing order of gadget numbers.
struct Fingerprints {
    std::vector<std::pair<int32_t, GridFingerprint>> grids;
    const GridFingerprint* Find(int32_t gadget) const;
    bool empty() const { return grids.empty(); }
    void clear() { grids.clear(); }
};
// Takes every live grid's fingerprint into prints, which keeps its room: a run that takes them
// after every step allocates nothing for them.
void FingerprintGrids(Fingerprints& prints);
Fingerprints FingerprintGrids();
// "" when every grid of before that is not among addressed comes out the same in after.
std::string CompareUnaddressed(const Fingerprints& before, const Fingerprints& after,
                               const std::vector<int>& addressed);

// A cell's identity: its row's cell storage, which moves with the row when rows are sorted,
// inserted or deleted, and its column's slot, which stays while other columns come and go.
using CellIdentity = std::pair<const Cell*, int8_t>;
struct CellState {
    uint64_t text = 0;  // hash of the text
    int8_t access = 0;
    bool operator==(const CellState&) const = default;
};
// The grid's cells, in increasing order of identity; into keeps its room.
using CellStates = std::vector<std::pair<CellIdentity, CellState>>;
void CellsByIdentity(const GridRecord& g, CellStates& into);
const CellState* FindCell(const CellStates& cells, CellIdentity id);
uint64_t TextHash(std::string_view text);
// The column that lives in slot, -1 when none does.
int ColumnOfSlot(const GridRecord& g, int8_t slot);

}  // namespace gridgadget
