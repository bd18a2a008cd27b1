// UTF-8 decoding for the backends' text engines, the character steps that cutting a text takes
// (so that a cut never disagrees with what the engines draw), and encoding one character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridgadget {

// Decodes one UTF-8 character at text[i], advancing i; malformed bytes decode to U+FFFD. A lead
// byte takes only the continuation bytes that follow it, so every other byte starts a character.
// Overlong forms, surrogates and values past U+10FFFF are malformed too.
inline char32_t NextCodePoint(std::string_view text, size_t& i) {
    unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};  // shortest form by extra bytes
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLeast[extra] || surrogate || code > 0x10FFFF) return 0xFFFD;
    return code;
}

// Whether a code point is a Unicode scalar value, one that UTF-8 can hold: at most U+10FFFF and
// no surrogate (U+D800 to U+DFFF, the halves of a UTF-16 pair).
inline bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The UTF-8 bytes of one code point; U+FFFD for one that is no scalar value.
inline std::string Utf8Of(char32_t code) {
    std::string out;
    auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    uint32_t c = IsScalarValue(code) ? code : 0xFFFD;
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6)), put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18)), put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
    }
    return out;
}

inline bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character that starts at begin ends (begin < size).
inline size_t CharacterEnd(std::string_view text, size_t begin) {
    NextCodePoint(text, begin);
    return begin;
}

// Where the character that holds the byte at i starts: the nearest byte at most three back that
// is no continuation, when its character reaches i; else i, a stray continuation byte.
inline size_t CharacterStartAt(std::string_view text, size_t i) {
    if (!IsUtf8Continuation(text[i])) return i;
    for (size_t back = 1; back <= 3 && back <= i; ++back) {
        if (IsUtf8Continuation(text[i - back])) continue;
        return CharacterEnd(text, i - back) > i ? i - back : i;
    }
    return i;
}

// The start of the character before end (0 < end <= size, end where a character ends).
inline size_t PreviousCharacterStart(std::string_view text, size_t end) {
    return CharacterStartAt(text, end - 1);
}

// The longest prefix of at most size bytes that splits no character.
inline std::string_view WholeCharacterPrefix(std::string_view text, size_t size) {
    if (size >= text.size()) return text;
    return text.substr(0, CharacterStartAt(text, size));
}

}  // namespace gridgadget
