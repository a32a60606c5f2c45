// The whole command: reads the command line, runs the command on the settings file, and
// reports any failure in one place, giving the exit status.
#pragma once

#include "tools/settings_location.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace settings_tool {

// words: the arguments after the program's name. Returns the exit status: 0 on success,
// 1 for a refused input or a file error, 2 for a wrong command line.
int RunSettingsCommand(const std::vector<std::string>& words, std::istream& in, std::ostream& out,
                       std::ostream& err, const Environment& environment);

} // namespace settings_tool
