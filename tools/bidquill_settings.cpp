// bidquill-settings: see and change the factors in Bidquill's settings file. Reads the
// command line, runs the command, and reports any failure here, in one place, giving the
// exit status; a want of memory, wherever it comes, too.
#include "settings/io_error.h"
#include "tools/settings_tool.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#ifdef _WIN32
#include <cwchar>
#include <windows.h>

#include <shellapi.h> // after windows.h, whose types it uses
#endif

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

// Memory kept back from the start for the report of a want of memory. A program started
// that short of memory that even this cannot be had may lack the C++ library's emergency pool
// for exceptions too (made just before, from the same heap), and a std::bad_alloc thrown
// without it ends the program by std::terminate: main then says so at once, through C.
constexpr std::size_t ReserveSize = 64 * 1024;
void* reserve = nullptr;

// operator new's handler, where an allocation fails: gives the reserve back, for the
// unwinding and the report with the file's name, and fails the allocation with
// std::bad_alloc as it would have done.
void ReleaseTheReserve() {
    std::free(reserve);
    reserve = nullptr;
    throw std::bad_alloc();
}

// The report of a want of memory through the C stream, which needs no heap: where there was
// no memory even for the reserve, when not even a std::bad_alloc can be thrown, and where the
// report below fails.
int OutOfMemoryWithoutHeap() noexcept {
    char message[256];
    std::snprintf(message, sizeof message, "%s: %s\n", Program, std::strerror(ENOMEM));
    std::fputs(message, stderr);
    std::fflush(stderr);
    return ExitRefused;
}

// The report of a failure for want of memory, wherever it comes (a std::bad_alloc from the
// streams' set-up, the reading of the command line, a command, or another report): the usual
// one line, with the file's name where it is known. Without the memory for that line, or with
// the error stream unusable (its set-up is what ran out), it comes without the name.
int OutOfMemory(const std::string& path) noexcept {
    try {
        std::cout.flush();
        const std::string message = std::string(Program) + ": " +
                                    (path.empty() ? "" : Escaped(path) + ": ") +
                                    std::strerror(ENOMEM) + "\n";
        if (std::cerr.write(message.data(), static_cast<std::streamsize>(message.size())).flush()) {
            return ExitRefused;
        }
    } catch (...) {
    }
    std::cerr.clear();
    return OutOfMemoryWithoutHeap();
}

#ifdef _WIN32

// The words after the program's name, in UTF-8. argv holds them in the system's code page,
// which cannot spell every file name: they are taken from the UTF-16 command line instead.
std::vector<std::string> ArgumentWords(int, char**) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        throw std::bad_alloc(); // its one failure with the process's own command line
    }
    std::vector<std::string> arguments;
    try {
        for (int i = 1; i < count; ++i) {
            const int length = static_cast<int>(std::wcslen(words[i]));
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, words[i], length, nullptr, 0, nullptr, nullptr);
            std::string word(static_cast<std::size_t>(size), '\0');
            WideCharToMultiByte(CP_UTF8, 0, words[i], length, word.data(), size, nullptr, nullptr);
            arguments.push_back(std::move(word));
        }
    } catch (...) {
        LocalFree(words);
        throw;
    }
    LocalFree(words);
    return arguments;
}

// The messages are UTF-8; a console shows them so while its output code page is UTF-8. It is
// for this run only: the console's own is put back at the end.
class Utf8Console {
  public:
    Utf8Console() : previous_(GetConsoleOutputCP()) {
        if (previous_ != 0 && previous_ != CP_UTF8) {
            SetConsoleOutputCP(CP_UTF8);
        }
    }
    ~Utf8Console() {
        if (previous_ != 0 && previous_ != CP_UTF8) {
            std::cout.flush();
            std::cerr.flush();
            SetConsoleOutputCP(previous_);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    UINT previous_; // 0: no console
};

#else

std::vector<std::string> ArgumentWords(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// A terminal takes the bytes as they are.
struct Utf8Console {
    Utf8Console() {} // user-provided: an object of it is no unused variable
};

#endif

int Main(int argc, char** argv, std::string& path) {
    std::ios::sync_with_stdio(false);
    std::ostream& out = std::cout;
    std::ostream& err = std::cerr;
    CommandLine line;
    try {
        line = ParseCommandLine(ArgumentWords(argc, argv));
    } catch (const UsageError& error) {
        err << Program << ": " << error.what() << "\n"
            << "Try '" << Program << " --help' for more information.\n";
        return ExitUsage;
    }
    int status = ExitSuccess;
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
        // Each line made whole before it is written: a want of memory while making it leaves
        // no half line before main's report of it.
        const std::string message =
            Escaped(settings::FileOfError(error, path)) + ": " + IOErrorText(error);
        out.flush();
        err << Program << ": " << message << "\n";
        status = ExitRefused;
    } catch (const std::bad_alloc&) {
        throw; // reported by main
    } catch (const std::exception& error) {
        // Such a message may quote a path of its own (std::filesystem's do).
        const std::string message =
            (path.empty() ? "" : Escaped(path) + ": ") + Escaped(error.what());
        out.flush();
        err << Program << ": " << message << "\n";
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

} // namespace

int main(int argc, char** argv) {
    reserve = std::malloc(ReserveSize);
    if (reserve == nullptr) {
        return OutOfMemoryWithoutHeap();
    }
    std::set_new_handler(ReleaseTheReserve);
    const Utf8Console console;
    std::string path; // the settings file, once the command line names it
    try {
        return Main(argc, argv, path);
    } catch (const std::bad_alloc&) {
        return OutOfMemory(path);
    }
}
