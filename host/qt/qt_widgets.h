// Widgets of the Qt backend that Qt has no ready-made form of: the image view that shows a
// backing image, repainting only the parts of it that changed, and reports clicks; and the
// scroll bar that repaints only where a new value changes how it looks.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "gridgadget/host.h"
#include "host/raster.h"

namespace gridgadget {

class ImageViewWidget : public QWidget {
  public:
    // An image in device pixels and its device pixels per logical pixel.
    struct Picture {
        const Image32* image = nullptr;
        double ratio = 1.0;
    };
    // picture: the image to show for a handle; ratioDiffers: called when the view is painted at
    // another device pixel ratio than its image's; clicked: sub-type 0, 1 (right button) or 2.
    ImageViewWidget(QWidget* parent, std::function<Picture(int64_t)> picture,
                    std::function<void()> ratioDiffers, std::function<void(int, int32_t)> clicked);
    void Show(int64_t handle);
    // The same handle: only the changed rectangles are painted again.
    void ShowChanged(int64_t handle, const std::vector<HostRect>& changed);
    int64_t Handle() const { return handle_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void CopyInto(QImage& device, QPoint offset, const QRegion& painting, const Image32& picture,
                  double ratio, const QRegion& covered);
    void DrawThrough(QPainter& painter, const Image32& picture, double ratio,
                     const QRegion& covered);

    std::function<Picture(int64_t)> picture_;
    std::function<void()> ratioDiffers_;
    std::function<void(int, int32_t)> clicked_;  // sub-type, HOST_MOD_... held
    int64_t handle_ = 0;
    QImage native_;  // for painters that cannot be written into: in the window's pixel format
};

// A grid's scroll bar. A value that leaves the handle where it was painted changes nothing that
// shows (with thousands of rows it moves a pixel every few dozen rows), and a handle that moves
// changes only its old and new place: only that is painted again, not the whole bar. Reaching or
// leaving either end repaints the whole bar, as the arrows may show it.
class GridScrollBar : public QScrollBar {
  public:
    GridScrollBar(Qt::Orientation orientation, QWidget* parent);

  protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The handle's place and the ends reached, as for the current value.
    QRect Handle() const;
    int Ends() const;

    QRect shownHandle_;  // as last painted
    int shownEnds_ = -1;
};

}  // namespace gridgadget
