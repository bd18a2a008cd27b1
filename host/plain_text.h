// Which texts a backend draws glyph by glyph from its main font, unshaped, at the cost it always
// had: Latin-1 and the replacement character that malformed bytes decode to, every character in
// the main font (control characters aside, which no font has). Such text has no right-to-left
// character, no combining mark and nothing for a fallback font; all other text is shaped.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/utf8.h"

namespace gridgadget {

// Text longer than this is laid out glyph by glyph too, unshaped and left to right: no cell shows
// that much of a text (a cut keeps what fits), and shaping a huge text on every measure would
// cost far more than what it shows is worth.
inline constexpr size_t kMostShapedBytes = 8192;

class PlainTextCheck {
  public:
    // has(code): whether the main font has the character.
    template <class HasGlyph>
    void Learn(HasGlyph has) {
        for (char32_t code = 0; code < latin1_.size(); ++code)
            latin1_[code] = IsControl(code) || has(code);
        replacement_ = has(kReplacement);
    }
    bool Takes(std::string_view text) const {
        for (size_t i = 0; i < text.size();) {
            // ASCII eight bytes at a time, as most text is.
            uint64_t eight = 0;
            if (i + sizeof eight <= text.size()) {
                std::memcpy(&eight, text.data() + i, sizeof eight);
                if ((eight & kHighBits) == 0) {
                    i += sizeof eight;
                    continue;
                }
            }
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                ++i;
                continue;
            }
            if (!Has(NextCodePoint(text, i))) return false;
        }
        return true;
    }
    // Whether one character may be part of such a text.
    bool Has(char32_t code) const {
        return code < latin1_.size() ? latin1_[code] : code == kReplacement && replacement_;
    }

  private:
    static constexpr char32_t kReplacement = 0xFFFD;
    static constexpr uint64_t kHighBits = 0x8080808080808080ull;
    static bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
    std::array<bool, 256> latin1_{};
    bool replacement_ = false;
};

}  // namespace gridgadget
