// A grid's undo history: the packed texts of its steps, and its bound in bytes (the oldest
// steps go first, a step larger than the bound clears the history), up to a paste of every
// cell of the largest grid.
#include <string>
#include <vector>

#include "model/undo_history.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

TEST(UndoTexts, ReadBackWhatWasAppendedWhateverTheLength) {
    std::vector<std::string> texts;
    for (size_t n : {0u, 1u, 15u, 16u, 127u, 128u, 300u, 16383u, 16384u, 70000u}) {
        std::string text(n, '\0');
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>(i * 131 + n);  // any byte
        texts.push_back(text);
    }
    std::string packed;
    for (const std::string& text : texts) AppendUndoText(packed, text);
    size_t at = 0;
    for (const std::string& text : texts) EXPECT_EQ(ReadUndoText(packed, at), text);
    EXPECT_EQ(at, packed.size());
}

// What the big paste puts in cell number n.
std::string Pasted(int n) {
    std::string text = "p";
    return text.append(std::to_string(n % 1000));
}

class UndoLimit : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 400, 200, 4, 4);
    }
    // One step that writes one cell.
    void PasteText(const std::string& text, int c = 0, int r = 0) {
        HostSetClipboardText(text);
        Grid_SetCursor(grid, c, r);
        Grid_PasteClipboard(grid);
    }
    bool CellHolds(int c, int r, const std::string& text) {
        return Grid_GetCellText(grid, c, r) == text;
    }
    int64_t Bytes() { return Record(grid).undoBytes; }
    int Undoable() {
        int n = 0;
        while (Grid_Undo(grid) == 1) ++n;
        while (Grid_Redo(grid) == 1) {
        }
        return n;
    }
    int grid = 0;
};

TEST_F(UndoLimit, SixtyFourMegabytesUnlessSet) {
    EXPECT_EQ(Record(grid).undoLimit, int64_t{64} << 20);
}

// Paste i writes 500 times the letter 'a' + i into the same cell.
TEST_F(UndoLimit, TheOldestStepsGoFirst) {
    PasteText(std::string(500, 'a'));
    int64_t first = Bytes();
    PasteText(std::string(500, 'b'));
    int64_t oneStep = Bytes() - first;  // a step holding one text of 500 bytes
    int64_t limit = 3 * oneStep + oneStep / 2;
    Grid_SetUndoLimit(grid, limit);
    for (int i = 2; i <= 10; ++i) {
        PasteText(std::string(500, static_cast<char>('a' + i)));
        EXPECT_LE(Bytes(), limit) << i;
    }
    EXPECT_EQ(Undoable(), 3);
    while (Grid_Undo(grid) == 1) {
    }
    EXPECT_TRUE(CellHolds(0, 0, std::string(500, 'a' + 7)));  // before paste 8
    // With every step undone, lowering the bound drops the steps to redo last.
    Grid_SetUndoLimit(grid, oneStep + oneStep / 2);
    EXPECT_LE(Bytes(), oneStep + oneStep / 2);
    EXPECT_EQ(Grid_Redo(grid), 1);
    EXPECT_TRUE(CellHolds(0, 0, std::string(500, 'a' + 8)));
    EXPECT_EQ(Grid_Redo(grid), 0);
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_TRUE(CellHolds(0, 0, std::string(500, 'a' + 7)));
}

// A step that cannot be kept whole takes the steps before it along: they would undo cells it
// changed as if it had not happened.
TEST_F(UndoLimit, AStepLargerThanTheBoundClearsTheHistory) {
    Grid_SetUndoLimit(grid, 4096);
    PasteText("small");
    ASSERT_EQ(Grid_CanUndo(grid), 1);
    PasteText(std::string(5000, 'b'));
    PasteText(std::string(5000, 'c'));  // outgrows the bound while it is recorded
    EXPECT_EQ(Grid_CanUndo(grid), 0);
    EXPECT_EQ(Bytes(), 0);
    EXPECT_TRUE(CellHolds(0, 0, std::string(5000, 'c')));
    PasteText("again", 1, 1);  // steps that fit are kept again
    EXPECT_EQ(Grid_Undo(grid), 1);
    EXPECT_TRUE(CellHolds(1, 1, ""));
    EXPECT_TRUE(CellHolds(0, 0, std::string(5000, 'c')));
}

TEST_F(UndoLimit, ZeroOrLessKeepsNothing) {
    for (int64_t limit : {int64_t{0}, int64_t{-5}}) {
        Grid_SetUndoLimit(grid, limit);
        PasteText("x");
        EXPECT_EQ(Grid_CanUndo(grid), 0) << limit;
        EXPECT_EQ(Bytes(), 0) << limit;
    }
    Grid_SetUndoLimit(grid, int64_t{1} << 40);  // wider than 32 bits
    PasteText("y");
    EXPECT_EQ(Grid_CanUndo(grid), 1);
}

// An application's open step outgrowing the bound records no more and clears the history once
// it closes.
TEST_F(UndoLimit, AnOpenStepOverTheBoundIsDropped) {
    Grid_SetUndoLimit(grid, 2048);
    for (int r = 0; r < 4; ++r) Grid_SetCellText(grid, 0, r, std::string(1000, 'q'));
    PasteText("kept until the group outgrows the bound", 1, 1);
    Grid_BeginUndoStep(grid);
    for (int r = 0; r < 4; ++r) Grid_SetCellText(grid, 0, r, "new");
    EXPECT_EQ(Grid_CanUndo(grid), 0);
    Grid_EndUndoStep(grid);
    EXPECT_EQ(Grid_CanUndo(grid), 0);
    EXPECT_TRUE(CellHolds(0, 3, "new"));
}

// All 127 x 32,767 cells pasted over with other texts: the paste stays within the default
// bound, its undo brings every text back and its redo every pasted one.
TEST_F(UndoLimit, APasteOfTheLargestGridIsUndoable) {
    constexpr int kColumns = 127, kRows = 32767;
    int big = Grid_Create(-1, 0, 0, 400, 200, kColumns, kRows);
    Grid_SetRedraw(big, -1);
    std::string clipboard;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            int n = r * kColumns + c;
            Grid_SetCellText(big, c, r, std::to_string(n));
            clipboard += Pasted(n);
            clipboard += c + 1 < kColumns ? "\t" : "\r\n";
        }
    HostSetClipboardText(clipboard);
    Grid_SetCursor(big, 0, 0);
    Grid_PasteClipboard(big);
    GridRecord& g = Record(big);
    ASSERT_EQ(Grid_CanUndo(big), 1);
    EXPECT_LE(g.undoBytes, g.undoLimit);
    auto everyCell = [&](auto expected) {
        int wrong = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (g.CellIn(c, r).text.View() != expected(r * kColumns + c)) ++wrong;
        return wrong;
    };
    ASSERT_EQ(Grid_Undo(big), 1);
    EXPECT_EQ(everyCell([](int n) { return std::to_string(n); }), 0);
    EXPECT_LE(g.undoBytes, g.undoLimit);
    ASSERT_EQ(Grid_Redo(big), 1);
    EXPECT_EQ(everyCell(Pasted), 0);
}

}  // namespace
