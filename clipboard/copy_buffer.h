// The memory a copy writes its text into: a string kept from copy to copy, written through a
// pointer and grown only when what comes next would not fit. A copy about as large as the last
// one writes each byte once, allocates nothing and touches no fresh page.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "clipboard/clipboard_text.h"

namespace gridgadget {

class CopyBuffer {
  public:
    // Writes over text from its start; its size is the room there is before it grows.
    explicit CopyBuffer(std::string& text)
        : text_(text), at_(text.data()), end_(text.data() + text.size()) {}
    CopyBuffer(const CopyBuffer&) = delete;
    CopyBuffer& operator=(const CopyBuffer&) = delete;

    // Where at least n more bytes may be written; Advance then says how many were.
    char* Room(size_t n) {
        if (static_cast<size_t>(end_ - at_) < n) Grow(n);
        return at_;
    }
    void Advance(char* to) { at_ = to; }
    void Put(char c) { *Room(1) = c, ++at_; }
    void Append(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        at_ += bytes.size();
    }
    // A clipboard field, quoted when it has to be.
    void AppendField(std::string_view field) {
        if (!NeedsQuotes(field)) return Append(field);
        char* out = Room(2 * field.size() + 2);
        *out++ = kQuoteChar;
        for (char c : field) {
            if (c == kQuoteChar) *out++ = kQuoteChar;
            *out++ = c;
        }
        *out++ = kQuoteChar;
        at_ = out;
    }
    // Cuts the string to what was written; its memory stays for the next copy.
    void Finish() { text_.resize(Written()); }

  private:
    size_t Written() const { return static_cast<size_t>(at_ - text_.data()); }
    // A little more than asked for: a copy that ends where the last one did grows its string
    // by a step at most, and filling fresh room costs only that step. Past the string's
    // capacity the string doubles it.
    void Grow(size_t n) {
        constexpr size_t kStep = size_t{1} << 16;
        size_t written = Written();
        text_.resize(written + n + kStep);
        at_ = text_.data() + written;
        end_ = text_.data() + text_.size();
    }

    std::string& text_;
    char* at_;
    char* end_;
};

}  // namespace gridgadget
