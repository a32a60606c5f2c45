/*
 * Writes a table over the settings file by setting up a replacement for the path and committing
 * the table to it, after making the directory when asked.
 */
#include "tools/settings_replacement.h"
#include "settings/settings_file.h"
#include "tools/settings_location.h"

namespace settings_tool {

void ReplaceSettingsFile(const std::string& path, const pricing::MultiplierTable& table,
                         bool makeDirectory) {
    if (makeDirectory) {
        MakeDirectoryFor(path);
    }
    pricing::SettingsFileReplacement replacement(path);
    replacement.Commit(table);
}

} // namespace settings_tool
