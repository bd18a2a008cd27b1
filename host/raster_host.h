// The part of a backend that every backend shares: numbered images, image handles and drawing
// through the software rasterizer. A backend derives from it and adds windows, gadgets, events,
// the clipboard and a text engine (RenderText, MeasureText).
//
// Device pixels: an image made by CreateImage stores its logical size times the backend's device
// pixel ratio. Every call still takes logical coordinates; each is mapped to device pixels with
// its edges rounded to whole device pixels, so that boxes sharing an edge meet without a seam at
// any ratio. Loaded pictures keep their own pixels (ratio 1) and are scaled with smoothing when
// drawn at another size.
#pragma once

#include <memory>
#include <unordered_map>

#include "gridgadget/host.h"
#include "host/raster.h"

namespace gridgadget {

class RasterHost : public HostBackend {
  public:
    int32_t CreateImage(int32_t image, int width, int height) override;
    int32_t LoadImage(int32_t image, const std::string& file) override;
    void FreeImage(int32_t image) override;
    bool IsImage(int32_t image) override;
    int64_t ImageHandle(int32_t image) override;
    int ImageWidth(int32_t image) override;
    int ImageHeight(int32_t image) override;
    void MoveImageRows(int32_t image, int top, int height, int dy) override;
    void ScrollImageRows(int32_t image, int top, int height, int dy) override;
    bool MovesRowsExactly(int32_t image, int dy) override;
    void CopyChangedRows(int32_t from, int fromTop, int32_t to, int toTop, int height, int x,
                         int width, std::vector<HostRect>& changed) override;

    bool StartDrawing(int32_t image) override;
    void StopDrawing() override;
    void Box(int x, int y, int width, int height, uint32_t color) override;
    void Line(int x, int y, int width, int height, uint32_t color) override;
    int DrawText(int x, int y, std::string_view text, uint32_t color) override;
    int TextWidth(std::string_view text) override;
    bool PieceWidths(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                     std::vector<int>& widths) override;
    void DrawingMode(int32_t mode) override;
    void FrontColor(uint32_t color) override;
    uint32_t CurrentFrontColor() override { return front_color_; }
    void DrawingFont(int64_t font) override;
    void DrawImage(int64_t handle, int x, int y, int width, int height) override;
    void DrawingOrigin(int x, int y) override;
    void ClipOutput(int x, int y, int width, int height) override;
    void UnclipOutput() override;

    std::string FormatDate(const std::string& mask, int64_t date) override;

    // The picture behind an image number or a handle, in device pixels; nullptr when none.
    Image32* FindImage(int32_t image);
    Image32* ImageByHandle(int64_t handle);
    // Device pixels per logical pixel of an image (1 for loaded pictures); 1 when none.
    double ImageRatio(int32_t image) const;
    double ImageRatioByHandle(int64_t handle) const;

    // The ratio images are made at from now on. Images made before at another ratio are made
    // anew, blank, under new handles, and the grids are asked to paint again; false (and nothing
    // changes) for a ratio outside kMinRatio .. kMaxRatio.
    bool SetDevicePixelRatio(double ratio);
    double DevicePixelRatio() const { return ratio_; }
    static constexpr double kMinRatio = 0.5, kMaxRatio = 4.0;

  protected:
    // Draws UTF-8 text with its top-left at (x, y) in the pixels of target, which stores
    // TargetRatio() device pixels per logical pixel; returns the x after the text.
    virtual int RenderText(Image32& target, int x, int y, std::string_view text, uint32_t color,
                           int64_t font) = 0;
    virtual int MeasureText(std::string_view text, int64_t font) = 0;
    // PieceWidths in the text engine; by default each piece measured alone.
    virtual bool MeasurePieces(std::string_view text, const std::vector<size_t>& cuts,
                               bool fromStart, std::vector<int>& widths, int64_t font) {
        (void)font;
        return HostBackend::PieceWidths(text, cuts, fromStart, widths);
    }
    virtual int LineHeight(int64_t font) = 0;
    double TargetRatio() const { return target_ratio_; }

  private:
    struct Slot {
        std::unique_ptr<Image32> image;
        int64_t handle = 0;
        double ratio = 1.0;         // device pixels per logical pixel
        int width = 0, height = 0;  // logical
        bool made = false;          // by CreateImage, at the backend's ratio
    };
    int32_t Store(int32_t image, Image32 picture, double ratio, int width, int height, bool made);
    const Slot* SlotByHandle(int64_t handle) const;
    static void CopyChangedDeviceRows(Image32& source, int fromTop, Image32& target, int toTop,
                                      int height, int x, int width, std::vector<HostRect>& changed);
    // A logical coordinate of the target (drawing origin added) in device pixels.
    int64_t DeviceX(int64_t x) const;
    int64_t DeviceY(int64_t y) const;
    int64_t Device(int64_t v) const;  // v times the target's ratio, rounded
    // The device box of a logical box; w, h may be negative.
    void DeviceBox(int x, int y, int w, int h, int& dx, int& dy, int& dw, int& dh) const;
    void DeviceLine(int x, int y, int w, int h, uint32_t color);
    void DeviceOutline(int x, int y, int w, int h, uint32_t color);

    std::unordered_map<int32_t, Slot> images_;
    std::unordered_map<int64_t, int32_t> handles_;
    int64_t next_handle_ = 0x10000;
    int32_t next_image_ = HOST_FIRST_ALLOCATED;
    Image32* target_ = nullptr;
    int32_t mode_ = 0;
    int origin_x_ = 0, origin_y_ = 0;
    uint32_t front_color_ = 0xFFFFFF;
    int64_t font_ = 0;
    double ratio_ = 1.0;         // for images made from now on
    double target_ratio_ = 1.0;  // of the image drawn on
};

}  // namespace gridgadget
