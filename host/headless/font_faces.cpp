// Faces by fontconfig: the family's match first, then the fonts fontconfig sorts after it that
// add characters, each with its character set; a face is opened when a character first needs it.
//
//   FaceForCluster -> MainHas | CandidateFor (char sets, remembered) -> FaceOfCandidate -> OpenFace
#include "host/headless/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace gridgadget {

struct FontCandidate {
    std::string file;
    int index = 0;
    FcCharSet* charset = nullptr;  // owned; nullptr for the main face, asked through FreeType
    bool color = false;            // colour glyphs (emoji)
};

namespace {

// fontconfig keeps one configuration for the whole process, shared by every headless host that
// comes and goes and by Qt's font database. It is given back once, at exit: the patterns of a
// lookup never outlive the lookup, and Qt's go with its application before then.
class FontconfigLifetime {
  public:
    FontconfigLifetime() : ready_(FcInit() != FcFalse) {}
    ~FontconfigLifetime() {
        if (ready_) FcFini();
    }
    FontconfigLifetime(const FontconfigLifetime&) = delete;
    FontconfigLifetime& operator=(const FontconfigLifetime&) = delete;
    bool Ready() const { return ready_; }

  private:
    bool ready_;
};

bool FontconfigReady() {
    static FontconfigLifetime lifetime;
    return lifetime.Ready();
}

FcPattern* FamilyPattern(const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

std::string FileOf(FcPattern* font, int& index) {
    FcChar8* file = nullptr;
    index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return reinterpret_cast<const char*>(file);
}

// The fonts of each family asked for, sorted once for the process: the sort reads every font's
// description and takes a while, and the fonts do not change while a program runs. Destroyed
// before fontconfig is given back, having been made after it.
class SortedFonts {
  public:
    ~SortedFonts() {
        for (auto& [family, list] : lists_)
            for (auto& candidate : list)
                if (candidate.charset) FcCharSetDestroy(candidate.charset);
    }
    const std::vector<FontCandidate>& For(const std::string& family) {
        auto [it, inserted] = lists_.try_emplace(family);
        if (inserted) Sort(family, it->second);
        return it->second;
    }

  private:
    void Sort(const std::string& family, std::vector<FontCandidate>& list);
    std::map<std::string, std::vector<FontCandidate>> lists_;
};

SortedFonts& Sorted() {
    FontconfigReady();
    static SortedFonts sorted;
    return sorted;
}

// Asks for the colour (emoji) form of the character before it.
constexpr uint32_t kEmojiStyle = 0xFE0F;

// Characters that need no glyph of their own: the font's shaping takes them or leaves them out,
// and a style selector only chooses the font.
bool NeedsGlyph(uint32_t c) {
    bool joiner = c == 0x200C || c == 0x200D, style = c == 0xFE0E || c == kEmojiStyle;
    bool directionMark = (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
                         (c >= 0x2066 && c <= 0x2069);
    return !joiner && !style && !directionMark;
}

// The strike of a bitmap face nearest above the size (the largest when none is), so that its
// glyphs are scaled down.
int StrikeFor(FT_Face face, int pixelSize) {
    int best = 0;
    for (int k = 0; k < face->num_fixed_sizes; ++k) {
        int size = static_cast<int>(face->available_sizes[k].y_ppem >> 6);
        int bestSize = static_cast<int>(face->available_sizes[best].y_ppem >> 6);
        bool above = size >= pixelSize, bestAbove = bestSize >= pixelSize;
        if ((above && (!bestAbove || size < bestSize)) || (!above && !bestAbove && size > bestSize))
            best = k;
    }
    return best;
}

hb_position_t DrawnAdvance(hb_font_t*, void* face, hb_codepoint_t glyph, void*) {
    auto* f = static_cast<FontFace*>(face);
    return f->owner->AdvanceOfGlyph(f->number, glyph);
}

void DrawnAdvances(hb_font_t*, void* face, unsigned count, const hb_codepoint_t* glyphs,
                   unsigned glyphStride, hb_position_t* advances, unsigned advanceStride, void*) {
    auto* f = static_cast<FontFace*>(face);
    for (unsigned k = 0; k < count; ++k) {
        *advances = f->owner->AdvanceOfGlyph(f->number, *glyphs);
        glyphs = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyphs) +
                                                         glyphStride);
        advances =
            reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advances) + advanceStride);
    }
}

