// Cluster boundaries by the rules of extended grapheme clusters, each decided from the characters
// just around it: IsClusterBoundary -> Joins (pair rules, with short looks back for conjuncts,
// emoji sequences and flags) -> the bound on characters joined in a row.
#include "host/grapheme.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "host/utf8.h"

namespace gridgadget {

namespace {

// The kinds a character has for clusters (the low four bits), and its flags.
constexpr uint8_t kOther = 0;
constexpr uint8_t kCR = 1;
constexpr uint8_t kLF = 2;
constexpr uint8_t kControl = 3;
constexpr uint8_t kExtend = 4;
constexpr uint8_t kZWJ = 5;
constexpr uint8_t kRegional = 6;
constexpr uint8_t kPrepend = 7;
constexpr uint8_t kSpacingMark = 8;
constexpr uint8_t kL = 9;
constexpr uint8_t kV = 10;
constexpr uint8_t kT = 11;
constexpr uint8_t kLV = 12;
constexpr uint8_t kLVT = 13;
constexpr uint8_t kKindMask = 15;
constexpr uint8_t kPictographic = 16;  // an emoji or another pictograph
// Where the character stands in an Indic conjunct (two bits).
constexpr uint8_t kConjunctMask = 96;
constexpr uint8_t kLinker = 32, kConsonant = 64, kConjunctExtend = 96;

struct Range {
    char32_t first, last;
    uint8_t properties;
};

constexpr Range kRanges[] = {
#include "host/grapheme_table.inc"
};

constexpr char32_t kHangulFirst = 0xAC00, kHangulLast = 0xD7A3;
constexpr char32_t kHangulTrailing = 28;  // syllables with each trailing consonant or none

uint8_t PropertiesOf(char32_t c) {
    if (c < 0x80) {
        if (c == '\r') return kCR;
        if (c == '\n') return kLF;
        return c < 0x20 || c == 0x7F ? kControl : kOther;
    }
    if (c >= kHangulFirst && c <= kHangulLast)
        return (c - kHangulFirst) % kHangulTrailing == 0 ? kLV : kLVT;
    auto it = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                               [](char32_t code, const Range& r) { return code < r.first; });
    if (it == std::begin(kRanges)) return kOther;
    --it;
    return c <= it->last ? it->properties : kOther;
}

uint8_t KindOf(uint8_t properties) {
    return static_cast<uint8_t>(properties & kKindMask);
}

// The properties of the character that ends at end, which moves to its start.
uint8_t PropertiesBefore(std::string_view text, size_t& end) {
    end = PreviousCharacterStart(text, end);
    size_t at = end;
    return PropertiesOf(NextCodePoint(text, at));
}

bool IsControl(uint8_t kind) {
    return kind == kCR || kind == kLF || kind == kControl;
}

// Hangul syllables are built of leading consonants, vowels and trailing consonants.
bool JoinsHangul(uint8_t prev, uint8_t next) {
    if (prev == kL) return next == kL || next == kV || next == kLV || next == kLVT;
    if (prev == kLV || prev == kV) return next == kV || next == kT;
    if (prev == kLVT || prev == kT) return next == kT;
    return false;
}

// A consonant joins the consonant before it across a virama: consonant, then marks and linkers
// with at least one linker, before at.
bool ConjunctBefore(std::string_view text, size_t at) {
    bool linker = false;
    for (size_t k = 0; k < kMostJoinedCharacters && at > 0; ++k) {
        uint8_t p = PropertiesBefore(text, at);
        uint8_t conjunct = p & kConjunctMask;
        if (conjunct == kConsonant) return linker;
        if (conjunct == kLinker)
            linker = true;
        else if (conjunct != kConjunctExtend)
            return false;
    }
    return false;
}

// A pictograph joins a zero width joiner that follows a pictograph and its marks; at is where
// the joiner starts.
bool PictographBefore(std::string_view text, size_t at) {
    for (size_t k = 0; k < kMostJoinedCharacters && at > 0; ++k) {
        uint8_t p = PropertiesBefore(text, at);
        if (p & kPictographic) return true;
        if (KindOf(p) != kExtend) return false;
    }
    return false;
}

// Flags pair regional indicators: one joins the one before it when an odd number of them stand
// in a row before it (the one at `at` counted).
bool OddRegionalRunBefore(std::string_view text, size_t at) {
    size_t count = 0;
    while (count < kMostJoinedCharacters && at > 0) {
        if (KindOf(PropertiesBefore(text, at)) != kRegional) break;
        ++count;
    }
    return count % 2 == 1;
}

// Whether the character at i (0 < i < size) belongs to the cluster of the one before it, by the
// rules alone.
bool Joins(std::string_view text, size_t i) {
    size_t before = i, at = i;
    uint8_t prev = PropertiesBefore(text, before);
    char32_t code = NextCodePoint(text, at);
    if (prev == kOther && code < 0x80) return false;  // the common case: text of plain letters
    uint8_t next = PropertiesOf(code);
    uint8_t prevKind = KindOf(prev), nextKind = KindOf(next);
    if (prevKind == kCR && nextKind == kLF) return true;
    if (IsControl(prevKind) || IsControl(nextKind)) return false;
    if (JoinsHangul(prevKind, nextKind)) return true;
    if (nextKind == kExtend || nextKind == kZWJ || nextKind == kSpacingMark) return true;
    if (prevKind == kPrepend) return true;
    if ((next & kConjunctMask) == kConsonant && ConjunctBefore(text, i)) return true;
    if ((next & kPictographic) && prevKind == kZWJ && PictographBefore(text, before)) return true;
    if (prevKind == kRegional && nextKind == kRegional) return OddRegionalRunBefore(text, i);
    return false;
}

// Below the combining marks every character is a cluster of its own (but for CR LF): no mark,
// joiner, prepended sign, conjunct part, pictograph after a joiner or flag half is there.
constexpr char32_t kFirstMark = 0x300;

// Whether the characters on both sides of i are below kFirstMark, read from the bytes alone
// where both are ASCII, as most text is.
bool BetweenPlainLetters(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    if (byte(i) < 0x80 && byte(i - 1) < 0x80) return true;
    size_t before = PreviousCharacterStart(text, i), at = i;
    return NextCodePoint(text, before) < kFirstMark && NextCodePoint(text, at) < kFirstMark;
}

}  // namespace

bool IsClusterBoundary(std::string_view text, size_t i) {
    if (i == 0 || i >= text.size()) return true;
    if (BetweenPlainLetters(text, i)) return !(text[i - 1] == '\r' && text[i] == '\n');
    if (!Joins(text, i)) return true;
    // A character that joins the ones before it starts a cluster anyway once the cluster holds
    // kMostJoinedCharacters.
    size_t at = i;
    for (size_t k = 1; k < kMostJoinedCharacters; ++k) {
        at = PreviousCharacterStart(text, at);
        if (at == 0 || !Joins(text, at)) return false;
    }
    return true;
}

size_t WalkToClusterEnd(std::string_view text, size_t begin) {
    size_t end = CharacterEnd(text, begin);
    while (end < text.size() && !IsClusterBoundary(text, end)) end = CharacterEnd(text, end);
    return end;
}

size_t WalkToClusterStart(std::string_view text, size_t end) {
    size_t start = PreviousCharacterStart(text, end);
    while (start > 0 && !IsClusterBoundary(text, start))
        start = PreviousCharacterStart(text, start);
    return start;
}

}  // namespace gridgadget
