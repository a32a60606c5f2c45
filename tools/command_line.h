// The command line: options, the command and its arguments, and the help text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace settings_tool {

enum class Request { Help, Version, Show, Set, Reset, Export, Import };

struct CommandLine {
    Request request = Request::Help;
    std::optional<std::string> file; // --file PATH
    bool raw = false;                // --raw (show only)
    std::vector<std::string> arguments;
};

// Reads argv[1..]. Options may stand anywhere before "--"; --help and --version end the
// reading where they stand, whatever follows. Raises UsageError for an unknown command or option, a
// missing or extra argument, or an option the command does not take.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

// The text --help prints.
std::string HelpText();

} // namespace settings_tool
