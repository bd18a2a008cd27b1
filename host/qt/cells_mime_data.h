// Copied cells on the Qt clipboard: the grid's marked text, plain text and an HTML table, of
// which only the marked text is held; the others are made when a program asks for them.
#pragma once

#include <QMimeData>
#include <memory>
#include <string>

#include "gridgadget/host.h"

namespace gridgadget {

// The flavour that carries copied cells from grid to grid, header mark included.
QString CellsMimeType();

class CellsMimeData : public QMimeData {
  public:
    CellsMimeData(std::shared_ptr<const std::string> marked, size_t plainFrom, HostHtmlMaker html);
    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;
    const std::string& Marked() const { return *marked_; }

  protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override;

  private:
    std::shared_ptr<const std::string> marked_;
    size_t plainFrom_;
    HostHtmlMaker html_;
};

}  // namespace gridgadget
