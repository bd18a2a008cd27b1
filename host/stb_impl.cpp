// The one translation unit that compiles stb's decoder and PNG writer into the project, so that
// they are built with the project's flags (sanitizers, fuzzer instrumentation), only the formats
// the grid reads are there at all, and stb's functions stay private to the library (static
// here, reached through host/stb_codec.h).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "host/stb_codec.h"

namespace gridgadget {

bool StbImageInfo(const unsigned char* bytes, int length, int& w, int& h) {
    int channels = 0;
    return stbi_info_from_memory(bytes, length, &w, &h, &channels) != 0;
}

unsigned char* StbDecodeRgba(const unsigned char* bytes, int length, int& w, int& h) {
    int channels = 0;
    return stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
}

void StbFreeImage(unsigned char* pixels) {
    stbi_image_free(pixels);
}

bool StbWritePng(const char* path, int w, int h, const unsigned char* rgba) {
    return stbi_write_png(path, w, h, 4, rgba, w * 4) != 0;
}

}  // namespace gridgadget
