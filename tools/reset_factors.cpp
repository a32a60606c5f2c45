// reset: the defaults, written as the window's maintenance button writes them.
#include "pricing/multipliers.h"
#include "tools/commands.h"
#include "tools/settings_replacement.h"

namespace settings_tool {

void ResetFactors(const std::string& path, bool makeDirectory, std::ostream& out) {
    ReplaceSettingsFile(path, pricing::DefaultMultipliers, makeDirectory);
    out << path << ": the default factors written\n";
}

} // namespace settings_tool
