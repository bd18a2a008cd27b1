// The oracle source's cells and the check of a virtual grid's window against them.
#include "support/oracle_source.h"

#include <stdexcept>

#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// A long text on a few rows of one column: past any cell's width, short enough that a frame
// showing several stays cheap.
constexpr size_t kLongText = 16384;
// Counted in storage order, so rows 0, 97, 194 and so on are long; stored row 97 repeats 't',
// since 97 % 26 is 19.
constexpr int64_t kLongEvery = 97;
constexpr int kLongColumn = 1;

// One bit per column, 64 to a word: column 70 is bit 6 of word 1. r counts from the window's top,
// not the source's.
bool Fetched(const VirtualRows& v, int r, int column) {
    return (v.fetched[static_cast<size_t>(r)][column >> 6] >> (column & 63)) & 1;
}

}  // namespace

int64_t OracleSource::RowCount() {
    if (throwOnCount) throw std::runtime_error("count failed");
    return rows_;
}

void OracleSource::CellText(int column, int64_t row, std::string& text) {
    if (throwOnRead) throw std::runtime_error("read failed");
    text = Expected(column, row);
}

// A refusal leaves the old text and the writes count as they were.
bool OracleSource::SetCellText(int column, int64_t row, std::string_view text) {
    if (throwOnWrite) throw std::runtime_error("write failed");
    if (refusedColumns.count(column) || row < 0 || row >= rows_) return false;
    // Keyed by stored row, so a written text moves with its row when a sort flips the order: in a
    // reversed source of 10 rows, row 2 is kept under 7.
    written_[{column, Stored(row)}] = std::string(text);
    ++writes;
    return true;
}

// Columns and directions are ignored: each sort taken with at least one key flips the order, so a
// second one restores it, and a count of 0 succeeds without a flip.
bool OracleSource::Sort(const int*, const int*, int count) {
    if (throwOnSort) throw std::runtime_error("sort failed");
    if (!sorts) return false;
    if (count > 0) reversed_ = !reversed_;
    return true;
}

// A written text wins over the computed one even when it is empty; rows outside the source read as
// "".
std::string OracleSource::Expected(int column, int64_t row) const {
    if (row < 0 || row >= rows_) return "";
    int64_t stored = Stored(row);
    auto found = written_.find({column, stored});
    return found != written_.end() ? found->second : Computed(column, stored);
}

// Unlike SetCellText, this heeds neither throwOnWrite nor refusedColumns and leaves writes alone.
void OracleSource::Overwrite(int column, int64_t row, std::string text) {
    if (row >= 0 && row < rows_) written_[{column, Stored(row)}] = std::move(text);
}

std::string OracleSource::Computed(int column, int64_t stored) const {
    std::string place = std::to_string(column) + "/" + std::to_string(stored);
    switch (texts_) {
        case Texts::kNumbers:
            // Stored row 3 gives "20.25" in column 1 (3 * 7 - 1) and "-3" in column 2.
            return column % 2 ? std::to_string(stored * 7 - column) + ".25"
                              : std::to_string(-stored);
        // A byte UTF-8 never uses, then after the place a stray continuation byte and a three-byte
        // sequence cut short.
        case Texts::kMalformed:
            return "\xff" + place + "\xc3\x80\x80\xe2\x82";
        case Texts::kSometimesLong:
            if (column == kLongColumn && stored % kLongEvery == 0)
                return std::string(kLongText, static_cast<char>('a' + stored % 26));
            return place;
        case Texts::kEmpty:
            return "";
        default:
            return place;
    }
}

// Returns the first mismatch found. The window and fetched size are checked before the loop, which
// indexes by them.
std::string CheckVirtualGrid(const GridRecord& g, const OracleSource& source) {
    if (!IsVirtual(g)) return "";
    const VirtualRows& v = *g.virtualRows;
    if (v.source != &source) return "the grid reads another source";
    if (v.rowBase < 0 || v.rowBase + g.rowCount > v.sourceRows)
        return "the window lies outside the source's rows";
    if (static_cast<int>(v.fetched.size()) != g.rowCount) return "fetched marks for other rows";
    int64_t cursor = CursorSourceRow(g);
    if (cursor < -1 || (v.sourceRows > 0 && cursor >= v.sourceRows))
        return "cursor on source row " + std::to_string(cursor) + " of " +
               std::to_string(v.sourceRows);
    for (int r = 0; r < g.rowCount; ++r) {
        const CellRow& row = g.rows[static_cast<size_t>(r)];
        int64_t shown = SourceRowOf(g, r);
        if (row.id != VirtualRowId(shown)) return "row " + std::to_string(r) + " misnamed";
        for (int c = 0; c < g.columnCount; ++c) {
            // A cell not fetched yet owes no match with the source, so its content is not
            // compared.
            if (!Fetched(v, r, c)) continue;
            // Fetched marks go by column, but the cells of a row lie by slot, hence slotOf.
            std::string_view held = row.cells[static_cast<size_t>(g.slotOf[c])].text.View();
            // While reads fail, a cell holds what a failed read gave or what was written.
            if (held != source.Expected(c, shown) && !(source.throwOnRead && held.empty()))
                return "cell " + std::to_string(c) + "/" + std::to_string(shown) +
                       " holds a text the source does not give";
        }
    }
    return "";
}

}  // namespace gridgadget
