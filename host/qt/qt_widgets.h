// Widgets of the Qt backend that Qt has no ready-made form of: the image view that shows a
// backing image, repainting only the parts of it that changed, and reports clicks.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/host.h"

namespace gridgadget {

class ImageViewWidget : public QWidget {
  public:
    // picture: the image to show for a handle; clicked: sub-type 0 or 2.
    ImageViewWidget(QWidget* parent, std::function<const void*(int64_t, int&, int&)> picture,
                    std::function<void(int, int32_t)> clicked);
    void Show(int64_t handle);
    // The same handle: only the changed rectangles are painted again.
    void ShowChanged(int64_t handle, const std::vector<HostRect>& changed);
    int64_t Handle() const { return handle_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::function<const void*(int64_t, int&, int&)> picture_;
    std::function<void(int, int32_t)> clicked_;  // sub-type, HOST_MOD_... held
    int64_t handle_ = 0;
    QImage native_;  // the parts being painted, in the window's own pixel format
};

}  // namespace gridgadget
