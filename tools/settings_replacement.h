// Writing a whole table to the settings file in one replacement.
#pragma once

#include "pricing/multipliers.h"

#include <string>

namespace settings_tool {

// Replaces the file at path with the table, as the window's maintenance button replaces it:
// never a partial file, the old one kept on any failure, links followed and permissions kept.
// With makeDirectory, first makes the directory that holds it where missing (the default
// place, before the launcher's first run). Raises pricing::IOError, or Refusal for a
// directory that cannot be made.
void ReplaceSettingsFile(const std::string& path, const pricing::MultiplierTable& table,
                         bool makeDirectory);

} // namespace settings_tool
