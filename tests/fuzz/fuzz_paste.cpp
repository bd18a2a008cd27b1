// Any clipboard bytes pasted into grids of any shape, cursor, access levels, column types and
// formats (a paste reads a field into a typed column by its display form) under either decimal
// character; nothing may be written outside the grid, and a neighbour grid keeps its cells.
// Input: eleven bytes of set-up, then the clipboard text.
#include <cstdint>
#include <iterator>
#include <string>

#include "fuzz/fuzz_world.h"
#include "gridgadget/grid.h"
#include "model/invariants.h"

using namespace gridgadget;

namespace {

constexpr int8_t kTypes[] = {GRID_TYPE_STRING,  GRID_TYPE_LONG,  GRID_TYPE_CHECKBOX,
                             GRID_TYPE_DATE,    GRID_TYPE_IMAGE, GRID_TYPE_FLOAT,
                             GRID_TYPE_NUMBER,  GRID_TYPE_EUR,   GRID_TYPE_USD,
                             GRID_TYPE_PERCENT, GRID_TYPE_USER};
// Formats of the date and user-mask columns.
const char* const kFormats[] = {"",           "%dd.%mm.%yyyy", "%yy-%mm-%dd %hh:%ii:%ss",
                                "###,##0.00", "0.0~",          "#.###,00 EUR",
                                "$ ~",        ".00",           "~~~"};
constexpr size_t kTypedColumns = 4;  // the types of the first four columns repeat
constexpr size_t kHeaderBytes = 7 + kTypedColumns;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    FreshHost();
    int before = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    int columns = data[0] % 12;
    int grid = Grid_Create(-1, 0, 0, 300, 200, columns, data[1] % 40);
    int after = Grid_Create(-1, 0, 0, 200, 100, 2, 2);
    for (int g : {before, after}) Grid_SetCellText(g, 1, 1, "keep");
    Grid_SetRedraw(grid, -1);
    for (int c = 0; c < columns; ++c) {
        uint8_t pick = data[7 + c % kTypedColumns];
        Grid_SetColumnType(grid, c, kTypes[pick % std::size(kTypes)]);
        Grid_SetColumnFormat(grid, c, kFormats[(pick >> 4) % std::size(kFormats)]);
    }
    Grid_SetDecimalChar(grid, (data[6] & 1) != 0 ? "." : ",");
    Grid_SetRedraw(grid, 1);
    Grid_SetCursor(grid, data[2] % 14, data[3] % 42);
    Grid_SetGridAccess(grid, static_cast<int8_t>(data[4]) % 20);
    for (int i = 0; i < data[5] % 8; ++i) Grid_SetCellAccess(grid, i, i, -16 + i * 4);
    HostSetClipboardText(
        std::string(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes));
    Grid_PasteClipboard(grid);
    if (!CheckGridInvariants().empty()) __builtin_trap();
    for (int g : {before, after})
        if (Grid_GetCellText(g, 1, 1) != "keep") __builtin_trap();
    Grid_SelectRange(grid, 0, 0, 13, 41);
    Grid_CopySelection(grid);
    return 0;
}
