// How the grid fuzz targets read an input: its bytes as a ByteSource of choices, an entry of a
// table picked by them, a finding reported, and the set-up each target makes once before the
// first input (fuzz_input.cpp hands it to libFuzzer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/operations.h"

namespace gridgadget {

// The bytes of one input as choices: a choice below a bound takes one byte, or two while they
// last when the bound passes what one byte holds; once the bytes ran out every choice is 0.
class InputBytes {
  public:
    InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Left() const { return at_ < size_; }
    uint32_t Next(uint32_t bound) {
        constexpr uint32_t kOneByte = 256;
        if (bound == 0 || at_ >= size_) return 0;
        uint32_t value = data_[at_++];
        if (bound > kOneByte && at_ < size_) value = value << 8 | data_[at_++];
        return value % bound;
    }
    // Reads from this object, which must outlive it.
    ByteSource Source() {
        return [this](uint32_t bound) { return Next(bound); };
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// One of the table's entries.
template <class T, size_t N>
T Pick(const T (&table)[N], const ByteSource& next) {
    return table[next(N)];
}

// A check failed after the step: what broke goes to the log, and the trap makes the input a
// finding.
[[noreturn]] inline void Found(int step, const std::string& name, const std::string& what) {
    std::fprintf(stderr, "step %d (%s): %s\n", step, name.c_str(), what.c_str());
    __builtin_trap();
}

// What the target keeps for good (the host, fontconfig's set-up) made before any input, so that
// the leak check of an input never counts it. Each target that links fuzz_input.cpp defines it
// (fresh_host_prepare.cpp for the targets of fuzz_world.h).
void PrepareFuzzTarget();

}  // namespace gridgadget
