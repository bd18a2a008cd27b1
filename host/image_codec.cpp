// Decoding goes through stb_image, PNG writing through stb_image_write, both compiled into the
// project by host/stb_impl.cpp and reached through host/stb_codec.h.
#include "host/image_codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "host/image_checks.h"
#include "host/stb_codec.h"

namespace gridgadget {

namespace {

// Closes the descriptor however reading ends.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads the whole file into `bytes`, never more than the size it had when opened.
bool ReadAll(int fd, std::vector<unsigned char>& bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

std::optional<std::vector<unsigned char>> ReadRegularFile(const std::string& path) {
    // Opening without blocking keeps a FIFO nobody writes from waiting for ever; the checks
    // look at the opened descriptor, so the file read is the file checked.
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    struct stat info {};
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (info.st_size <= 0 || static_cast<unsigned long long>(info.st_size) > kMaxImageBytes)
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
    if (!ReadAll(file.get(), bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<Image32> DecodeImage(const unsigned char* bytes, size_t size) {
    if (bytes == nullptr || size == 0 || size > kMaxImageBytes) return std::nullopt;
    ImageFormat format = SniffImageFormat(bytes, size);
    if (format == ImageFormat::kUnknown || !ImageStructureSound(format, bytes, size))
        return std::nullopt;
    int length = static_cast<int>(size);
    int w = 0, h = 0;
    if (!StbImageInfo(bytes, length, w, h)) return std::nullopt;
    // stb reports the height of a BMP stored top-down as negative.
    if (format == ImageFormat::kBmp && h < 0 && h != INT_MIN) h = -h;
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxImagePixels) return std::nullopt;
    if (!ImageSizeCanHold(format, size, w, h)) return std::nullopt;
    unsigned char* rgba = StbDecodeRgba(bytes, length, w, h);
    if (rgba == nullptr) return std::nullopt;
    Image32 image(w, h);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        image.pixels[i] =
            uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
        image.opaque = image.opaque && p[3] == 255;
    }
    StbFreeImage(rgba);
    return image;
}

std::optional<Image32> LoadImageFile(const std::string& path) {
    std::optional<std::vector<unsigned char>> bytes = ReadRegularFile(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(bytes->data(), bytes->size());
}

bool SavePngFile(const Image32& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<unsigned char> rgba(image.pixels.size() * 4);
    unsigned char* to = rgba.data();
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.Row(y);  // rows in order, however they are stored
        for (int x = 0; x < image.width; ++x, to += 4) {
            to[0] = static_cast<unsigned char>(row[x]);
            to[1] = static_cast<unsigned char>(row[x] >> 8);
            to[2] = static_cast<unsigned char>(row[x] >> 16);
            to[3] = 255;
        }
    }
    return StbWritePng(path.c_str(), image.width, image.height, rgba.data());
}

}  // namespace gridgadget
