// WriteCopiedLines -> WriteHeaderLine, CopiedColumns (how each shown column writes its cells)
//                  -> per row and column: WriteText (short texts copied whole from their cell)
//                     | WriteNumber (built-in number types in place) | WriteFormatted.
// One pass over the cells, straight into the kept buffer: no sizing pass, no string per cell.
#include "clipboard/copy_lines.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "api/grid_constants.h"
#include "format/built_in_number.h"
#include "format/display_text.h"
#include "model/access.h"
#include "model/attribute_store.h"

namespace gridgadget {

namespace {

enum class Shown : uint8_t { kText, kNumber, kFormatted };

struct CopiedColumn {
    int8_t slot;
    Shown shown;
    int8_t type;
    bool tabAfter;  // every column but the selection's last is followed by a TAB
    std::string format;
};

std::vector<CopiedColumn> CopiedColumns(const GridRecord& g) {
    std::vector<CopiedColumn> columns;
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(g, c) <= 0) continue;  // hidden columns are left out
        const ColumnRecord* r = ColumnRecordOf(g, c);
        int8_t type = r ? r->type : GRID_TYPE_STRING;
        Shown shown = !IsFormattedType(type)       ? Shown::kText
                      : HasBuiltInNumberText(type) ? Shown::kNumber
                                                   : Shown::kFormatted;
        columns.push_back({g.slotOf[c], shown, type, c < g.cursorColumn, r ? r->format : ""});
    }
    return columns;
}

void WriteHeaderLine(const GridRecord& g, CopyBuffer& out) {
    out.Put(GRID_CLIPBOARD_HEADER_MARK);
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(g, c) <= 0) continue;
        out.AppendField(ColumnHeaderOf(g, c));
        if (c < g.cursorColumn) out.Put(kTabChar);
    }
    out.Append("\r\n");
}

constexpr size_t kInPlaceBytes = sizeof(CellText);

// Whether a text held inside its cell needs quotes; the bytes after it count as 0xFF, which
// needs none.
bool InPlaceNeedsQuotes(const char* bytes, size_t size) {
    static_assert(kInPlaceBytes == 2 * sizeof(uint64_t));
    constexpr uint64_t kAll = ~uint64_t{0};
    if (size == 0) return false;
    if (bytes[0] == kQuoteChar) return true;
    uint64_t low, high;
    std::memcpy(&low, bytes, sizeof low);
    std::memcpy(&high, bytes + sizeof low, sizeof high);
    constexpr size_t kWord = sizeof(uint64_t);
    if (size < kWord) low |= kAll << (8 * size);
    high = size <= kWord ? kAll : high | kAll << (8 * (size - kWord));
    if (!MayHoldQuotedByte(low) && !MayHoldQuotedByte(high)) return false;
    return NeedsQuotes(std::string_view(bytes, size));
}

// A short text lives inside its cell (its view starts at the cell's text): its whole 16 bytes
// are copied at once and only its length is kept.
void WriteText(CopyBuffer& out, const CellText& text) {
    std::string_view view = text.View();
    bool inPlace = view.data() == reinterpret_cast<const char*>(&text);
    if (inPlace && !InPlaceNeedsQuotes(view.data(), view.size())) {
        char* at = out.Room(kInPlaceBytes);
        std::memcpy(at, view.data(), kInPlaceBytes);
        return out.Advance(at + view.size());
    }
    out.AppendField(view);
}

void WriteFormatted(CopyBuffer& out, std::string_view text, const CopiedColumn& c, bool point) {
    out.AppendField(CellDisplayText(text, c.type, c.format, point));
}

// Numbers never need quotes.
void WriteNumber(CopyBuffer& out, std::string_view text, const CopiedColumn& c, bool point) {
    char* at = out.Room(kMaxBuiltInNumberBytes);
    if (char* end = WriteBuiltInNumber(at, text, c.type, point)) return out.Advance(end);
    WriteFormatted(out, text, c, point);
}

void WriteCell(CopyBuffer& out, const Cell& cell, const CopiedColumn& c, bool point) {
    if (IsNoAccess(cell.access)) return;  // left out, its field stays empty
    switch (c.shown) {
        case Shown::kText:
            return WriteText(out, cell.text);
        case Shown::kNumber:
            return WriteNumber(out, cell.text.View(), c, point);
        case Shown::kFormatted:
            return WriteFormatted(out, cell.text.View(), c, point);
    }
}

}  // namespace

void WriteCopiedLines(const GridRecord& g, CopyBuffer& out) {
    if (g.columnHeaderVisible == 1) WriteHeaderLine(g, out);
    std::vector<CopiedColumn> columns = CopiedColumns(g);
    bool point = UsesPointDecimal(g);
    for (int r = g.anchorRow; r <= g.cursorRow; ++r) {
        const Cell* cells = g.rows[static_cast<size_t>(r)].cells.data();
        for (const CopiedColumn& c : columns) {
            WriteCell(out, cells[c.slot], c, point);
            if (c.tabAfter) out.Put(kTabChar);
        }
        if (r < g.cursorRow) out.Append("\r\n");
    }
}

}  // namespace gridgadget
