// bidquill-settings: see and change the factors in Bidquill's settings file. Reads the
// command line, runs the command, and reports any failure here, in one place, giving the
// exit status.
#include "settings/io_error.h"
#include "tools/settings_tool.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>

#ifndef BIDQUILL_VERSION
#error "BIDQUILL_VERSION must be defined by the build"
#endif

using namespace settings_tool;

namespace {

void Run(const CommandLine& line, const std::string& path, bool defaultPath) {
    switch (line.request) {
    case Request::Show:
        ShowFactors(path, line.raw, std::cout);
        break;
    case Request::Set:
        SetFactors(path, line.arguments, line.force, std::cout, std::cerr);
        break;
    case Request::Reset:
        ResetFactors(path, defaultPath, line.force, std::cout, std::cerr);
        break;
    case Request::Export:
        ExportFactors(path, std::cout);
        break;
    case Request::Import:
        ImportFactors(path, defaultPath, line.force, line.arguments.front(), std::cin, std::cout,
                      std::cerr);
        break;
    case Request::Help:
        std::cout << HelpText();
        break;
    case Request::Version:
        std::cout << Program << " " << BIDQUILL_VERSION << "\n";
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::ostream& out = std::cout;
    std::ostream& err = std::cerr;
    CommandLine line;
    try {
        line = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const UsageError& error) {
        err << Program << ": " << error.what() << "\n"
            << "Try '" << Program << " --help' for more information.\n";
        return ExitUsage;
    }
    int status = ExitSuccess;
    std::string path;
    try {
        const bool takesFile = line.request != Request::Help && line.request != Request::Version;
        if (takesFile) {
            path = line.file ? *line.file : DefaultSettingsPath();
        }
        Run(line, path, !line.file);
    } catch (const Refusal& refusal) {
        out.flush();
        for (const std::string& message : refusal.messages()) {
            err << Program << ": " << message << "\n";
        }
        status = ExitRefused;
    } catch (const settings::IOError& error) {
        out.flush();
        err << Program << ": " << Escaped(path) << ": " << IOErrorText(error) << "\n";
        status = ExitRefused;
    } catch (const std::exception& error) {
        out.flush();
        // Such a message may quote a path of its own (std::filesystem's do).
        err << Program << ": " << (path.empty() ? "" : Escaped(path) + ": ")
            << Escaped(error.what()) << "\n";
        status = ExitRefused;
    }
    // Output that never arrived is a failure, not a success: `show > /dev/full`.
    errno = 0;
    if (!out.flush()) {
        err << Program
            << ": standard output: " << (errno != 0 ? std::strerror(errno) : "write error") << "\n";
        status = ExitRefused;
    }
    return status;
}
