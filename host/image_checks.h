// Checks picture bytes before stb decodes them. stb fills what a cut BMP or GIF lacks with
// zeros, so a file cut short would otherwise load as a whole picture with black or empty parts,
// a few header bytes could demand hundreds of megabytes of pixels, and some malformed JPEG
// segments and PNG chunks make stb write or read past its own arrays, show JPEG blocks as the
// heap held them, or hand memcpy a null buffer.
#pragma once

#include <cstddef>

namespace gridgadget {

enum class ImageFormat { kUnknown, kBmp, kPng, kJpeg, kGif };

// The format by its signature; only the formats the grid reads are known.
ImageFormat SniffImageFormat(const unsigned char* bytes, size_t size);
// False when the bytes end before the data of the first picture does, or hold what stb
// mishandles; stb must not see such bytes at all, not even to read the picture's size.
bool ImageStructureSound(ImageFormat format, const unsigned char* bytes, size_t size);
// False when `size` bytes are far too few for the pixels a header declares (width and height as
// stb reports them).
bool ImageSizeCanHold(ImageFormat format, size_t size, int width, int height);

}  // namespace gridgadget
