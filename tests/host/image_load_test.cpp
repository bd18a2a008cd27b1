// Picture files as the grid loads them: hostile files are refused without hanging, crashing or
// allocating what their header claims, and small well-formed ones load with their pixels.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/grey_jpeg.h"
#include "host/headless/headless_backend.h"
#include "host/image_checks.h"
#include "host/image_codec.h"
#include "host/picture_bytes.h"

using namespace gridgadget;

namespace {

constexpr int kSide = 21;  // 63 bytes a row in 24-bit BMP: rows need padding
// JPEG blocks are 8 x 8 (16 x 16 when subsampled): flat quadrants of this size stay flat.
constexpr int kJpegSide = 32;

class ImageFiles : public testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessHost();
        std::string pattern = (std::filesystem::temp_directory_path() / "grid-images-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return Path(name);
    }

    std::filesystem::path dir_;
};

TEST_F(ImageFiles, SpecialEmptyAndOversizedFilesAreRefusedWithoutReading) {
    ASSERT_EQ(mkfifo(Path("fifo.bmp").c_str(), 0600), 0);
    std::string empty = Write("empty.bmp", {});
    // Beyond the size limit, sparse: a valid picture at its start does not make it readable.
    std::string huge = Write("huge.bmp", BmpBytes(Checkers(kSide, kSide)));
    std::filesystem::resize_file(huge, kMaxImageBytes + 1);
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"directory", dir_.string()},         {"FIFO nobody writes", Path("fifo.bmp")},
        {"endless device", "/dev/zero"},      {"empty file", empty},
        {"file beyond the size limit", huge}, {"missing file", Path("missing.bmp")},
    };
    for (const auto& c : cases) EXPECT_EQ(HostLoadImage(HOST_ANY, c.path), 0) << c.what;
}

Bytes Le32(uint32_t v) {
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}
Bytes Be32(uint32_t v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr uint32_t kHugeSide = 8192;  // 8192 x 8192 pixels: 256 MB as 32-bit pixels

Bytes HugeBmpHeader() {
    Bytes header = BytesOf("BM") + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(kHugeSide) +
                   Le32(kHugeSide) + Bytes{1, 0, 24, 0} + Le32(0) + Le32(0);
    header.resize(54);
    return header;
}

Bytes HugePsdHeader() {
    return BytesOf("8BPS") + Bytes{0, 1, 0, 0, 0, 0, 0, 0, 0, 3} + Be32(kHugeSide) +
           Be32(kHugeSide) + Bytes{0, 8, 0, 3} + Be32(0) + Be32(0) + Be32(0) + Bytes{0, 0};
}

// A small JPEG whose frame header declares a huge picture: stb pads the scan with zeros.
Bytes HugeJpeg() {
    Bytes jpeg = JpegBytes(Quadrants(16, 16), 50);
    for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {  // baseline frame: height, width
            jpeg[at + 5] = jpeg[at + 7] = kHugeSide >> 8;
            jpeg[at + 6] = jpeg[at + 8] = 0;
            break;
        }
    }
    return jpeg;
}

// A small GIF whose screen and frame declare a huge picture: stb leaves what is missing empty.
Bytes HugeGif() {
    Bytes gif = GifBytes(PaletteRamp(2, 2));
    constexpr size_t kScreen = 6, kFrame = 13 + 3 * 128 + 5;  // after the 128-colour table
    for (size_t at : {kScreen, kScreen + 2, kFrame, kFrame + 2}) {
        gif[at] = 0;
        gif[at + 1] = kHugeSide >> 8;
    }
    return gif;
}

TEST(DecodeImage, FewBytesDeclaringAHugePictureAreRefused) {
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"BMP", HugeBmpHeader()},
        {"PGM", BytesOf("P5 8192 8192 255\n")},
        {"PSD", HugePsdHeader()},
        {"Radiance HDR", BytesOf("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8192 +X 8192\n")},
        {"JPEG", HugeJpeg()},
        {"GIF", HugeGif()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size()).has_value()) << c.what;
}

