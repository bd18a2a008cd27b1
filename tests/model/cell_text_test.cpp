// The compact cell text across its inline and heap forms.
#include <gtest/gtest.h>

#include <utility>

#include "model/cell_text.h"

using namespace gridgadget;

namespace {

TEST(CellText, HoldsAnyLength) {
    // The lengths step across 15 and 16 because the object is only 16 bytes, so longer texts have
    // to live on the heap.
    for (size_t n : {0u, 1u, 14u, 15u, 16u, 100u, 100000u}) {
        std::string text(n, 'a');
        // A distinct last byte exposes a text cut short or shifted at its end.
        if (n > 0) text[n - 1] = 'z';
        CellText cell(text);
        EXPECT_EQ(cell.View(), text) << n;
        CellText copy = cell;
        CellText moved = std::move(cell);
        EXPECT_EQ(copy.View(), text);
        EXPECT_EQ(moved.View(), text);
        EXPECT_TRUE(cell.Empty());
        // Assigning "short" and then 20 bytes makes cells change form in both directions.
        moved.Assign("short");
        EXPECT_EQ(moved.View(), "short");
        copy.Assign(std::string(20, 'q'));
        EXPECT_EQ(copy.View(), std::string(20, 'q'));
    }
    static_assert(sizeof(CellText) == 16);
}

TEST(CellText, KeepsEmbeddedNulBytes) {
    // The explicit length keeps the bytes after the NUL, where a plain literal would stop at "a".
    std::string text("a\0b", 3);
    EXPECT_EQ(CellText(text).View(), text);
    std::string longer(40, '\0');
    EXPECT_EQ(CellText(longer).View().size(), 40u);
}

}  // namespace
