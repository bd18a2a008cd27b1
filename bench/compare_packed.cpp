// Qt on its best path, as a Qt expert writes a table of short texts for speed: a model over rows
// of 16-byte cells holding their texts inline (no QString per cell), fixed 22 x 72 sections, a
// delegate that draws each cell as a glyph run from glyphs looked up once, sorts on keys read
// once, running sums under a totals row, and a copy written in one pass into memory kept from
// copy to copy, with our grid's quoting and, when typed, our grid's number texts.
#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QMimeData>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <vector>

#include "bench/compare_qt.h"

namespace compare {

namespace {

// A text in 16 bytes: up to 15 inline with the size in the last byte; longer ones on the heap,
// the last byte then 0xFF.
class PackedText {
  public:
    PackedText() { bytes_[kTag] = 0; }
    ~PackedText() { Release(); }
    PackedText(const PackedText&) = delete;
    PackedText& operator=(const PackedText&) = delete;

    void Assign(std::string_view text) {
        Release();
        if (text.size() <= kTag) {
            CopyShort(bytes_, text.data(), text.size());
            bytes_[kTag] = static_cast<char>(text.size());
            return;
        }
        char* p = new char[text.size()];
        std::memcpy(p, text.data(), text.size());
        uint32_t n = static_cast<uint32_t>(text.size());
        std::memcpy(bytes_, &p, sizeof p);
        std::memcpy(bytes_ + sizeof p, &n, sizeof n);
        bytes_[kTag] = kHeap;
    }
    bool Inline() const { return bytes_[kTag] != kHeap; }
    std::string_view View() const {
        if (Inline()) return {bytes_, static_cast<size_t>(bytes_[kTag])};
        char* p;
        uint32_t n;
        std::memcpy(&p, bytes_, sizeof p);
        std::memcpy(&n, bytes_ + sizeof p, sizeof n);
        return {p, n};
    }
    const char* Bytes() const { return bytes_; }
    void Release() {
        if (!Inline()) delete[] View().data();
        bytes_[kTag] = 0;
    }
    static constexpr char kHeap = static_cast<char>(0xFF);

  private:
    // Up to 15 bytes in at most two overlapping moves of a fixed size, without a call.
    static void CopyShort(char* to, const char* from, size_t n) {
        if (n >= 8) {
            uint64_t first, last;
            std::memcpy(&first, from, 8);
            std::memcpy(&last, from + n - 8, 8);
            std::memcpy(to, &first, 8);
            std::memcpy(to + n - 8, &last, 8);
        } else if (n >= 4) {
            uint32_t first, last;
            std::memcpy(&first, from, 4);
            std::memcpy(&last, from + n - 4, 4);
            std::memcpy(to, &first, 4);
            std::memcpy(to + n - 4, &last, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    static constexpr int kTag = 15;
    char bytes_[16];
};
static_assert(sizeof(PackedText) == 16);

using PackedRow = std::unique_ptr<PackedText[]>;

PackedRow NewRow() {
    return PackedRow(new PackedText[kColumns]);
}

// Whether a field must be quoted on the clipboard, as our grid quotes: it holds a TAB or a line
// break, or starts with a double quote.
bool NeedsQuotes(std::string_view field) {
    if (field.empty()) return false;
    if (field[0] == '"') return true;
    for (char c : field)
        if (c == '\t' || c == '\r' || c == '\n') return true;
    return false;
}

// The same for a text held inline, its 16 bytes tested eight at a time for any byte below 14
// (TAB, LF and CR are the only ones there that need quotes) before any byte is looked at.
bool InlineNeedsQuotes(const char* bytes, size_t size) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    constexpr uint64_t kAll = ~uint64_t{0}, kBelow = 14;
    if (size == 0) return false;
    if (bytes[0] == '"') return true;
    uint64_t low, high;
    std::memcpy(&low, bytes, sizeof low);
    std::memcpy(&high, bytes + sizeof low, sizeof high);
    if (size < 8) low |= kAll << (8 * size);
    high = size <= 8 ? kAll : high | kAll << (8 * (size - 8));
    auto suspect = [&](uint64_t w) { return ((w - kOnes * kBelow) & ~w & kHighs) != 0; };
    if (!suspect(low) && !suspect(high)) return false;
    return NeedsQuotes(std::string_view(bytes, size));
}

// Rows in the order of their keys, equal keys in row order: a stable radix sort of the keys with
// their rows, digit by digit from the lowest; a digit that all keys share takes no pass.
std::vector<uint32_t> RadixOrder(const std::vector<uint64_t>& keys) {
    constexpr int kBits = 11, kKeyBits = 64;
    constexpr size_t kBuckets = size_t{1} << kBits;
    struct Keyed {
        uint64_t key;
        uint32_t row;
    };
    size_t n = keys.size();
    std::vector<Keyed> from(n), to(n);
    for (size_t r = 0; r < n; ++r) from[r] = {keys[r], static_cast<uint32_t>(r)};
    for (int shift = 0; shift < kKeyBits; shift += kBits) {
        std::array<uint32_t, kBuckets + 1> start{};
        for (const Keyed& k : from) ++start[((k.key >> shift) & (kBuckets - 1)) + 1];
        if (n == 0 || start[((from[0].key >> shift) & (kBuckets - 1)) + 1] == n) continue;
        for (size_t b = 0; b < kBuckets; ++b) start[b + 1] += start[b];
        for (const Keyed& k : from) to[start[(k.key >> shift) & (kBuckets - 1)]++] = k;
        from.swap(to);
    }
    std::vector<uint32_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = from[i].row;
    return order;
}

// The 16 first bytes of a text, zero-padded, as two big-endian words: ordering them orders the
// texts byte by byte up to there.
struct TextKey {
    uint64_t high, low;
    uint32_t row;
};
TextKey KeyOf(std::string_view text, uint32_t row) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, text.data(), std::min<size_t>(text.size(), sizeof bytes));
    uint64_t high, low;
    std::memcpy(&high, bytes, 8);
    std::memcpy(&low, bytes + 8, 8);
    return {__builtin_bswap64(high), __builtin_bswap64(low), row};
}

// A double as an unsigned number in the same order.
uint64_t OrderedBits(double value) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits & kSign ? ~bits : bits | kSign;
}

class PackedModel : public QAbstractTableModel {
  public:
    std::deque<PackedRow> rows;
    PackedRow spare;  // the row deleted last, emptied, for the next insert
    std::array<Shown, kColumns> shown{};
    std::vector<double> sums;
    bool totalsRow = false;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size()) + totalsRow;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        char scratch[kMaxShownBytes];
        std::string_view text = ShownText(index.row(), index.column(), scratch);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // The text a cell shows; typed and totals cells are written into scratch.
    std::string_view ShownText(int r, int c, char* scratch) const {
        if (r >= static_cast<int>(rows.size())) {
            if (c >= kSummed) return {};
            return {scratch, WriteShownValue(scratch, sums[c], Shown::kNumber)};
        }
        std::string_view text = rows[r][c].View();
        if (shown[c] == Shown::kText) return text;
        return {scratch, WriteShown(scratch, text, shown[c])};
    }