TEST(DecodeImage, CutFilesAreRefused) {
    Picture picture = Checkers(kSide, kSide);
    const struct {
        const char* what;
        Bytes whole;
        size_t keep;  // bytes left after the cut
    } cases[] = {
        {"BMP without its last row's end", BmpBytes(picture), BmpBytes(picture).size() - 1},
        {"BMP after half its rows", BmpBytes(picture), BmpBytes(picture).size() / 2},
        {"PNG without its end chunk", PngBytes(picture), PngBytes(picture).size() - 12},
        {"PNG halfway", PngBytes(picture), PngBytes(picture).size() / 2},
        {"JPEG without its end marker", JpegBytes(picture, 90), JpegBytes(picture, 90).size() - 2},
        {"JPEG halfway", JpegBytes(picture, 90), JpegBytes(picture, 90).size() / 2},
        {"GIF inside its pixel data", GifBytes(PaletteRamp(kSide, kSide)),
         GifBytes(PaletteRamp(kSide, kSide)).size() * 3 / 4},
        {"GIF without its last sub-block end", GifBytes(PaletteRamp(kSide, kSide)),
         GifBytes(PaletteRamp(kSide, kSide)).size() - 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(DecodeImage(c.whole.data(), c.whole.size()).has_value()) << c.what;
        EXPECT_FALSE(DecodeImage(c.whole.data(), c.keep).has_value()) << c.what;
    }
}

// A Huffman table segment after the start marker whose code counts add up to 16 x 255
// symbols, where a table holds 256.
Bytes WithOversizedHuffmanTable(const Bytes& jpeg) {
    constexpr size_t kLengths = 16, kMostCodes = 255;
    size_t symbols = kLengths * kMostCodes, length = 2 + 1 + kLengths + symbols;
    Bytes segment = Bytes{0xFF, 0xC4, static_cast<unsigned char>(length >> 8),
                          static_cast<unsigned char>(length), 0x00} +
                    Bytes(kLengths, kMostCodes) + Bytes(symbols, 0x01);
    return Bytes(jpeg.begin(), jpeg.begin() + 2) + segment + Bytes(jpeg.begin() + 2, jpeg.end());
}

// An empty data chunk ahead of the first one with data; stb hands memcpy a null buffer for it.
Bytes WithEmptyFirstDataChunk(const Bytes& png) {
    constexpr size_t kAfterHeaderChunk = 8 + 12 + 13;
    Bytes chunk = Be32(0) + BytesOf("IDAT") + Be32(0x35AF061E);  // the checksum of "IDAT"
    return Bytes(png.begin(), png.begin() + kAfterHeaderChunk) + chunk +
           Bytes(png.begin() + kAfterHeaderChunk, png.end());
}

// The first data chunk claims almost 2 GB, of which the file holds a few bytes.
Bytes WithHugeDataChunkLength(Bytes png) {
    for (size_t at = 8; at + 8 <= png.size(); ++at) {
        if (std::equal(png.begin() + at + 4, png.begin() + at + 8, "IDAT")) {
            png[at] = 0x7F, png[at + 1] = 0xFF, png[at + 2] = 0xFF, png[at + 3] = 0x00;
            break;
        }
    }
    return png;
}

// The first scan's first component decoded with AC table 3, which no segment defines.
Bytes WithUndefinedScanTable(Bytes jpeg) {
    constexpr unsigned char kUndefinedAcTable = 0x03;  // DC table 0, AC table 3
    for (size_t at = 2; at + 6 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA) {  // length, count, then id and tables
            jpeg[at + 6] = kUndefinedAcTable;
            break;
        }
    }
    return jpeg;
}

// Bytes on which stb would write past its own arrays, read uninitialised tables or call memcpy
// with a null pointer.
TEST(DecodeImage, FilesStbMishandlesAreRefused) {
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"JPEG table of 4080 symbols", WithOversizedHuffmanTable(JpegBytes(Quadrants(16, 16), 75))},
        {"JPEG scan with an undefined table",
         WithUndefinedScanTable(JpegBytes(Quadrants(16, 16), 75))},
        {"PNG with an empty first data chunk", WithEmptyFirstDataChunk(PngBytes(Checkers(7, 5)))},
        {"PNG data chunk of 2 GB in a few bytes",
         WithHugeDataChunkLength(PngBytes(Checkers(7, 5)))},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size()).has_value()) << c.what;
        // Refused before stb sees it: stb would make room for what the file claims first.
        ImageFormat format = SniffImageFormat(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(ImageStructureSound(format, c.bytes.data(), c.bytes.size())) << c.what;
    }
}

// Each pair differs in one segment: stb decodes the sound file, and would show blocks of the
// hostile one that no byte of it wrote, as the heap held them.
TEST(DecodeImage, JpegsShowingBlocksNoScanWroteAreRefused) {
    const GreyJpeg plain{.blocks = 6, .dc_step = 100, .quant_value = 2};
    GreyJpeg undefined_table = plain, late_table = plain, one_of_three = plain, restarts = plain,
             no_restarts = plain;
    undefined_table.frame_quant_table = 1;
    late_table.quant_at = QuantAt::kAfterScan;
    one_of_three.components = 3;
    restarts.restart_interval = no_restarts.restart_interval = 2;
    no_restarts.restart_markers = false;
    const struct {
        const char* what;
        GreyJpeg sound, hostile;
    } cases[] = {
        {"frame using a quantization table no segment defines", plain, undefined_table},
        {"quantization table defined after the scan", plain, late_table},
        {"one of three components decoded", plain, one_of_three},
        {"restart intervals without restart markers", restarts, no_restarts},
    };
    for (const auto& c : cases) {
        Bytes sound = GreyJpegBytes(c.sound), hostile = GreyJpegBytes(c.hostile);
        ASSERT_TRUE(DecodeImage(sound.data(), sound.size()).has_value()) << c.what;
        EXPECT_FALSE(DecodeImage(hostile.data(), hostile.size()).has_value()) << c.what;
    }
}

