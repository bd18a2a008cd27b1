// Decoding goes through stb_image, PNG writing through stb_image_write (Debian's libstb).
#include "host/image_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

std::optional<Image32> DecodeImage(const unsigned char* bytes, size_t size) {
    if (bytes == nullptr || size == 0 || size > static_cast<size_t>(1) << 30) return std::nullopt;
    int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, length, &w, &h, &channels)) return std::nullopt;
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxImagePixels) return std::nullopt;
    unsigned char* rgba = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
    if (rgba == nullptr) return std::nullopt;
    Image32 image(w, h);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        image.pixels[i] = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                          uint32_t{p[3]} << 24;
        image.opaque = image.opaque && p[3] == 255;
    }
    stbi_image_free(rgba);
    return image;
}

std::optional<Image32> LoadImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    return DecodeImage(bytes.data(), bytes.size());
}

bool SavePngFile(const Image32& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<unsigned char> rgba(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        uint32_t p = image.pixels[i];
        rgba[i * 4 + 0] = static_cast<unsigned char>(p);
        rgba[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(p >> 16);
        rgba[i * 4 + 3] = 255;
    }
    return stbi_write_png(path.c_str(), image.width, image.height, 4, rgba.data(),
                          image.width * 4) != 0;
}
