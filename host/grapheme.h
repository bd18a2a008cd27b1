// Grapheme clusters: what a reader takes for one character (a letter with its combining marks,
// a Hangul syllable, an emoji sequence, a flag, an Indic conjunct). Texts are cut only between
// clusters, and the text engines choose a font per cluster. Steps are the characters of the
// hosts' UTF-8 decoder (host/utf8.h), so malformed bytes are clusters of their own.
//
// The clusters are the extended grapheme clusters of Unicode, but for one bound: a cluster ends
// once kMostJoinedCharacters characters in a row joined (a letter under thousands of marks, a
// long row of flags), so that finding a boundary always reads a few bytes around it only.
#pragma once

#include <cstddef>
#include <string_view>

namespace gridgadget {

inline constexpr size_t kMostJoinedCharacters = 32;
inline constexpr size_t kMostClusterBytes = 4 * kMostJoinedCharacters;
// The most bytes around a position that deciding whether a cluster ends there reads: the
// characters that may join before it, as many again that the rules look back over from the
// first of them, and one ahead.
inline constexpr size_t kClusterLookBytes = 4 * (2 * kMostJoinedCharacters + 1);

// Whether a cluster boundary lies before the byte at (a character start) i; always at 0 and at
// the end.
bool IsClusterBoundary(std::string_view text, size_t i);
// The steps below walk character by character; two ASCII characters are two clusters but for
// CR LF, which the steps take without a call, as most text is ASCII.
size_t WalkToClusterEnd(std::string_view text, size_t begin);
size_t WalkToClusterStart(std::string_view text, size_t end);
inline bool AsciiPairParts(std::string_view text, size_t first) {
    auto a = static_cast<unsigned char>(text[first]);
    auto b = static_cast<unsigned char>(text[first + 1]);
    return a < 0x80 && b < 0x80 && !(a == '\r' && b == '\n');
}

// Where the cluster that starts at begin ends (begin < size).
inline size_t ClusterEnd(std::string_view text, size_t begin) {
    if (begin + 1 < text.size() && AsciiPairParts(text, begin)) return begin + 1;
    return WalkToClusterEnd(text, begin);
}
// Where the cluster that ends at end starts (0 < end <= size, end on a boundary).
inline size_t PreviousClusterStart(std::string_view text, size_t end) {
    if (end >= 2 && AsciiPairParts(text, end - 2)) return end - 1;
    return WalkToClusterStart(text, end);
}

}  // namespace gridgadget
