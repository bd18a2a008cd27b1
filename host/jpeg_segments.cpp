// Walks the marker segments of a JPEG file as stb reads them, without decoding the scans.
//
// JpegSegmentsSound -> (per marker) JpegSegmentSound -> DefineHuffmanTables | DefineQuantTables
//                                                     | ReadFrame | ReadRestartInterval | ReadScan
//                   -> (restart markers inside a scan) counted against the scan's intervals
//                   -> (end of image) EveryComponentDecoded
//
// stb allocates its tables and the blocks of each component without clearing them, so the walk
// refuses every file on which it would read either before the file wrote it: a scan decoded
// with a Huffman or quantization table no segment defined before it, a component no scan
// decodes (for a progressive file, no first scan of its DC values), and a scan with fewer
// restart markers than its restart intervals need, where stb stops decoding at the first
// missing one and leaves the remaining blocks as the heap held them.
#include "host/jpeg_segments.h"

#include <cstdint>

namespace gridgadget {

namespace {

uint32_t Be16(const unsigned char* p) {
    return uint32_t{p[0]} << 8 | p[1];
}

// Marker segments with a length, entropy-coded data after each start of scan (where 0xFF is
// followed by 0 or a restart marker), up to the end-of-image marker.
constexpr unsigned char kJpegEnd = 0xD9, kJpegHuffman = 0xC4, kJpegScan = 0xDA;
constexpr unsigned char kJpegQuant = 0xDB, kJpegRestartInterval = 0xDD;
constexpr unsigned char kJpegBaseline = 0xC0, kJpegExtended = 0xC1, kJpegProgressive = 0xC2;
constexpr unsigned char kJpegStuffed = 0x00, kJpegTem = 0x01;
constexpr unsigned char kJpegRestartFirst = 0xD0, kJpegRestartLast = 0xD7;
constexpr size_t kJpegTableHeader = 17;  // class and number, then the count of each code length
constexpr size_t kJpegMaxSymbols = 256;
constexpr unsigned kJpegTablesPerClass = 4;  // DC tables 0-3, then AC tables 0-3
constexpr unsigned kJpegQuantTables = 4;
constexpr size_t kJpegQuant8 = 1 + 64, kJpegQuant16 = 1 + 128;  // precision and number, values
constexpr size_t kJpegMaxComponents = 4;
constexpr unsigned kJpegMaxSampling = 4;  // blocks per MCU across and down, per component
constexpr uint64_t kJpegBlock = 8;        // pixels across and down
constexpr size_t kJpegFrameHeader = 6;    // precision, height, width, component count
constexpr size_t kJpegFrameComponent = 3;
constexpr size_t kJpegScanTail = 3;  // spectral start and end, approximation bits

bool JpegRestart(unsigned char marker) {
    return marker >= kJpegRestartFirst && marker <= kJpegRestartLast;
}

bool JpegStandaloneMarker(unsigned char marker) {
    return marker == kJpegStuffed || marker == kJpegTem || JpegRestart(marker);
}

uint64_t CeilDiv(uint64_t a, uint64_t b) {
    return (a + b - 1) / b;
}

struct JpegComponent {
    unsigned id = 0;
    unsigned across = 1, down = 1;  // sampling: blocks in an MCU
    unsigned quant = 0;             // the quantization table's number
    bool decoded = false;           // every block written by a scan
};

struct JpegFrame {
    bool seen = false;
    bool progressive = false;
    uint64_t width = 0, height = 0;  // pixels
    size_t count = 0;
    JpegComponent components[kJpegMaxComponents];
    unsigned most_across = 1, most_down = 1;

