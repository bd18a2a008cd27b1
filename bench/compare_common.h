// What every side of the comparison shares: the grid's size and cells, the table's lines, how a
// line is timed, the text our grid shows for a typed cell, and how a side reports to the driver.
// Each side runs in a process of its own (bench/compare.cpp starts them) and prints its samples.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

inline constexpr int kColumns = 127;
inline constexpr int kRowHeight = 22, kColumnWidth = 72;
inline constexpr int kSummed = 30;            // summed (and typed) columns 0 .. 29
inline constexpr int kNumericColumn = 5;      // keys like "123.45"
inline constexpr int kTextColumn = 6;         // keys like "name 123"
inline constexpr int kRepetitions = 5;        // timed runs after one warm-up
inline constexpr int kBatch = 1000;           // calls per timing of sub-microsecond work
inline constexpr int kEditedColumn = 3;       // the summed column whose cell an edit changes
inline constexpr size_t kMaxShownBytes = 48;  // the longest text a typed cell shows

// What a run measures; the driver hands it to every side.
struct RunSize {
    int rows = 32767;
    int width = 1900, height = 1000;  // of each view in its window
    bool windowOnly = false;          // only the lines that draw into a window
};
RunSize& Size();

// The table's lines. A window line draws into a window on both sides; the headless grid has none.
enum Line {
    kFill,
    kFillBulk,
    kMemory,
    kSortNumeric,
    kSortText,
    kInsertDelete,
    kTotals,
    kCopyUntyped,
    kCopyTyped,
    kFullFrame,
    kFullRepaint,
    kInsertDeleteShown,
    kDownInView,
    kDownScrolls,
    kPageDown,
    kWheelNotch,
    kEditSummed,
    kLineCount
};
struct LineInfo {
    const char* name;
    bool window;
    bool perCall;  // figures in microseconds per call
};
const LineInfo& InfoOf(int line);

// The samples of each line one side measured, in milliseconds (microseconds for per-call lines).
struct Samples {
    std::array<std::vector<double>, kLineCount> lines;
    std::array<std::string, 2> copyDigests;  // untyped, typed: "size:hash" of the copied bytes
};

// One warm-up run and the timed repetitions; prepare runs untimed before each.
std::vector<double> Time(const std::function<void()>& work,
                         const std::function<void()>& prepare = {});
// Work too short to time once: batches of kBatch calls, in microseconds per call.
std::vector<double> TimePerCall(const std::function<void()>& work);
double Median(std::vector<double> samples);

// Heap bytes in use: unlike the resident size it also counts memory taken again after a free.
long HeapBytes();
double GrowthPerCell(long before);

// The short text of cell (c, r) written into buffer: its number, or the sort columns' keys.
std::string_view CellChars(int r, int c, char (&buffer)[32]);

// How our grid shows a typed column's cells when the copy is typed: the summed columns as
// GRID_TYPE_NUMBER, the numeric key column as GRID_TYPE_FLOAT, both with ',' as the decimal.
enum class Shown { kText, kNumber, kFloat };
Shown TypedShown(int column);
// The double our grid reads from a stored text (the C library's conversion).
double ValueOf(std::string_view text);
// Writes the shown text of a stored text into out (at least kMaxShownBytes); returns its size.
size_t WriteShown(char* out, std::string_view text, Shown shown);
size_t WriteShownValue(char* out, double value, Shown shown);

// "size:hash" of copied bytes, for the driver to check every side copied the same.
std::string Digest(std::string_view bytes);
// Writes the copied bytes to $GRID_BENCH_DUMP/<side>-<kind>.txt when that is set.
void DumpCopy(const std::string& side, const char* kind, std::string_view bytes);

// Prints the samples in the form the driver reads.
void Report(const Samples& samples);

}  // namespace compare
