// The painter draws a frame as horizontal bands: the header row, each data row with its detail
// area, the totals row and the rest below. A band is drawn into a strip image that stays in the
// caches and is then streamed into the backing image in one pass (a frame is larger than the
// caches, and drawing straight into it would fetch every line of it before overwriting it).
//
// Each band comes with a key of everything it draws. A band whose key and place are the ones
// it had in the last frame still stands in the backing image and is not drawn again, so a
// repaint after a cursor step or an edit redraws only the rows that changed.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

class FrameBands {
  public:
    explicit FrameBands(GridRecord& g);
    ~FrameBands();
    FrameBands(const FrameBands&) = delete;
    FrameBands& operator=(const FrameBands&) = delete;

    // Starts drawing the rows top .. top + height in backing-image coordinates into the strip;
    // false when the band is unchanged and nothing needs drawing.
    bool Begin(int top, int height, uint64_t key);
    // Copies the band drawn since Begin into the backing image.
    void End();
    // A band of one colour, filled straight in the backing image unless unchanged.
    void Fill(int top, int height, uint32_t color, uint64_t frameKey);

    static constexpr int kStripHeight = 128;  // taller than any row

  private:
    bool Unchanged(int top, int height, uint64_t key);

    GridRecord& g_;
    size_t next_ = 0;  // index of the next band of this frame
    int top_ = 0, height_ = 0;
};

}  // namespace gridgadget
