// Reading pictures from files and memory (BMP, PNG and the other formats stb_image knows) and
// writing PNG files.
#pragma once

#include <optional>
#include <string>

#include "host/raster.h"

// Refuses pictures whose header claims more than this many pixels, before decoding.
inline constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;

std::optional<Image32> DecodeImage(const unsigned char* bytes, size_t size);
std::optional<Image32> LoadImageFile(const std::string& path);
bool SavePngFile(const Image32& image, const std::string& path);
