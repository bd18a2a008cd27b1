// A cell's text in 16 bytes: up to 15 bytes are held inline, longer texts on the heap. Byte
// alignment lets a cell (text + access level) take 17 bytes in a row of cells.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace gridgadget {

class CellText {
  public:
    CellText() { bytes_[kTag] = 0; }
    explicit CellText(std::string_view text) : CellText() { Assign(text); }
    CellText(const CellText& other) : CellText() { Assign(other.View()); }
    CellText(CellText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kTag] = 0;
    }
    CellText& operator=(const CellText& other) {
        if (this != &other) Assign(other.View());
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.bytes_[kTag] = 0;
        }
        return *this;
    }
    ~CellText() { Release(); }

    // Short texts over short texts, the common case of a fill, are copied in place here.
    void Assign(std::string_view text) {
        if (text.size() > kTag || OnHeap()) return AssignLong(text);
        CopyShort(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
    }
    std::string_view View() const {
        if (!OnHeap()) return {bytes_, static_cast<size_t>(bytes_[kTag])};
        return {HeapPointer(), HeapSize()};
    }
    std::string Str() const { return std::string(View()); }
    // Reads before it writes: clearing a row of empty cells stores nothing.
    void Clear() {
        if (bytes_[kTag] != 0) Release();
    }
    bool Empty() const { return OnHeap() ? HeapSize() == 0 : bytes_[kTag] == 0; }
    // Whether the text lives in memory of its own; one that does not may simply be overwritten,
    // and sixteen zero bytes are an empty text.
    bool OwnsMemory() const { return OnHeap(); }
    // The byte that marks a text owning memory, in the last of its sixteen bytes.
    static constexpr unsigned char kOwnsMemoryMark = 0xFF;

  private:
    // Up to 15 bytes in at most two overlapping moves of a fixed size, without a call.
    static void CopyShort(char* to, const char* from, size_t n) {
        constexpr size_t kWord = sizeof(uint64_t), kHalf = sizeof(uint32_t);
        if (n >= kWord) {
            uint64_t first, last;
            std::memcpy(&first, from, kWord);
            std::memcpy(&last, from + n - kWord, kWord);
            std::memcpy(to, &first, kWord);
            std::memcpy(to + n - kWord, &last, kWord);
        } else if (n >= kHalf) {
            uint32_t first, last;
            std::memcpy(&first, from, kHalf);
            std::memcpy(&last, from + n - kHalf, kHalf);
            std::memcpy(to, &first, kHalf);
            std::memcpy(to + n - kHalf, &last, kHalf);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    void AssignLong(std::string_view text);
    static constexpr int kTag = 15;
    static constexpr char kHeapTag = static_cast<char>(kOwnsMemoryMark);
    bool OnHeap() const { return bytes_[kTag] == kHeapTag; }
    char* HeapPointer() const {
        char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    size_t HeapSize() const {
        uint64_t n;
        std::memcpy(&n, bytes_ + 8, 7);  // 7 little-endian bytes
        return static_cast<size_t>(n & 0x00FFFFFFFFFFFFFFull);
    }
    void Release() {
        if (OnHeap()) delete[] HeapPointer();
        bytes_[kTag] = 0;
    }
    char bytes_[16];
};

}  // namespace gridgadget
