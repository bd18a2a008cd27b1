// Draw | Measure -> plain text ? glyphs by character (QRawFont)
//                 : lines_ (cached) -> LayOut (QTextLayout -> glyph runs) -> placed glyphs,
//                   each rasterized by QPainter at its quarter-pixel position -> DrawPlaced
// MeasurePieces -> glyph by glyph: sums of advances
//               | pieces_ (kept by text) -> LayOutPieces: the layout kept, cursor edges at cuts
#include "host/qt/qt_text.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "host/utf8.h"

namespace gridgadget {

namespace {

// Qt places glyphs at fractions of a pixel; a glyph is rasterized at each quarter it falls on,
// as Qt's own painting does.
constexpr int kSubpixelSteps = 4;
// Room around a glyph's bounding box when it is rasterized, for antialiasing.
constexpr int kGlyphMargin = 2;
// The most bytes of a text whose sums MeasurePieces keeps room for.
constexpr size_t kRoomKeptAdvances = 1024;
// A line as wide as no text gets, so that it never wraps.
constexpr qreal kUnboundedWidth = 1e7;

// A premultiplied ARGB pixel's colour as 0x00BBGGRR.
uint32_t Unpremultiplied(QRgb pixel) {
    uint32_t alpha = qAlpha(pixel);
    if (alpha == 0) return 0;
    auto channel = [alpha](uint32_t c) {
        return std::min<uint32_t>(255, (c * 255 + alpha / 2) / alpha);
    };
    return channel(qRed(pixel)) | channel(qGreen(pixel)) << 8 | channel(qBlue(pixel)) << 16;
}

}  // namespace

QtText::QtText(const QFont& font)
    : font_(font),
      metrics_(font),
      raw_(QRawFont::fromFont(font)),
      glyphs_(
          [this](GlyphBitmap& g, char32_t code) { RasterizeCharacter(g, code); },
          [this](GlyphBitmap& g, uint32_t key, uint32_t index) { RasterizeGlyph(g, key, index); }) {
    plain_.Learn([this](char32_t code) { return raw_.supportsCharacter(code); });
}

void QtText::RasterizeCharacter(GlyphBitmap& g, char32_t code) {
    QString s = QString::fromUcs4(&code, 1);
    g.advance = metrics_.horizontalAdvance(s);
    QList<quint32> indexes = raw_.glyphIndexesForString(s);
    if (indexes.isEmpty()) return;
    QImage alpha = raw_.alphaMapForGlyph(indexes[0], QRawFont::PixelAntialiasing);
    QRectF box = raw_.boundingRect(indexes[0]);
    g.left = static_cast<int>(std::floor(box.left()));
    g.top = static_cast<int>(std::floor(box.top()));
    g.width = (alpha.width() + 3) / 4 * 4;
    g.rows = alpha.height();
    g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 0);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < alpha.width(); ++c)
            g.coverage[static_cast<size_t>(r) * g.width + c] =
                static_cast<uint8_t>(qAlpha(alpha.pixel(c, r)));
}

uint32_t QtText::FontNumber(const QRawFont& font) {
    for (size_t k = 0; k < fonts_.size(); ++k)
        if (fonts_[k] == font) return static_cast<uint32_t>(k);
    fonts_.push_back(font);
    return static_cast<uint32_t>(fonts_.size() - 1);
}

// The glyph painted in black on transparency by Qt itself: its alpha is the coverage, and a
// colour glyph (an emoji) shows in its colours, which are kept.
void QtText::RasterizeGlyph(GlyphBitmap& g, uint32_t key, uint32_t index) {
    const QRawFont& font = fonts_[key / kSubpixelSteps];
    qreal fraction = static_cast<qreal>(key % kSubpixelSteps) / kSubpixelSteps;
    QRectF box = font.boundingRect(index);
    if (box.isEmpty()) return;
    g.left = static_cast<int>(std::floor(box.left())) - kGlyphMargin;
    g.top = static_cast<int>(std::floor(box.top())) - kGlyphMargin;
    int width = static_cast<int>(std::ceil(box.right() + fraction)) + kGlyphMargin - g.left;
    int rows = static_cast<int>(std::ceil(box.bottom())) + kGlyphMargin - g.top;
    QImage picture(width, rows, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({index});
        run.setPositions({QPointF(-g.left + fraction, -g.top)});
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    g.width = (width + 3) / 4 * 4;
    g.rows = rows;
    g.coverage.assign(static_cast<size_t>(g.width) * rows, 0);
    std::vector<uint32_t> colors(g.coverage.size(), 0);
    bool colored = false;
    for (int r = 0; r < rows; ++r) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(r));
        for (int c = 0; c < width; ++c) {
            QRgb p = line[c];
            size_t at = static_cast<size_t>(r) * g.width + c;
            g.coverage[at] = static_cast<uint8_t>(qAlpha(p));
            if ((p & 0xFFFFFF) == 0) continue;
            colored = true;
            colors[at] = Unpremultiplied(p);
        }
    }
    if (colored) g.colors = std::move(colors);
}

