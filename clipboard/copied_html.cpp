// ClipboardHtml -> per field: AppendCopiedField -> AppendQuotedPart | the plain field up to
//                  its TAB or CR LF -> AppendEscapedHtml
#include "clipboard/copied_html.h"

#include <algorithm>

#include "clipboard/clipboard_text.h"

namespace gridgadget {

namespace {

void AppendEscapedHtml(std::string& html, std::string_view field) {
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case kQuoteChar:
                html += "&quot;";
                break;
            case kCrChar:
                if (i + 1 < field.size() && field[i + 1] == kLfChar) ++i;
                html += "<br>";
                break;
            case kLfChar:
                html += "<br>";
                break;
            default:
                html += c;
        }
    }
}

// What follows a field: a TAB, a CR LF or the text's end.
enum class FieldEnd { kTab, kLine, kText };

bool LineEndAt(std::string_view text, size_t i) {
    return text[i] == kCrChar && i + 1 < text.size() && text[i + 1] == kLfChar;
}

// The quoted part of a field that starts with a quote, up to the first quote that is not
// doubled: where it ends, or npos (and nothing appended) when that quote does not end the field
// or never comes. Such a field is taken as it stands, as paste takes it; a copy writes none.
size_t AppendQuotedPart(std::string& html, std::string_view text, size_t at) {
    const size_t before = html.size();
    for (size_t i = at + 1;;) {
        size_t quote = text.find(kQuoteChar, i);
        if (quote == std::string_view::npos) break;
        AppendEscapedHtml(html, text.substr(i, quote - i));
        if (quote + 1 < text.size() && text[quote + 1] == kQuoteChar) {
            html += "&quot;";
            i = quote + 2;
            continue;
        }
        size_t after = quote + 1;
        if (after == text.size() || text[after] == kTabChar || LineEndAt(text, after)) return after;
        break;
    }
    html.resize(before);
    return std::string_view::npos;
}

// Appends the field at at, escaped, and moves at past the TAB or CR LF that ends it.
FieldEnd AppendCopiedField(std::string& html, std::string_view text, size_t& at) {
    size_t end = at;
    if (at < text.size() && text[at] == kQuoteChar) {
        size_t quoted = AppendQuotedPart(html, text, at);
        if (quoted != std::string_view::npos) at = end = quoted;
    }
    while (end < text.size() && text[end] != kTabChar && !LineEndAt(text, end))
        end = std::min(text.find_first_of("\t\r", end + 1), text.size());
    AppendEscapedHtml(html, text.substr(at, end - at));
    if (end == text.size()) {
        at = end;
        return FieldEnd::kText;
    }
    bool tab = text[end] == kTabChar;
    at = end + (tab ? 1 : 2);
    return tab ? FieldEnd::kTab : FieldEnd::kLine;
}

}  // namespace

std::string ClipboardHtml(std::string_view text, bool headerLine) {
    constexpr std::string_view kStart = "<meta charset=\"utf-8\"><table>\n<tr>";
    constexpr std::string_view kEnd = "</tr>\n</table>\n";
    std::string html(kStart);
    html.reserve(text.size() * 2 + kStart.size() + kEnd.size());
    std::string_view cell = headerLine ? "th>" : "td>";
    size_t at = headerLine && !text.empty() ? 1 : 0;  // past the mark
    for (FieldEnd end = FieldEnd::kTab; end != FieldEnd::kText;) {
        html.append("<").append(cell);
        end = AppendCopiedField(html, text, at);
        html.append("</").append(cell);
        if (end == FieldEnd::kLine) {
            html += "</tr>\n<tr>";
            cell = "td>";
        }
    }
    html += kEnd;
    return html;
}

}  // namespace gridgadget
