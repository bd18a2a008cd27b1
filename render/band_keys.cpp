// Band keys: a 64-bit hash over the values the painter reads for a band, in the order it reads
// them.
#include "render/band_keys.h"

#include <bit>
#include <cstring>
#include <functional>
#include <string_view>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "gridgadget/host.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "render/cell_content.h"
#include "render/painter.h"
#include "render/record_texts.h"
#include "render/row_cell_keys.h"

namespace gridgadget {

namespace {

// Most cell texts are short: a text of up to 16 bytes is read in two overlapping words, which
// with its length determine it, and the words are mixed into one hash.
constexpr size_t kShortText = 16;
[[gnu::always_inline]] inline uint64_t ShortTextHash(std::string_view text) {
    size_t n = text.size();
    const char* p = text.data();
    uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
    } else if (n >= 4) {
        uint32_t x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16;
    }
    uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ std::rotl(b * 0xC2B2AE3D27D4EB4Full, 31) ^ n;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

class KeyHash {
  public:
    explicit KeyHash(uint64_t seed) : h_(seed) {}
    KeyHash& Add(uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 31;
        return *this;
    }
    KeyHash& Add(std::string_view text) {
        if (text.size() <= kShortText) return Add(ShortTextHash(text));
        return Add(std::hash<std::string_view>{}(text)).Add(text.size());
    }
    // A text cut to width: a long one by its length and the ends that a cut reads, so that its
    // key costs no more than what the cell shows of it.
    KeyHash& AddShown(std::string_view text, int width) {
        size_t reach = ShownBytes(width);
        if (text.size() <= 2 * reach) return Add(text);
        return Add(text.size()).Add(text.substr(0, reach)).Add(text.substr(text.size() - reach));
    }
    // A formatted type shows what it reads from the text, the integer or the number value.
    KeyHash& AddCell(std::string_view text, int8_t type, int width) {
        AddShown(text, width);
        if (text.size() <= 2 * ShownBytes(width) || !IsFormattedType(type)) return *this;
        return Add(static_cast<uint32_t>(IntegerValueOf(text)))
            .Add(std::bit_cast<uint64_t>(NumberValueOf(text)));
    }
    // Parts' keys, already hashes, each weighted by its place: the sum does not wait on a mix
    // per part, and parts that trade places change it.
    KeyHash& AddParts(const std::vector<uint64_t>& parts) {
        uint64_t sum = 0, weight = 0x9E3779B97F4A7C15ull;
        for (uint64_t part : parts) {
            sum += part * weight;
            weight += 0xD6E8FEB86659FD92ull;  // even: the weights stay odd
        }
        return Add(sum).Add(parts.size());
    }
    // Never 0, which marks a band that is always drawn.
    uint64_t Value() const { return h_ == 0 ? 1 : h_; }