    void Fill(bool byRows) {
        beginResetModel();
        rows.clear();
        char buffer[kColumns][32];
        std::array<std::string_view, kColumns> texts;
        for (int r = 0; r < Size().rows; ++r) {
            PackedRow row = NewRow();
            if (byRows) {
                for (int c = 0; c < kColumns; ++c) texts[c] = CellChars(r, c, buffer[c]);
                SetRow(row, texts);
            } else {
                for (int c = 0; c < kColumns; ++c) row[c].Assign(CellChars(r, c, buffer[0]));
            }
            rows.push_back(std::move(row));
        }
        endResetModel();
    }
    static void SetRow(PackedRow& row, const std::array<std::string_view, kColumns>& texts) {
        for (int c = 0; c < kColumns; ++c) row[c].Assign(texts[c]);
    }

    void Sort(int column, bool numeric, bool ascending) {
        std::vector<uint32_t> order =
            numeric ? NumericOrder(column, ascending) : TextOrder(column, ascending);
        emit layoutAboutToBeChanged();
        std::deque<PackedRow> sorted;
        for (uint32_t r : order) sorted.push_back(std::move(rows[r]));
        rows.swap(sorted);
        emit layoutChanged();
    }

    void DeleteInsertRow0() {
        beginRemoveRows({}, 0, 0);
        spare = std::move(rows.front());
        rows.pop_front();
        endRemoveRows();
        Empty(spare);
        beginInsertRows({}, 0, 0);
        rows.push_front(spare ? std::move(spare) : NewRow());
        endInsertRows();
    }

    void SumColumns() {
        sums.assign(kSummed, 0.0);
        for (const PackedRow& row : rows)
            for (int c = 0; c < kSummed; ++c) sums[c] += ValueOf(row[c].View());
    }
    void ShowTotals() {
        if (sums.empty()) SumColumns();
        int at = static_cast<int>(rows.size());
        beginInsertRows({}, at, at);
        totalsRow = true;
        endInsertRows();
    }
    // The cell and the totals cell of its column are shown again.
    void Edit(int r, int c, std::string_view text) {
        if (c < kSummed && !sums.empty()) sums[c] += ValueOf(text) - ValueOf(rows[r][c].View());
        rows[r][c].Assign(text);
        QModelIndex cell = index(r, c);
        emit dataChanged(cell, cell);
        if (totalsRow && c < kSummed) {
            QModelIndex total = index(static_cast<int>(rows.size()), c);
            emit dataChanged(total, total);
        }
    }

