// Where the settings file is by default: in the user's data directory, where the launcher
// starts the program.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace settings_tool {

// Reads one environment variable; nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// ${XDG_DATA_HOME:-$HOME/.local/share}/bidquill/setting.dat. An XDG_DATA_HOME that is empty
// or relative is ignored, as the XDG base directory rules say. Raises Refusal when neither
// gives an absolute directory.
std::string DefaultSettingsPath(const Environment& environment);

// Makes the directory that holds the file at path, with any missing parents. Raises Refusal
// naming the directory that cannot be made.
void MakeDirectoryFor(const std::string& path);

} // namespace settings_tool
