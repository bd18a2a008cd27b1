// Walks BMP, PNG and GIF files just far enough to find where the first picture's data ends (JPEG
// segments in host/jpeg_segments.cpp), and bounds the pixels a JPEG or GIF can declare for its
// size, without decoding anything.
#include "host/image_checks.h"

#include "host/jpeg_segments.h"

#include <cstdint>
#include <cstring>

namespace gridgadget {

namespace {

uint32_t Le16(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8;
}
uint32_t Le32(const unsigned char* p) {
    return Le16(p) | Le16(p + 2) << 16;
}
uint32_t Be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegStart[] = {0xFF, 0xD8, 0xFF};

// BMP: the file header, then an info header of which the old OS/2 one (12 bytes) stores 16-bit
// sizes; rows are padded to four bytes. stb reads uncompressed and bit-field pixels only.
constexpr size_t kBmpFileHeader = 14;
constexpr uint32_t kBmpCoreHeader = 12;
constexpr uint32_t kBmpInfoHeader = 40;
constexpr uint32_t kBmpRgb = 0, kBmpBitFields = 3;

bool BmpHoldsPixels(const unsigned char* bytes, size_t size) {
    if (size < kBmpFileHeader + kBmpCoreHeader) return false;
    uint64_t offset = Le32(bytes + 10);
    uint32_t header = Le32(bytes + 14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = kBmpRgb;
    if (header == kBmpCoreHeader) {
        width = Le16(bytes + 18);
        height = Le16(bytes + 20);
        bits = Le16(bytes + 24);
    } else {
        if (header < kBmpInfoHeader || size < kBmpFileHeader + kBmpInfoHeader) return false;
        width = static_cast<int32_t>(Le32(bytes + 18));
        height = static_cast<int32_t>(Le32(bytes + 22));
        bits = Le16(bytes + 28);
        compression = Le32(bytes + 30);
    }
    if (compression != kBmpRgb && compression != kBmpBitFields) return false;
    if (width <= 0 || height == 0 || bits == 0) return false;
    if (height < 0) height = -height;  // rows stored top-down
    uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    return offset + stride * static_cast<uint64_t>(height) <= size;
}

// PNG: chunks of length, type, data and checksum, which stb reads one after the other. stb makes
// room for a data chunk as long as its length says before it reads the chunk, so a chunk longer
// than the bytes left (120 bytes claiming 2 GB) is refused here, as stb refuses it once the bytes
// run out. It also hands memcpy the still missing buffer of an empty first IDAT chunk, so such a
// file (whose first data chunk holds no data anyway) is refused; stb checks the rest.
constexpr size_t kPngChunkFrame = 12;

bool PngChunksFitTheFile(const unsigned char* bytes, size_t size) {
    size_t at = sizeof kPngSignature;
    bool data = false;
    while (size - at >= kPngChunkFrame) {
        uint32_t length = Be32(bytes + at);
        if (length > size - at - kPngChunkFrame) return false;
        const unsigned char* type = bytes + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!data && length == 0) return false;
            data = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += kPngChunkFrame + length;
    }
    return data;
}

// stb fills pixels missing from a JPEG scan or a GIF frame in with zeros, so a few bytes could
// declare a huge picture. Every 8 x 8 block of a JPEG's full-resolution component takes at
// least one bit of scan data: at most 512 pixels a byte. A GIF's LZW code stands for at most
// some 4000 pixels and is 12 bits wide once the table is full: under 3000 pixels a byte. The
// bounds leave room to spare; a GIF screen far larger than its data is refused with them.
constexpr long long kJpegPixelsPerByte = 1024;
constexpr long long kGifPixelsPerByte = 8192;

bool FewEnoughPixels(int width, int height, size_t size, long long per_byte) {
    return static_cast<long long>(width) * height <= per_byte * static_cast<long long>(size);
}

// GIF: header, logical screen, optional colour table, then extensions and images whose data
// is a chain of sized sub-blocks ending in an empty one. stb decodes the first image only.
constexpr size_t kGifScreenEnd = 13;
constexpr size_t kGifImageDescriptor = 9;
constexpr unsigned char kGifExtension = 0x21, kGifImage = 0x2C;
constexpr unsigned char kGifColorTable = 0x80, kGifTableSize = 0x07;

size_t GifColorTableBytes(unsigned char flags) {
    return (flags & kGifColorTable) ? size_t{3} << ((flags & kGifTableSize) + 1) : 0;
}

// Moves `at` past a sub-block chain; false when the bytes end inside it.
bool SkipGifSubBlocks(const unsigned char* bytes, size_t size, size_t& at) {
    while (at < size) {
        size_t length = bytes[at++];
        if (length == 0) return true;
        at += length;
    }
    return false;
}

bool GifFirstImageComplete(const unsigned char* bytes, size_t size) {
    if (size < kGifScreenEnd) return false;
    size_t at = kGifScreenEnd + GifColorTableBytes(bytes[10]);
    while (at < size) {
        unsigned char block = bytes[at++];
        if (block == kGifExtension) {
            ++at;  // the label
            if (!SkipGifSubBlocks(bytes, size, at)) return false;
        } else if (block == kGifImage) {
            if (size - at < kGifImageDescriptor) return false;
            at += kGifImageDescriptor + GifColorTableBytes(bytes[at + kGifImageDescriptor - 1]);
            ++at;  // the LZW code size
            return SkipGifSubBlocks(bytes, size, at);
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

ImageFormat SniffImageFormat(const unsigned char* bytes, size_t size) {
    auto starts = [&](const void* magic, size_t length) {
        return size >= length && std::memcmp(bytes, magic, length) == 0;
    };
    if (starts("BM", 2)) return ImageFormat::kBmp;
    if (starts(kPngSignature, sizeof kPngSignature)) return ImageFormat::kPng;
    if (starts(kJpegStart, sizeof kJpegStart)) return ImageFormat::kJpeg;
    if (starts("GIF87a", 6) || starts("GIF89a", 6)) return ImageFormat::kGif;
    return ImageFormat::kUnknown;
}

bool ImageStructureSound(ImageFormat format, const unsigned char* bytes, size_t size) {
    switch (format) {
        case ImageFormat::kBmp:
            return BmpHoldsPixels(bytes, size);
        case ImageFormat::kPng:
            return PngChunksFitTheFile(bytes, size);
        case ImageFormat::kJpeg:
            return JpegSegmentsSound(bytes, size);
        case ImageFormat::kGif:
            return GifFirstImageComplete(bytes, size);
        case ImageFormat::kUnknown:
            break;
    }
    return false;
}

bool ImageSizeCanHold(ImageFormat format, size_t size, int width, int height) {
    switch (format) {
        case ImageFormat::kJpeg:
            return FewEnoughPixels(width, height, size, kJpegPixelsPerByte);
        case ImageFormat::kGif:
            return FewEnoughPixels(width, height, size, kGifPixelsPerByte);
        default:
            return true;  // BMP rows are counted exactly; stb refuses a PNG short of its rows
    }
}

}  // namespace gridgadget
