// The image view paints the backing image 1:1 from its top-left corner. Of the region Qt asks
// for, the part the image covers is copied from it (the image is opaque, so nothing is drawn
// under it) and only the rest is filled with the window colour.
#include "host/qt/qt_widgets.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace gridgadget {

ImageViewWidget::ImageViewWidget(QWidget* parent,
                                 std::function<const void*(int64_t, int&, int&)> picture,
                                 std::function<void(int)> clicked)
    : QWidget(parent), picture_(std::move(picture)), clicked_(std::move(clicked)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageViewWidget::Show(int64_t handle) {
    handle_ = handle;
    update();
}

void ImageViewWidget::ShowChanged(int64_t handle, const std::vector<HostRect>& changed) {
    if (handle != handle_) {
        Show(handle);
        return;
    }
    // Moved rows are moved in the window's own pixels (what it had still to paint moves along);
    // the rows that the move uncovers are painted from the image.
    QRegion region;
    for (const HostRect& r : changed) {
        QRect rect(r.x, r.y, r.width, r.height);
        if (r.movedBy != 0)
            scroll(0, r.movedBy, rect.united(rect.translated(0, -r.movedBy)));
        else
            region += rect;
    }
    if (!region.isEmpty()) update(region);
}

void ImageViewWidget::paintEvent(QPaintEvent* event) {
    int w = 0, h = 0;
    const void* pixels = picture_(handle_, w, h);
    QPainter painter(this);
    QRegion uncovered = event->region();
    if (pixels) {
        // Pixels are 0xAABBGGRR words: bytes R, G, B, A in memory.
        QImage image(static_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_RGBX8888);
        QRegion covered = uncovered & QRect(0, 0, w, h);
        for (const QRect& r : covered) painter.drawImage(r.topLeft(), image, r);
        uncovered -= covered;
    }
    for (const QRect& r : uncovered) painter.fillRect(r, palette().window());
}

void ImageViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) clicked_(0);
}

void ImageViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) clicked_(2);
}

}  // namespace gridgadget
