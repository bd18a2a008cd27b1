// Values read out as cell texts.
#include "sources/sqlite/value_text.h"

#include <charconv>

namespace gridgadget {

// Turns the value in a result column into cell text according to the storage class SQLite reports
// for it, with reals going through RealText.
std::string RealText(double value) {
    char digits[32];
    // Shortest round trip, "." whatever the locale.
    auto [end, failure] = std::to_chars(digits, digits + sizeof digits, value);
    if (failure != std::errc()) return {};
    return std::string(digits, end);
}

void CellTextOf(sqlite3_stmt* statement, int column, std::string& text) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            text = std::to_string(sqlite3_column_int64(statement, column));
            break;
        case SQLITE_FLOAT:
            text = RealText(sqlite3_column_double(statement, column));
            break;
        case SQLITE_TEXT: {
            const unsigned char* bytes = sqlite3_column_text(statement, column);
            // Asked after sqlite3_column_text, which may convert the value to UTF-8, so the size
            // is that of the converted bytes. Assigning by size keeps text with NUL characters
            // whole, and a null pointer gives an empty text.
            int size = sqlite3_column_bytes(statement, column);
            text.assign(reinterpret_cast<const char*>(bytes), bytes ? size : 0);
            break;
        }
        case SQLITE_BLOB:
            text = "[blob " + std::to_string(sqlite3_column_bytes(statement, column)) + " bytes]";
            break;
        default:
            text.clear();
            break;
    }
}

}  // namespace gridgadget
