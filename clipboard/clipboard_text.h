// The clipboard's cell text: fields separated by TAB, lines by CR LF, and a field that holds a
// TAB, a line break or starts with a double quote written in double quotes with its quotes
// doubled, as spreadsheets write it. A field that starts with the header mark is quoted too, so
// that a copy's first field is never taken for the mark. Text from elsewhere may end its lines
// with LF alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "gridgadget/grid_constants.h"

namespace gridgadget {

inline constexpr char kQuoteChar = '"', kTabChar = '\t', kCrChar = '\r', kLfChar = '\n';
inline constexpr char kHeaderMark = GRID_CLIPBOARD_HEADER_MARK;

// TAB, LF and CR are the only bytes below 14 that need quotes anywhere, and the header mark (7)
// at a field's start, where it would be taken for the mark at the start of the text. Whether
// eight bytes hold any byte below 14, a test that may also hit a byte next to one.
inline bool MayHoldQuotedByte(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    constexpr uint64_t kBelow = 14;
    return ((word - kOnes * kBelow) & ~word & kHighs) != 0;
}

// Eight bytes at a time (the last ones padded with 0xFF) are first tested for any byte below
// 14; only then are the bytes looked at one by one. A quote at the start is read as the start of
// a quoted field.
inline bool NeedsQuotes(std::string_view field) {
    if (field.empty()) return false;
    if (field[0] == kQuoteChar) return true;
    bool suspect = false;
    for (size_t i = 0; i < field.size() && !suspect; i += sizeof(uint64_t)) {
        uint64_t word = ~uint64_t{0};
        std::memcpy(&word, field.data() + i, std::min(sizeof word, field.size() - i));
        suspect = MayHoldQuotedByte(word);
    }
    if (!suspect) return false;
    if (field[0] == kHeaderMark) return true;
    for (char c : field)
        if (c == kTabChar || c == kCrChar || c == kLfChar) return true;
    return false;
}

// Reads a clipboard text front to back, a line at a time and a field at a time. When the text
// holds no CR LF, LF alone ends a line; otherwise a lone CR or LF is part of its field. A field
// that starts with a double quote is read as quoted only when its closing quote ends the field;
// otherwise it is taken as it stands.
class ClipboardReader {
  public:
    explicit ClipboardReader(std::string_view text, size_t from = 0);
    // Whether any text is left; a line end as the last thing left starts no line.
    bool MoreLines() const { return at_ < text_.size(); }
    // Whether the current line has a field left; a TAB before the line end leaves an empty one.
    bool MoreFields() const { return afterTab_ || (at_ < text_.size() && LineEndAt(at_) == 0); }
    // The next field of the current line; valid until the next call.
    std::string_view NextField() {
        afterTab_ = false;
        if (at_ >= text_.size() || LineEndAt(at_) != 0) return {};
        std::string_view field;
        if (text_[at_] != kQuoteChar || !ReadQuoted(field)) field = PlainField();
        afterTab_ = at_ < text_.size() && text_[at_] == kTabChar;
        at_ += afterTab_;
        return field;
    }
    // Skips what is left of the current line and its line end; false when the text ended
    // without one.
    bool EndLine();
    // At the start of a line that holds no double quote: the line, whose fields are then just
    // its TAB-separated pieces, and the reader moves past its line end. False (and nothing
    // read) for a line with a quote, which is read field by field.
    bool PlainLine(std::string_view& line) {
        size_t end = NextLineEnd(at_);
        if (std::memchr(text_.data() + at_, kQuoteChar, end - at_)) return false;
        line = text_.substr(at_, end - at_);
        at_ = end < text_.size() ? end + LineEndAt(end) : end;
        return true;
    }

  private:
    // Length of the line end at i, 0 when there is none.
    size_t LineEndAt(size_t i) const {
        if (!crlf_) return text_[i] == kLfChar ? 1 : 0;
        return text_[i] == kCrChar && i + 1 < text_.size() && text_[i + 1] == kLfChar ? 2 : 0;
    }
    // The first line end at or after from, or the text's end. The reader only moves forward, so
    // one search serves every field of a line.
    size_t NextLineEnd(size_t from) {
        return lineEndKnown_ && lineEnd_ >= from ? lineEnd_ : FindLineEnd(from);
    }
    size_t FindLineEnd(size_t from);
    std::string_view PlainField() {
        size_t end = NextLineEnd(at_);
        const void* tab = std::memchr(text_.data() + at_, kTabChar, end - at_);
        if (tab) end = static_cast<size_t>(static_cast<const char*>(tab) - text_.data());
        std::string_view field = text_.substr(at_, end - at_);
        at_ = end;
        return field;
    }
    bool ReadQuoted(std::string_view& field);

    std::string_view text_;
    size_t at_;
    bool crlf_;
    bool afterTab_ = false;  // a TAB was passed: a field follows, empty at a line end
    size_t lineEnd_ = 0;     // the first line end at or after where it was looked for
    bool lineEndKnown_ = false;
    std::string unquoted_;
};

}  // namespace gridgadget
