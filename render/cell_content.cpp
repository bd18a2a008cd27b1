// DrawCellContent -> DrawCheckBox | image scaling | CellDisplayText -> cut (texts) or '#' fill
//                    (numbers too wide) -> HostDrawText.
#include "render/cell_content.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "gridgadget/host.h"
#include "host/grapheme.h"
#include "host/utf8.h"
#include "model/records.h"
#include "render/cell_background.h"

namespace gridgadget {

namespace {

// A cell is at most a few thousand pixels wide, and every glyph takes at least a pixel or so;
// only this many clusters can matter for what fits.
size_t CharacterBudget(int width) {
    return static_cast<size_t>(std::max(width, 0)) + 16;
}

// A cut's steps are grapheme clusters, so that it never parts a letter from its marks or an emoji
// sequence; clusters are made of the hosts' decoder steps, so a malformed byte is a replacement
// character of its own and a cut never reaches further into a text than its characters do.
// The steps searched lie within ShownReach bytes of the end a text is cut from; finding them
// reads at most a cluster and the bytes around it further (ShownBytes).
size_t ShownReach(int width) {
    return 4 * (CharacterBudget(width) + 1);  // a character is at most four bytes
}
// ends[k]: where the first k clusters end, for k up to limit (ends[0] = 0).
std::vector<size_t> PrefixEnds(std::string_view text, size_t limit, size_t reach) {
    std::vector<size_t> ends{0};
    ends.reserve(std::min(limit, text.size()) + 1);
    while (ends.back() < text.size() && ends.size() <= limit) {
        size_t end = ClusterEnd(text, ends.back());
        if (end > reach) break;
        ends.push_back(end);
    }
    return ends;
}
// starts[k]: where the last k clusters start, for k up to limit (starts[0] = size).
std::vector<size_t> SuffixStarts(std::string_view text, size_t limit, size_t reach) {
    std::vector<size_t> starts{text.size()};
    starts.reserve(std::min(limit, text.size()) + 1);
    while (starts.back() > 0 && starts.size() <= limit) {
        size_t start = PreviousClusterStart(text, starts.back());
        if (text.size() - start > reach) break;
        starts.push_back(start);
    }
    return starts;
}

// The most piece widths whose room a cut keeps for the next.
constexpr size_t kRoomKeptWidths = 1024;

// The most steps k, of the cuts[0] .. cuts[count] of text, whose part fits width; the part of
// cuts[0] is empty and the parts grow with k. The widths of all parts come from one call, which
// a shaping host answers from one layout of the text; unless they are the parts' own, the part
// kept and the one a step longer are measured alone, as they are drawn, so that what is kept
// fits as drawn. wholeOver: the
// part of cuts[count] is known not to fit.
template <class Part>
FittedText LongestFitting(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                          int width, bool wholeOver, Part part) {
    size_t count = cuts.size() - 1;
    static std::vector<int> widths;  // kept for its room: a frame cuts many texts
    bool own = HostPieceWidths(text, cuts, fromStart, widths);
    size_t k = count;
    while (k > 0 && widths[k] > width) --k;
    int estimate = widths[k];
    if (widths.capacity() > kRoomKeptWidths) std::vector<int>().swap(widths);  // a wide cut's
    if (own) return {part(k), estimate};
    int kept = k > 0 ? HostTextWidth(part(k)) : 0;
    while (k > 0 && kept > width) kept = HostTextWidth(part(--k));
    while (k < count && !(wholeOver && k + 1 == count)) {
        int longer = HostTextWidth(part(k + 1));
        if (longer > width) break;
        kept = longer;
        ++k;
    }
    return {part(k), kept};
}

}  // namespace

size_t ShownBytes(int width) {
    return ShownReach(width) + kMostClusterBytes + kClusterLookBytes;
}

FittedText FitPrefixView(std::string_view text, int width) {
    if (text.empty() || width < 0) return {};
    bool measured = text.size() <= CharacterBudget(width);
    if (measured) {
        int whole = HostTextWidth(text);
        if (whole <= width) return {text, whole};
    }
    std::vector<size_t> ends = PrefixEnds(text, CharacterBudget(width), ShownReach(width));
    return LongestFitting(text.substr(0, ends.back()), ends, true, width,
                          measured && ends.back() == text.size(),
                          [&](size_t count) { return text.substr(0, ends[count]); });
}

FittedText FitSuffixView(std::string_view text, int width) {
    if (text.empty() || width < 0) return {};
    bool measured = text.size() < CharacterBudget(width);
    if (measured) {
        int whole = HostTextWidth(text);
        if (whole <= width) return {text, whole};
    }
    std::vector<size_t> starts = SuffixStarts(text, CharacterBudget(width), ShownReach(width));
    std::string_view reach = text.substr(starts.back());
    for (size_t& start : starts) start -= text.size() - reach.size();
    return LongestFitting(reach, starts, false, width, measured && reach.size() == text.size(),
                          [&](size_t count) { return reach.substr(starts[count]); });
}

std::string FitPrefix(std::string_view text, int width) {
    return std::string(FitPrefixView(text, width).text);
}
std::string FitSuffix(std::string_view text, int width) {
    return std::string(FitSuffixView(text, width).text);
}

void DrawCheckBox(const GridRecord& g, int x, int y, int width, int8_t value, uint32_t color) {
    int h = g.defaultRowHeight;
    int s = h / 2;
    int bx = x + width / 2 - s / 2;
    int by = y + h / 2 - s / 2 - 3;
    HostDrawingMode(HOST_MODE_OUTLINED);
    HostBox(bx, by, s, s, color);
    HostDrawingMode(HOST_MODE_TRANSPARENT);
    if (value == 1) {
        HostLine(bx, by, s, s, color);
        HostLine(bx, by + (s / 2) * 2, s, -s, color);
    }
}

namespace {

// Types whose cells show a number (dates count: they are day numbers) rather than a text.
bool ShowsNumber(int8_t type) {
    return IsFormattedType(type) && type != GRID_TYPE_CHECKBOX;
}

// As many '#' as fit the width, the spreadsheet sign of a number too wide for its cell.
FittedText NumberOverflowFill(int width) {
    static const std::string kSigns(4096, '#');
    size_t most = static_cast<size_t>(std::max(width, 0) / std::max(HostTextWidth("#"), 1)) + 1;
    return FitPrefixView(std::string_view(kSigns).substr(0, std::min(most, kSigns.size())), width);
}

// A number shows whole or not at all: a text short enough to fit is measured once, where
// looking for the longest part that fits would measure it again and again.
FittedText WholeNumber(std::string_view text, int width) {
    if (text.empty() || width < 0 || text.size() >= CharacterBudget(width))
        return FitSuffixView(text, width);
    int w = HostTextWidth(text);
    if (w <= width) return {text, w};
    return {};
}

void DrawImageCell(std::string_view text, int x, int y, int width, int height, uint32_t color) {
    int32_t image = IntegerValueOf(text);
    if (image == 0) return;
    if (!HostIsImage(image)) {
        HostDrawText(x, y, "no img", color);
        return;
    }
    int iw = HostImageWidth(image), ih = HostImageHeight(image);
    float m = width - 4 > iw ? 1.0f : static_cast<float>(width - 4) / static_cast<float>(iw);
    float byHeight = static_cast<float>(height - 4) / static_cast<float>(ih);
    if (byHeight < m) m = byHeight;
    HostDrawImage(HostImageHandle(image), x, y, static_cast<int>(std::lround(iw * m)),
                  static_cast<int>(std::lround(ih * m)));
}

}  // namespace

void DrawCellContent(const GridRecord& g, std::string_view text, int x, int y, int width,
                     int8_t type, int8_t align, int height, uint32_t color,
                     const std::string& format) {
    if (width <= 0) return;  // a hidden column shows nothing
    if (type == GRID_TYPE_CHECKBOX) {
        DrawCheckBox(g, x, y, width, static_cast<int8_t>(IntegerValueOf(text)), color);
        return;
    }
    if (type == GRID_TYPE_IMAGE) {
        DrawImageCell(text, x, y, width, height, color);
        return;
    }
    std::string display;
    std::string_view source = text;  // a text shown as it is is cut in place, not copied
    if (IsFormattedType(type))
        source = display = CellDisplayText(text, type, format, UsesPointDecimal(g));
    FittedText shown;
    if (ShowsNumber(type) && align == -1) {
        // A number is never cut, which would show another number: it fills the cell with '#'.
        shown = WholeNumber(source, width);
        if (shown.text.size() < source.size()) shown = NumberOverflowFill(width);
        x += width - shown.width - 4;
    } else if (type > 0 || align > 0) {
        if (align == 2) {
            shown = FitPrefixView(source, width);
            x += (width - shown.width - 4) / 2;
        } else if (align == -1 || align == 1) {
            shown = FitSuffixView(source, width);
            x += width - shown.width - 4;
        } else {
            shown.text = source;
        }
    } else {
        shown = FitPrefixView(text, width);
    }
    if (!shown.text.empty()) HostDrawText(x, y, shown.text, color);
}

std::string HiddenCellText(std::string_view text, int width, int8_t type, const std::string& format,
                           bool pointDecimal) {
    if (width <= 0 || type == GRID_TYPE_CHECKBOX || type == GRID_TYPE_IMAGE) return {};
    std::string display;
    std::string_view source = text;  // a text cell is measured in place, not copied
    if (IsFormattedType(type)) source = display = CellDisplayText(text, type, format, pointDecimal);
    // Data cells are drawn right-aligned for types above 0 (cut at the front) and left-aligned
    // otherwise (cut at the end), as DrawCellContent does.
    FittedText shown = type > 0 ? FitSuffixView(source, width) : FitPrefixView(source, width);
    if (shown.text.size() >= source.size()) return {};
    if (source.size() <= kMaxToolTipBytes) return std::string(source);
    size_t end = WholeCharacterPrefix(source, kMaxToolTipBytes).size();
    while (end > 0 && !IsClusterBoundary(source, end)) end = PreviousCharacterStart(source, end);
    return std::string(source.substr(0, end)) + "\u2026";
}

}  // namespace gridgadget
