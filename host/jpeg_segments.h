// Whether stb 2.27 can be handed a JPEG file: it reads a Huffman table's symbols into room for
// 256 without checking their count, decodes a scan with tables no segment defined, and shows
// blocks no scan wrote as the heap held them.
#pragma once

#include <cstddef>

namespace gridgadget {

// False when a Huffman table holds more than 256 symbols, a scan uses a Huffman or
// quantization table not defined before it, a scan holds fewer restart markers than its
// restart intervals need, a component of the frame is never decoded by a scan, or the bytes end
// before the end-of-image marker. `bytes` starts with the start-of-image marker.
bool JpegSegmentsSound(const unsigned char* bytes, size_t size);

}  // namespace gridgadget