// One line laid out by Qt, its direction taken from its first strong character; glyphs stand at
// whole pixels from the pen plus the quarter their glyph was rasterized at, on the main font's
// baseline.
void QtText::LayOut(std::string_view text, Line& line) {
    laidText_.assign(text);
    layout_ = std::make_unique<QTextLayout>(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font_);
    QTextLayout& layout = *layout_;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    if (!row.isValid()) {
        layout.endLayout();
        return;
    }
    row.setLineWidth(kUnboundedWidth);
    layout.endLayout();
    line.width = static_cast<int>(std::lround(row.horizontalAdvance()));
    for (const QGlyphRun& run : layout.glyphRuns()) {
        uint32_t font = FontNumber(run.rawFont());
        QList<quint32> indexes = run.glyphIndexes();
        QList<QPointF> positions = run.positions();
        for (qsizetype k = 0; k < indexes.size(); ++k) {
            qreal x = positions[k].x(), whole = std::floor(x);
            auto step = static_cast<uint32_t>((x - whole) * kSubpixelSteps);
            GlyphCache::Entry& glyph = glyphs_.OfIndex(
                font * kSubpixelSteps + std::min<uint32_t>(step, kSubpixelSteps - 1), indexes[k]);
            line.placed.push_back({&glyph, static_cast<int>(whole),
                                   static_cast<int>(std::lround(positions[k].y() - row.ascent()))});
        }
    }
}

QtText::Line& QtText::LineOf(std::string_view text) {
    return lines_.Get(text, [this](std::string_view t, Line& l) { LayOut(t, l); });
}

bool QtText::MeasurePieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                           std::vector<int>& widths) {
    widths.clear();
    bool plain = plain_.Takes(text);
    if (text.size() > kMostShapedBytes || plain) {
        std::vector<int>& before = pieceAdvances_;  // of the characters before byte b
        glyphs_.AdvancesBefore(text, before);
        for (size_t cut : cuts)
            widths.push_back(fromStart ? before[cut] : before[text.size()] - before[cut]);
        ReleaseLongRoom();
        return plain;  // pieces of a long text short enough are laid out by Qt
    }
    // A text cut in one frame is mostly cut the same way in the next: its widths are kept.
    pieceKey_.assign(text);
    pieceKey_.push_back(fromStart ? '<' : '>');
    Pieces& kept = pieces_.Get(pieceKey_, [](std::string_view, Pieces&) {});
    if (kept.cuts != cuts) {
        kept.cuts = cuts;
        kept.own = LayOutPieces(text, cuts, fromStart, kept.widths);
    }
    widths = kept.widths;
    return kept.own;
}

bool QtText::LayOutPieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                          std::vector<int>& widths) {
    widths.clear();
    if (laidText_ != text) {
        Line scratch;
        LayOut(text, scratch);
    }
    if (layout_->lineCount() == 0) {  // Qt made no line of it
        for (size_t cut : cuts)
            widths.push_back(Measure(fromStart ? text.substr(0, cut) : text.substr(cut)));
        return true;
    }
    // Qt counts in UTF-16 units; malformed bytes are one unit each, as the decoder's steps.
    std::vector<int>& units = pieceAdvances_;  // at each character start
    units.assign(text.size() + 1, 0);
    int unit = 0;
    for (size_t i = 0; i < text.size();) {
        units[i] = unit;
        unit += NextCodePoint(text, i) >= 0x10000 ? 2 : 1;
    }
    units[text.size()] = unit;
    // Each piece a step longer than the one before grows by the distance between the edges of
    // the cluster it adds, wherever the bidirectional order puts that cluster.
    QTextLine row = layout_->lineAt(0);
    qreal sum = 0, edge = row.cursorToX(units[cuts.front()]);
    for (size_t cut : cuts) {
        qreal next = row.cursorToX(units[cut]);
        sum += std::abs(next - edge);
        edge = next;
        widths.push_back(static_cast<int>(std::lround(sum)));
    }
    ReleaseLongRoom();
    return false;
}

void QtText::ReleaseLongRoom() {
    if (pieceAdvances_.capacity() > kRoomKeptAdvances) std::vector<int>().swap(pieceAdvances_);
}

// Text longer than kMostShapedBytes is drawn from the main font glyph by glyph.
int QtText::Draw(Image32& image, int x, int y, std::string_view text, uint32_t color) {
    if (text.size() > kMostShapedBytes || plain_.Takes(text)) {
        if (logical_)
            return glyphs_.DrawScaled(image, x, y + metrics_.ascent(), text, color,
                                      logical_->glyphs_, ratio_);
        return glyphs_.Draw(image, x, y + metrics_.ascent(), text, color);
    }
    const Line& line = LineOf(text);
    glyphs_.DrawPlaced(image, x, y + metrics_.ascent(), line.placed.data(), line.placed.size(),
                       color);
    return x + line.width;
}

int QtText::Measure(std::string_view text) {
    int width = 0;
    if (text.size() > kMostShapedBytes) return glyphs_.Measure(text);
    if (glyphs_.MeasureIf(
            text, [this](char32_t code) { return plain_.Has(code); }, width))
        return width;
    return LineOf(text).width;
}

}  // namespace gridgadget
