// WriteCopiedLines -> WriteHeaderLine, CopiedColumns (how each shown column writes its cells)
//                  -> per row: WriteRow (room for the whole row made once) -> per column:
//                     CopyInPlace (short texts copied whole from their cell) | WriteBuiltInNumber
//                     (built-in number types in place, shaped once a column) | WriteSlowField
//                     (quoted, long or masked fields, which make their own room).
//                  -> a virtual grid: WriteSourceRows (each row's cells read from the source,
//                     the text bounded by GRID_MAX_COPY_BYTES).
// One pass over the cells, straight into the kept buffer: no sizing pass, no string per cell;
// each row's cells are fetched ahead while the row before is written (FetchCellsAhead).
#include "clipboard/copy_lines.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    BuiltInNumberShape number;  // how a kNumber column shows its cells
};

std::vector<CopiedColumn> CopiedColumns(const GridRecord& g) {
    bool point = UsesPointDecimal(g);
    std::vector<CopiedColumn> columns;
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(g, c) <= 0) continue;  // hidden columns are left out
        const ColumnRecord* r = ColumnRecordOf(g, c);
        int8_t type = r ? r->type : GRID_TYPE_STRING;
        Shown shown = !IsFormattedType(type)       ? Shown::kText
                      : HasBuiltInNumberText(type) ? Shown::kNumber
                                                   : Shown::kFormatted;
        columns.push_back({static_cast<int8_t>(c), g.slotOf[c], shown, type, c < g.cursorColumn,
                           r ? r->format : "", BuiltInNumberShapeOf(type, point)});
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

// Whether a text held inside its cell needs quotes: one test of its eight bytes finds any
// byte below 14 and a quote at the start, with the bytes past its size left out; a field it
// suspects is looked at byte by byte. It runs for every field of a copy and is kept small
// enough to be inlined.
#if defined(__SSE2__)
// The bits of the bytes inside a text of each size, as a byte mask numbers them.
constexpr std::array<uint16_t, kInPlaceBytes + 1> kTextBytes = [] {
    std::array<uint16_t, kInPlaceBytes + 1> bits{};
    for (size_t size = 0; size <= kInPlaceBytes; ++size)
        bits[size] = static_cast<uint16_t>((uint32_t{1} << size) - 1);
    return bits;
}();

inline bool InPlaceNeedsQuotes(const char* bytes, size_t size) {
    static_assert(kInPlaceBytes == sizeof(uint64_t));
    constexpr char kLastUnquoted = 13;  // TAB, LF, CR and the header mark lie below 14
    __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes));
    __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(kLastUnquoted)), v);
    __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8(kQuoteChar));
    unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(low)) |
                    (static_cast<unsigned>(_mm_movemask_epi8(quote)) & 1u);
    return (hits & kTextBytes[size]) != 0 && NeedsQuotes(std::string_view(bytes, size));
}
#else
inline bool InPlaceNeedsQuotes(const char* bytes, size_t size) {
    static_assert(kInPlaceBytes == sizeof(uint64_t));
    constexpr uint64_t kAll = ~uint64_t{0};
    constexpr uint64_t kFirstByte = 0xFF;  // an empty text's counts as 0xFF: no quote
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    word |= kAll << (8 * size);  // an inline text is shorter than its word
    bool suspect =
        MayHoldQuotedByte(word) || (word & kFirstByte) == static_cast<uint64_t>(kQuoteChar);
    return suspect && NeedsQuotes(std::string_view(bytes, size));
}
#endif

// A short text lives inside its cell (its view starts at the cell's text): when it needs no
// quotes its whole 8 bytes are copied to at, which has room for them, and only its length is
// kept. False, with nothing kept, for any other text.
inline bool CopyInPlace(char*& at, const CellText& text) {
    std::string_view view = text.View();
    bool inPlace = view.data() == reinterpret_cast<const char*>(&text);
    if (!inPlace || InPlaceNeedsQuotes(view.data(), view.size())) return false;
    std::memcpy(at, view.data(), kInPlaceBytes);
    at += view.size();
    return true;
}

