#include "tools/settings_replacement.h"
#include "pricing/settings_file.h"

namespace settings_tool {

void ReplaceSettingsFile(const std::string& path, const pricing::MultiplierTable& table) {
    pricing::SettingsFileReplacement replacement(path);
    replacement.Commit(table);
}

} // namespace settings_tool
