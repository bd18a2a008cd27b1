// Tells whether picture bytes can hold everything their header declares. stb fills what a cut
// BMP or GIF lacks with zeros, so a file cut short would otherwise load as a whole picture with
// black or empty parts, and a few header bytes could demand hundreds of megabytes of pixels.
#pragma once

#include <cstddef>

enum class ImageFormat { kUnknown, kBmp, kPng, kJpeg, kGif };

// The format by its signature; only the formats the grid reads are known.
ImageFormat SniffImageFormat(const unsigned char* bytes, size_t size);
// False when the bytes end before the data of the first picture does, or are far too few for
// the pixels the header declares (width and height as the decoder reports them).
bool ImageDataComplete(ImageFormat format, const unsigned char* bytes, size_t size, int width,
                       int height);
