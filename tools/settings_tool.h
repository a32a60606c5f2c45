// bidquill-settings: see and change the nine factors of Bidquill's settings file. The command
// line (command_line.cpp), the factors as names, values and text (factors.cpp), the five
// commands on the file (commands.cpp), and main with the one report of every failure
// (bidquill_settings.cpp).
#pragma once

#include "pricing/multipliers.h"
#include "settings/io_error.h"

#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace settings_tool {

inline constexpr const char* Program = "bidquill-settings";

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

// The command line is wrong: unknown command or option, missing or extra arguments.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The input or the file was refused. Holds one message a line, each naming what it is about.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(std::vector<std::string> messages)
        : std::runtime_error(messages.empty() ? std::string() : messages.front()),
          messages_(std::move(messages)) {}
    explicit Refusal(const std::string& message) : Refusal(std::vector<std::string>{message}) {}
    const std::vector<std::string>& messages() const { return messages_; }

  private:
    std::vector<std::string> messages_;
};

// The problems found in an input, refused together once it is all read: the first MostShown
// in full, then how many more there were, so that a long bad input cannot flood the terminal.
class Problems {
  public:
    static constexpr std::size_t MostShown = 20;
    void Add(std::string message);
    // Raises Refusal with the problems kept, if there are any.
    void RefuseAny() const;

  private:
    std::vector<std::string> shown_;
    std::size_t more_ = 0;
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

// ${XDG_DATA_HOME:-$HOME/.local/share}/bidquill/setting.dat, the file the launcher starts the
// program on. An XDG_DATA_HOME that is empty or relative is ignored, as the XDG base
// directory rules say. Raises Refusal when neither gives an absolute directory.
std::string DefaultSettingsPath();

// --- The factors (factors.cpp) -------------------------------------------------------------

// Text as a message shows it, so that neither a file name nor an input line can drive the
// terminal: C0 controls, DEL, the backslash and bytes that are no UTF-8 as \xNN, the C1
// controls U+0080 to U+009F and the bidirectional controls (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069) as \u0080, \u202E. Every path and input text printed goes
// through it; the launcher, packaging/bidquill-launch, escapes its messages the same way.
std::string Escaped(std::string_view text);

// User text for a message: 'text' escaped between single quotes, and cut after 60 bytes,
// with the whole length, where it is longer.
std::string Quoted(std::string_view text);

// Text without the blanks around it.
std::string_view Trimmed(std::string_view text);

// Entry k in file order for the name a user gives: its list text in any case
// ("indispensable") or its position ("status.0"). Raises Refusal saying why the name fits
// no factor or more than one ("none" stands in both lists).
int FactorByName(std::string_view name);

// "Indispensable (status.0)", "none (reason.3)": a factor as messages name it.
std::string FactorLabel(int k);

// The binary64 nearest to a decimal number such as "3.46", "-1", "2.5e3" (so "3.46" gives
// the same bits as the default). Raises Refusal for anything else, infinities and "nan"
// included, and for a number beyond the range of binary64.
double ParseFactorValue(std::string_view text);

// The shortest decimal that reads back to the same value: "3.46", "1", "5e-324", "nan".
std::string FactorText(const double& value);

// Empty for a factor that gives ordinary bids; else why it stands out: one that can never
// give a bid (not a number, infinite), or a zero, subnormal or negative one.
std::string FactorMark(const double& value);

// Writes all nine factors, one "NAME = VALUE" a line, each under the name that finds it
// again (its list text, or its position where the text stands in both lists), with a
// comment on factors that stand out. source names where they came from, in the heading.
void WriteFactorsText(std::ostream& out, const pricing::MultiplierTable& table,
                      const std::string& source);

// Reads a text with each of the nine factors exactly once ("#" starts a comment). A line
// that cannot be read, a factor given twice or one missing raises Refusal, one message for
// each, each with "source:LINE:" in front.
pricing::MultiplierTable ReadFactorsText(std::istream& in, const std::string& source);

// --- The commands (commands.cpp) -----------------------------------------------------------
// Each raises Refusal or settings::IOError on failure; a command that writes either replaces
// the whole file or leaves it as it was, holding the writers' lock from its reading to its
// writing. makeDirectory: the file is at the default place, whose directory may not exist
// before the launcher's first run; it is made where missing. force: a file longer than a
// settings file is written over too; without it, such a file is refused (a mistyped path
// to some other file).

// An I/O error's message with why where the file layer knows: "File access denied (a folder)".
std::string IOErrorText(const settings::IOError& error);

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
