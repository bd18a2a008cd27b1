// The files are written byte by byte: a BMP and a PNG header that declare a large picture and
// end there, a well-formed 2 x 2 BMP, a file too short for any header.
#include "support/hostile_files.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace gridgadget {

namespace {

constexpr uint32_t kDeclaredSide = 8192;  // a picture of 256 MB if it were decoded
constexpr uint32_t kBmpHeaderBytes = 54;

void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void Put32BigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// A 24-bit bottom-up BMP header for width x height pixels, followed by pixels when given.
std::string Bmp(uint32_t width, uint32_t height, const std::string& pixels) {
    uint32_t stride = (width * 3 + 3) / 4 * 4;
    std::string out = "BM";
    Put32(out, kBmpHeaderBytes + stride * height);
    Put32(out, 0);
    Put32(out, kBmpHeaderBytes);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    return out + pixels;
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG signature and a valid header chunk for an RGBA picture; no data, no end chunk.
std::string PngHeaderOnly(uint32_t width, uint32_t height) {
    std::string chunk = "IHDR";
    Put32BigEndian(chunk, width);
    Put32BigEndian(chunk, height);
    chunk +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string out = "\x89PNG\r\n\x1a\n";
    Put32BigEndian(out, 13);
    out += chunk;
    Put32BigEndian(out, Crc32(chunk));
    return out;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

std::vector<PictureTrap> MakeFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grid-files-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {{"missing", "/nonexistent/grid-picture.bmp"}};
    std::filesystem::path dir = Folder() = pattern;
    std::atexit(RemoveFolder);
    std::filesystem::create_directory(dir / "folder.bmp");
    mkfifo((dir / "fifo.bmp").c_str(), 0600);
    Write(dir / "empty.bmp", "");
    Write(dir / "short.png", "\x89PNG\r");
    Write(dir / "cut.bmp", Bmp(kDeclaredSide, kDeclaredSide, ""));
    Write(dir / "cut.png", PngHeaderOnly(kDeclaredSide, kDeclaredSide));
    Write(dir / "good.bmp", Bmp(2, 2, std::string(16, '\x7f')));
    std::vector<PictureTrap> files;
    for (const char* name : {"folder.bmp", "fifo.bmp", "empty.bmp", "short.png", "cut.bmp",
                             "cut.png", "good.bmp", "missing.bmp"})
        files.push_back({name, (dir / name).string()});
    files.push_back({"/dev/zero", "/dev/zero"});
    return files;
}

}  // namespace

const std::vector<PictureTrap>& PictureTraps() {
    static const std::vector<PictureTrap> files = MakeFiles();
    return files;
}

}  // namespace gridgadget
