// Small picture files built in memory for the image loading tests: the pixels of a picture and
// its bytes in each format the grid reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Pixels as 0x00BBGGRR, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// A picture of distinct colours, no two neighbours alike.
Picture Checkers(int width, int height);
// Four flat quadrants, which survive JPEG almost unchanged.
Picture Quadrants(int width, int height);
// Colours of a 128-entry palette only, as a GIF holds them.
Picture PaletteRamp(int width, int height);

Bytes PngBytes(const Picture& picture);
Bytes BmpBytes(const Picture& picture);
Bytes JpegBytes(const Picture& picture, int quality);
// `picture` must hold PaletteRamp colours.
Bytes GifBytes(const Picture& picture);

// The colour of palette entry `index` in GifBytes files.
uint32_t GifPaletteColor(int index);

Bytes BytesOf(const std::string& text);
