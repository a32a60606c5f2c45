// Runs a settings-file operation in a forked child, under limits, with a time limit or as an
// unprivileged user, and brings back what it left: the error raised, if any, and the table.
#pragma once

#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"

#include <functional>
#include <string>

struct ChildOutcome {
    bool timedOut = false; // the child was still running at its time limit, and was stopped
    int code = 0;          // the IOError's code, 0 when the operation succeeded
    std::string message;
    std::string reason;
    std::string file; // the file the error is about, where not the one named
    pricing::MultiplierTable table{};
};

struct ChildSetup {
    bool unprivileged = false; // drop to "nobody" when running as root
    long user = -1;            // else drop to this user id (and group), when running as root
    long group = -1;           // with user: this group instead of the user's id
    long fileSizeLimit = -1;   // RLIMIT_FSIZE in bytes, SIGXFSZ at its default action; -1: none
    long openFileLimit = -1;   // RLIMIT_NOFILE; -1: none
    unsigned timeLimit = 10;   // seconds before the child is stopped with SIGALRM
};

ChildOutcome RunInChild(const ChildSetup& setup, const std::function<void()>& operation);
