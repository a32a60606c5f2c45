// import: all nine factors from a text, written in one replacement of the file.
#include "tools/commands.h"
#include "tools/factors_text.h"
#include "tools/quoted_text.h"
#include "tools/settings_replacement.h"
#include "tools/tool_errors.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace settings_tool {

namespace {

// A factors text is a few lines; more than this is some other file (or /dev/zero), refused
// before it fills the memory.
constexpr std::size_t LongestText = 1 << 20;

// Reads to the end of the stream in blocks. The end sets eofbit and failbit but not badbit, so
// bad() below tells a read error from a normal end.
std::string ReadText(std::istream& in, const std::string& source) {
    std::string text;
    char buffer[4096];
    // The last, short block makes read fail but still has to be kept: of 5000 bytes, the second
    // read fails with a gcount of 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each block, so at most one block beyond the limit is held.
        if (text.size() > LongestText) {
            throw Refusal(source + ": longer than " + std::to_string(LongestText) +
                          " bytes: not a text of factors");
        }
    }
    if (in.bad()) {
        throw Refusal(source + ": cannot read: " + std::strerror(errno));
    }
    return text;
}

pricing::MultiplierTable ReadInput(const std::string& input, std::istream& standardInput) {
    const std::string source = input == "-" ? "standard input" : input;
    std::string text;
    if (input == "-") {
        text = ReadText(standardInput, source);
    } else {
        std::ifstream file(input, std::ios::binary);
        if (!file.is_open()) {
            throw Refusal(input + ": cannot open: " + std::strerror(errno));
        }
        text = ReadText(file, source);
    }
    // Parsing starts only when the whole text is in memory and its length has been checked.
    std::istringstream lines(text);
    return ReadFactorsText(lines, source);
}

} // namespace

// The text is read and checked in full before ReplaceSettingsFile is called, so a Refusal from it
// leaves the settings file alone; the added last message says so.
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
    // Outside the try: a failure here goes to the caller as raised, without the "nothing written"
    // message.
    ReplaceSettingsFile(path, table, makeDirectory);
    out << path << ": the factors from " << (input == "-" ? "standard input" : input)
        << " written\n";
}

} // namespace settings_tool
