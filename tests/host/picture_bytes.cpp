// Writes test pictures through stb_image_write (PNG, BMP, JPEG) and a plain GIF writer.
#include "host/picture_bytes.h"

// The library keeps its own copy of stb private, so the tests compile the writer for themselves.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>

namespace {

// Builds the bytes of test pictures in memory. For PNG, BMP and JPEG, the pixels are unpacked into
// red, green and blue bytes and handed to stb, which delivers its output through this callback; it
// appends, because one file may arrive in several pieces. GIF files are put together by hand:
// colours become palette indices, indices become LZW codes, and the codes are cut into sub-blocks
// behind the header and colour table. The pictures come from fixed formulas, so tests can compare
// decoded pixels with them exactly.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    auto* from = static_cast<unsigned char*>(data);
    out->insert(out->end(), from, from + size);
}

// Red is the lowest byte of a pixel and goes out first: 0x102030 becomes 30 20 10. Rows follow
// each other without padding.
std::vector<unsigned char> Rgb(const Picture& picture) {
    std::vector<unsigned char> rgb;
    for (uint32_t p : picture.pixels) {
        rgb.push_back(static_cast<unsigned char>(p));
        rgb.push_back(static_cast<unsigned char>(p >> 8));
        rgb.push_back(static_cast<unsigned char>(p >> 16));
    }
    return rgb;
}

// Low byte first, as GIF stores its sizes. Only the low 16 bits are kept, so values must stay
// below 65536.
void Put16(Bytes& out, int value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// With 7-bit codes and a clear code at least every kGifRunLength pixels, every LZW code is one
// byte wide and stands for one pixel, so no compression is needed to write a valid file.
constexpr int kGifCodeBits = 7;
constexpr int kGifColors = 1 << kGifCodeBits;
// The two codes right after the colours: 128 clears the decoder's table and 129 ends the data.
constexpr unsigned char kGifClear = kGifColors, kGifEnd = kGifColors + 1;
// Codes start 8 bits wide and the decoder's first free entry is 130. A run of 100 pixels adds 99
// entries, up to 229 used, so the table stays short of 256, where codes would grow to 9 bits and
// no longer fit one byte.
constexpr int kGifRunLength = 100;
constexpr size_t kGifSubBlock = 255;

Bytes GifCodes(const std::vector<int>& indices) {
    Bytes codes;
    for (size_t i = 0; i < indices.size(); ++i) {
        // Also true for the first pixel, so the stream opens with a clear code. A 21 x 21 picture
        // has 441 pixels and gets 5 clear codes and the end code: 447 bytes.
        if (i % kGifRunLength == 0) codes.push_back(kGifClear);
        codes.push_back(static_cast<unsigned char>(indices[i]));
    }
    codes.push_back(kGifEnd);
    return codes;
}

// Finds each colour by linear search. A colour missing from the palette ends up as the last index,
// 127, without any error, hence the need for palette colours only.
std::vector<int> GifIndices(const Picture& picture) {
    std::vector<int> indices;
    for (uint32_t p : picture.pixels) {
        int i = 0;
        while (i + 1 < kGifColors && GifPaletteColor(i) != p) ++i;
        indices.push_back(i);
    }
    return indices;
}

// Sub-blocks of at most 255 bytes each, then the empty one that ends them.
void AppendSubBlocks(Bytes& out, const Bytes& data) {
    for (size_t at = 0; at < data.size(); at += kGifSubBlock) {
        // The length must fit its single byte: 447 bytes of codes are split into 255 and 192.
        size_t length = std::min(kGifSubBlock, data.size() - at);
        out.push_back(static_cast<unsigned char>(length));
        out.insert(out.end(), data.begin() + static_cast<long>(at),
                   data.begin() + static_cast<long>(at + length));
    }
    out.push_back(0);
}

}  // namespace

Picture Checkers(int width, int height) {
    Picture picture{width, height, {}};
    // Each channel wraps at 256. The low byte moves by 37 per column and 11 per row, so direct
    // neighbours differ; pixel (1, 1) is 48, 58, 97, or 0x613A30.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(static_cast<uint32_t>((x * 37 + y * 11) & 0xFF) |
                                     static_cast<uint32_t>((x * 5 + y * 53) & 0xFF) << 8 |
                                     static_cast<uint32_t>((x * y * 7 + 90) & 0xFF) << 16);
    return picture;
}

// The two comparisons form an index from 0 to 3: top left, top right, bottom left, bottom right.
// With a side of 32 the colours change at 16, on a JPEG block boundary, so no block mixes two of
// them.
Picture Quadrants(int width, int height) {
    const uint32_t colors[] = {0x2040E0, 0xE04020, 0x20C040, 0xF0F0F0};
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(colors[(y >= height / 2) * 2 + (x >= width / 2)]);
    return picture;
}

// Valid for 0 to 127, where the doubled index still fits a byte. Red alone differs for each index,
// which makes the search in GifIndices unambiguous. Entry 1 is 0x03FD02.
uint32_t GifPaletteColor(int index) {
    return static_cast<uint32_t>(index * 2) | static_cast<uint32_t>(255 - index * 2) << 8 |
           static_cast<uint32_t>(index * 3 % 256) << 16;
}

Picture PaletteRamp(int width, int height) {
    Picture picture{width, height, {}};
    // Since 7 and 128 share no factor, the steps visit all 128 entries before repeating.
    for (int i = 0; i < width * height; ++i)
        picture.pixels.push_back(GifPaletteColor((i * 7) % kGifColors));
    return picture;
}

Bytes PngBytes(const Picture& picture) {
    Bytes out;
    std::vector<unsigned char> rgb = Rgb(picture);
    // The last argument is the row length in bytes; it matches the unpadded rows from Rgb.
    stbi_write_png_to_func(Append, &out, picture.width, picture.height, 3, rgb.data(),
                           picture.width * 3);
    return out;
}

Bytes BmpBytes(const Picture& picture) {
    Bytes out;
    std::vector<unsigned char> rgb = Rgb(picture);
    // Rows go in top first and unpadded; stb stores them bottom up and pads each to a multiple of
    // four bytes.
    stbi_write_bmp_to_func(Append, &out, picture.width, picture.height, 3, rgb.data());
    return out;
}

Bytes JpegBytes(const Picture& picture, int quality) {
    Bytes out;
    std::vector<unsigned char> rgb = Rgb(picture);
    stbi_write_jpg_to_func(Append, &out, picture.width, picture.height, 3, rgb.data(), quality);
    return out;
}

Bytes GifBytes(const Picture& picture) {
    Bytes out = BytesOf("GIF89a");
    Put16(out, picture.width);
    Put16(out, picture.height);
    // The low three bits hold the exponent less one: 6 stands for 2^7 = 128 colours, and the byte
    // is 0xF6.
    out.push_back(0xF0 | (kGifCodeBits - 1));  // global table of 2^kGifCodeBits colours
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < kGifColors; ++i)
        for (int shift : {0, 8, 16})
            out.push_back(static_cast<unsigned char>(GifPaletteColor(i) >> shift));
    out.push_back(0x2C);  // one image covering the screen, no table of its own
    for (int value : {0, 0, picture.width, picture.height}) Put16(out, value);
    out.push_back(0);
    // The minimum code size, which tells the decoder where the clear and end codes lie; it has to
    // agree with the codes from GifCodes.
    out.push_back(kGifCodeBits);
    AppendSubBlocks(out, GifCodes(GifIndices(picture)));
    out.push_back(0x3B);
    return out;
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}
