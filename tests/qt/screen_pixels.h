// Reading what a window shows: a screenshot of it in device pixels, and the share of a text's ink
// that only part-covers its pixels (the grey edges of glyphs), which falls as text is drawn at a
// higher device pixel ratio and rises when a low-resolution picture is scaled up.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

namespace gridgadget {

// A pixel of a text's ink is darker than its white background by more than this (0..255), and
// covered wholly when it is within this of black.
inline constexpr int kFaintInk = 16;

struct InkCoverage {
    int ink = 0;   // pixels with any ink
    int grey = 0;  // of them, the part-covered ones
    double GreyShare() const { return ink == 0 ? 0.0 : static_cast<double>(grey) / ink; }
};

// The window as the screen shows it, one pixel per device pixel.
inline QImage Screenshot(QWidget* window) {
    QScreen* screen = window->windowHandle() ? window->windowHandle()->screen()
                                             : QGuiApplication::primaryScreen();
    return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

inline int Darkness(QRgb p) {
    return 255 - (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
}

// Black text on white inside box (device pixels of image).
inline InkCoverage CoverageOf(const QImage& image, const QRect& box) {
    InkCoverage c;
    QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            int dark = Darkness(image.pixel(x, y));
            if (dark <= kFaintInk) continue;
            ++c.ink;
            if (dark < 255 - kFaintInk) ++c.grey;
        }
    return c;
}

// 0x00BBGGRR, as grids store colours, of a screenshot's pixel.
inline uint32_t GridColorAt(const QImage& image, int x, int y) {
    QRgb p = image.pixel(x, y);
    return static_cast<uint32_t>(qRed(p)) | static_cast<uint32_t>(qGreen(p)) << 8 |
           static_cast<uint32_t>(qBlue(p)) << 16;
}

}  // namespace gridgadget
