// The image view paints the backing image 1:1 from its top-left corner. Of the region Qt asks
// for, the part the image covers is copied from it (the image is opaque, so nothing is drawn
// under it), straight into the window's backing store when that holds pixels of the window's
// own format, and only the rest is filled with the window colour. The scroll bar compares where
// its handle is drawn for a new value with where it was painted last.
#include "host/qt/qt_widgets.h"

#include "gridgadget/host.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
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

namespace {

// The image the painter writes into when its pixels are 0xAARRGGBB words that the view's
// device pixels land on one for one, whole pixels from the image's top-left corner; with the
// offset of the view's first pixel in it. nullptr for any other device or transform (a pixmap
// of another format, a picture, a printer, a scaled or turned painter), which Qt then draws on.
QImage* DeviceImage(QPainter& painter, double ratio, QPoint& offset) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
        format != QImage::Format_ARGB32)
        return nullptr;
    if (!image->isDetached()) return nullptr;  // writing must not make a copy of it
    QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio) return nullptr;
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return nullptr;
    offset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return image;
}

}  // namespace

// The image holds device pixels: at the widget's own ratio they are copied 1:1 into the
// window, straight into the window's backing store where the painter writes into an image of
// its format, else through an image of that format that Qt draws.
void ImageViewWidget::paintEvent(QPaintEvent* event) {
    Picture shown = picture_(handle_);
    const Image32* picture = shown.image;
    QPainter painter(this);
    QRegion region = event->region();
    if (!picture) {
        for (const QRect& r : region) painter.fillRect(r, palette().window());
        return;
    }
    double ratio = shown.ratio;
    if (ratio != devicePixelRatioF() && ratioDiffers_) ratioDiffers_();
    // The logical pixels the image covers whole, and those it covers at all: where its last
    // device column or row covers a logical pixel in part (at 1.25, say), the pixel gets the
    // window colour and then the image's device pixels over it.
    double w = picture->width / ratio, h = picture->height / ratio;
    QRect whole(0, 0, static_cast<int>(std::floor(w)), static_cast<int>(std::floor(h)));
    QRect touched(0, 0, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    for (const QRect& r : region - whole) painter.fillRect(r, palette().window());
    QRegion covered = region & touched;
    QPoint offset;
    if (QImage* device = DeviceImage(painter, ratio, offset))
        CopyInto(*device, offset, painter.paintEngine()->systemClip(), *picture, ratio, covered);
    else
        DrawThrough(painter, *picture, ratio, covered);
}

// Each rectangle's device pixels written into the device image, kept inside the image and the
// part of it being painted now (in device pixels; empty when the whole image may be painted).
void ImageViewWidget::CopyInto(QImage& device, QPoint offset, const QRegion& painting,
                               const Image32& picture, double ratio, const QRegion& covered) {
    QRect bounds = device.rect();
    auto* bits = reinterpret_cast<uint32_t*>(device.bits());
    size_t stride = static_cast<size_t>(device.bytesPerLine()) / 4;
    for (const QRect& r : covered) {
        QRect d = DeviceRect(r, ratio, picture.width, picture.height);
        QRegion target = QRegion(d.translated(offset) & bounds);
        if (!painting.isEmpty()) target &= painting;
        for (const QRect& t : target) {
            int from = t.left() - offset.x();
            for (int y = t.top(); y <= t.bottom(); ++y)
                ToNative(picture.Row(y - offset.y()) + from,
                         bits + static_cast<size_t>(y) * stride + t.left(), t.width());
        }
    }
}

// The same through an image in the window's pixel format, which Qt draws with the painter.
void ImageViewWidget::DrawThrough(QPainter& painter, const Image32& picture, double ratio,
                                  const QRegion& covered) {
    int w = picture.width, h = picture.height;
    if (native_.width() != w || native_.height() != h) native_ = QImage(w, h, QImage::Format_RGB32);
    native_.setDevicePixelRatio(ratio);
    auto* native = reinterpret_cast<uint32_t*>(native_.bits());
    size_t stride = static_cast<size_t>(native_.bytesPerLine()) / 4;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : covered) {
        QRect d = DeviceRect(r, ratio, w, h);
        for (int y = d.top(); y <= d.bottom(); ++y)
            ToNative(picture.Row(y) + d.left(), native + static_cast<size_t>(y) * stride + d.left(),
                     d.width());
        painter.setClipRect(r);  // one rectangle of clip: Qt copies the lines straight
        if (ratio == 1.0)
            painter.drawImage(r.topLeft(), native_, r);
        else
            painter.drawImage(
                QRectF(d.left() / ratio, d.top() / ratio, d.width() / ratio, d.height() / ratio),
                native_, QRectF(d));
    }
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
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
