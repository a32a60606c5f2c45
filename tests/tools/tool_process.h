// Runs the built bidquill-settings as a separate process, as a user's shell would: given
// arguments, standard input and environment, it brings back the exit status and both outputs.
#pragma once

#include <string>
#include <vector>

struct ToolRun {
    int status = -1; // the exit status; -1 when the process did not exit by itself
    int signal = 0;  // the signal that ended it, if one did
    std::string out;
    std::string err;
};

struct ToolSetup {
    std::string input;                    // standard input
    std::vector<std::string> environment; // the whole environment, "NAME=value"
    bool unprivileged = false;            // as "nobody" when the test runs as root
    std::string program;                  // the command's path instead of the built one
    bool outputToFullDevice = false;      // standard output on /dev/full
    long fileSizeLimit = -1;              // RLIMIT_FSIZE in bytes, SIGXFSZ ignored; -1: none
    long addressSpaceLimit = -1;          // RLIMIT_AS in bytes (ulimit -v); -1: none
};

// The command as built, with the emulator of a cross build in front.
std::vector<std::string> SettingsCommand();

// Runs the command with arguments in the working directory; gives up after a minute.
ToolRun RunSettingsCommand(const std::vector<std::string>& arguments, const ToolSetup& setup);
