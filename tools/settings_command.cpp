/*
 * Turns the argument words into a CommandLine, runs the one command it asks for and maps the
 * outcome to an exit status. Parsing has a try block of its own, so a wrong command line ends with
 * ExitUsage before a settings path is even chosen; what a command raises later ends with
 * ExitRefused. Results go to out and messages to err, and a last flush of out can still turn a
 * success into a failure.
 */
#include "tools/settings_command.h"
#include "settings/io_error.h"
#include "tools/command_line.h"
#include "tools/commands.h"
#include "tools/tool_errors.h"

#include <cerrno>
#include <cstring>
#include <exception>

#ifndef BIDQUILL_VERSION
#error "BIDQUILL_VERSION must be defined by the build"
#endif

namespace settings_tool {

namespace {

constexpr const char* Program = "bidquill-settings";

// defaultPath is true when no --file was given; only reset and import pass it on.
void Run(const CommandLine& line, const std::string& path, bool defaultPath, std::istream& in,
         std::ostream& out) {
    switch (line.request) {
    case Request::Show:
        ShowFactors(path, line.raw, out);
        break;
    case Request::Set:
        SetFactors(path, line.arguments, out);
        break;
    case Request::Reset:
        // The default place may not exist before the launcher's first run.
        ResetFactors(path, defaultPath, out);
        break;
    case Request::Export:
        ExportFactors(path, out);
        break;
    case Request::Import:
        // front() on an empty vector is undefined, so this relies on ParseCommandLine having
        // refused an import without its argument.
        ImportFactors(path, defaultPath, line.arguments.front(), in, out);
        break;
    case Request::Help:
    case Request::Version:
        break;
    }
}

} // namespace

int RunSettingsCommand(const std::vector<std::string>& words, std::istream& in, std::ostream& out,
                       std::ostream& err, const Environment& environment) {
    CommandLine line;
    try {
        line = ParseCommandLine(words);
    } catch (const UsageError& error) {
        err << Program << ": " << error.what() << "\n"
            << "Try '" << Program << " --help' for more information.\n";
        return ExitUsage;
    }
    int status = ExitSuccess;
    // Declared outside the try so that the handlers can name the file. It is still empty when
    // DefaultSettingsPath itself raises, and the last handler then leaves the prefix out.
    std::string path;
    try {
        if (line.request == Request::Help) {
            out << HelpText();
        } else if (line.request == Request::Version) {
            out << Program << " " << BIDQUILL_VERSION << "\n";
        } else {
            path = line.file ? *line.file : DefaultSettingsPath(environment);
            Run(line, path, !line.file, in, out);
        }
    } catch (const Refusal& refusal) {
        // What the command already printed goes out first, so that it stands before the message
        // when both streams reach the same terminal.
        out.flush();
        for (const std::string& message : refusal.messages()) {
            err << Program << ": " << message << "\n";
        }
        status = ExitRefused;
    } catch (const pricing::IOError& error) {
        out.flush();
        err << Program << ": " << path << ": " << error.what() << "\n";
        status = ExitRefused;
    } catch (const std::exception& error) {
        out.flush();
        err << Program << ": " << (path.empty() ? "" : path + ": ") << error.what() << "\n";
        status = ExitRefused;
    }
    // Output that never arrived is a failure, not a success: `show > /dev/full`.
    errno = 0;
    // A stream that failed earlier fails here again without a new system error. With errno cleared
    // beforehand, that case reads "write error" and not some stale reason.
    if (!out.flush()) {
        err << Program
            << ": standard output: " << (errno != 0 ? std::strerror(errno) : "write error") << "\n";
        status = ExitRefused;
    }
    return status;
}

} // namespace settings_tool
