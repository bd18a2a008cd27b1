// The texts of a grid's column and row records as the painter reads them: in place,
// without copies, and masks only as far as formatting reads them.
#pragma once

#include <string>
#include <string_view>

#include "format/number_mask.h"
#include "model/attribute_store.h"
#include "model/virtual_rows.h"

namespace gridgadget {

inline std::string_view ColumnHeaderView(const GridRecord& g, int column) {
    const ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? std::string_view(r->header) : std::string_view();
}

inline std::string_view ColumnMaskView(const GridRecord& g, int column) {
    const ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? MaskAsRead(r->format) : std::string_view();
}

// A row's header text, else its number (a virtual grid's source row), which is then kept in number.
inline std::string_view RowHeaderView(const GridRecord& g, int row, std::string& number) {
    return SourceRowHeaderView(g, SourceRowOf(g, row), number);
}

}  // namespace gridgadget
