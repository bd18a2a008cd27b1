// Walks the marker segments of a JPEG file as stb reads them, without decoding the scans.
#include "host/jpeg_segments.h"

#include <cstdint>

namespace gridgadget {

namespace {

uint32_t Be16(const unsigned char* p) {
    return uint32_t{p[0]} << 8 | p[1];
}

// Marker segments with a length, entropy-coded data after each start of scan (where 0xFF is
// followed by 0 or a restart marker), up to the end-of-image marker. A scan stb decodes with a
// table never defined reads uninitialised memory and indexes far out of its arrays.
constexpr unsigned char kJpegEnd = 0xD9, kJpegHuffman = 0xC4, kJpegScan = 0xDA;
constexpr unsigned char kJpegProgressive = 0xC2, kJpegStuffed = 0x00, kJpegTem = 0x01;
constexpr unsigned char kJpegRestartFirst = 0xD0, kJpegRestartLast = 0xD7;
constexpr size_t kJpegTableHeader = 17;  // class and number, then the count of each code length
constexpr size_t kJpegMaxSymbols = 256;
constexpr unsigned kJpegTablesPerClass = 4;  // DC tables 0-3, then AC tables 0-3

bool JpegStandaloneMarker(unsigned char marker) {
    return marker == kJpegStuffed || marker == kJpegTem ||
           (marker >= kJpegRestartFirst && marker <= kJpegRestartLast);
}

struct JpegTables {
    bool progressive = false;
    unsigned defined = 0;  // one bit per Huffman table, DC ones first

    bool Has(unsigned ac, unsigned number) const {
        return number < kJpegTablesPerClass && (defined >> (ac * kJpegTablesPerClass + number)) & 1;
    }
};

// A table segment's payload: tables one after another, each within the segment.
bool DefineJpegHuffmanTables(const unsigned char* payload, size_t length, JpegTables& tables) {
    size_t at = 0;
    while (at < length) {
        if (length - at < kJpegTableHeader) return false;
        unsigned ac = payload[at] >> 4, number = payload[at] & 0x0F;
        if (ac > 1 || number >= kJpegTablesPerClass) return false;
        size_t symbols = 0;
        for (size_t i = 1; i < kJpegTableHeader; ++i) symbols += payload[at + i];
        if (symbols > kJpegMaxSymbols) return false;
        tables.defined |= 1u << (ac * kJpegTablesPerClass + number);
        at += kJpegTableHeader + symbols;
    }
    return at == length;
}

// A scan header's payload: its components with their table numbers, then the spectral range
// and the approximation bits. A progressive scan of DC values uses DC tables (none when it
// refines), one of AC values AC tables; a sequential scan uses both.
bool JpegScanTablesDefined(const unsigned char* payload, size_t length, const JpegTables& tables) {
    if (length < 1) return false;
    size_t components = payload[0];
    if (length < 1 + 2 * components + 3) return false;
    const unsigned char* after = payload + 1 + 2 * components;
    bool dc_scan = after[0] == 0, refining = (after[2] >> 4) != 0;
    bool needs_dc = !tables.progressive || (dc_scan && !refining);
    bool needs_ac = !tables.progressive || !dc_scan;
    for (size_t i = 0; i < components; ++i) {
        unsigned selectors = payload[2 + 2 * i];
        if (needs_dc && !tables.Has(0, selectors >> 4)) return false;
        if (needs_ac && !tables.Has(1, selectors & 0x0F)) return false;
    }
    return true;
}

bool JpegSegmentSound(unsigned char marker, const unsigned char* payload, size_t length,
                      JpegTables& tables) {
    if (marker == kJpegProgressive) tables.progressive = true;
    if (marker == kJpegHuffman) return DefineJpegHuffmanTables(payload, length, tables);
    if (marker == kJpegScan) return JpegScanTablesDefined(payload, length, tables);
    return true;
}

}  // namespace

bool JpegSegmentsSound(const unsigned char* bytes, size_t size) {
    JpegTables tables;
    size_t at = 2;
    while (at < size) {
        // Like stb, pass over stray bytes between segments; entropy-coded data is passed here.
        while (at < size && bytes[at] != 0xFF) ++at;
        while (at < size && bytes[at] == 0xFF) ++at;
        if (at >= size) return false;
        unsigned char marker = bytes[at++];
        if (marker == kJpegEnd) return true;
        if (JpegStandaloneMarker(marker)) continue;
        if (size - at < 2 || Be16(bytes + at) < 2) return false;
        size_t length = Be16(bytes + at);
        if (length > size - at) return false;
        if (!JpegSegmentSound(marker, bytes + at + 2, length - 2, tables)) return false;
        at += length;
    }
    return false;
}

}  // namespace gridgadget
