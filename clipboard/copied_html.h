// The HTML table other programs get beside a copy's text, made from the copy's own fields: read
// by the rules the copy writes them with, not by paste's, so the table has the rows and columns
// the plain text has, empty cells, empty lines and an empty last line included.
#pragma once

#include <string>
#include <string_view>

namespace gridgadget {

// The cells of a copy's text as an HTML table, escaped. Every CR LF outside quotes starts a row
// and every TAB outside quotes a cell, so a line without a TAB is one cell, empty or not. With a
// header line (after the mark at the text's start) its fields become header cells.
std::string ClipboardHtml(std::string_view text, bool headerLine);

}  // namespace gridgadget
