// Arbitrary bytes as a picture file: refused or decoded, never a crash or a huge allocation.
#include <cstdint>

#include "host/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = DecodeImage(data, size);
    if (image && static_cast<long long>(image->width) * image->height > kMaxImagePixels) __builtin_trap();
    return 0;
}
