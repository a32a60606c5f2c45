// bidquill-settings: see and change the nine factors of Bidquill's settings file. The command
// line (command_line.cpp), the five commands on the file (commands.cpp), and main with the
// one report of every failure (bidquill_settings.cpp). The factors as names, values and text
// (factors.h) and the file's reading and replacing (factors_file.h) it shares with the
// factors window.
#pragma once

#include "factors/factors.h"
#include "factors/factors_file.h"
#include "pricing/multipliers.h"

#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace settings_tool {

using namespace factors;

inline constexpr const char* Program = "bidquill-settings";

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

// The command line is wrong: unknown command or option, missing or extra arguments.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// --- The command line (command_line.cpp) ---------------------------------------------------

enum class Request { Help, Version, Show, Set, Reset, Export, Import };

struct CommandLine {
    Request request = Request::Help;
    std::optional<std::string> file; // --file PATH
    bool raw = false;                // --raw (show only)
    bool force = false;              // --force (set, import, reset)
    std::vector<std::string> arguments;
};

// Reads argv[1..]. Options may stand anywhere before "--"; --help and --version end the
// reading where they stand, whatever follows. Raises UsageError for an unknown command or
// option, a missing or extra argument, or an option the command does not take.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

// The text --help prints.
std::string HelpText();

// --- The commands (commands.cpp) -----------------------------------------------------------
// Each raises Refusal or settings::IOError on failure; a command that writes either replaces
// the whole file or leaves it as it was, holding the writers' lock from its reading to its
// writing. makeDirectory: the file is at the default place, whose directory may not exist
// before the launcher's first run; it is made where missing. force: a file longer than a
// settings file is written over too; without it, such a file is refused (a mistyped path
// to some other file).

// Prints the nine factors under a heading that names the file, each with the default where
// it differs; raw adds each record's bytes. For a file that cannot be read whole, prints what
// was read before refusing; notes bytes after the nine records.
void ShowFactors(const std::string& path, bool raw, std::ostream& out);

// Changes the factors named in "NAME=VALUE" assignments and keeps the others. Factors that
// stand out (see FactorMark) are written, with a warning on err.
void SetFactors(const std::string& path, const std::vector<std::string>& assignments, bool force,
                std::ostream& out, std::ostream& err);

// Writes the defaults, as the window's maintenance button does.
void ResetFactors(const std::string& path, bool makeDirectory, bool force, std::ostream& out,
                  std::ostream& err);

// Prints the factors as a text that ImportFactors reads back.
void ExportFactors(const std::string& path, std::ostream& out);

// Writes all nine factors from the text in the file input ("-": standardInput), once the
// whole text is read; warns on err as SetFactors does.
void ImportFactors(const std::string& path, bool makeDirectory, bool force,
                   const std::string& input, std::istream& standardInput, std::ostream& out,
                   std::ostream& err);

} // namespace settings_tool
