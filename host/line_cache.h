// Laid-out texts of a text engine by their bytes, in two generations: once the newer holds
// kBytesKept (texts and what their lines hold), it becomes the older and the older is dropped,
// so that the texts of the frames drawn lately stay while memory stays bounded. A line found in
// the older generation moves to the newer one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gridgadget {

// Line: default-constructible, with size_t Bytes() const, what it holds besides itself.
template <class Line>
class LineCache {
  public:
    static constexpr size_t kBytesKept = size_t{1} << 20;

    // The line of text; make(text, line) lays it out when neither generation has it.
    template <class Make>
    Line& Get(std::string_view text, Make&& make) {
        if (auto it = newer_.find(text); it != newer_.end()) return it->second;
        if (bytes_ >= kBytesKept) {
            older_ = std::move(newer_);
            newer_ = Lines();
            newer_.reserve(older_.size());
            bytes_ = 0;
        }
        Line& line = newer_[std::string(text)];
        auto old = older_.empty() ? older_.end() : older_.find(text);
        if (old != older_.end()) {
            line = std::move(old->second);
            older_.erase(old);
        } else {
            make(text, line);
        }
        bytes_ += sizeof(Line) + text.size() + line.Bytes();
        return line;
    }

  private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct TextEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    using Lines = std::unordered_map<std::string, Line, TextHash, TextEqual>;
    Lines newer_, older_;
    size_t bytes_ = 0;  // of newer_
};

}  // namespace gridgadget
