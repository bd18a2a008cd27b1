// WriteCopiedLines -> WriteHeaderLine, CopiedColumns (how each shown column writes its cells)
//                  -> per row: WriteTextRow (every column shows its texts as stored: room made
//                     once a row) | per column: WriteText (short texts copied whole from their
//                     cell) | WriteNumber (built-in number types in place) | WriteFormatted.
//                  -> a virtual grid: WriteSourceRows (each row's cells read from the source).
// One pass over the cells, straight into the kept buffer: no sizing pass, no string per cell;
// each row's cells are fetched ahead while the row before is written (FetchCellsAhead).
#include "clipboard/copy_lines.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "format/built_in_number.h"
#include "format/display_text.h"
#include "gridgadget/grid_constants.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

enum class Shown : uint8_t { kText, kNumber, kFormatted };

struct CopiedColumn {
    int8_t column;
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
        columns.push_back({static_cast<int8_t>(c), g.slotOf[c], shown, type, c < g.cursorColumn,
                           r ? r->format : ""});
    }
    return columns;
}

CopyRoom WriteHeaderLine(const GridRecord& g, CopyBuffer& out, CopyRoom room) {
    room = out.Put(room, GRID_CLIPBOARD_HEADER_MARK);
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(g, c) <= 0) continue;
        room = out.AppendField(room, ColumnHeaderOf(g, c));
        if (c < g.cursorColumn) room = out.Put(room, kTabChar);
    }
    return out.Append(room, "\r\n");
}

constexpr size_t kInPlaceBytes = sizeof(CellText);

// Whether a text held inside its cell needs quotes; the bytes after it count as 0xFF, which
// needs none (the words are read little-endian, as the cell text reads its own size). A header
// mark at the start is a byte below 14, which leaves the decision to NeedsQuotes. The word test
// runs for every field of a copy and is kept small enough to be inlined; a field it suspects is
// looked at byte by byte.
inline bool InPlaceNeedsQuotes(const char* bytes, size_t size) {
    static_assert(kInPlaceBytes == sizeof(uint64_t));
    constexpr uint64_t kAll = ~uint64_t{0};
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    word |= kAll << (8 * size);  // an inline text is shorter than its word
    bool suspect = MayHoldQuotedByte(word);
    if (size == 0) return false;
    if (bytes[0] == kQuoteChar) return true;
    return suspect && NeedsQuotes(std::string_view(bytes, size));
}

// A short text lives inside its cell (its view starts at the cell's text): its whole 8 bytes
// are copied at once and only its length is kept.
CopyRoom WriteText(CopyBuffer& out, CopyRoom room, const CellText& text) {
    std::string_view view = text.View();
    bool inPlace = view.data() == reinterpret_cast<const char*>(&text);
    if (!inPlace || InPlaceNeedsQuotes(view.data(), view.size()))
        return out.AppendField(room, view);
    room = out.Ensure(room, kInPlaceBytes);
    std::memcpy(room.at, view.data(), kInPlaceBytes);
    room.at += view.size();
    return room;
}

CopyRoom WriteFormatted(CopyBuffer& out, CopyRoom room, std::string_view text,
                        const CopiedColumn& c, bool point) {
    return out.AppendField(room, CellDisplayText(text, c.type, c.format, point));
}

// Numbers never need quotes.
CopyRoom WriteNumber(CopyBuffer& out, CopyRoom room, std::string_view text, const CopiedColumn& c,
                     bool point) {
    room = out.Ensure(room, kMaxBuiltInNumberBytes);
    if (char* end = WriteBuiltInNumber(room.at, text, c.type, point)) return {end, room.end};
    return out.AppendField(room, GeneralDisplayText(text, c.type, c.format, point));
}

CopyRoom WriteCell(CopyBuffer& out, CopyRoom room, const Cell& cell, int8_t access,
                   const CopiedColumn& c, bool point) {
    if (IsNoAccess(access)) return room;  // left out, its field stays empty
    switch (c.shown) {
        case Shown::kText:
            return WriteText(out, room, cell.text);
        case Shown::kNumber:
            return WriteNumber(out, room, cell.text.View(), c, point);
        case Shown::kFormatted:
            return WriteFormatted(out, room, cell.text.View(), c, point);
    }
    return room;
}

