// Writing a whole table to the settings file in one replacement.
#pragma once

#include "pricing/multipliers.h"

#include <string>

namespace settings_tool {

// Replaces the file at path with the table, as the window's maintenance button replaces it:
// never a partial file, the old one kept on any failure, links followed and permissions kept.
// Raises pricing::IOError.
void ReplaceSettingsFile(const std::string& path, const pricing::MultiplierTable& table);

} // namespace settings_tool
