// The clipboard's cell text: fields separated by TAB, lines by CR LF, and a field that holds a
// TAB, a line break or starts with a double quote written in double quotes with its quotes
// doubled, as spreadsheets write it. Text from elsewhere may end its lines with LF alone.
#pragma once

#include <string>
#include <string_view>

// Appends a field, quoted when it has to be.
void AppendClipboardField(std::string& text, std::string_view field);

// Reads a clipboard text front to back, a line at a time and a field at a time. When the text
// holds no CR LF, LF alone ends a line; otherwise a lone CR or LF is part of its field. A field
// that starts with a double quote is read as quoted only when its closing quote ends the field;
// otherwise it is taken as it stands.
class ClipboardReader {
  public:
    explicit ClipboardReader(std::string_view text, size_t from = 0);
    // Whether any text is left; a line end as the last thing left starts no line.
    bool MoreLines() const { return at_ < text_.size(); }
    // Whether the current line has a field left; a TAB before the line end leaves none.
    bool MoreFields() const { return at_ < text_.size() && LineEndAt(at_) == 0; }
    // The next field of the current line; valid until the next call.
    std::string_view NextField();
    // Skips what is left of the current line and its line end; false when the text ended
    // without one.
    bool EndLine();

  private:
    size_t LineEndAt(size_t i) const;  // length of the line end at i, 0 when there is none
    size_t FieldEnd(size_t from) const;
    bool ReadQuoted(std::string_view& field);
    void PassSeparator();

    std::string_view text_;
    size_t at_;
    bool crlf_;
    std::string unquoted_;
};

// The cells as an HTML table, escaped; with a header line its fields become header cells.
std::string ClipboardHtml(std::string_view cells, bool headerLine);
