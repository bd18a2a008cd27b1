// The compact cell text across its inline and heap forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/cell_text.h"

using namespace gridgadget;

namespace {

TEST(CellText, HoldsAnyLength) {
    for (size_t n : {0u, 1u, 14u, 15u, 16u, 100u, 100000u}) {
        std::string text(n, 'a');
        if (n > 0) text[n - 1] = 'z';
        CellText cell(text);
        EXPECT_EQ(cell.View(), text) << n;
        CellText copy = cell;
        CellText moved = std::move(cell);
        EXPECT_EQ(copy.View(), text);
        EXPECT_EQ(moved.View(), text);
        EXPECT_TRUE(cell.Empty());
        moved.Assign("short");
        EXPECT_EQ(moved.View(), "short");
        copy.Assign(std::string(20, 'q'));
        EXPECT_EQ(copy.View(), std::string(20, 'q'));
    }
    static_assert(sizeof(CellText) == 8);
}

TEST(CellText, KeepsEmbeddedNulBytes) {
    // The explicit length keeps the bytes after the NUL, where a plain literal would stop at "a".
    std::string text("a\0b", 3);
    EXPECT_EQ(CellText(text).View(), text);
    std::string longer(40, '\0');
    EXPECT_EQ(CellText(longer).View().size(), 40u);
}

// Each write moves a text between the inline form (up to 7 bytes) and a heap block, or reuses
// the block it has; every step must read back exactly what was written last.
TEST(CellText, ReadsBackAcrossFormChanges) {
    const std::string sevenHighBytes(7, '\xFF');  // the heap mark's byte inside a short text
    const std::vector<std::string> steps = {
        "",
        "1234567",
        "12345678",
        "123456789abc",
        "12345678",
        "1234567",
        "12",
        std::string(300, 'x'),
        "short long?",
        sevenHighBytes,
        "\xFF" + sevenHighBytes,
        std::string("\0\0\0\0\0\0\0\0\0", 9),
        "",
    };
    CellText text;
    for (size_t i = 0; i < steps.size(); ++i) {
        text.Assign(steps[i]);
        EXPECT_EQ(text.View(), steps[i]) << "step " << i;
        EXPECT_EQ(text.Empty(), steps[i].empty()) << "step " << i;
        EXPECT_EQ(text.OwnsMemory(), steps[i].size() > CellText::kInlineBytes) << "step " << i;
    }
}

}  // namespace
