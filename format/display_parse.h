// Reading shown and typed texts back into stored texts: numbers written with the grid's decimal
// character and grouping, a number mask's literals, percents, check marks and dates, so that an
// edit or a paste stores the value the user saw or meant. Stored numbers use '.' as the point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridgadget {

// The decimal character cells show for a grid's decimal setting (character code - 127): '.'
// for ".", ',' for every other setting, the default included. The other one groups thousands.
char ShownDecimal(int8_t decimalSetting);
// The types whose cells show their value through a number mask: float, number, the currencies,
// percent and the user's mask. Their edits and pastes are read as numbers.
bool IsMaskedNumberType(int8_t type);

// A typed number in stored form: blanks around it dropped, the decimal character as '.', no
// grouping. A '.' or ',' that is not the decimal character groups only before groups of exactly
// three digits ("1.234.567"); with ',' as the decimal character a lone '.' that does not group
// is the point ("42.5"). "" for a blank text; nullopt when the text is no number or ambiguous.
std::optional<std::string> ReadTypedNumber(std::string_view text, char decimal);
// A stored number as an editor shows it: a plain decimal with the shown decimal character;
// any other text as it is.
std::string NumberForEditing(std::string_view stored, char decimal);
// The same in a column of the type: a percent as the hundredfold number its cell shows.
std::string NumberForEditing(std::string_view stored, int8_t type, char decimal);

// What an edit of a masked number column stores: the typed number, with or without the mask's
// literals (" EUR", " %", a user mask's own), read as ReadTypedNumber reads it. A percent is
// typed as its cell shows it, the hundredfold value, with or without its sign, and is stored
// divided by 100. "" for a blank text; nullopt when the text is no number or an ambiguous one.
std::optional<std::string> ReadEditedNumber(std::string_view typed, int8_t type,
                                            const std::string& format, char decimal);

// The stored form of a text shown in a column of the type (with its format for dates and user
// masks): a number with or without the mask's literals (a percent sign divides by 100), "X" or
// "" for a check box, a date in the column's format. nullopt when the text does not read as
// the column's display form, and for types shown as stored (text, integer, image).
std::optional<std::string> ReadDisplayText(std::string_view text, int8_t type,
                                           const std::string& format, char decimal);

// ReadDisplayText for many texts of one column, its mask read once.
class DisplayTextReader {
  public:
    DisplayTextReader(int8_t type, const std::string& format, char decimal);
    std::optional<std::string> Read(std::string_view text) const;
    // As an editor's text: see ReadEditedNumber.
    std::optional<std::string> ReadEdited(std::string_view text) const;

  private:
    int8_t type_;
    char decimal_;
    std::string mask_;             // dates: the format as far as it is read
    std::string prefix_, suffix_;  // numbers: the mask's literals, blanks trimmed
    bool cuts_ = false;            // a user mask without '~' cuts digits off
};

}  // namespace gridgadget
