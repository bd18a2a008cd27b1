// How a backend takes over a copied text: by swapping strings when that hands back memory at
// least as large as what it keeps, else by copying into its own. The text moves without a copy
// from one copy of a grid to the next, and the memory a backend keeps for its clipboard never
// shrinks: a small copy leaves the room an earlier large one made.
#pragma once

#include <string>

namespace gridgadget {

// kept takes marked's text; marked is left with memory for the next copy to write into.
inline void TakeClipboardText(std::string& kept, std::string& marked) {
    if (marked.capacity() >= kept.capacity())
        kept.swap(marked);
    else
        kept = marked;
}

}  // namespace gridgadget
