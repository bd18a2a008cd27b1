// Any stored text through every column type, with any mask and decimal character.
#include <algorithm>
#include <cstdint>
#include <string>

#include "format/display_text.h"
#include "format/number_mask.h"
#include "fuzz/fuzz_world.h"
#include "gridgadget/grid.h"
#include "host/date_format.h"
#include "model/grid_registry.h"

using namespace gridgadget;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int grid = OneGridWorld();
    if (size < 3) return 0;
    FindGrid(grid);
    CurrentGrid().decimalChar = static_cast<int8_t>(data[0]);
    int8_t type = static_cast<int8_t>(data[1]);
    size_t split = 2 + (size - 2) / 2;
    std::string text(reinterpret_cast<const char*>(data + 2), split - 2);
    std::string format(reinterpret_cast<const char*>(data + split), size - split);
    std::string shown = CellDisplayText(text, type, format, UsesPointDecimal(CurrentGrid()));
    // Formatted texts are bounded by the formats' limits, whatever the mask's length.
    size_t bound = std::max(kMaxMaskedNumberBytes, kMaxDateTextBytes) + 48;
    if (IsFormattedType(type) && shown.size() > bound) __builtin_trap();
    return 0;
}