// HarfBuzz's font functions for outline faces: the advances as drawn, everything else from
// FreeType (the parent font).
hb_font_funcs_t* DrawnAdvanceFuncs() {
    static hb_font_funcs_t* funcs = [] {
        hb_font_funcs_t* f = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(f, DrawnAdvance, nullptr, nullptr);
        hb_font_funcs_set_glyph_h_advances_func(f, DrawnAdvances, nullptr, nullptr);
        hb_font_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

// A face at the size for FreeType and HarfBuzz: outlines hinted as they are drawn, so that
// HarfBuzz's advances are the drawn ones; a bitmap face at its strike, its advances by HarfBuzz
// from the font's metrics at the size.
std::unique_ptr<FontFace> OpenFace(FT_Library library, const std::string& file, int index,
                                   int pixelSize) {
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
    auto opened = std::make_unique<FontFace>();
    opened->face = face;
    opened->file = file;
    opened->index = index;
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            FT_Done_Face(face);
            return nullptr;
        }
        opened->font = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(opened->font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
        return opened;
    }
    if (face->num_fixed_sizes <= 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    int strike = StrikeFor(face, pixelSize);
    if (FT_Select_Size(face, strike) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    opened->color = FT_HAS_COLOR(face);
    opened->bitmapScale =
        pixelSize / (static_cast<double>(face->available_sizes[strike].y_ppem) / 64.0);
    hb_face_t* shapes = hb_ft_face_create_referenced(face);
    opened->font = hb_font_create(shapes);
    hb_face_destroy(shapes);
    hb_font_set_scale(opened->font, pixelSize * 64, pixelSize * 64);
    return opened;
}

}  // namespace

void SortedFonts::Sort(const std::string& family, std::vector<FontCandidate>& list) {
    int mainIndex = 0;
    std::string main = MatchFontFile(family);
    list.push_back({main, mainIndex, nullptr, false});
    FcPattern* pattern = FamilyPattern(family);
    if (!pattern) return;
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    for (int k = 0; fonts && k < fonts->nfont; ++k) {
        int index = 0;
        std::string file = FileOf(fonts->fonts[k], index);
        FcCharSet* charset = nullptr;
        if (file.empty() || (file == main && index == mainIndex) ||
            FcPatternGetCharSet(fonts->fonts[k], FC_CHARSET, 0, &charset) != FcResultMatch)
            continue;
        FcBool color = FcFalse;
        FcPatternGetBool(fonts->fonts[k], FC_COLOR, 0, &color);
        list.push_back({file, index, FcCharSetCopy(charset), color == FcTrue});
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
}

std::string MatchFontFile(const std::string& family) {
    std::string path;
    if (!FontconfigReady()) return path;
    FcPattern* pattern = FamilyPattern(family);
    if (!pattern) return path;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    int index = 0;
    if (match) path = FileOf(match, index);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

FontFaces::FontFaces(FT_LibraryRec_* library, const std::string& family, int pixelSize,
                     AdvanceOf advance)
    : library_(library), pixelSize_(pixelSize), advance_(std::move(advance)) {
    if (!library_ || !FontconfigReady()) return;
    candidates_ = &Sorted().For(family);
    faceOfCandidate_.assign(candidates_->size(), -1);
    std::unique_ptr<FontFace> main = Open((*candidates_)[0]);
    if (!main) return;
    faces_.push_back(std::move(main));
    faceOfCandidate_[0] = 0;
}

// The next number, with HarfBuzz asking the owner for the advances of an outline face.
std::unique_ptr<FontFace> FontFaces::Open(const FontCandidate& candidate) {
    std::unique_ptr<FontFace> face =
        OpenFace(library_, candidate.file, candidate.index, pixelSize_);
    if (!face) return face;
    face->owner = this;
    face->number = static_cast<uint32_t>(faces_.size());
    if (FT_IS_SCALABLE(face->face) && advance_) {
        hb_font_t* drawn = hb_font_create_sub_font(face->font);
        hb_font_destroy(face->font);
        hb_font_set_funcs(drawn, DrawnAdvanceFuncs(), face.get(), nullptr);
        face->font = drawn;
    }
    return face;
}

FontFaces::~FontFaces() {
    for (auto& face : faces_) {
        hb_font_destroy(face->font);
        FT_Done_Face(face->face);
    }
}

bool FontFaces::MainHas(char32_t code) {
    return !faces_.empty() && FT_Get_Char_Index(faces_[0]->face, code) != 0;
}

int FontFaces::CandidateFor(char32_t code) {
    constexpr char32_t kBasicPlane = 0x10000;
    if (code < kBasicPlane) {
        if (candidateOfBasic_.empty()) candidateOfBasic_.assign(kBasicPlane, kNotAsked);
        int16_t& known = candidateOfBasic_[code];
        if (known == kNotAsked) known = static_cast<int16_t>(FirstCandidateWith(code));
        return known;
    }
    auto [it, inserted] = candidateOf_.try_emplace(code, -1);
    if (inserted) it->second = FirstCandidateWith(code);
    return it->second;
}

int FontFaces::FirstCandidateWith(char32_t code) {
    if (MainHas(code)) return 0;
    for (size_t k = 1; k < candidates_->size(); ++k)
        if (FcCharSetHasChar((*candidates_)[k].charset, code)) return static_cast<int>(k);
    return -1;
}

bool FontFaces::CandidateHasAll(size_t candidate, const uint32_t* codes, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        if (!NeedsGlyph(codes[k])) continue;
        bool has = candidate == 0 ? MainHas(codes[k])
                                  : FcCharSetHasChar((*candidates_)[candidate].charset, codes[k]);
        if (!has) return false;
    }
    return true;
}

uint32_t FontFaces::FaceOfCandidate(size_t candidate) {
    int& face = faceOfCandidate_[candidate];
    if (face >= 0) return static_cast<uint32_t>(face);
    std::unique_ptr<FontFace> opened = Open((*candidates_)[candidate]);
    face = 0;  // a font that does not open falls back to the main face, once
    if (opened) {
        face = static_cast<int>(faces_.size());
        faces_.push_back(std::move(opened));
    }
    return static_cast<uint32_t>(face);
}

uint32_t FontFaces::FaceForCluster(const uint32_t* codes, size_t count) {
    if (faces_.empty() || count == 0) return 0;
    if (count == 1) {
        int candidate = CandidateFor(codes[0]);
        return candidate <= 0 ? 0 : FaceOfCandidate(static_cast<size_t>(candidate));
    }
    if (std::find(codes, codes + count, kEmojiStyle) != codes + count)
        for (size_t k = 1; k < candidates_->size(); ++k)
            if ((*candidates_)[k].color && CandidateHasAll(k, codes, count))
                return FaceOfCandidate(k);
    if (CandidateHasAll(0, codes, count)) return 0;
    for (size_t k = 1; k < candidates_->size(); ++k)
        if (CandidateHasAll(k, codes, count)) return FaceOfCandidate(k);
    const uint32_t* first = std::find_if(codes, codes + count, NeedsGlyph);
    int candidate = first == codes + count ? 0 : CandidateFor(*first);
    return candidate <= 0 ? 0 : FaceOfCandidate(static_cast<size_t>(candidate));
}

}  // namespace gridgadget
