// Arbitrary bytes as a picture file: refused or decoded, never a crash or a huge allocation,
// and a decoded picture is whole: within the pixel cap, every pixel there, the opaque flag true
// only when every pixel is.
#include <cstdint>

#include "host/image_codec.h"

using namespace gridgadget;

namespace {

bool Consistent(const Image32& image) {
    long long pixels = static_cast<long long>(image.width) * image.height;
    if (image.width <= 0 || image.height <= 0 || pixels > kMaxImagePixels) return false;
    if (image.pixels.size() != static_cast<size_t>(pixels)) return false;
    if (!image.opaque) return true;
    for (uint32_t p : image.pixels)
        if ((p >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = DecodeImage(data, size);
    if (image && !Consistent(*image)) __builtin_trap();
    return 0;
}
