// The memory a copy writes its text into: a string kept from copy to copy, written through a
// pointer and grown only when what comes next would not fit. A copy about as large as the last
// one writes each byte once, allocates nothing and touches no fresh page.
//
// Writers keep where they are (a CopyRoom) in locals and hand it on by value: the compiler then
// keeps both pointers in registers, where a pointer kept in the buffer would be read again after
// every byte written, since a byte written might be part of it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "clipboard/clipboard_text.h"

namespace gridgadget {

// The free room of the buffer: writing goes on at at; end is where the room ends.
struct CopyRoom {
    char* at;
    char* end;
};

class CopyBuffer {
  public:
    // Writes over text from its start; its size is the room there is before it grows.
    explicit CopyBuffer(std::string& text) : text_(text) {}
    CopyBuffer(const CopyBuffer&) = delete;
    CopyBuffer& operator=(const CopyBuffer&) = delete;

    CopyRoom Start() { return {text_.data(), text_.data() + text_.size()}; }
    // The room with at least n bytes free.
    CopyRoom Ensure(CopyRoom room, size_t n) {
        return static_cast<size_t>(room.end - room.at) < n ? Grow(room, n) : room;
    }
    CopyRoom Put(CopyRoom room, char c) {
        room = Ensure(room, 1);
        *room.at++ = c;
        return room;
    }
    CopyRoom Append(CopyRoom room, std::string_view bytes) {
        room = Ensure(room, bytes.size());
        std::memcpy(room.at, bytes.data(), bytes.size());
        room.at += bytes.size();
        return room;
    }
    // A clipboard field, quoted when it has to be.
    CopyRoom AppendField(CopyRoom room, std::string_view field) {
        if (!NeedsQuotes(field)) return Append(room, field);
        room = Ensure(room, 2 * field.size() + 2);
        char* out = room.at;
        *out++ = kQuoteChar;
        for (char c : field) {
            if (c == kQuoteChar) *out++ = kQuoteChar;
            *out++ = c;
        }
        *out++ = kQuoteChar;
        return {out, room.end};
    }
    // The bytes written up to room.
    size_t Written(CopyRoom room) const { return static_cast<size_t>(room.at - text_.data()); }
    // Cuts the string to what was written up to room; its memory stays for the next copy.
    void Finish(CopyRoom room) { text_.resize(Written(room)); }
    // Gives up what was written and the memory held for it: a refused copy keeps nothing.
    void Drop() { std::string().swap(text_); }

  private:
    // A little more than asked for: a copy that ends where the last one did grows its string
    // by a step at most, and filling fresh room costs only that step. Past the string's
    // capacity the string doubles it.
    CopyRoom Grow(CopyRoom room, size_t n) {
        constexpr size_t kStep = size_t{1} << 16;
        size_t written = static_cast<size_t>(room.at - text_.data());
        text_.resize(written + n + kStep);
        return {text_.data() + written, text_.data() + text_.size()};
    }

    std::string& text_;
};

}  // namespace gridgadget
