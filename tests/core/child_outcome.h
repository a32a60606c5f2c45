// Runs a settings-file operation in a forked child, under limits or as an unprivileged
// user, and brings back what it left: the error raised, if any, and the table.
#pragma once

#include "pricing/multipliers.h"

#include <functional>
#include <string>

struct ChildOutcome {
    int code = 0; // the IOError's code, 0 when the operation succeeded
    std::string message;
    pricing::MultiplierTable table{};
};

struct ChildSetup {
    bool unprivileged = false; // drop to "nobody" when running as root
    long fileSizeLimit = -1;   // RLIMIT_FSIZE in bytes, SIGXFSZ ignored; -1: none
    long openFileLimit = -1;   // RLIMIT_NOFILE; -1: none
};

ChildOutcome RunInChild(const ChildSetup& setup, const std::function<void()>& operation);
