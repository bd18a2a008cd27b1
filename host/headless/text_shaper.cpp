// Shape -> Decode -> ResolveLevels (FriBidi, only for text with right-to-left characters or
// direction controls) -> ResolveScripts -> SplitRuns (a face per grapheme cluster) -> runs in
// visual order -> ShapeRun (HarfBuzz, with the whole text as context) -> glyphs left to right.
// ShapePiece -> CutKeepsShape (HarfBuzz's safe breaks, scripts, joining across runs,
//               PieceKeepsLevels) -> the piece's glyphs from the text's.
#include "host/headless/text_shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>
#include <type_traits>

#include "host/grapheme.h"
#include "host/utf8.h"

namespace gridgadget {

namespace {

// HarfBuzz reads this many characters on either side of a run as its context.
constexpr size_t kContextCharacters = 5;
// Runs kept are at most this long: a name or a word, which texts share, not a paragraph.
constexpr size_t kMostKeptRunCharacters = 64;
// The most glyphs a run not kept keeps room for.
constexpr size_t kRoomKeptGlyphs = 256;
// Parts a run's key; no character has this value.
constexpr uint32_t kKeySeparator = 0xFFFFFFFF;

// Scripts HarfBuzz shapes with more than the font's substitutions and kerning (joining,
// reordering, syllables): their runs are worth keeping. Looking a run up costs more than shaping
// one of the others again.
bool KeepsShapedRuns(hb_script_t script) {
    switch (script) {
        case HB_SCRIPT_COMMON:
        case HB_SCRIPT_INHERITED:
        case HB_SCRIPT_LATIN:
        case HB_SCRIPT_GREEK:
        case HB_SCRIPT_CYRILLIC:
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_HANGUL:
            return false;
        default:
            return true;
    }
}

bool NeedsBidi(uint32_t code) {
    FriBidiCharType type = fribidi_get_bidi_type(code);
    return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
}

bool TakesNeighbourScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

bool IsMark(hb_unicode_funcs_t* unicode, uint32_t code) {
    hb_unicode_general_category_t category = hb_unicode_general_category(unicode, code);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// The character of text at byte i (a character start).
uint32_t CodeAt(std::string_view text, size_t i) {
    return static_cast<uint32_t>(NextCodePoint(text, i));
}

size_t CharactersBefore(std::string_view text, size_t end) {
    size_t count = 0;
    for (size_t i = 0; i < end; ++count) NextCodePoint(text, i);
    return count;
}

// Rule L2 of the bidirectional algorithm on whole runs: from the highest level down to the
// lowest odd one, every stretch of runs at that level or above turns round.
std::vector<size_t> VisualOrder(const std::vector<uint8_t>& levels) {
    std::vector<size_t> order(levels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (levels.empty()) return order;
    uint8_t highest = *std::max_element(levels.begin(), levels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t level : levels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t k = 0; k < order.size();) {
            if (levels[order[k]] < level) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(k),
                         order.begin() + static_cast<ptrdiff_t>(end));
            k = end;
        }
    }
    return order;
}

}  // namespace

TextShaper::TextShaper(FontFaces& faces) : faces_(faces), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

void TextShaper::Decode(std::string_view text) {
    codes_.clear();
    offsets_.clear();
    for (size_t i = 0; i < text.size();) {
        offsets_.push_back(static_cast<uint32_t>(i));
        codes_.push_back(static_cast<uint32_t>(NextCodePoint(text, i)));
    }
    offsets_.push_back(static_cast<uint32_t>(text.size()));
}

// The paragraph takes the direction of its first strong character, left to right when it has
// none; white space at its end goes back to the paragraph's level.
void TextShaper::ResolveLevels() {
    size_t n = codes_.size();
    levels_.assign(n, 0);
    if (std::none_of(codes_.begin(), codes_.end(), NeedsBidi)) return;
    static_assert(std::is_same_v<FriBidiCharType, uint32_t> &&
                  std::is_same_v<FriBidiBracketType, uint32_t> &&
                  std::is_same_v<FriBidiLevel, int8_t>);  // the types the vectors are kept in
    bidiTypes_.resize(n);
    brackets_.resize(n);
    bidiLevels_.resize(n);
    FriBidiCharType* types = bidiTypes_.data();
    FriBidiBracketType* brackets = brackets_.data();
    FriBidiLevel* levels = bidiLevels_.data();
    auto length = static_cast<FriBidiStrIndex>(n);
    fribidi_get_bidi_types(codes_.data(), length, types);
    fribidi_get_bracket_types(codes_.data(), length, types, brackets);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types, brackets, length, &direction, levels) == 0)
        return;
    if (fribidi_reorder_line(0, types, length, 0, direction, levels, nullptr, nullptr) == 0) return;
    for (size_t k = 0; k < n; ++k) levels_[k] = static_cast<uint8_t>(levels[k]);
}

