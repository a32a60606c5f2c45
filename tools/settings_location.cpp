/*
 * Works out the settings file's default path from an environment lookup that the caller supplies,
 * and makes the directory for a path. DefaultSettingsPath only composes text and does not touch
 * the disk, so a caller that means to write there has to see to the directory first.
 */
#include "tools/settings_location.h"
#include "settings/settings_file.h"
#include "tools/tool_errors.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace settings_tool {

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

namespace {

bool IsAbsolute(const std::optional<std::string>& directory) {
    return directory && !directory->empty() && directory->front() == '/';
}

} // namespace

std::string DefaultSettingsPath(const Environment& environment) {
    std::string base;
    if (const std::optional<std::string> data = environment("XDG_DATA_HOME"); IsAbsolute(data)) {
        base = *data;
    } else if (const std::optional<std::string> home = environment("HOME"); IsAbsolute(home)) {
        base = *home + "/.local/share";
    } else {
        throw Refusal("no home directory to find the settings file in: set HOME (or "
                      "XDG_DATA_HOME), or name the file with --file");
    }
    // Trailing slashes go so that the join below adds just one: "/data//" becomes "/data". A lone
    // "/" survives the loop and is emptied afterwards, which gives "/bidquill/" and not
    // "//bidquill/" at the front.
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    if (base == "/") {
        base.clear();
    }
    return base + "/bidquill/" + pricing::SettingsFileName;
}

void MakeDirectoryFor(const std::string& path) {
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw Refusal("cannot create the directory " + directory.string() + ": " + error.message());
    }
}

} // namespace settings_tool