    void Copy(bool typed) {
        for (int c = 0; c < kColumns; ++c) shown[c] = typed ? TypedShown(c) : Shown::kText;
        // Two buffers in turn: the clipboard lets go of the older one when it takes the newer.
        QByteArray& out = buffers_[next_];
        next_ ^= 1;
        WriteCells(out);
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/plain"), out);
        QGuiApplication::clipboard()->setMimeData(data);
        shown.fill(Shown::kText);
    }

  private:
    // The column's cells by row; the rows lie anywhere in memory, so each key is fetched a few
    // rows before it is read.
    template <class Read>
    void ReadKeys(int column, Read read) const {
        constexpr size_t kAhead = 16;
        std::vector<const PackedText*> cells;
        cells.reserve(rows.size());
        for (const PackedRow& row : rows) cells.push_back(&row[column]);
        for (size_t r = 0; r < cells.size(); ++r) {
            if (r + kAhead < cells.size()) __builtin_prefetch(cells[r + kAhead]);
            read(r, *cells[r]);
        }
    }
    std::vector<uint32_t> NumericOrder(int column, bool ascending) {
        std::vector<uint64_t> keys(rows.size());
        ReadKeys(column, [&](size_t r, const PackedText& cell) {
            uint64_t value = OrderedBits(ValueOf(cell.View()));
            keys[r] = ascending ? value : ~value;
        });
        return RadixOrder(keys);
    }
    std::vector<uint32_t> TextOrder(int column, bool ascending) {
        std::vector<TextKey> keys(rows.size());
        ReadKeys(column, [&](size_t r, const PackedText& cell) {
            keys[r] = KeyOf(cell.View(), static_cast<uint32_t>(r));
        });
        auto before = [&](const TextKey& a, const TextKey& b) {
            if (a.high != b.high) return ascending == (a.high < b.high);
            if (a.low != b.low) return ascending == (a.low < b.low);
            int order = rows[a.row][column].View().compare(rows[b.row][column].View());
            if (order != 0) return ascending == (order < 0);
            return a.row < b.row;  // equal keys keep their order
        };
        std::sort(keys.begin(), keys.end(), before);
        std::vector<uint32_t> order(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].row;
        return order;
    }

    // An emptied row whose texts own no memory is zeroed at once.
    static void Empty(PackedRow& row) {
        char* bytes = reinterpret_cast<char*>(row.get());
        size_t size = kColumns * sizeof(PackedText);
        if (!std::memchr(bytes, PackedText::kHeap, size)) {
            std::memset(bytes, 0, size);
            return;
        }
        for (int c = 0; c < kColumns; ++c) row[c].Release();
    }

    // Rows lie anywhere in memory: the next one is fetched while one is written.
    static void FetchAhead(const PackedText* cells) {
        constexpr size_t kCacheLine = 64;
        const char* bytes = reinterpret_cast<const char*>(cells);
        for (size_t at = 0; at < kColumns * sizeof(PackedText); at += kCacheLine)
            __builtin_prefetch(bytes + at);
    }

    void WriteCells(QByteArray& out) {
        // Room for a row of short texts or shown numbers; longer fields make their own room.
        constexpr size_t kRowRoom = kColumns * (kMaxShownBytes + 1) + 2;
        constexpr qsizetype kStep = qsizetype{1} << 16;
        out.resize(std::max(out.capacity(), qsizetype{kStep}));
        char* base = out.data();
        char* at = base;
        char* end = base + out.size();
        auto ensure = [&](size_t n) {
            if (static_cast<size_t>(end - at) >= n) return;
            qsizetype written = at - base;
            out.resize(std::max(2 * out.size(), written + static_cast<qsizetype>(n) + kStep));
            base = out.data();
            at = base + written;
            end = base + out.size();
        };
        for (size_t r = 0; r < rows.size(); ++r) {
            ensure(kRowRoom);
            if (r + 1 < rows.size()) FetchAhead(rows[r + 1].get());
            const PackedText* cells = rows[r].get();
            for (int c = 0; c < kColumns; ++c) {
                const PackedText& cell = cells[c];
                std::string_view text = cell.View();
                if (shown[c] != Shown::kText) {
                    at += WriteShown(at, text, shown[c]);  // numbers never need quotes
                } else if (cell.Inline() && !InlineNeedsQuotes(cell.Bytes(), text.size())) {
                    std::memcpy(at, cell.Bytes(), sizeof(PackedText));
                    at += text.size();
                } else if (!cell.Inline() && !NeedsQuotes(text)) {
                    ensure(text.size() + kRowRoom);
                    std::memcpy(at, text.data(), text.size());
                    at += text.size();
                } else {
                    ensure(2 * text.size() + 2 + kRowRoom);
                    *at++ = '"';
                    for (char ch : text) {
                        if (ch == '"') *at++ = '"';
                        *at++ = ch;
                    }
                    *at++ = '"';
                }
                if (c + 1 < kColumns) *at++ = '\t';
            }
            if (r + 1 < rows.size()) {
                *at++ = '\r';
                *at++ = '\n';
            }
        }
        out.resize(at - base);
    }

