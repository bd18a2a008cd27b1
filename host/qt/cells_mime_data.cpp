// The clipboard flavours of copied cells, converted from the marked text on demand: copying
// costs no UTF-16 text and no HTML unless a program pastes them.
#include "host/qt/cells_mime_data.h"

#include <string_view>

namespace gridgadget {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString CellsMimeType() {
    return QStringLiteral("application/x-gridgadget-cells");
}

CellsMimeData::CellsMimeData(std::shared_ptr<const std::string> marked, size_t plainFrom,
                             HostHtmlMaker html)
    : marked_(std::move(marked)),
      plainFrom_(std::min(plainFrom, marked_->size())),
      html_(std::move(html)) {}

QStringList CellsMimeData::formats() const {
    return {CellsMimeType(), QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

bool CellsMimeData::hasFormat(const QString& type) const {
    return formats().contains(type);
}

QVariant CellsMimeData::retrieveData(const QString& type, QMetaType) const {
    std::string_view marked(*marked_);
    if (type == CellsMimeType())
        return QByteArray(marked.data(), static_cast<qsizetype>(marked.size()));
    if (type == QLatin1String("text/plain")) return FromUtf8(marked.substr(plainFrom_));
    if (type == QLatin1String("text/html") && html_) return FromUtf8(html_(marked));
    return {};
}

}  // namespace gridgadget