// The grey level of each block's middle against the level of its DC value, which stb forms in
// 16 bits from the DC sum times the quantization, however large the sum.
void ExpectBlockLevels(const char* what, const GreyJpeg& shape) {
    constexpr int kBlockSide = 8, kMiddle = 4, kIdctRounding = 1;
    Bytes bytes = GreyJpegBytes(shape);
    auto image = DecodeImage(bytes.data(), bytes.size());
    ASSERT_TRUE(image.has_value()) << what;
    ASSERT_EQ(image->width, shape.blocks * kBlockSide) << what;
    for (int block = 0; block < shape.blocks; ++block) {
        int in_interval = shape.restart_interval ? block % shape.restart_interval : block;
        long long sum = static_cast<long long>(in_interval + 1) * shape.dc_step;
        auto dc = static_cast<int16_t>(sum * shape.quant_value);
        uint32_t pixel = image->pixels[kMiddle * image->width + block * kBlockSide + kMiddle];
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), GreyLevel(dc), kIdctRounding)
            << what << ", block " << block;
    }
}

TEST(DecodeImage, GreyJpegsLoadWithTheirLevels) {
    const struct {
        const char* what;
        GreyJpeg shape;
    } cases[] = {
        {"sequential", {.blocks = 3, .dc_step = 100, .quant_value = 2}},
        {"falling DC values", {.blocks = 3, .dc_step = -300, .quant_value = 2}},
        {"quantization table between frame and scan",
         {.blocks = 2, .dc_step = 100, .quant_value = 2, .quant_at = QuantAt::kBeforeScan}},
        {"progressive", {.blocks = 3, .dc_step = 100, .quant_value = 2, .progressive = true}},
        {"restart every 2 blocks",
         {.blocks = 5, .dc_step = 100, .quant_value = 2, .restart_interval = 2}},
    };
    for (const auto& c : cases) ExpectBlockLevels(c.what, c.shape);
}

// The DC sum times the quantization passes INT_MAX on the second block with a 16-bit table, on
// the 258th with an 8-bit one; stb keeps the product's low 16 bits, which wrapping arithmetic
// in its translation unit makes defined.
TEST(DecodeImage, JpegDcSumsPastIntDecodeToTheirLow16Bits) {
    constexpr int kLargestStep = 32767;
    const struct {
        const char* what;
        GreyJpeg shape;
    } cases[] = {
        {"16-bit table", {.blocks = 2, .dc_step = kLargestStep, .quant_value = 65535}},
        {"8-bit table", {.blocks = 260, .dc_step = kLargestStep, .quant_value = 255}},
    };
    for (const auto& c : cases) ExpectBlockLevels(c.what, c.shape);
}

Bytes TopDown(Bytes bmp) {
    Bytes height = Le32(static_cast<uint32_t>(-kSide));
    std::copy(height.begin(), height.end(), bmp.begin() + 22);
    return bmp;
}

Picture Flipped(Picture picture) {
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(picture.pixels.begin() + y * picture.width,
                         picture.pixels.begin() + (y + 1) * picture.width,
                         picture.pixels.end() - (y + 1) * picture.width);
    return picture;
}

int ChannelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

TEST_F(ImageFiles, WellFormedFilesLoadWithTheirPixels) {
    Picture checkers = Checkers(kSide, kSide), quadrants = Quadrants(kJpegSide, kJpegSide),
            ramp = PaletteRamp(kSide, kSide);
    const struct {
        const char* name;
        Bytes bytes;
        Picture expected;
        int tolerance;  // per channel; JPEG is lossy
    } cases[] = {
        {"a.bmp", BmpBytes(checkers), checkers, 0},
        {"top-down.bmp", TopDown(BmpBytes(checkers)), Flipped(checkers), 0},
        {"a.png", PngBytes(checkers), checkers, 0},
        {"a.jpg", JpegBytes(quadrants, 100), quadrants, 12},
        {"a.gif", GifBytes(ramp), ramp, 0},
    };
    for (const auto& c : cases) {
        int32_t image = HostLoadImage(HOST_ANY, Write(c.name, c.bytes));
        ASSERT_NE(image, 0) << c.name;
        ASSERT_EQ(HostImageWidth(image), c.expected.width) << c.name;
        ASSERT_EQ(HostImageHeight(image), c.expected.height) << c.name;
        int worst = 0;
        const Picture& want = c.expected;
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x)
                worst = std::max(worst, ChannelDistance(HeadlessPixel(image, x, y),
                                                        want.pixels[y * want.width + x]));
        EXPECT_LE(worst, c.tolerance) << c.name;
    }
}

}  // namespace
