// Any mask and any double, under both decimal settings.
#include <cstdint>
#include <cstring>
#include <string>

#include "format/number_mask.h"

using namespace gridgadget;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHead = 1 + sizeof(double);
    if (size < kHead) return 0;
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    std::string mask(reinterpret_cast<const char*>(data + kHead), size - kHead);
    std::string text = FormatNumberByMask(mask, value, (data[0] & 1) != 0);
    // At most the mask as read, the digits and separators no place took, or the bare digit text.
    size_t bound = MaskAsRead(mask).size() + (kMaxMaskedNumberBytes - kMaxMaskBytes) + 48;
    if (text.size() > bound) __builtin_trap();
    return 0;
}
