// Text from the user or an input file, quoted for a message: control characters and other
// bytes that are not printable ASCII or UTF-8 show as \xNN, so a message cannot drive the
// terminal.
#pragma once

#include <string>
#include <string_view>

namespace settings_tool {

// 'text' between single quotes, with unprintable bytes escaped.
std::string Quoted(std::string_view text);

} // namespace settings_tool
