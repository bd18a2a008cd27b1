// DrawCellContent -> DrawCheckBox | image scaling | CellDisplayText -> cut -> HostDrawText.
#include "render/cell_content.h"

#include <cmath>
#include <vector>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "host/host.h"
#include "model/records.h"
#include "render/cell_background.h"

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offsets at which UTF-8 characters start, at most limit of them from the chosen end.
std::vector<size_t> CharacterStarts(std::string_view text, size_t limit, bool fromEnd) {
    std::vector<size_t> starts;
    if (!fromEnd) {
        for (size_t i = 0; i < text.size() && starts.size() < limit; ++i)
            if (!IsContinuation(text[i])) starts.push_back(i);
        return starts;
    }
    for (size_t i = text.size(); i-- > 0 && starts.size() < limit;)
        if (!IsContinuation(text[i]) || i == 0) starts.push_back(i);
    return starts;
}

// A cell is at most a few thousand pixels wide, and every glyph takes at least a pixel or so;
// only this many characters can matter for what fits.
size_t CharacterBudget(int width) {
    return static_cast<size_t>(std::max(width, 0)) + 16;
}

// A text that overflows its cell mostly does so by a few characters: that many are dropped one
// at a time before the cut is searched for.
constexpr int kDropsBeforeSearch = 6;

// The byte where the character before end starts (end > 0).
size_t PreviousStart(std::string_view text, size_t end) {
    size_t i = end - 1;
    while (i > 0 && IsContinuation(text[i])) --i;
    return i;
}
// The byte after the character that starts at begin (begin < size).
size_t NextStart(std::string_view text, size_t begin) {
    size_t i = begin + 1;
    while (i < text.size() && IsContinuation(text[i])) ++i;
    return i;
}

}  // namespace

FittedText FitPrefixView(std::string_view text, int width) {
    if (text.empty() || width < 0) return {};
    if (text.size() <= CharacterBudget(width)) {
        size_t end = text.size();
        for (int drop = 0; drop <= kDropsBeforeSearch && end > 0; ++drop) {
            int w = HostTextWidth(text.substr(0, end));
            if (w <= width) return {text.substr(0, end), w};
            end = PreviousStart(text, end);
        }
    }
    std::vector<size_t> starts = CharacterStarts(text, CharacterBudget(width) + 1, false);
    size_t cap = starts.size() > CharacterBudget(width) ? starts.back() : text.size();
    auto prefix = [&](size_t count) {  // the first count characters
        return text.substr(0, count < starts.size() ? starts[count] : cap);
    };
    size_t low = 0, high = starts.size();
    if (starts.size() <= CharacterBudget(width) && HostTextWidth(prefix(high)) <= width)
        return {prefix(high), HostTextWidth(prefix(high))};
    while (low + 1 < high) {  // invariant: prefix(low) fits, prefix(high) does not
        size_t mid = (low + high) / 2;
        if (HostTextWidth(prefix(mid)) <= width)
            low = mid;
        else
            high = mid;
    }
    return {prefix(low), HostTextWidth(prefix(low))};
}

FittedText FitSuffixView(std::string_view text, int width) {
    if (text.empty() || width < 0) return {};
    if (text.size() < CharacterBudget(width)) {
        size_t begin = 0;
        for (int drop = 0; drop <= kDropsBeforeSearch && begin < text.size(); ++drop) {
            int w = HostTextWidth(text.substr(begin));
            if (w <= width) return {text.substr(begin), w};
            begin = NextStart(text, begin);
        }
    }
    std::vector<size_t> starts = CharacterStarts(text, CharacterBudget(width), true);
    auto suffix = [&](size_t count) {  // the last count characters
        return count == 0 ? std::string_view() : text.substr(starts[count - 1]);
    };
    size_t low = 0, high = starts.size();
    if (starts.size() < CharacterBudget(width) && HostTextWidth(suffix(high)) <= width)
        return {suffix(high), HostTextWidth(suffix(high))};
    while (low + 1 < high) {
        size_t mid = (low + high) / 2;
        if (HostTextWidth(suffix(mid)) <= width)
            low = mid;
        else
            high = mid;
    }
    return {suffix(low), HostTextWidth(suffix(low))};
}

std::string FitPrefix(std::string_view text, int width) {
    return std::string(FitPrefixView(text, width).text);
}
std::string FitSuffix(std::string_view text, int width) {
    return std::string(FitSuffixView(text, width).text);
}

void DrawCheckBox(int x, int y, int width, int8_t value) {
    GridRecord& g = CurrentGrid();
    int h = g.defaultRowHeight;
    int s = h / 2;
    int bx = x + width / 2 - s / 2;
    int by = y + h / 2 - s / 2 - 3;
    uint32_t text = g.colors[GRID_COLOR_TEXT];
    HostDrawingMode(HOST_MODE_OUTLINED);
    HostBox(bx, by, s, s, text);
    HostDrawingMode(HOST_MODE_TRANSPARENT);
    if (value == 1) {
        HostLine(bx, by, s, s, text);
        HostLine(bx, by + (s / 2) * 2, s, -s, text);
    }
}

namespace {

void DrawImageCell(std::string_view text, int x, int y, int width, int height) {
    int32_t image = IntegerValueOf(text);
    if (image == 0) return;
    if (!HostIsImage(image)) {
        HostDrawText(x, y, "no img");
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

void DrawCellContent(std::string_view text, int x, int y, int width, int8_t type, int8_t align,
                     int height, const std::string& format) {
    if (width <= 0) return;  // a hidden column shows nothing
    if (type == GRID_TYPE_CHECKBOX) {
        DrawCheckBox(x, y, width, static_cast<int8_t>(IntegerValueOf(text)));
        return;
    }
    if (type == GRID_TYPE_IMAGE) {
        DrawImageCell(text, x, y, width, height);
        return;
    }
    std::string display;
    FittedText shown;
    if (type > 0 || align > 0) {
        display = CellDisplayText(text, type, format);
        if (align == 2) {
            shown = FitPrefixView(display, width);
            x += (width - shown.width - 4) / 2;
        } else if (align == -1 || align == 1) {
            shown = FitSuffixView(display, width);
            x += width - shown.width - 4;
        } else {
            shown.text = display;
        }
    } else {
        shown = FitPrefixView(text, width);
    }
    if (!shown.text.empty()) HostDrawText(x, y, shown.text);
}
