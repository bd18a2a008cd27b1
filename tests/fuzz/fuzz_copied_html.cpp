// The HTML table made beside a copy, from any bytes as the copy's text: the table is well formed
// (every tag one of its own, every '<', '>', '&' and quote of the text escaped) and loses or
// invents no byte of the text; and any bytes pasted into a stored and a virtual grid, copied
// back, give a table of exactly the selection's rows and columns.
// Input: a byte of switches (bit 0 the header line, bit 1 the grids' round trip), then the text.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "clipboard/copied_html.h"
#include "fuzz/fuzz_world.h"
#include "model/invariants.h"
#include "support/oracle_source.h"

using namespace gridgadget;

namespace {

constexpr std::string_view kStart = "<meta charset=\"utf-8\"><table>\n<tr>";
constexpr std::string_view kEnd = "</tr>\n</table>\n";
constexpr std::string_view kRowBreak = "</tr>\n<tr>";
constexpr int kColumns = 3, kRows = 5;
// Each byte of the text grows to at most a cell's end and start ("</td><td>") or an entity,
// beside the tags of the first cell.
constexpr size_t kMostGrowth = 12;
constexpr size_t kFirstCell = 9;

[[noreturn]] void Found(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    __builtin_trap();
}

bool Starts(std::string_view text, size_t at, std::string_view piece) {
    return text.substr(at, piece.size()) == piece;
}

// A table read back: its cells' texts (entities and <br> undone, a line break as "\n") joined
// by TABs within a row and by "\n" between rows; the number of cells in each row; and whether a
// header cell stood outside the first row.
struct ReadTable {
    std::string joined;
    std::vector<int> cellsPerRow;
    bool headerOutsideFirstRow = false;
};

// Reads the cell's content at at up to its closing tag; false when it holds a tag or a
// character that should have been escaped.
bool ReadCellContent(std::string_view html, size_t& at, std::string_view close, std::string& out) {
    struct Entity {
        std::string_view written, meant;
    };
    constexpr Entity kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"<br>", "\n"}};
    while (at < html.size() && !Starts(html, at, close)) {
        char c = html[at];
        if (c == '<' || c == '&') {
            bool known = false;
            for (const Entity& e : kEntities) {
                if (!Starts(html, at, e.written)) continue;
                out += e.meant;
                at += e.written.size();
                known = true;
                break;
            }
            if (!known) return false;
            continue;
        }
        if (c == '>' || c == '"') return false;
        out += c;
        ++at;
    }
    return at < html.size();
}

std::string ReadBack(std::string_view html, ReadTable& table) {
    if (!Starts(html, 0, kStart)) return "the table does not start as a table";
    if (html.size() < kStart.size() + kEnd.size() || html.substr(html.size() - kEnd.size()) != kEnd)
        return "the table does not end as a table";
    std::string_view body = html.substr(kStart.size(), html.size() - kStart.size() - kEnd.size());
    size_t at = 0;
    table.cellsPerRow.assign(1, 0);
    for (;;) {
        bool header = Starts(body, at, "<th>");
        if (!header && !Starts(body, at, "<td>")) return "a row holds no cell tag";
        if (header && table.cellsPerRow.size() > 1) table.headerOutsideFirstRow = true;
        at += 4;
        if (table.cellsPerRow.back() > 0) table.joined += '\t';
        if (!ReadCellContent(body, at, header ? "</th>" : "</td>", table.joined))
            return "a cell holds an unescaped character or a tag";
        at += 5;
        ++table.cellsPerRow.back();
        if (at == body.size()) return "";
        if (Starts(body, at, kRowBreak)) {
            at += kRowBreak.size();
            table.joined += '\n';
            table.cellsPerRow.push_back(0);
        }
    }
}

// The text as the table must read: line breaks (CR LF, a lone CR or LF) as "\n"; quotes are
// left out of both, as a quoted field's quotes are the copy's, not the cell's.
std::string WithoutQuotes(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') continue;
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            c = '\n';
        }
        plain += c;
    }
    return plain;
}

void CheckTableOfText(std::string_view text, bool header) {
    std::string html = ClipboardHtml(text, header);
    if (html.size() > kStart.size() + kEnd.size() + kFirstCell + kMostGrowth * text.size())
        Found("the table grew out of bounds");
    ReadTable table;
    std::string broken = ReadBack(html, table);
    if (!broken.empty()) Found(broken);
    if (table.headerOutsideFirstRow) Found("a header cell outside the first row");
    std::string_view cells = header && !text.empty() ? text.substr(1) : text;
    if (WithoutQuotes(table.joined) != WithoutQuotes(cells))
        Found("the table's cells are not the text's fields");
}

// The bytes pasted at the first cell of a grid with its header shown, every cell selected and
// copied: the copy's table has a header row and a row per grid row, each a cell per column.
void CheckTableOfGrid(int grid, const std::string& text) {
    HostSetClipboardText(text);
    Grid_PasteClipboard(grid);
    std::string invariants = CheckGridInvariants();
    if (!invariants.empty()) Found(invariants);
    Grid_SelectRange(grid, 0, 0, kColumns - 1, kRows - 1);
    Grid_CopySelection(grid);
    ReadTable table;
    std::string broken = ReadBack(ClipboardHtml(HostGetClipboardText(), true), table);
    if (!broken.empty()) Found("copied: " + broken);
    if (table.cellsPerRow.size() != kRows + 1) Found("the copied table has other rows");
    for (int cells : table.cellsPerRow)
        if (cells != kColumns) Found("a copied row has another number of cells");
}

void CheckGrids(const std::string& text) {
    FreshHost();
    int stored = Grid_Create(-1, 0, 0, 300, 200, kColumns, kRows);
    OracleSource source(kRows);
    int shown = Grid_Create(-1, 0, 210, 300, 180, kColumns, 0);
    Grid_SetDataSource(shown, &source);
    for (int grid : {stored, shown}) {
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetCursor(grid, 0, 0);
        CheckTableOfGrid(grid, text);
    }
    Grid_Free(shown);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FreshHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckTableOfText(text, (data[0] & 1) != 0);
    if ((data[0] & 2) != 0) CheckGrids(text);
    return 0;
}
