// The shared parts of the comparison's sides: lines, timing, cell texts, the typed text our grid
// shows, digests of copied bytes, and the report a side prints for the driver.
#include "bench/compare_common.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace compare {

namespace {

constexpr LineInfo kLines[kLineCount] = {
    {"fill, cell by cell (ms)", false, false},
    {"fill, a row at a time (ms)", false, false},
    {"memory per cell (bytes)", false, false},
    {"sort numeric text (ms)", false, false},
    {"sort text (ms)", false, false},
    {"insert+delete row 0, no view (us)", false, true},
    {"totals from scratch, no view (ms)", false, false},
    {"copy all, untyped (ms)", false, false},
    {"copy all, typed (ms)", false, false},
    {"full frame into the window (ms)", true, false},
    {"full repaint of the window (ms)", true, false},
    {"insert+delete row 0, shown (ms)", true, false},
    {"Down step in view (ms)", true, false},
    {"Down step that scrolls (ms)", true, false},
    {"PageDown (ms)", true, false},
    {"wheel notch, 3 rows (ms)", true, false},
    {"edit a summed cell, totals shown (ms)", true, false},
};

using Clock = std::chrono::steady_clock;

double Milliseconds(const std::function<void()>& work) {
    auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr uint64_t kMicro = 1000000;  // "%f" shows six decimals

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// A text of the plain form [-]digits[.digits] with at most 15 digits is one division of two
// exact doubles, which rounds as the C library's conversion does.
bool PlainValue(std::string_view text, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr long kMaxDigits = 15;
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = p < end && *p == '-';
    p += negative;
    const char* start = p;
    uint64_t digits = 0;
    for (; p < end && IsDigit(*p); ++p) digits = digits * 10 + uint64_t(*p - '0');
    long integerDigits = p - start, decimals = 0;
    if (p < end && *p == '.') {
        const char* first = ++p;
        for (; p < end && IsDigit(*p); ++p) digits = digits * 10 + uint64_t(*p - '0');
        decimals = p - first;
        if (decimals == 0) return false;
    }
    if (p != end || integerDigits == 0 || integerDigits + decimals > kMaxDigits) return false;
    value = static_cast<double>(digits) / kPowers[decimals];
    if (negative) value = -value;
    return true;
}

// |value| in millionths when its shortest decimal has at most six decimals, as our grid writes
// such a value: scaling and rounding find the only candidate below 10^15 millionths, and one
// division checks that it reads back as the value. False for any other value.
bool MicroUnits(double value, uint64_t& micro) {
    constexpr double kScale = 1e6, kFewDigits = 1e15;
    double magnitude = std::fabs(value), scaled = magnitude * kScale;
    if (!(scaled < kFewDigits)) return false;
    double whole = std::floor(scaled + 0.5);
    if (whole / kScale != magnitude) return false;
    micro = static_cast<uint64_t>(whole);
    return true;
}

// The integer characters of a digit text (sign included) as "###.###.##0" shows them: nine
// places, a '.' between groups only while characters other than a lone '-' are left; those
// beyond the ninth place are not shown.
char* WriteGroupedInteger(char* out, std::string_view integer) {
    constexpr int kPlaces = 9, kGroup = 3;
    char reversed[2 * kPlaces];
    int n = 0;
    size_t pending = integer.size();
    for (int place = 0; place < kPlaces; ++place) {
        bool onlySign = pending == 1 && integer[0] == '-';
        if (place > 0 && place % kGroup == 0 && pending > 0 && !onlySign) reversed[n++] = '.';
        if (pending > 0)
            reversed[n++] = integer[--pending];
        else if (place == 0)
            reversed[n++] = '0';
    }
    while (n > 0) *out++ = reversed[--n];
    return out;
}

// Adds one to the digits of an integer text (its sign kept), as a carry from the fraction does.
void AddOne(std::string& integer) {
    size_t i = integer.size();
    while (i > 0 && integer[i - 1] == '9') integer[--i] = '0';
    if (i > 0 && integer[i - 1] != '-')
        ++integer[i - 1];
    else
        integer.insert(i, 1, '1');
}

// The digits after the integer: two, the second rounded from the four dropped (half up at every
// dropped place from the right, so from 4445 on), or six and two spaces.
char* WriteFraction(char* out, uint32_t fraction, Shown shown) {
    *out++ = ',';
    if (shown == Shown::kNumber) {
        *out++ = static_cast<char>('0' + fraction / 10);
        *out++ = static_cast<char>('0' + fraction % 10);
        return out;
    }
    for (uint32_t place = kMicro / 10; place > 0; place /= 10)
        *out++ = static_cast<char>('0' + fraction / place % 10);
    *out++ = ' ';
    *out++ = ' ';
    return out;
}

// Rounds six decimals to what a shown number keeps; true when the carry reaches the integer.
bool KeepDecimals(uint32_t& fraction, Shown shown) {
    constexpr uint32_t kDrop = 10000, kCarriesFrom = 4445, kWhole = 100;
    if (shown != Shown::kNumber) return false;
    fraction = fraction / kDrop + (fraction % kDrop >= kCarriesFrom ? 1 : 0);
    if (fraction != kWhole) return false;
    fraction = 0;
    return true;
}

// The shortest decimal of a value of at least 10^9 and below 2^53 (where fixed notation is the
// shortest text) when it has at most six decimals, padded to six; else the "%f" text, rounded
// from the exact binary value. Larger values do not occur in these cells.
std::string_view SlowDigits(char* digits, size_t room, double value) {
    constexpr double kExactIntegers = 9007199254740992.0;
    constexpr size_t kDecimals = 6;
    if (std::isfinite(value) && std::fabs(value) < kExactIntegers) {
        char* end = std::to_chars(digits, digits + room, value, std::chars_format::fixed).ptr;
        std::string_view text(digits, static_cast<size_t>(end - digits));
        size_t point = text.find('.');
        size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
        if (decimals <= kDecimals) {
            if (point == std::string_view::npos) *end++ = '.';
            std::memset(end, '0', kDecimals - decimals);
            end += kDecimals - decimals;
            return {digits, static_cast<size_t>(end - digits)};
        }
    }
    char* end =
        std::to_chars(digits, digits + room, value, std::chars_format::fixed, kDecimals).ptr;
    return {digits, static_cast<size_t>(end - digits)};
}

// The same from the digit text, for values MicroUnits cannot take.
size_t WriteShownSlowly(char* out, double value, Shown shown) {
    constexpr size_t kRoom = 400;  // the largest double in fixed notation, six decimals
    char digits[kRoom];
    std::string_view text = SlowDigits(digits, kRoom, value);
    size_t point = text.find('.');
    if (point == std::string_view::npos) {  // inf or nan
        std::memcpy(out, text.data(), text.size());
        return text.size();
    }
    std::string integer(text.substr(0, point));
    uint32_t fraction = 0;
    std::from_chars(text.data() + point + 1, text.data() + text.size(), fraction);
    if (KeepDecimals(fraction, shown)) AddOne(integer);
    char* at = WriteFraction(WriteGroupedInteger(out, integer), fraction, shown);
    return static_cast<size_t>(at - out);
}

}  // namespace

RunSize& Size() {
    static RunSize size;
    return size;
}

const LineInfo& InfoOf(int line) {
    return kLines[line];
}

std::vector<double> Time(const std::function<void()>& work, const std::function<void()>& prepare) {
    std::vector<double> times;
    for (int i = 0; i <= kRepetitions; ++i) {
        if (prepare) prepare();
        double t = Milliseconds(work);
        if (i > 0) times.push_back(t);
    }
    return times;
}

std::vector<double> TimePerCall(const std::function<void()>& work) {
    std::vector<double> times = Time([&] {
        for (int i = 0; i < kBatch; ++i) work();
    });
    for (double& t : times) t = t * 1000.0 / kBatch;
    return times;
}

double Median(std::vector<double> samples) {
    if (samples.empty()) return -1;
    std::sort(samples.begin(), samples.end());
    size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

long HeapBytes() {
    return static_cast<long>(mallinfo2().uordblks);
}

double GrowthPerCell(long before) {
    return double(HeapBytes() - before) / (double(kColumns) * Size().rows);
}

std::string_view CellChars(int r, int c, char (&buffer)[32]) {
    char* end = buffer;
    if (c == kNumericColumn) {
        end = std::to_chars(buffer, buffer + sizeof buffer, (r * 7919) % 100000).ptr;
        std::memcpy(end, ".45", 3);
        end += 3;
    } else if (c == kTextColumn) {
        std::memcpy(buffer, "name ", 5);
        end = std::to_chars(buffer + 5, buffer + sizeof buffer, (r * 7919) % 32768).ptr;
    } else {
        end = std::to_chars(buffer, buffer + sizeof buffer, r * kColumns + c).ptr;
    }
    return {buffer, static_cast<size_t>(end - buffer)};
}

Shown TypedShown(int column) {
    if (column == kNumericColumn) return Shown::kFloat;
    return column < kSummed ? Shown::kNumber : Shown::kText;
}

double ValueOf(std::string_view text) {
    double value = 0;
    if (PlainValue(text, value)) return value;
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
}

// The digits of the double, then "###.###.##0,0~" or "###.###.##0,########".
size_t WriteShownValue(char* out, double value, Shown shown) {
    uint64_t micro;
    if (!MicroUnits(value, micro)) return WriteShownSlowly(out, value, shown);
    uint64_t integer = micro / kMicro;
    uint32_t fraction = static_cast<uint32_t>(micro % kMicro);
    if (KeepDecimals(fraction, shown)) ++integer;
    char digits[24];
    char* first = digits;
    if (std::signbit(value)) *first++ = '-';
    char* last = std::to_chars(first, digits + sizeof digits, integer).ptr;
    std::string_view chars(digits, static_cast<size_t>(last - digits));
    char* at = WriteFraction(WriteGroupedInteger(out, chars), fraction, shown);
    return static_cast<size_t>(at - out);
}

size_t WriteShown(char* out, std::string_view text, Shown shown) {
    if (shown == Shown::kText || text.empty()) {
        std::memcpy(out, text.data(), text.size());
        return text.size();
    }
    return WriteShownValue(out, ValueOf(text), shown);
}

std::string Digest(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    char text[64];
    std::snprintf(text, sizeof text, "%zu:%016llx", bytes.size(),
                  static_cast<unsigned long long>(hash));
    return text;
}

void DumpCopy(const std::string& side, const char* kind, std::string_view bytes) {
    const char* dir = std::getenv("GRID_BENCH_DUMP");
    if (!dir) return;
    std::string path = std::string(dir) + "/" + side + "-" + kind + ".txt";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

void Report(const Samples& samples) {
    for (int line = 0; line < kLineCount; ++line) {
        if (samples.lines[line].empty()) continue;
        std::printf("S %d", line);
        for (double v : samples.lines[line]) std::printf(" %.9g", v);
        std::printf("\n");
    }
    for (size_t kind = 0; kind < samples.copyDigests.size(); ++kind)
        if (!samples.copyDigests[kind].empty())
            std::printf("D %zu %s\n", kind, samples.copyDigests[kind].c_str());
    std::fflush(stdout);
}

}  // namespace compare
