// What a world may leave behind once torn down: every picture and gadget made while it lived is
// freed, and the heap in use grows by at most kMaxWorldGrowth. The host and the model keep the
// capacity of their containers for the next world (the clipboard text, the attribute lists and
// their hash buckets); WarmUpWorlds gives them that capacity first, so that it is not counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gridgadget {

// One world set up and torn down, after room for more clipboard text and attribute records than
// any world of at most kMaxWorldOperations operations makes.
void WarmUpWorlds();
inline constexpr int kMaxWorldOperations = 5000;

// Glyphs drawn for the first time and their tints stay cached; a few dozen new ones fit in the
// bound. A kept backing image of the smallest grid (about 100 x 30 pixels, 12 KB) or strip (about
// 50 KB) is a good part of it, and the picture and gadget check names those anyway. Outside the
// sanitizers the heap is read with mallinfo2, which counts the freed small chunks glibc keeps in
// its per-thread cache as in use: about one run in ten ends 65 to 70 KB above its mark that way,
// and the same runs stay under 64 KB with that cache off (GLIBC_TUNABLES=
// glibc.malloc.tcache_count=0). A leak of a grid's cells or pictures is far larger.
inline constexpr size_t kMaxWorldGrowth = size_t{128} << 10;

struct WorldMark {
    size_t heap = 0;
    int32_t firstImage = 0, firstGadget = 0;  // the next numbers the host hands out
};
WorldMark MarkWorld();
// "" when every picture and gadget numbered from the mark on is freed and the heap grew by at
// most kMaxWorldGrowth.
std::string CheckWorldLeftovers(const WorldMark& mark);

}  // namespace gridgadget
