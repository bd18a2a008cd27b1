// Reading pictures from files and memory (BMP, PNG, JPEG and GIF) and writing PNG files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "host/raster.h"

namespace gridgadget {

// Refuses pictures whose header claims more than this many pixels, before decoding.
inline constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;
// Refuses picture files and buffers larger than this, without reading them.
inline constexpr size_t kMaxImageBytes = size_t{1} << 30;

// Refuses what is not one of the four formats, and a file that ends before its picture does.
std::optional<Image32> DecodeImage(const unsigned char* bytes, size_t size);
// Reads regular files only: a directory, a FIFO or a device is refused without waiting.
std::optional<Image32> LoadImageFile(const std::string& path);
bool SavePngFile(const Image32& image, const std::string& path);

}  // namespace gridgadget
