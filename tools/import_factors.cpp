// import: all nine factors from a text, written in one replacement of the file.
#include "tools/commands.h"
#include "tools/factors_text.h"
#include "tools/quoted_text.h"
#include "tools/settings_replacement.h"
#include "tools/tool_errors.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace settings_tool {

namespace {

pricing::MultiplierTable ReadInput(const std::string& input, std::istream& standardInput) {
    if (input == "-") {
        return ReadFactorsText(standardInput, "standard input");
    }
    std::ifstream file(input);
    if (!file.is_open()) {
        throw Refusal(input + ": cannot open: " + std::strerror(errno));
    }
    return ReadFactorsText(file, input);
}

} // namespace

void ImportFactors(const std::string& path, bool makeDirectory, const std::string& input,
                   std::istream& standardInput, std::ostream& out) {
    pricing::MultiplierTable table;
    try {
        table = ReadInput(input, standardInput);
    } catch (const Refusal& refusal) {
        std::vector<std::string> messages = refusal.messages();
        messages.push_back(path + ": nothing written");
        throw Refusal(messages);
    }
    ReplaceSettingsFile(path, table, makeDirectory);
    out << path << ": the factors from " << (input == "-" ? "standard input" : input)
        << " written\n";
}

} // namespace settings_tool
