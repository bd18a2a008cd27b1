// Drawing what is inside one cell after its background: a check box, a scaled image, or the
// display text aligned and cut to the cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/grid_record.h"

namespace gridgadget {

// align: 2 centre, 1 or -1 right (-1 only for typed values), anything else left. height: the
// row height for data cells, 0 for headers and totals. color: of the text or check box.
// format: the column's mask.
void DrawCellContent(const GridRecord& g, std::string_view text, int x, int y, int width,
                     int8_t type, int8_t align, int height, uint32_t color,
                     const std::string& format = std::string());
void DrawCheckBox(const GridRecord& g, int x, int y, int width, int8_t value, uint32_t color);
// The whole display text of a data cell when DrawCellContent shows less of it in width (cut,
// or a number's '#' fill); empty when the cell shows all of it or shows no text (check box,
// image). pointDecimal as for CellDisplayText. A text longer than kMaxToolTipBytes is cut
// there, at a whole cluster, and ends in an ellipsis: no one reads more in a tooltip, and a
// cell may hold megabytes.
inline constexpr size_t kMaxToolTipBytes = 1000;
std::string HiddenCellText(std::string_view text, int width, int8_t type, const std::string& format,
                           bool pointDecimal);

// The longest prefix (or suffix) of text, in whole grapheme clusters (host/grapheme.h), that is
// at most width pixels wide in the current font. The views lie in text and come with their
// width. Malformed bytes count as the replacement characters the hosts draw for them.
struct FittedText {
    std::string_view text;
    int width = 0;
};
FittedText FitPrefixView(std::string_view text, int width);
FittedText FitSuffixView(std::string_view text, int width);
std::string FitPrefix(std::string_view text, int width);
std::string FitSuffix(std::string_view text, int width);
// How far into a text from either end cutting it to width reads: what a cell of that width
// shows of a text depends on its length and on that many bytes at each end, nothing else.
size_t ShownBytes(int width);

}  // namespace gridgadget