// Spaces, digits, punctuation and marks belong to the script before them (at the start, to the
// first one after them), so that a run of one script stays whole.
void TextShaper::ResolveScripts() {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    size_t n = codes_.size();
    scripts_.assign(n, HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_INVALID;
    scriptStart_ = offsets_.back();
    for (size_t k = 0; k < n; ++k) {
        hb_script_t script = hb_unicode_script(unicode, codes_[k]);
        if (TakesNeighbourScript(script)) {
            if (last != HB_SCRIPT_INVALID) scripts_[k] = last;
            continue;
        }
        if (last == HB_SCRIPT_INVALID) {
            std::fill(scripts_.begin(), scripts_.begin() + static_cast<ptrdiff_t>(k), script);
            scriptStart_ = offsets_[k];
        }
        scripts_[k] = last = script;
    }
}

void TextShaper::SplitRuns(std::string_view text) {
    runs_.clear();
    size_t character = 0;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = ClusterEnd(text, begin);
        size_t first = character;
        while (character < codes_.size() && offsets_[character] < end) ++character;
        uint32_t face = faces_.FaceForCluster(codes_.data() + first, character - first);
        for (size_t k = first; k < character; ++k) {
            Run* run = runs_.empty() ? nullptr : &runs_.back();
            if (run && run->level == levels_[k] && run->script == scripts_[k] && run->face == face)
                ++run->length;
            else
                runs_.push_back({k, 1, levels_[k], scripts_[k], face});
        }
        begin = end;
    }
}

// What HarfBuzz's answer for a run depends on: its face, script, direction and flags, its
// characters, and of the characters around it (which it reads as context) the nearest that
// may join it, with the marks and format characters between, which joining passes over.
void TextShaper::RunKey(const Run& run, uint32_t flags) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    auto passedOver = [unicode](uint32_t code) {
        hb_unicode_general_category_t category = hb_unicode_general_category(unicode, code);
        return IsMark(unicode, code) || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
               fribidi_get_joining_type(code) == FRIBIDI_JOINING_TYPE_T;
    };
    std::string& key = runKey_;
    key.clear();
    auto add = [&key](uint32_t value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(run.face);
    add(run.script);
    add(run.level % 2 | flags << 1);
    size_t end = run.start + run.length;
    for (size_t k = run.start; k > 0 && run.start - k < kContextCharacters;) {
        add(codes_[--k]);
        if (!passedOver(codes_[k])) break;
    }
    add(kKeySeparator);
    for (size_t k = run.start; k < end; ++k) add(codes_[k]);
    add(kKeySeparator);
    for (size_t k = end; k < codes_.size() && k - end < kContextCharacters; ++k) {
        add(codes_[k]);
        if (!passedOver(codes_[k])) break;
    }
}

void TextShaper::ShapeRun(const Run& run, ShapedText& out) {
    auto flags = static_cast<uint32_t>(HB_BUFFER_FLAG_DEFAULT);
    if (run.start == 0) flags |= HB_BUFFER_FLAG_BOT;
    if (run.start + run.length == codes_.size()) flags |= HB_BUFFER_FLAG_EOT;
    const RunGlyphs* shaped = &runGlyphs_;
    if (run.length <= kMostKeptRunCharacters &&
        KeepsShapedRuns(static_cast<hb_script_t>(run.script))) {
        RunKey(run, flags);
        shaped = &shapedRuns_.Get(runKey_, [&](std::string_view, RunGlyphs& made) {
            ShapeWithHarfBuzz(run, flags, made);
        });
    } else {
        ShapeWithHarfBuzz(run, flags, runGlyphs_);
    }
    for (const RunGlyph& g : shaped->glyphs) {
        out.glyphs.push_back({run.face, g.index, out.advance + g.x, g.y,
                              offsets_[run.start + g.cluster], g.advance, g.unsafeToBreak});
        out.advance += g.advance;
    }
    // The room of a long run is not kept.
    if (runGlyphs_.glyphs.capacity() > kRoomKeptGlyphs)
        std::vector<RunGlyph>().swap(runGlyphs_.glyphs);
}

