// Storage switch of CellText between its inline and heap forms, and its heap blocks.
#include "model/cell_text.h"

#include <new>

#include "model/grid_assert.h"

namespace gridgadget {

void CellText::FreeBlock(char* block) {
    ::operator delete (block, std::align_val_t{kBlockAlign});
}

void CellText::AssignLong(std::string_view text) {
    uint64_t size = text.size();
    if (OnHeap() && size > kInlineBytes) {
        char* block = HeapBlock();
        uint64_t held;
        std::memcpy(&held, block, sizeof held);
        if (held >= size) {
            // Reuse the block; it is at least as large as the new text.
            std::memmove(block + kHeapHeader, text.data(), text.size());
            std::memcpy(block, &size, sizeof size);
            return;
        }
    }
    Release();
    if (size <= kInlineBytes) return Assign(text);
    char* block = static_cast<char*>(
        ::operator new (kHeapHeader + text.size(), std::align_val_t{kBlockAlign}));
    uintptr_t address = reinterpret_cast<uintptr_t>(block);
    GRID_ASSERT((address >> kAddressShift) <= kAddressMask, "a heap block's address fits 56 bits");
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + kHeapHeader, text.data(), text.size());
    uint64_t word = uint64_t{address >> kAddressShift} | uint64_t{kOwnsMemoryMark} << kTagShift;
    std::memcpy(bytes_, &word, sizeof word);
}

}  // namespace gridgadget
