// What a virtual grid keeps beside its record: its source, and the window of local rows it holds
// onto the source's rows. Local row r is source row rowBase + r, except the frozen rows, which
// are the source's first wherever the rest of the window stands; the window's rows hold cells as
// a stored grid's do, but a cell's text is only what the source gave the last time it was asked
// (fetched), so memory follows the window, never the source's row count.
//
// The cursor, the anchor and the selection's origin may lie outside the window (a scroll bar
// moved the view far from them): their local fields then stand clamped to the window's edge,
// where no view shows them, and the source row they name waits here until a move of the window
// brings it back.
//
// Row attributes (headers, colours, row gadgets and their detail areas) are kept by source row,
// for the rows that have any: a window's move leaves them where they are.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "gridgadget/data_source.h"
#include "model/row_record.h"

namespace gridgadget {

struct VirtualRows {
    GridDataSource* source = nullptr;
    int64_t sourceRows = 0;  // what RowCount() answered last
    int64_t rowBase = 0;     // local row r past the frozen rows is source row rowBase + r
    // Which columns of each local row were fetched since the row entered the window, by column.
    std::vector<std::array<uint64_t, 2>> fetched;
    std::vector<int64_t> filledRows;  // source rows with fetched cells, to let go of later
    // The source rows of corners outside the window; -1 while they lie inside.
    int64_t cursorPark = -1, anchorPark = -1, originPark = -1;
    std::string scratch;                      // the text of the cell read last
    std::map<int64_t, RowRecord> rowRecords;  // by source row, only rows given an attribute
};

}  // namespace gridgadget
