// Luminance from a table of the linear light of each channel value, so that choosing a text
// colour per painted cell costs a few lookups.
#include "model/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gridgadget {

namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
// The steps toward black or white ReadableOn tries, each a sixteenth further.
constexpr int kReadableSteps = 16;

const std::array<double, 256>& LinearLight() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            double c = v / 255.0;
            t[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

uint32_t Channel(uint32_t color, int shift) {
    return (color >> shift) & 0xFF;
}

}  // namespace

uint32_t MixColors(uint32_t from, uint32_t to, double share) {
    share = std::clamp(share, 0.0, 1.0);
    uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double a = Channel(from, shift), b = Channel(to, shift);
        mixed |= static_cast<uint32_t>(std::lround(a + (b - a) * share)) << shift;
    }
    return mixed;
}

double RelativeLuminance(uint32_t color) {
    const std::array<double, 256>& light = LinearLight();
    return 0.2126 * light[Channel(color, 0)] + 0.7152 * light[Channel(color, 8)] +
           0.0722 * light[Channel(color, 16)];
}

double ContrastRatio(uint32_t a, uint32_t b) {
    double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t ReadableOn(uint32_t text, uint32_t back) {
    text &= kWhite;
    if (ContrastRatio(text, back) >= kReadableContrast) return text;
    uint32_t toward = ContrastRatio(kBlack, back) >= ContrastRatio(kWhite, back) ? kBlack : kWhite;
    for (int step = 1; step < kReadableSteps; ++step) {
        uint32_t moved = MixColors(text, toward, static_cast<double>(step) / kReadableSteps);
        if (ContrastRatio(moved, back) >= kReadableContrast) return moved;
    }
    return toward;
}

}  // namespace gridgadget
