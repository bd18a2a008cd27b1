// Text-to-number conversions on views, without requiring terminated strings from the caller.
#include "format/cell_value.h"

#include <cstdlib>
#include <string>

int32_t IntegerValueOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

float FloatValueOf(std::string_view text) {
    char buffer[64];
    if (text.size() < sizeof buffer) {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
        return static_cast<float>(std::strtod(buffer, nullptr));
    }
    return static_cast<float>(std::strtod(std::string(text).c_str(), nullptr));
}