  private:
    uint64_t h_;
};

// The keys of the row's cells, each alone.
void AddCellKeys(uint64_t frame, const GridRecord& g, const std::vector<ColumnPaint>& columns,
                 int row, uint32_t rowColor, bool rowSelected, std::vector<uint64_t>& parts) {
    const CellRow& cells = g.rows[row];
    // What every cell of the row shares, hashed once: the row colour and whether the cell is
    // selected.
    const KeyHash cellSeeds[2] = {KeyHash(frame).Add(rowColor).Add(false),
                                  KeyHash(frame).Add(rowColor).Add(true)};
    for (const ColumnPaint& p : columns) {
        size_t slot = static_cast<size_t>(g.slotOf[p.column]);
        const Cell& cell = cells.cells[slot];
        KeyHash key = cellSeeds[rowSelected && InSelectedColumns(g, p.column)];
        parts.push_back(
            key.AddCell(cell.text.View(), p.type, p.width).Add(cells.AccessAt(slot)).Value());
    }
}

}  // namespace

uint64_t FrameKey(const GridRecord& g, const std::vector<ColumnPaint>& columns) {
    KeyHash key(0x6B65792D6672616Dull);
    key.Add(static_cast<uint64_t>(HostImageHandle(g.backingImage)))
        .Add(g.imageWidth)
        .Add(g.imageHeight);
    for (uint32_t color : g.colors) key.Add(color);
    // The inks drawn over the slots' colours (render/drawn_colors.h) follow from these.
    const PaletteInks& inks = g.paletteInks;
    key.Add(g.paletteShown).Add(g.ownColors).Add(inks.text).Add(inks.selectedText);
    key.Add(inks.lockedText).Add(inks.headerText).Add(inks.totalsBack).Add(inks.totalsText);
    key.Add(static_cast<uint64_t>(g.font))
        .Add(g.gridLines)
        .Add(g.rowHeaderVisible)
        .Add(g.rowHeaderWidth);
    key.Add(g.columnHeaderVisible).Add(g.defaultRowHeight).Add(g.decimalChar).Add(g.gridAccess);
    key.Add(g.gadget == ActiveGrid)
        .Add(g.anchorColumn)
        .Add(g.cursorColumn)
        .Add(g.firstVisibleColumn)
        .Add(g.frozenColumns)
        .Add(g.frozenRows);
    key.Add(g.sortColumn).Add(g.sortDirection).Add(g.rowGadgetMode).Add(g.sortKeyCount);
    for (int k = 0; k < g.sortKeyCount; ++k)
        key.Add(g.sortKeys[k].column).Add(g.sortKeys[k].direction);
    for (const ColumnPaint& p : columns)
        key.Add(p.column)
            .Add(g.slotOf[p.column])
            .Add(p.width)
            .Add(p.type)
            .Add(p.format)
            .Add(p.color);
    return key.Value();
}

uint64_t HeaderBandKey(uint64_t frame, const std::vector<ColumnPaint>& columns) {
    KeyHash key(frame);
    for (const ColumnPaint& p : columns) key.AddShown(HeaderView(p), p.width).Add(HeaderAlign(p));
    return key.Value();
}

uint64_t RowBandKey(uint64_t frame, GridRecord& g, const std::vector<ColumnPaint>& columns, int row,
                    int height, std::vector<uint64_t>& parts) {
    parts.clear();
    bool rowSelected = InSelectedRows(g, row);
    KeyHash header(frame);
    header.Add(rowSelected);
    if (g.rowHeaderVisible == 1) {
        std::string number;
        header.AddShown(RowHeaderView(g, row, number), g.rowHeaderWidth);
        RowRecord* record = RowRecordOf(g, row);
        header.Add(RowGadgetOf(g, row) != 0).Add(record ? record->gadgetState : 0);
    }
    parts.push_back(header.Value());
    uint32_t rowColor = RowColorOf(g, row);
    if (!TakeRowCellKeys(g, frame, row, rowColor, rowSelected, parts)) {
        AddCellKeys(frame, g, columns, row, rowColor, rowSelected, parts);
        KeepRowCellKeys(g, frame, row, rowColor, rowSelected, parts, 1);
    }
    KeyHash key(frame);
    return key.Add(row).Add(height).AddParts(parts).Value();
}

uint64_t TotalsBandKey(GridRecord& g, uint64_t frame, const std::vector<ColumnPaint>& columns,
                       int startX, int y, int height, std::vector<uint64_t>& parts) {
    std::vector<int> summed;
    for (const ColumnPaint& p : columns)
        if (p.showsSum) summed.push_back(p.column);
    RefreshColumnSums(g, summed);
    parts.clear();
    parts.push_back(KeyHash(frame).Add(startX).Value());
    for (const ColumnPaint& p : columns) {
        KeyHash part(frame);
        part.Add(p.showsSum).Add(p.width);
        if (p.showsSum)
            part.Add(p.type).Add(p.format).Add(std::bit_cast<uint64_t>(ColumnSum(g, p.column)));
        parts.push_back(part.Value());
    }
    KeyHash key(frame);
    return key.Add(startX).Add(y).Add(height).AddParts(parts).Value();
}

}  // namespace gridgadget
