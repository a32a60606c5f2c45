/*
 * Forks a child that takes on the requested limits, runs the operation and reports through a pipe,
 * so neither the limits nor changes in memory reach the calling process. The report is raw bytes
 * in a fixed order: code, message length, message, table. The parent reads it to the end, reaps
 * the child, checks its exit status and only then decodes, so writer and reader must change
 * together.
 */
#include "child_outcome.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pipe may accept only part of the data, so this loops until all is written. An interrupted call
// is retried; any other failure ends the child with status 90, which the parent turns into an
// exception.
void WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            ::_exit(90);
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

void DropPrivileges() {
    const passwd* nobody = ::getpwnam("nobody");
    // Groups and gid must change while the process is still root. After setuid it would no longer
    // have the right to, so the uid goes last.
    if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0) {
        ::_exit(91);
    }
}

void Limit(int resource, long value) {
    // Soft and hard limits are set alike, so an unprivileged operation cannot raise its limit
    // again.
    const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
    if (::setrlimit(resource, &limit) != 0) {
        ::_exit(92);
    }
}

} // namespace

ChildOutcome RunInChild(const ChildSetup& setup, const std::function<void()>& operation) {
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::close(channel[0]);
        // Comes before the limit on open files, because looking up the user may itself need a
        // descriptor. A process that isn't root keeps its own user.
        if (setup.unprivileged && ::geteuid() == 0) {
            DropPrivileges();
        }
        if (setup.fileSizeLimit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            Limit(RLIMIT_FSIZE, setup.fileSizeLimit);
        }
        ChildOutcome outcome;
        // The pipe is open already, so a limit on open files does not stop the report.
        if (setup.openFileLimit >= 0) {
            Limit(RLIMIT_NOFILE, setup.openFileLimit);
        }
        try {
            operation();
        } catch (const pricing::IOError& e) {
            outcome.code = e.code();
            outcome.message = e.what();
        }
        // Copied after a failure too, so a test can see what a failed operation left in the table.
        outcome.table = pricing::PriceMultipliers;
        WriteAll(channel[1], &outcome.code, sizeof outcome.code);
        const std::size_t length = outcome.message.size();
        WriteAll(channel[1], &length, sizeof length);
        WriteAll(channel[1], outcome.message.data(), length);
        WriteAll(channel[1], &outcome.table, sizeof outcome.table);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string received;
    char buffer[512];
    // End of file comes only when all write ends are closed: the parent's just above, the child's
    // when it exits. Reading before waiting also matters, since a report larger than the pipe's
    // capacity would block the child for good.
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The message carries the raw wait status: on Linux an exit with 91 shows as 91 * 256 = 23296.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child failed to set up or report, status " +
                                 std::to_string(status));
    }
    ChildOutcome outcome;
    std::size_t offset = 0;
    // Copies the next field and moves on. With a 4-byte int, an 8-byte size_t and the message
    // "abc", the table starts at offset 4 + 8 + 3 = 15, which is unaligned, hence memcpy.
    const auto take = [&](void* out, std::size_t size) {
        if (offset + size > received.size()) {
            throw std::runtime_error("short report from the child");
        }
        std::memcpy(out, received.data() + offset, size);
        offset += size;
    };
    std::size_t length = 0;
    take(&outcome.code, sizeof outcome.code);
    take(&length, sizeof length);
    outcome.message.resize(length);
    take(outcome.message.data(), length);
    take(&outcome.table, sizeof outcome.table);
    return outcome;
}
