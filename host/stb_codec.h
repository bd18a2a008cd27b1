// The parts of stb the image codec uses, compiled in host/stb_impl.cpp: the size of a picture
// without decoding it, a decode to 8-bit RGBA (freed with StbFreeImage), and a PNG file writer.
#pragma once

namespace gridgadget {

bool StbImageInfo(const unsigned char* bytes, int length, int& w, int& h);
unsigned char* StbDecodeRgba(const unsigned char* bytes, int length, int& w, int& h);
void StbFreeImage(unsigned char* pixels);
bool StbWritePng(const char* path, int w, int h, const unsigned char* rgba);

}  // namespace gridgadget