// The copied columns and the most one row of them takes with every field written in place: a
// text's 8 bytes or a number's kMaxBuiltInNumberBytes, a TAB after each, and the line end.
struct CopiedRow {
    std::vector<CopiedColumn> columns;
    size_t room = 0;
    bool allText = true;  // every column shows its texts as stored
    bool point = false;   // numbers show '.' as their decimal separator
    int firstSlot = -1;   // all text, in slots firstSlot... one after another; else -1
};

CopiedRow CopiedRowOf(const GridRecord& g) {
    constexpr size_t kLineEnd = 2;
    CopiedRow row{CopiedColumns(g), kLineEnd, true, UsesPointDecimal(g)};
    for (const CopiedColumn& c : row.columns) {
        row.room += (c.shown == Shown::kNumber ? kMaxBuiltInNumberBytes : kInPlaceBytes) + 1;
        row.allText = row.allText && c.shown == Shown::kText;
    }
    bool run = row.allText && !row.columns.empty();
    for (size_t i = 0; run && i < row.columns.size(); ++i)
        run = row.columns[i].slot == row.columns[0].slot + static_cast<int>(i);
    if (run) row.firstSlot = row.columns[0].slot;
    return row;
}

// A field not written in place (quoted, held on the heap, shown through a mask or by the general
// formatter) makes its own room; the rest of the row then makes its room again.
[[gnu::noinline]] CopyRoom WriteSlowField(CopyBuffer& out, CopyRoom room, const Cell& cell,
                                          const CopiedColumn& c, const CopiedRow& row) {
    std::string_view text = cell.text.View();
    switch (c.shown) {
        case Shown::kText:
            room = out.AppendField(room, text);
            break;
        case Shown::kNumber:
            room = out.AppendField(room, GeneralDisplayText(text, c.type, c.format, row.point));
            break;
        case Shown::kFormatted:
            room = out.AppendField(room, CellDisplayText(text, c.type, c.format, row.point));
            break;
    }
    return out.Ensure(room, row.room);
}

// The cells of one row and their access levels by slot (nullptr: every cell has full access).
struct RowCells {
    const Cell* cells;
    const int8_t* access;
    bool Left(size_t slot) const { return access && IsNoAccess(access[slot]); }
};

// One row of cells, room for it made once: fields written in place need no test of the room
// left. A cell without access is left out, its field empty. The TAB after a field is written
// after every one and kept where one follows.
template <bool kAllText>
CopyRoom WriteRow(CopyBuffer& out, CopyRoom room, RowCells cells, const CopiedRow& row) {
    room = out.Ensure(room, row.room);
    for (const CopiedColumn& c : row.columns) {
        const Cell& cell = cells.cells[c.slot];
        if (!cells.Left(static_cast<size_t>(c.slot))) {
            bool written = false;
            if (kAllText || c.shown == Shown::kText) {
                written = CopyInPlace(room.at, cell.text);
            } else if (c.shown == Shown::kNumber) {
                char* end = WriteBuiltInNumber(room.at, cell.text.View(), c.number);
                written = end != nullptr;
                if (written) room.at = end;
            }
            if (!written) room = WriteSlowField(out, room, cell, c, row);
        }
        *room.at = kTabChar;
        room.at += c.tabAfter;
    }
    return room;
}

