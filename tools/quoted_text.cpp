#include "tools/quoted_text.h"

#include <cstdio>

namespace settings_tool {

std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 on pass: they are UTF-8 in any text a user writes, and a terminal
        // shows a stray one as a replacement character, never as a control.
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "'";
}

} // namespace settings_tool