// A row whose copied columns all show their texts as stored: room for every field held inside
// its cell is made once for the row, and such a field is written with no test of the room left.
// A field that is quoted or lives on the heap makes its own room, and the rest of the row then
// makes its room again.
CopyRoom WriteTextRow(CopyBuffer& out, CopyRoom room, const CellRow& row,
                      const std::vector<CopiedColumn>& columns) {
    const Cell* cells = row.cells.data();
    constexpr size_t kFieldRoom = kInPlaceBytes + 1;  // its 8 bytes and a TAB
    constexpr size_t kLineEnd = 2;
    size_t left = columns.size();
    room = out.Ensure(room, left * kFieldRoom + kLineEnd);
    for (const CopiedColumn& c : columns) {
        --left;
        const Cell& cell = cells[c.slot];
        if (!IsNoAccess(row.AccessAt(static_cast<size_t>(c.slot)))) {
            std::string_view view = cell.text.View();
            bool inPlace = view.data() == reinterpret_cast<const char*>(&cell.text);
            if (inPlace && !InPlaceNeedsQuotes(view.data(), view.size())) {
                std::memcpy(room.at, view.data(), kInPlaceBytes);
                room.at += view.size();
            } else {
                room = out.AppendField(room, view);
                room = out.Ensure(room, left * kFieldRoom + kLineEnd + 1);
            }
        }
        if (c.tabAfter) *room.at++ = kTabChar;
    }
    return room;
}

bool AllShowText(const std::vector<CopiedColumn>& columns) {
    for (const CopiedColumn& c : columns)
        if (c.shown != Shown::kText) return false;
    return true;
}

// Rows lie anywhere in memory once sorted or inserted, so the next row's cells are fetched while
// one row is written rather than when the walk reaches them.
void FetchCellsAhead(const CellRow& row) {
    constexpr size_t kCacheLine = 64;
    const char* cells = reinterpret_cast<const char*>(row.cells.data());
    size_t bytes = row.cells.size() * sizeof(Cell);
    for (size_t at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(cells + at);
}

// A virtual grid's rows stream from its source, one row of cells at a time: the copy holds the
// output, never the cells, however many rows the selection spans.
void WriteSourceRows(GridRecord& g, const std::vector<CopiedColumn>& columns, CopyBuffer& out,
                     CopyRoom room) {
    bool point = UsesPointDecimal(g);
    std::vector<Cell> cells(static_cast<size_t>(g.slotCount));
    int64_t last = CursorSourceRow(g);
    for (int64_t r = AnchorSourceRow(g); r <= last; ++r) {
        for (const CopiedColumn& c : columns) {
            Cell& cell = cells[static_cast<size_t>(c.slot)];
            cell.text.Assign(ReadSourceCell(g, c.column, r));
            room = WriteCell(out, room, cell, GRID_ACCESS_FULL, c, point);
            if (c.tabAfter) room = out.Put(room, kTabChar);
        }
        if (r < last) room = out.Append(room, "\r\n");
    }
    out.Finish(room);
}

}  // namespace

void WriteCopiedLines(GridRecord& g, CopyBuffer& out) {
    CopyRoom room = out.Start();
    if (g.columnHeaderVisible == 1) room = WriteHeaderLine(g, out, room);
    std::vector<CopiedColumn> columns = CopiedColumns(g);
    if (IsVirtual(g)) return WriteSourceRows(g, columns, out, room);
    bool point = UsesPointDecimal(g);
    bool text = AllShowText(columns);
    for (int r = g.anchorRow; r <= g.cursorRow; ++r) {
        if (r < g.cursorRow) FetchCellsAhead(g.rows[static_cast<size_t>(r) + 1]);
        const CellRow& row = g.rows[static_cast<size_t>(r)];
        if (text) {
            room = WriteTextRow(out, room, row, columns);
        } else {
            for (const CopiedColumn& c : columns) {
                size_t slot = static_cast<size_t>(c.slot);
                room = WriteCell(out, room, row.cells[slot], row.AccessAt(slot), c, point);
                if (c.tabAfter) room = out.Put(room, kTabChar);
            }
        }
        if (r < g.cursorRow) room = out.Append(room, "\r\n");
    }
    out.Finish(room);
}

}  // namespace gridgadget