// The common copy, a row of texts whose columns lie in their slots in order, walks the cells
// without looking at the columns. A TAB follows every field but the last, and the last too when
// hidden columns after it end the selection.
CopyRoom WriteTextRun(CopyBuffer& out, CopyRoom room, RowCells cells, const CopiedRow& row) {
    room = out.Ensure(room, row.room);
    const Cell* first = cells.cells + row.firstSlot;
    const Cell* last = first + row.columns.size() - 1;
    for (const Cell* cell = first;; ++cell) {
        size_t slot = static_cast<size_t>(cell - cells.cells);
        if (!cells.Left(slot) && !CopyInPlace(room.at, cell->text))
            room = WriteSlowField(out, room, *cell, row.columns[static_cast<size_t>(cell - first)],
                                  row);
        if (cell == last) break;
        *room.at++ = kTabChar;
    }
    *room.at = kTabChar;
    room.at += row.columns.back().tabAfter;
    return room;
}

CopyRoom WriteRow(CopyBuffer& out, CopyRoom room, RowCells cells, const CopiedRow& row) {
    if (row.firstSlot >= 0) return WriteTextRun(out, room, cells, row);
    return row.allText ? WriteRow<true>(out, room, cells, row)
                       : WriteRow<false>(out, room, cells, row);
}

// Rows lie anywhere in memory once sorted or inserted, so the next row's cells are fetched while
// one row is written rather than when the walk reaches them.
void FetchCellsAhead(const CellRow& row) {
    constexpr size_t kCacheLine = 64;
    const char* cells = reinterpret_cast<const char*>(row.cells.data());
    size_t bytes = row.cells.size() * sizeof(Cell);
    for (size_t at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(cells + at);
}

// Whether rows of the copied columns would take more than GRID_MAX_COPY_BYTES with every field
// empty: the TABs between fields and the line ends alone.
bool RowsSurelyTooLong(const CopiedRow& copied, int64_t rows) {
    constexpr int64_t kLineEnd = 2;
    int64_t tabs = copied.columns.empty() ? 0 : static_cast<int64_t>(copied.columns.size()) - 1;
    return rows - 1 > GRID_MAX_COPY_BYTES / (tabs + kLineEnd);
}

// A virtual grid's rows stream from its source, one row of cells at a time: the copy holds the
// output, never the cells, however many rows the selection spans. A text that would grow past
// GRID_MAX_COPY_BYTES is given up (false, out emptied) as soon as it is known to.
bool WriteSourceRows(GridRecord& g, const CopiedRow& copied, CopyBuffer& out, CopyRoom room) {
    int64_t first = AnchorSourceRow(g), last = CursorSourceRow(g);
    bool fits = !RowsSurelyTooLong(copied, last - first + 1);
    std::vector<Cell> cells(fits ? static_cast<size_t>(g.slotCount) : 0);
    for (int64_t r = first; fits && r <= last; ++r) {
        for (const CopiedColumn& c : copied.columns)
            cells[static_cast<size_t>(c.slot)].text.Assign(ReadSourceCell(g, c.column, r));
        room = WriteRow(out, room, {cells.data(), nullptr}, copied);
        if (r < last) room = out.Append(room, "\r\n");
        fits = out.Written(room) <= static_cast<size_t>(GRID_MAX_COPY_BYTES);
    }
    if (!fits) {
        out.Drop();
        return false;
    }
    out.Finish(room);
    return true;
}

}  // namespace

bool WriteCopiedLines(GridRecord& g, CopyBuffer& out) {
    CopyRoom room = out.Start();
    if (g.columnHeaderVisible == 1) room = WriteHeaderLine(g, out, room);
    CopiedRow copied = CopiedRowOf(g);
    if (IsVirtual(g)) return WriteSourceRows(g, copied, out, room);
    for (int r = g.anchorRow; r <= g.cursorRow; ++r) {
        if (r < g.cursorRow) FetchCellsAhead(g.rows[static_cast<size_t>(r) + 1]);
        const CellRow& cells = g.rows[static_cast<size_t>(r)];
        room = WriteRow(out, room, {cells.cells.data(), cells.access.get()}, copied);
        if (r < g.cursorRow) room = out.Append(room, "\r\n");
    }
    out.Finish(room);
    return true;
}

}  // namespace gridgadget
