// Any mask and any float, under both decimal settings.
#include <cstdint>
#include <cstring>
#include <string>

#include "format/number_mask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    float value;
    std::memcpy(&value, data + 1, sizeof value);
    std::string mask(reinterpret_cast<const char*>(data + 5), size - 5);
    std::string text = FormatNumberByMask(mask, value, (data[0] & 1) != 0);
    if (text.size() > mask.size() * 60 + 400) __builtin_trap();  // output stays proportionate
    return 0;
}
