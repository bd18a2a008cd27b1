// A cell's text in 8 bytes: up to 7 bytes are held inline with their size in the last byte,
// longer texts in a block of their own on the heap. Byte alignment lets a cell (text + access
// level) take 9 bytes in a row of cells.
#pragma once

#include <cstddef>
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

    // The most bytes a text holds inline.
    static constexpr size_t kInlineBytes = 7;

    // Short texts over short texts, the common case of a fill, are written as one word here.
    void Assign(std::string_view text) {
        if (text.size() > kInlineBytes || OnHeap()) return AssignLong(text);
        uint64_t word = WordOf(text.data(), text.size()) | uint64_t{text.size()} << kTagShift;
        std::memcpy(bytes_, &word, sizeof word);
    }
    // Up to 8 bytes as a little-endian word, zero past their end: at most two overlapping loads
    // of a fixed size, without a call. Equal bytes in the overlap combine to themselves.
    static uint64_t WordOf(const char* from, size_t n) {
        constexpr size_t kHalf = sizeof(uint32_t);
        if (n >= sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, from, sizeof word);
            return word;
        }
        if (n >= kHalf) {
            uint32_t first, last;
            std::memcpy(&first, from, kHalf);
            std::memcpy(&last, from + n - kHalf, kHalf);
            return uint64_t{first} | uint64_t{last} << (8 * (n - kHalf));
        }
        uint64_t word = 0;
        for (size_t i = 0; i < n; ++i)
            word |= uint64_t{static_cast<unsigned char>(from[i])} << 8 * i;
        return word;
    }
    // Asks for the heap block of a text that has one, for a read soon after.
    void FetchAhead() const {
        if (OnHeap()) __builtin_prefetch(HeapBlock());
    }
    std::string_view View() const {
        if (!OnHeap()) return {bytes_, static_cast<size_t>(bytes_[kTag])};
        const char* block = HeapBlock();
        uint64_t size;
        std::memcpy(&size, block, sizeof size);
        return {block + kHeapHeader, static_cast<size_t>(size)};
    }
    std::string Str() const { return std::string(View()); }
    // Reads before it writes: clearing a row of empty cells stores nothing.
    void Clear() {
        if (bytes_[kTag] != 0) Release();
    }
    // A heap block always holds more than kInlineBytes bytes, so only an inline text is empty.
    bool Empty() const { return bytes_[kTag] == 0; }
    // Whether the text lives in memory of its own; one that does not may simply be overwritten,
    // and eight zero bytes are an empty text.
    bool OwnsMemory() const { return OnHeap(); }
    // The byte that marks a text owning memory, in the last of its eight bytes.
    static constexpr unsigned char kOwnsMemoryMark = 0xFF;

  private:
    void AssignLong(std::string_view text);
    // A heap block: the text's size (8 bytes), then its bytes. Blocks are aligned to 16 bytes,
    // so the inline bytes hold the block's address shifted right by four.
    static constexpr size_t kHeapHeader = sizeof(uint64_t);
    static constexpr size_t kBlockAlign = 16;
    static constexpr int kAddressShift = 4;
    static constexpr int kTag = 7;
    static constexpr int kTagShift = 8 * kTag;
    static constexpr uint64_t kAddressMask = (uint64_t{1} << kTagShift) - 1;
    static constexpr char kHeapTag = static_cast<char>(kOwnsMemoryMark);
    bool OnHeap() const { return bytes_[kTag] == kHeapTag; }
    char* HeapBlock() const {
        uint64_t word;
        std::memcpy(&word, bytes_, sizeof word);
        return reinterpret_cast<char*>(
            static_cast<uintptr_t>((word & kAddressMask) << kAddressShift));
    }
    void Release() {
        if (OnHeap()) FreeBlock(HeapBlock());
        bytes_[kTag] = 0;
    }
    static void FreeBlock(char* block);
    char bytes_[8];
};

}  // namespace gridgadget
