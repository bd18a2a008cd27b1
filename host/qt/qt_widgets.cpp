// The image view paints the backing image 1:1 from its top-left corner. Of the region Qt asks
// for, the part the image covers is copied from it (the image is opaque, so nothing is drawn
// under it) and only the rest is filled with the window colour. The scroll bar compares where
// its handle is drawn for a new value with where it was painted last.
#include "host/qt/qt_widgets.h"

#include "gridgadget/host.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

namespace gridgadget {

namespace {

// The window's backing store holds 0xFFRRGGBB words (Format_RGB32); pixels of ours are
// 0xAABBGGRR. Swapping red and blue here, in a loop the compiler vectorizes, then copying
// like to like costs far less than Qt's conversion of a foreign format while it draws.
void ToNative(const uint32_t* from, uint32_t* to, int count) {
    for (int i = 0; i < count; ++i) {
        uint32_t p = from[i];
        to[i] = 0xFF000000u | (p & 0x0000FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
}

}  // namespace

ImageViewWidget::ImageViewWidget(QWidget* parent, std::function<Picture(int64_t)> picture,
                                 std::function<void()> ratioDiffers,
                                 std::function<void(int, int32_t)> clicked)
    : QWidget(parent),
      picture_(std::move(picture)),
      ratioDiffers_(std::move(ratioDiffers)),
      clicked_(std::move(clicked)) {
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

// The device pixels under a logical rectangle at ratio, clipped to w x h.
QRect DeviceRect(const QRect& r, double ratio, int w, int h) {
    if (ratio == 1.0) return r & QRect(0, 0, w, h);
    int x0 = static_cast<int>(std::floor(r.left() * ratio));
    int y0 = static_cast<int>(std::floor(r.top() * ratio));
    int x1 = static_cast<int>(std::ceil((r.right() + 1) * ratio));
    int y1 = static_cast<int>(std::ceil((r.bottom() + 1) * ratio));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)) & QRect(0, 0, w, h);
}

// The image holds device pixels: at the widget's own ratio Qt copies them 1:1 into the window.
void ImageViewWidget::paintEvent(QPaintEvent* event) {
    Picture shown = picture_(handle_);
    const Image32* picture = shown.image;
    QPainter painter(this);
    QRegion uncovered = event->region();
    if (picture) {
        double ratio = shown.ratio;
        if (ratio != devicePixelRatioF() && ratioDiffers_) ratioDiffers_();
        int w = picture->width, h = picture->height;
        if (native_.width() != w || native_.height() != h)
            native_ = QImage(w, h, QImage::Format_RGB32);
        native_.setDevicePixelRatio(ratio);
        QRect logical(0, 0, static_cast<int>(std::floor(w / ratio)),
                      static_cast<int>(std::floor(h / ratio)));
        QRegion covered = uncovered & logical;
        auto* native = reinterpret_cast<uint32_t*>(native_.bits());
        size_t stride = static_cast<size_t>(native_.bytesPerLine()) / 4;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : covered) {
            QRect d = DeviceRect(r, ratio, w, h);
            for (int y = d.top(); y <= d.bottom(); ++y)
                ToNative(picture->Row(y) + d.left(),
                         native + static_cast<size_t>(y) * stride + d.left(), d.width());
            painter.setClipRect(r);  // one rectangle of clip: Qt copies the lines straight
            if (ratio == 1.0)
                painter.drawImage(r.topLeft(), native_, r);
            else
                painter.drawImage(QRectF(d.left() / ratio, d.top() / ratio, d.width() / ratio,
                                         d.height() / ratio),
                                  native_, QRectF(d));
        }
        painter.setClipping(false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        uncovered -= covered;
    }
    for (const QRect& r : uncovered) painter.fillRect(r, palette().window());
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
    else if (event->button() == Qt::RightButton)
        clicked_(HOST_EVENT_TYPE_RIGHT_CLICK, ModifiersOf(*event));
}

void ImageViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        clicked_(HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK, ModifiersOf(*event));
}

}  // namespace gridgadget

namespace gridgadget {

namespace {

// The handle's outline and shadow reach a little past the rectangle the style gives it.
constexpr int kHandleMargin = 2;

}  // namespace

GridScrollBar::GridScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QRect GridScrollBar::Handle() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

int GridScrollBar::Ends() const {
    return (value() == minimum() ? 1 : 0) | (value() == maximum() ? 2 : 0);
}

void GridScrollBar::sliderChange(SliderChange change) {
    if (change != SliderValueChange || shownEnds_ < 0 || Ends() != shownEnds_)
        return QScrollBar::sliderChange(change);
    QRect handle = Handle();
    if (handle == shownHandle_) return;
    int m = kHandleMargin;
    update(QRegion(handle.adjusted(-m, -m, m, m)) + shownHandle_.adjusted(-m, -m, m, m));
}

void GridScrollBar::paintEvent(QPaintEvent* event) {
    shownHandle_ = Handle();
    shownEnds_ = Ends();
    QScrollBar::paintEvent(event);
}

}  // namespace gridgadget
