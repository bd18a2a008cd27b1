// The faces the headless text engine draws with: the main one (the grid's font) and, for
// characters it lacks, the system fonts fontconfig sorts after it, each opened on first need
// at the engine's pixel size for FreeType (glyphs) and HarfBuzz (shaping).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace gridgadget {

struct FontCandidate;  // a font fontconfig offers, not opened yet

struct FontFace {
    FT_FaceRec_* face = nullptr;
    hb_font_t* font = nullptr;
    std::string file;
    int index = 0;  // the face in a font collection
    // A face of colour bitmaps (emoji) comes in fixed sizes: its glyphs are drawn scaled by
    // this from the size it has.
    bool color = false;
    double bitmapScale = 1;
    class FontFaces* owner = nullptr;
    uint32_t number = 0;  // in its owner
};

class FontFaces {
  public:
    // A glyph's advance as it is drawn (hinted, whole pixels), in 26.6 pixels: the text engine
    // knows it from the glyph it rasterized, which costs less than hinting it again for every
    // text shaped.
    using AdvanceOf = std::function<int32_t(uint32_t face, uint32_t glyph)>;
    // family: a fontconfig pattern such as "DejaVu Sans"; pixelSize: the em height in pixels.
    // HarfBuzz takes the advances of outline faces from advance.
    FontFaces(FT_LibraryRec_* library, const std::string& family, int pixelSize, AdvanceOf advance);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // The main face is number 0; nullptr when it could not be opened.
    FontFace* Main() { return faces_.empty() ? nullptr : faces_[0].get(); }
    FontFace& Face(uint32_t number) { return *faces_[number]; }
    // The face a cluster of characters is drawn from: the main face when it has them all, else
    // the first fallback that has them all, else the one that has the first, else the main one;
    // a cluster that asks for the emoji form (U+FE0F) tries the colour fonts first. Joiners,
    // style selectors and direction marks need no glyph of their own.
    uint32_t FaceForCluster(const uint32_t* codes, size_t count);
    bool MainHas(char32_t code);
    int32_t AdvanceOfGlyph(uint32_t face, uint32_t glyph) { return advance_(face, glyph); }

  private:
    int CandidateFor(char32_t code);  // the first that has it; -1 when none; remembered
    int FirstCandidateWith(char32_t code);
    bool CandidateHasAll(size_t candidate, const uint32_t* codes, size_t count);
    uint32_t FaceOfCandidate(size_t candidate);  // opened on first use; 0 when it fails

    std::unique_ptr<FontFace> Open(const FontCandidate& candidate);

    FT_LibraryRec_* library_;
    int pixelSize_;
    AdvanceOf advance_;
    const std::vector<FontCandidate>* candidates_ = nullptr;  // the process's sorted fonts
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::vector<int> faceOfCandidate_;  // -1: not opened yet
    // CandidateFor, remembered: in a table for the Basic Multilingual Plane (filled as asked),
    // in a map beyond it.
    static constexpr int16_t kNotAsked = -2;
    std::vector<int16_t> candidateOfBasic_;
    std::unordered_map<char32_t, int> candidateOf_;
};

// The file fontconfig matches a family to; empty when none.
std::string MatchFontFile(const std::string& family);

}  // namespace gridgadget
