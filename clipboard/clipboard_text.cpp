// Reading clipboard text as paste takes it: its line ends, quoted fields and lines' rests.
#include "clipboard/clipboard_text.h"

#include <cstdint>
#include <cstring>

namespace gridgadget {

namespace {

// Finds the line ends and closing quotes that the reader's inline methods rely on. The position
// at_ only moves forward, and a line end once found serves until at_ has passed it. A quoted read
// that fails leaves at_ alone, so NextField takes the same bytes as a plain field.
constexpr char kQuote = kQuoteChar, kTab = kTabChar, kCr = kCrChar, kLf = kLfChar;

}  // namespace

// The line end style is settled once for the whole text, so a single CR LF anywhere makes lone LFs
// field data.
ClipboardReader::ClipboardReader(std::string_view text, size_t from)
    : text_(text), at_(from), crlf_(text.find("\r\n") != std::string_view::npos) {}

size_t ClipboardReader::FindLineEnd(size_t from) {
    const char line = crlf_ ? kCr : kLf;
    size_t i = from;
    for (;;) {
        const void* found = std::memchr(text_.data() + i, line, text_.size() - i);
        if (!found) {
            lineEnd_ = text_.size();
            break;
        }
        lineEnd_ = static_cast<size_t>(static_cast<const char*>(found) - text_.data());
        if (LineEndAt(lineEnd_) != 0) break;
        // In "a\rb\r\n" the CR at 1 is passed over and the line ends at 3.
        i = lineEnd_ + 1;  // a CR without its LF
    }
    lineEndKnown_ = true;
    return lineEnd_;
}

// Quoted: up to the first quote that is not doubled, which must end the field.
bool ClipboardReader::ReadQuoted(std::string_view& field) {
    size_t i = at_ + 1;
    bool doubled = false;
    unquoted_.clear();
    for (;;) {
        const void* found = std::memchr(text_.data() + i, kQuote, text_.size() - i);
        if (!found) return false;
        size_t quote = static_cast<size_t>(static_cast<const char*>(found) - text_.data());
        if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
            // Keeps one quote of the pair: "a""b" appends a" here, then b at the closing quote.
            unquoted_.append(text_.substr(i, quote + 1 - i));
            doubled = true;
            i = quote + 2;
            continue;
        }
        size_t after = quote + 1;
        if (after < text_.size() && text_[after] != kTab && LineEndAt(after) == 0) return false;
        if (doubled) {
            unquoted_.append(text_.substr(i, quote - i));
            // The field views unquoted_, so the next quoted read overwrites it.
            field = unquoted_;
        } else {
            field = text_.substr(at_ + 1, quote - at_ - 1);
        }
        at_ = after;
        return true;
    }
}

// Goes field by field because a quoted field may hold line ends, which a plain search would stop
// at.
bool ClipboardReader::EndLine() {
    while (MoreFields()) NextField();
    if (at_ >= text_.size()) return false;
    at_ += LineEndAt(at_);
    return true;
}

}  // namespace gridgadget
