// The painter draws a frame as horizontal bands: the header row, each data row with its detail
// area, the totals row and the rest below. A band is drawn into a strip image that stays in the
// caches and is then streamed into the backing image in one pass (a frame is larger than the
// caches, and drawing straight into it would fetch every line of it before overwriting it).
//
// Each band comes with a key of everything it draws. A band whose key and place are the ones
// it had in the last frame still stands in the backing image and is not drawn again, so a
// repaint after a cursor step or an edit redraws only the rows that changed. When the rows
// moved up or down (a scroll), the rows both frames show are moved in the backing image first
// (turned in place: no pixel moves), and only the rows that came into view are drawn.
//
//   FrameBands(g) -> MoveRows(layout) -> Begin/End and Fill per band, top to bottom
//   -> ShowFrameChanges(g): the image view is shown the frame and the rows it changed
#pragma once

#include <cstdint>
#include <vector>

#include "layout/grid_layout.h"
#include "model/records.h"

namespace gridgadget {

// The keys of what the parts of a band draw, left to right, and the x where each part ends.
struct BandParts {
    const std::vector<uint64_t>& keys;
    const std::vector<int>& ends;
};

class FrameBands {
  public:
    explicit FrameBands(GridRecord& g);
    ~FrameBands();
    FrameBands(const FrameBands&) = delete;
    FrameBands& operator=(const FrameBands&) = delete;

    // Moves the pixels of the rows the last frame drew to where this frame's layout puts them.
    void MoveRows(const GridLayout& layout);
    // Starts drawing the rows top .. top + height in backing-image coordinates into the strip;
    // false when the band is unchanged and nothing needs drawing. row: the data row drawn,
    // else -1. A key of 0 is never unchanged. With parts, a band drawn again for the same row at
    // the same place is copied only from the first part whose key changed to the last.
    bool Begin(int top, int height, uint64_t key, int row = -1, const BandParts* parts = nullptr);
    // The columns of the band begun that End copies; drawing may leave out the rest.
    int Left() const { return left_; }
    int Right() const { return right_; }
    // Copies the band drawn since Begin into the backing image, where it differs.
    void End();
    // A band of one colour, filled straight in the backing image unless unchanged; row: the
    // data row whose detail area it is, else -1.
    void Fill(int top, int height, uint32_t color, uint64_t frameKey, int row = -1);

    static constexpr int kStripHeight = 128;  // taller than any row
    // How far left of its cell a cell's text may begin: right-aligned and centred texts are
    // placed up to 4 pixels left of where the cell's room starts, glyphs may reach further.
    static constexpr int kTextOverhang = 8;

  private:
    bool Unchanged(int top, int height, uint64_t key, int row, const BandParts* parts);
    void LimitToChangedParts(const BandRecord& last, const BandParts& parts);
    void Changed(int top, int height);

    GridRecord& g_;
    size_t match_ = 0;  // the first band of the last frame that may still match
    int top_ = 0, height_ = 0;
    int left_ = 0, right_ = 0;  // the columns of the band End copies
};

// Shows the backing image in the grid's image view with the rows the frames since the last
// call changed (kept in g.changedRects), and forgets them.
void ShowFrameChanges(GridRecord& g);

}  // namespace gridgadget