    // The first component with `id`, as stb matches a scan's components; count when none is.
    size_t Find(unsigned id) const {
        size_t i = 0;
        while (i < count && components[i].id != id) ++i;
        return i;
    }
    // The blocks of a component that a scan of it alone decodes.
    uint64_t Blocks(const JpegComponent& c) const {
        uint64_t w = CeilDiv(width * c.across, most_across),
                 h = CeilDiv(height * c.down, most_down);
        return CeilDiv(w, kJpegBlock) * CeilDiv(h, kJpegBlock);
    }
    uint64_t Mcus() const {
        return CeilDiv(width, kJpegBlock * most_across) * CeilDiv(height, kJpegBlock * most_down);
    }
};

struct JpegState {
    unsigned huffman = 0;           // one bit per Huffman table, DC ones first
    unsigned quant = 0;             // one bit per quantization table
    uint64_t restart_interval = 0;  // MCUs; 0 = no restart markers
    JpegFrame frame;
    // Of the scan whose entropy-coded data is being passed.
    uint64_t restarts_needed = 0, restarts_seen = 0;

    bool HasHuffman(unsigned ac, unsigned number) const {
        return number < kJpegTablesPerClass && (huffman >> (ac * kJpegTablesPerClass + number)) & 1;
    }
};

// A table segment's payload: tables one after another, each within the segment.
bool DefineHuffmanTables(const unsigned char* payload, size_t length, JpegState& state) {
    size_t at = 0;
    while (at < length) {
        if (length - at < kJpegTableHeader) return false;
        unsigned ac = payload[at] >> 4, number = payload[at] & 0x0F;
        if (ac > 1 || number >= kJpegTablesPerClass) return false;
        size_t symbols = 0;
        for (size_t i = 1; i < kJpegTableHeader; ++i) symbols += payload[at + i];
        if (symbols > kJpegMaxSymbols) return false;
        state.huffman |= 1u << (ac * kJpegTablesPerClass + number);
        at += kJpegTableHeader + symbols;
    }
    return at == length;
}

// Tables of 64 values of 8 or 16 bits, each after a byte of precision and number.
bool DefineQuantTables(const unsigned char* payload, size_t length, JpegState& state) {
    size_t at = 0;
    while (at < length) {
        unsigned precision = payload[at] >> 4, number = payload[at] & 0x0F;
        if (precision > 1 || number >= kJpegQuantTables) return false;
        size_t table = precision ? kJpegQuant16 : kJpegQuant8;
        if (length - at < table) return false;
        state.quant |= 1u << number;
        at += table;
    }
    return at == length;
}

// The one frame header: the picture's size and each component's id, sampling and table.
bool ReadFrame(unsigned char marker, const unsigned char* payload, size_t length,
               JpegFrame& frame) {
    if (frame.seen || length < kJpegFrameHeader) return false;
    frame.seen = true;
    frame.progressive = marker == kJpegProgressive;
    frame.height = Be16(payload + 1);
    frame.width = Be16(payload + 3);
    frame.count = payload[5];
    if (frame.width == 0 || frame.height == 0) return false;
    if (frame.count == 0 || frame.count > kJpegMaxComponents) return false;
    if (length != kJpegFrameHeader + kJpegFrameComponent * frame.count) return false;
    for (size_t i = 0; i < frame.count; ++i) {
        const unsigned char* at = payload + kJpegFrameHeader + kJpegFrameComponent * i;
        JpegComponent& c = frame.components[i];
        c = {at[0], unsigned{at[1]} >> 4, at[1] & 0x0Fu, at[2], false};
        if (c.across == 0 || c.across > kJpegMaxSampling) return false;
        if (c.down == 0 || c.down > kJpegMaxSampling) return false;
        if (c.quant >= kJpegQuantTables) return false;
        if (c.across > frame.most_across) frame.most_across = c.across;
        if (c.down > frame.most_down) frame.most_down = c.down;
    }
    return true;
}

bool ReadRestartInterval(const unsigned char* payload, size_t length, JpegState& state) {
    if (length != 2) return false;
    state.restart_interval = Be16(payload);
    return true;
}

// A scan header's payload: its components with their table numbers, then the spectral range
// and the approximation bits. A progressive scan of DC values uses DC tables (none when it
// refines), one of AC values AC tables; a sequential scan uses both. Every scan's components
// need their quantization tables, which stb applies as it decodes a sequential scan and after
// the last scan of a progressive one.
bool ReadScan(const unsigned char* payload, size_t length, JpegState& state) {
    JpegFrame& frame = state.frame;
    if (!frame.seen || length < 1) return false;
    size_t count = payload[0];
    if (count == 0 || count > frame.count) return false;
    if (length != 1 + 2 * count + kJpegScanTail) return false;
    const unsigned char* tail = payload + 1 + 2 * count;
    bool dc_scan = tail[0] == 0, refining = (tail[2] >> 4) != 0;
    bool needs_dc = !frame.progressive || (dc_scan && !refining);
    bool needs_ac = !frame.progressive || !dc_scan;
    // Blocks are cleared and written whole by a sequential scan and by a progressive first
    // scan of DC values; later progressive scans add to what those wrote.
    bool writes_blocks = !frame.progressive || (dc_scan && !refining);
    size_t first = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t which = frame.Find(payload[1 + 2 * i]);
        if (which == frame.count) return false;
        unsigned selectors = payload[2 + 2 * i];
        if (needs_dc && !state.HasHuffman(0, selectors >> 4)) return false;
        if (needs_ac && !state.HasHuffman(1, selectors & 0x0F)) return false;
        JpegComponent& c = frame.components[which];
        if (!((state.quant >> c.quant) & 1)) return false;
        if (writes_blocks) c.decoded = true;
        if (i == 0) first = which;
    }
    uint64_t units = count > 1 ? frame.Mcus() : frame.Blocks(frame.components[first]);
    state.restarts_needed = state.restart_interval ? CeilDiv(units, state.restart_interval) - 1 : 0;
    state.restarts_seen = 0;
    return true;
}

bool JpegSegmentSound(unsigned char marker, const unsigned char* payload, size_t length,
                      JpegState& state) {
    switch (marker) {
        case kJpegHuffman:
            return DefineHuffmanTables(payload, length, state);
        case kJpegQuant:
            return DefineQuantTables(payload, length, state);
        case kJpegBaseline:
        case kJpegExtended:
        case kJpegProgressive:
            return ReadFrame(marker, payload, length, state.frame);
        case kJpegRestartInterval:
            return ReadRestartInterval(payload, length, state);
        case kJpegScan:
            return ReadScan(payload, length, state);
        default:
            return true;
    }
}

bool EveryComponentDecoded(const JpegFrame& frame) {
    if (!frame.seen) return false;
    for (size_t i = 0; i < frame.count; ++i)
        if (!frame.components[i].decoded) return false;
    return true;
}

}  // namespace

bool JpegSegmentsSound(const unsigned char* bytes, size_t size) {
    JpegState state;
    size_t at = 2;
    while (at < size) {
        // Like stb, pass over stray bytes between segments; entropy-coded data is passed here.
        while (at < size && bytes[at] != 0xFF) ++at;
        while (at < size && bytes[at] == 0xFF) ++at;
        if (at >= size) return false;
        unsigned char marker = bytes[at++];
        if (JpegRestart(marker)) ++state.restarts_seen;
        if (JpegStandaloneMarker(marker)) continue;
        // Any other marker ends the entropy-coded data of the scan before it.
        if (state.restarts_seen < state.restarts_needed) return false;
        state.restarts_needed = state.restarts_seen = 0;
        if (marker == kJpegEnd) return EveryComponentDecoded(state.frame);
        if (size - at < 2 || Be16(bytes + at) < 2) return false;
        size_t length = Be16(bytes + at);
        if (length > size - at) return false;
        if (!JpegSegmentSound(marker, bytes + at + 2, length - 2, state)) return false;
        at += length;
    }
    return false;
}

}  // namespace gridgadget
