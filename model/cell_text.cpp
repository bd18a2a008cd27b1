// Storage switch of CellText between its inline and heap forms.
#include "model/cell_text.h"

namespace gridgadget {

void CellText::AssignLong(std::string_view text) {
    if (OnHeap() && HeapSize() >= text.size() && text.size() > kTag) {
        // Reuse the block; it is at least as large as the new text.
        std::memmove(HeapPointer(), text.data(), text.size());
        uint64_t n = text.size();
        std::memcpy(bytes_ + 8, &n, 7);
        return;
    }
    Release();
    if (text.size() <= kTag) {
        std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
        return;
    }
    char* p = new char[text.size()];
    std::memcpy(p, text.data(), text.size());
    std::memcpy(bytes_, &p, sizeof p);
    uint64_t n = text.size();
    std::memcpy(bytes_ + 8, &n, 7);
    bytes_[kTag] = kHeapTag;
}

}  // namespace gridgadget