    std::array<QByteArray, 2> buffers_;
    int next_ = 0;
};

// Each printable ASCII character's glyph and advance, looked up once; a cell's text becomes a
// glyph run over those, drawn from the paint engine's glyph cache. Other texts are drawn as text.
class GlyphRunDelegate : public QAbstractItemDelegate {
  public:
    GlyphRunDelegate(const PackedModel& model, const QFont& font)
        : model_(model), font_(QRawFont::fromFont(font)) {
        QFontMetrics metrics(font);
        ascent_ = metrics.ascent();
        height_ = metrics.height();
        QString ascii;
        for (int ch = kFirst; ch <= kLast; ++ch) ascii += QChar(ch);
        QList<quint32> glyphs = font_.glyphIndexesForString(ascii);
        QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs);
        for (int i = 0; i < glyphs.size() && i < kCount; ++i) {
            glyphs_[i] = glyphs[i];
            advances_[i] = advances[i].x();
        }
        run_.setRawFont(font_);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        char scratch[kMaxShownBytes];
        std::string_view text = model_.ShownText(index.row(), index.column(), scratch);
        QColor color = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        if (painter->pen().color() != color) painter->setPen(color);
        if (!text.empty()) DrawText(painter, option.rect, text);
        if (option.state & QStyle::State_HasFocus)
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kColumnWidth, kRowHeight};
    }

  private:
    static constexpr int kFirst = 32, kLast = 126, kCount = kLast - kFirst + 1;
    static constexpr int kInset = 2;
    static constexpr size_t kMostGlyphs = 64;

    void DrawText(QPainter* painter, const QRect& rect, std::string_view text) const {
        qreal right = rect.width() - 2 * kInset, x = 0;
        int n = 0;
        for (char ch : text) {
            int i = static_cast<unsigned char>(ch) - kFirst;
            if (i < 0 || i >= kCount || n == static_cast<int>(kMostGlyphs)) {
                painter->drawText(rect.adjusted(kInset, 0, -kInset, 0),
                                  Qt::AlignLeft | Qt::AlignVCenter,
                                  QString::fromUtf8(text.data(), qsizetype(text.size())));
                return;
            }
            if (x + advances_[i] > right) break;
            indexes_[n] = glyphs_[i];
            positions_[n] = QPointF(x, 0);
            x += advances_[i];
            ++n;
        }
        run_.setRawData(indexes_.data(), positions_.data(), n);
        int baseline = rect.top() + (rect.height() - height_) / 2 + ascent_;
        painter->drawGlyphRun(QPointF(rect.left() + kInset, baseline), run_);
    }

    const PackedModel& model_;
    QRawFont font_;
    int ascent_ = 0, height_ = 0;
    std::array<quint32, kCount> glyphs_{};
    std::array<qreal, kCount> advances_{};
    mutable QGlyphRun run_;
    mutable std::array<quint32, kMostGlyphs> indexes_{};
    mutable std::array<QPointF, kMostGlyphs> positions_{};
};

class PackedVariant : public QtVariant {
  public:
    void Fill() override { Make().Fill(false); }
    bool FillsByRows() const override { return true; }
    void FillByRows() override { Make().Fill(true); }
    void Discard() override {
        view_.reset();
        model_.reset();
    }
    void Sort(int column, bool numeric, bool ascending) override {
        model_->Sort(column, numeric, ascending);
    }
    void DeleteInsertRow0() override { model_->DeleteInsertRow0(); }
    void SumColumns() override { model_->SumColumns(); }
    void Copy(bool typed) override { model_->Copy(typed); }
    QTableView& View() override {
        if (!view_) {
            view_ = std::make_unique<QTableView>();
            SizeSections(*view_);
            FixSections(*view_);
            view_->setItemDelegate(new GlyphRunDelegate(*model_, view_->font()));
            view_->setModel(model_.get());
        }
        return *view_;
    }
    bool KeepsSums() const override { return true; }
    void ShowTotals() override { model_->ShowTotals(); }
    void Edit(int row, int column, const std::string& text) override {
        model_->Edit(row, column, text);
    }

  private:
    PackedModel& Make() {
        model_ = std::make_unique<PackedModel>();
        return *model_;
    }
    std::unique_ptr<PackedModel> model_;
    std::unique_ptr<QTableView> view_;
};

}  // namespace

std::unique_ptr<QtVariant> MakePackedVariant() {
    return std::make_unique<PackedVariant>();
}

}  // namespace compare
