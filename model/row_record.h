// The attributes of one row of one grid (header, height, colour, row gadget): a stored grid's
// are kept in the model's row list by row index, a virtual grid's by source row beside its window
// (model/virtual_state.h).
#pragma once

#include <cstdint>
#include <string>

namespace gridgadget {

struct RowRecord {
    int32_t grid = 0;
    int16_t row = 0;
    int16_t height = 0;  // read as a signed byte; 0 or less = default height
    std::string header;
    int32_t gadget = 0;
    int16_t gadgetHeight = 0;
    int8_t gadgetState = 0;  // 1 expanded, -1 collapsed
    int8_t gadgetIsGrid = 0;
    uint32_t color = 0;      // 0 = none
    int64_t sourceRow = -1;  // the source row of a virtual grid's record; -1 in a stored grid

    int32_t Index() const { return row; }
    void SetIndex(int32_t i) { row = static_cast<int16_t>(i); }
};

}  // namespace gridgadget
