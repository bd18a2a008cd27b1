// Writes the segments of a GreyJpeg in order and its scan's bits, stuffing each 0xFF byte.
#include "host/grey_jpeg.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

constexpr unsigned char kStart = 0xD8, kEnd = 0xD9, kQuant = 0xDB, kHuffman = 0xC4;
constexpr unsigned char kBaseline = 0xC0, kProgressive = 0xC2, kRestartInterval = 0xDD;
constexpr unsigned char kScan = 0xDA, kRestart0 = 0xD0;
constexpr int kBlock = 8, kCoefficients = 64, kRestartNumbers = 8;
// DC table 0: the 16 categories as 5-bit codes (so no code is all ones); AC table 0: the end of
// block as the one 1-bit code.
constexpr int kDcCodeBits = 5, kCategories = 16;

void Marker(Bytes& out, unsigned char marker) {
    out.push_back(0xFF);
    out.push_back(marker);
}

void Segment(Bytes& out, unsigned char marker, const Bytes& payload) {
    Marker(out, marker);
    size_t length = payload.size() + 2;
    out.push_back(static_cast<unsigned char>(length >> 8));
    out.push_back(static_cast<unsigned char>(length));
    out.insert(out.end(), payload.begin(), payload.end());
}

Bytes QuantTable(unsigned value) {
    bool wide = value > 0xFF;
    Bytes payload{static_cast<unsigned char>(wide ? 0x10 : 0x00)};
    for (int i = 0; i < kCoefficients; ++i) {
        if (wide) payload.push_back(static_cast<unsigned char>(value >> 8));
        payload.push_back(static_cast<unsigned char>(value));
    }
    return payload;
}

Bytes HuffmanTables() {
    Bytes payload{0x00};  // DC table 0: counts of codes of 1..16 bits, then the symbols
    for (int bits = 1; bits <= 16; ++bits) payload.push_back(bits == kDcCodeBits ? kCategories : 0);
    for (int symbol = 0; symbol < kCategories; ++symbol) payload.push_back(symbol);
    payload.push_back(0x10);  // AC table 0
    for (int bits = 1; bits <= 16; ++bits) payload.push_back(bits == 1 ? 1 : 0);
    payload.push_back(0x00);  // end of block
    return payload;
}

Bytes Frame(const GreyJpeg& shape) {
    int width = shape.blocks * kBlock;
    Bytes payload{8,
                  0,
                  kBlock,
                  static_cast<unsigned char>(width >> 8),
                  static_cast<unsigned char>(width),
                  static_cast<unsigned char>(shape.components)};
    for (int id = 1; id <= shape.components; ++id)
        payload.insert(payload.end(), {static_cast<unsigned char>(id), 0x11,
                                       static_cast<unsigned char>(shape.frame_quant_table)});
    return payload;
}

Bytes ScanHeader(const GreyJpeg& shape) {
    unsigned char spectral_end = shape.progressive ? 0 : kCoefficients - 1;
    return {1, 1, 0x00, 0, spectral_end, 0};
}

// Bits most significant first; 0xFF bytes are followed by a stuffed 0.
class BitWriter {
  public:
    void Put(unsigned value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned char>(byte_ << 1 | ((value >> i) & 1));
            if (++filled_ == 8) Flush();
        }
    }
    // Pads the last byte with ones, as before a marker.
    void Align() {
        while (filled_ != 0) Put(1, 1);
    }
    Bytes& bytes() { return bytes_; }

  private:
    void Flush() {
        bytes_.push_back(byte_);
        if (byte_ == 0xFF) bytes_.push_back(0);
        byte_ = 0;
        filled_ = 0;
    }
    Bytes bytes_;
    unsigned char byte_ = 0;
    int filled_ = 0;
};

// A DC difference as its category and bits: a negative one as the complement of its size.
void PutDifference(BitWriter& out, int difference) {
    int category = std::bit_width(static_cast<unsigned>(std::abs(difference)));
    out.Put(static_cast<unsigned>(category), kDcCodeBits);
    unsigned bits = static_cast<unsigned>(difference < 0 ? difference - 1 : difference);
    out.Put(bits & ((1u << category) - 1), category);
}

Bytes ScanData(const GreyJpeg& shape) {
    BitWriter out;
    for (int block = 0; block < shape.blocks; ++block) {
        if (shape.restart_interval > 0 && block > 0 && block % shape.restart_interval == 0) {
            out.Align();
            if (shape.restart_markers) {
                int number = (block / shape.restart_interval - 1) % kRestartNumbers;
                out.bytes().push_back(0xFF);
                out.bytes().push_back(static_cast<unsigned char>(kRestart0 + number));
            }
        }
        // Restarting resets the prediction, which the difference of the interval's first block
        // starts again from.
        PutDifference(out, shape.dc_step);
        if (!shape.progressive) out.Put(0, 1);  // end of block
    }
    out.Align();
    return out.bytes();
}

}  // namespace

Bytes GreyJpegBytes(const GreyJpeg& shape) {
    Bytes out;
    Marker(out, kStart);
    if (shape.quant_at == QuantAt::kBeforeFrame)
        Segment(out, kQuant, QuantTable(shape.quant_value));
    Segment(out, shape.progressive ? kProgressive : kBaseline, Frame(shape));
    if (shape.quant_at == QuantAt::kBeforeScan) Segment(out, kQuant, QuantTable(shape.quant_value));
    Segment(out, kHuffman, HuffmanTables());
    if (shape.restart_interval > 0)
        Segment(out, kRestartInterval,
                {static_cast<unsigned char>(shape.restart_interval >> 8),
                 static_cast<unsigned char>(shape.restart_interval)});
    Segment(out, kScan, ScanHeader(shape));
    Bytes data = ScanData(shape);
    out.insert(out.end(), data.begin(), data.end());
    if (shape.quant_at == QuantAt::kAfterScan) Segment(out, kQuant, QuantTable(shape.quant_value));
    Marker(out, kEnd);
    return out;
}

int GreyLevel(int dc) {
    return std::clamp(128 + dc / kBlock, 0, 255);
}
