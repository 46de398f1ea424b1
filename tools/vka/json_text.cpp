/*
 * Writes the two JSON pieces the tool needs, escaping only quotes, backslashes and control
 * characters.
 */
#include "tools/vka/json_text.h"

#include <cstdio>

namespace vka {

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Bytes are read unsigned, so bytes from 0x80 up, as in UTF-8 names, pass through
        // unchanged.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string json_numbers(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(values[i]);
    }
    return out + "]";
}

}  // namespace vka
