/*
 * Turns the words of a command line into a CommandLine, or throws UsageError at the first thing
 * wrong, and builds the help text. ParseCommandLine goes over the words once, left to right,
 * filling in the options and setting the command's word aside. Only after the last word does it
 * look the command up and check the options and arguments against it, so an option may stand
 * before the command it belongs to. The help text takes its list of factor names from
 * pricing::MultiplierNames.
 */
#include "pricing/multiplier_names.h"
#include "settings/settings_file.h"
#include "tools/settings_tool.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace settings_tool {

namespace {

struct CommandSpelling {
    const char* word;
    Request request;
};

// Compared whole and in exact case: "Show" and "sho" are unknown commands. Help and Version have
// no entry, as they come from options.
const CommandSpelling Commands[] = {
    {"show", Request::Show},     {"set", Request::Set},       {"reset", Request::Reset},
    {"export", Request::Export}, {"import", Request::Import},
};

Request CommandNamed(const std::string& word) {
    for (const CommandSpelling& command : Commands) {
        if (word == command.word) {
            return command.request;
        }
    }
    throw UsageError("unknown command " + Quoted(word));
}

// Goes by line.request, so it must run after CommandNamed has set it; command is the word as
// typed, used for the message alone.
void RequireArguments(const CommandLine& line, const std::string& command) {
    const std::vector<std::string>& arguments = line.arguments;
    switch (line.request) {
    case Request::Set:
        if (arguments.empty()) {
            throw UsageError("set needs at least one NAME=VALUE");
        }
        break;
    case Request::Import:
        if (arguments.empty()) {
            throw UsageError("import needs a FILE (or '-' for standard input)");
        }
        // "import a.txt b.txt" is refused with b.txt named, the first word too many.
        if (arguments.size() > 1) {
            throw UsageError("import takes one FILE, not also " + Quoted(arguments[1]));
        }
        break;
    default:
        if (!arguments.empty()) {
            throw UsageError(command + " takes no arguments, not " + Quoted(arguments[0]));
        }
        break;
    }
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    std::optional<std::string> command;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone '-' is one character long, so it counts as a plain word and can reach import as
        // its name for standard input. After "--" a word such as -x.txt is a plain word too.
        const bool isOption = !optionsEnded && word.size() > 1 && word[0] == '-';
        if (!isOption) {
            if (command) {
                line.arguments.push_back(word);
            } else {
                // The first plain word, even one after "--"; later ones become its arguments: "set
                // a=1 b=2" gives set with two.
                command = word;
            }
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h" || word == "--version") {
            // As the first of them is met: what follows is not looked at.
            line.request = word == "--version" ? Request::Version : Request::Help;
            // Skips the checks below, so no command is needed. Words before it have been read
            // already: "--zap --help" still fails on --zap.
            return line;
        } else if (word == "--raw") {
            line.raw = true;
        } else if (word == "--force") {
            line.force = true;
        } else if (word == "--file" || word.rfind("--file=", 0) == 0) {
            if (line.file) {
                throw UsageError("--file given twice");
            }
            if (word == "--file") {
                if (i + 1 == words.size()) {
                    throw UsageError("--file needs a path");
                }
                // Takes the next word whatever it looks like and steps past it: in "--file --raw
                // show" the path is --raw, and the raw option stays off.
                line.file = words[++i];
            } else {
                // 7 is the length of "--file=": "--file=a=b" gives a=b, and a bare "--file=" gives
                // an empty path, refused below.
                line.file = word.substr(7);
            }
            if (line.file->empty()) {
                throw UsageError("--file needs a path");
            }
            // Standard input and output carry texts, never the binary file.
            if (*line.file == "-") {
                throw UsageError("--file takes no '-': for a file named so, write ./-");
            }
        } else {
            throw UsageError("unknown option " + Quoted(word));
        }
    }
    if (!command) {
        throw UsageError("no command given");
    }
    // Looked up only now, so for "frob --zap" the unknown option is reported, not the unknown
    // command.
    line.request = CommandNamed(*command);
    if (line.raw && line.request != Request::Show) {
        throw UsageError("--raw goes with show only");
    }
    if (line.force && line.request != Request::Set && line.request != Request::Import &&
        line.request != Request::Reset) {
        throw UsageError("--force goes with set, import and reset only");
    }
    RequireArguments(line, *command);
    return line;
}

std::string HelpText() {
    std::ostringstream text;
    // A std::bad_alloc let through, not taken for a bad stream: no help cut short.
    text.exceptions(std::ios::badbit);
    text << "Usage: bidquill-settings [--file PATH] COMMAND [ARGUMENT...]\n"
            "See and change the nine factors of Bidquill's settings file.\n"
            "\n"
            "Commands:\n"
            "  show [--raw]       print the factors, one a line; --raw adds each record's bytes\n"
            "  set NAME=VALUE...  change factors and keep the others\n"
            "  reset              write the default factors\n"
            "  export             print the factors as text that import reads back\n"
            "  import FILE        write all nine factors from such a text ('-': standard input)\n"
            "\n"
            "Options:\n"
#ifdef _WIN32
            "  --file PATH        the settings file to use; by default the one the\n"
            "                     Start-menu Bidquill reads, %APPDATA%\\Bidquill\\setting.dat;\n"
            "                     unpacked from the zip, the setting.dat beside this program\n"
#else
            "  --file PATH        the settings file to use; by default\n"
            "                     ${XDG_DATA_HOME:-~/.local/share}/bidquill/setting.dat,\n"
            "                     the file the launcher bidquill-launch uses\n"
#endif
            "  --force            with set, import, reset: write over a file longer than a\n"
            "                     settings file (72 bytes) too; without it, such a file is\n"
            "                     left alone, as it may be some other file\n"
            "  -h, --help         show this help and exit\n"
            "  --version          show the version and exit\n"
            "\n"
            "NAME is an entry of the window's lists, in any case, or its position:\n";
    // setw holds for the next item only and pads without cutting, so it is given again for each
    // column, while left stays in force. The last column, listText, needs no width.
    for (const pricing::MultiplierName& name : pricing::MultiplierNames) {
        text << "  " << std::left << std::setw(10) << name.position << std::setw(15) << name.group
             << name.listText << '\n';
    }
    text << "\"none\" is in both lists: write status.4 or reason.3 for it.\n"
            "VALUE is a decimal number such as 3.46. A factor of 0, a negative or a very small\n"
            "one is written with a warning: it makes every bid 0 or negative.\n"
            "\n"
            "Exit status: 0 on success, 1 when an input or the file is refused, 2 on a\n"
            "wrong command line.\n";
    return text.str();
}

} // namespace settings_tool
