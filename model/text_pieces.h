// Splitting a text into pieces at a separator, front to back, in linear time.
#pragma once

#include <string_view>

namespace gridgadget {

class TextPieces {
  public:
    TextPieces(std::string_view text, std::string_view separator)
        : rest_(text), separator_(separator) {}
    bool Empty() const { return rest_.empty(); }
    // The part before the next separator; the rest keeps what follows the separator. Without
    // a separator the whole rest is the piece.
    std::string_view Next() {
        size_t at = rest_.find(separator_);
        std::string_view piece = rest_.substr(0, at);
        rest_ = at == std::string_view::npos ? std::string_view()
                                             : rest_.substr(at + separator_.size());
        return piece;
    }

  private:
    std::string_view rest_;
    std::string_view separator_;
};

}  // namespace gridgadget
