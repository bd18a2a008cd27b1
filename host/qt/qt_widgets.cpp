// The image view paints the backing image 1:1 from its top-left corner.
#include "host/qt/qt_widgets.h"

#include "host/host.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace gridgadget {

ImageViewWidget::ImageViewWidget(QWidget* parent,
                                 std::function<const void*(int64_t, int&, int&)> picture,
                                 std::function<void(int, int32_t)> clicked)
    : QWidget(parent), picture_(std::move(picture)), clicked_(std::move(clicked)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageViewWidget::Show(int64_t handle) {
    handle_ = handle;
    update();
}

void ImageViewWidget::paintEvent(QPaintEvent*) {
    int w = 0, h = 0;
    const void* pixels = picture_(handle_, w, h);
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!pixels) return;
    // Pixels are 0xAABBGGRR words: bytes R, G, B, A in memory.
    QImage image(static_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_RGBX8888);
    painter.drawImage(0, 0, image);
}

namespace {

int32_t ModifiersOf(const QMouseEvent& event) {
    int32_t held = 0;
    if (event.modifiers() & Qt::ShiftModifier) held |= HOST_MOD_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) held |= HOST_MOD_CONTROL;
    return held;
}

}  // namespace

void ImageViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        clicked_(HOST_EVENT_TYPE_LEFT_CLICK, ModifiersOf(*event));
}

void ImageViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        clicked_(HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK, ModifiersOf(*event));
}

}  // namespace gridgadget