void TextShaper::ShapeWithHarfBuzz(const Run& run, uint32_t flags, RunGlyphs& made) {
    hb_buffer_clear_contents(buffer_);
    hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(flags));
    hb_buffer_add_codepoints(buffer_, codes_.data(), static_cast<int>(codes_.size()),
                             static_cast<unsigned>(run.start), static_cast<int>(run.length));
    hb_buffer_set_direction(buffer_, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
    hb_buffer_set_language(buffer_, hb_language_get_default());
    hb_shape(faces_.Face(run.face).font, buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    made.glyphs.clear();
    for (unsigned k = 0; k < count; ++k) {
        bool unsafe =
            (hb_glyph_info_get_glyph_flags(&infos[k]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0;
        made.glyphs.push_back({infos[k].codepoint, positions[k].x_advance, positions[k].x_offset,
                               positions[k].y_offset,
                               infos[k].cluster - static_cast<uint32_t>(run.start), unsafe});
    }
}

void TextShaper::Shape(std::string_view text, ShapedText& out) {
    out.glyphs.clear();
    out.advance = 0;
    out.runStarts.clear();
    out.levels.clear();
    out.scriptStart = static_cast<uint32_t>(text.size());
    if (text.empty() || !faces_.Main()) return;
    Decode(text);
    ResolveLevels();
    ResolveScripts();
    SplitRuns(text);
    std::vector<uint8_t> runLevels(runs_.size());
    for (size_t k = 0; k < runs_.size(); ++k) runLevels[k] = runs_[k].level;
    for (size_t k : VisualOrder(runLevels)) ShapeRun(runs_[k], out);
    for (const Run& run : runs_) out.runStarts.push_back(offsets_[run.start]);
    if (std::any_of(levels_.begin(), levels_.end(), [](uint8_t level) { return level != 0; }))
        out.levels = levels_;
    out.scriptStart = scriptStart_;
}

// Shaping the piece alone resolves the same levels for its characters as the whole text did.
bool TextShaper::PieceKeepsLevels(std::string_view text, const ShapedText& shaped, size_t cut,
                                  bool prefix) {
    if (shaped.levels.empty()) return true;  // no character asks for the algorithm
    size_t first = prefix ? 0 : CharactersBefore(text, cut);
    Decode(prefix ? text.substr(0, cut) : text.substr(cut));
    ResolveLevels();
    return std::equal(levels_.begin(), levels_.end(),
                      shaped.levels.begin() + static_cast<ptrdiff_t>(first));
}

// HarfBuzz marks where a run may not be cut; where runs meet, only the joining of the
// characters on either side (HarfBuzz's context) can change. The piece's characters keep their
// scripts when the script it starts with is its own (a suffix) or came from within it (a prefix).
bool TextShaper::CutKeepsShape(std::string_view text, const ShapedText& shaped, size_t cut,
                               bool prefix) {
    bool starts = false;
    for (const ShapedGlyph& g : shaped.glyphs) {
        if (g.cluster != cut) continue;
        if (g.unsafeToBreak) return false;
        starts = true;
    }
    if (!starts) return false;  // the cut lies inside a cluster of HarfBuzz's
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    if (!prefix && IsMark(unicode, CodeAt(text, cut))) return false;
    if (shaped.scriptStart < text.size()) {
        bool own = prefix ? shaped.scriptStart < cut
                          : !TakesNeighbourScript(hb_unicode_script(unicode, CodeAt(text, cut)));
        if (!own) return false;
    }
    if (std::binary_search(shaped.runStarts.begin(), shaped.runStarts.end(), cut)) {
        size_t across = prefix ? cut : PreviousCharacterStart(text, cut);
        if (fribidi_get_joining_type(CodeAt(text, across)) != FRIBIDI_JOINING_TYPE_U) return false;
    }
    return PieceKeepsLevels(text, shaped, cut, prefix);
}

bool TextShaper::ShapePiece(std::string_view text, const ShapedText& shaped, size_t cut,
                            bool prefix, ShapedText& out) {
    if (cut == 0 || cut >= text.size() || !CutKeepsShape(text, shaped, cut, prefix)) return false;
    out.glyphs.clear();
    out.advance = 0;
    int32_t pen = 0;  // in the whole text
    for (const ShapedGlyph& g : shaped.glyphs) {
        int32_t offset = g.x - pen;
        pen += g.advance;
        if ((g.cluster < cut) != prefix) continue;
        ShapedGlyph& kept = out.glyphs.emplace_back(g);
        kept.x = out.advance + offset;
        if (!prefix) kept.cluster -= static_cast<uint32_t>(cut);
        out.advance += g.advance;
    }
    out.runStarts.clear();
    if (!prefix) out.runStarts.push_back(0);
    for (uint32_t start : shaped.runStarts)
        if (prefix ? start < cut : start > cut)
            out.runStarts.push_back(prefix ? start : start - static_cast<uint32_t>(cut));
    out.levels.clear();
    if (!shaped.levels.empty()) {
        size_t first = prefix ? 0 : CharactersBefore(text, cut);
        size_t count = prefix ? CharactersBefore(text, cut) : shaped.levels.size() - first;
        auto from = shaped.levels.begin() + static_cast<ptrdiff_t>(first);
        if (std::any_of(from, from + static_cast<ptrdiff_t>(count),
                        [](uint8_t level) { return level != 0; }))
            out.levels.assign(from, from + static_cast<ptrdiff_t>(count));
    }
    auto size = static_cast<uint32_t>(prefix ? cut : text.size() - cut);
    bool none = shaped.scriptStart >= text.size();
    out.scriptStart = none ? size : prefix ? shaped.scriptStart : 0;
    return true;
}

}  // namespace gridgadget
