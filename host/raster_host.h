// The part of a backend that every backend shares: numbered images, image handles and drawing
// through the software rasterizer. A backend derives from it and adds windows, gadgets, events,
// the clipboard and a text engine (RenderText, MeasureText).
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
    void CopyChangedRows(int32_t from, int fromTop, int32_t to, int toTop, int height, int x,
                         int width, std::vector<HostRect>& changed) override;

    bool StartDrawing(int32_t image) override;
    void StopDrawing() override;
    void Box(int x, int y, int width, int height, uint32_t color) override;
    void Line(int x, int y, int width, int height, uint32_t color) override;
    int DrawText(int x, int y, std::string_view text, uint32_t color) override;
    int TextWidth(std::string_view text) override;
    void DrawingMode(int32_t mode) override;
    void FrontColor(uint32_t color) override;
    uint32_t CurrentFrontColor() override { return front_color_; }
    void DrawingFont(int64_t font) override;
    void DrawImage(int64_t handle, int x, int y, int width, int height) override;
    void DrawingOrigin(int x, int y) override;
    void ClipOutput(int x, int y, int width, int height) override;
    void UnclipOutput() override;

    std::string FormatDate(const std::string& mask, int64_t date) override;

    // The picture behind an image number or a handle; nullptr when there is none.
    Image32* FindImage(int32_t image);
    Image32* ImageByHandle(int64_t handle);

  protected:
    // Draws UTF-8 text with its top-left at (x, y); returns the x after the text.
    virtual int RenderText(Image32& target, int x, int y, std::string_view text, uint32_t color,
                           int64_t font) = 0;
    virtual int MeasureText(std::string_view text, int64_t font) = 0;
    virtual int LineHeight(int64_t font) = 0;

  private:
    struct Slot {
        std::unique_ptr<Image32> image;
        int64_t handle = 0;
    };
    int32_t Store(int32_t image, Image32 picture);

    std::unordered_map<int32_t, Slot> images_;
    std::unordered_map<int64_t, int32_t> handles_;
    int64_t next_handle_ = 0x10000;
    int32_t next_image_ = HOST_FIRST_ALLOCATED;
    Image32* target_ = nullptr;
    int32_t mode_ = 0;
    int origin_x_ = 0, origin_y_ = 0;
    uint32_t front_color_ = 0xFFFFFF;
    int64_t font_ = 0;
};

}  // namespace gridgadget
