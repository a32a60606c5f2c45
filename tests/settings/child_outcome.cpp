/*
 * Forks a child that runs one operation under the chosen user and resource limits, and carries its
 * result back through an anonymous mapping both processes share. The child fills the report and
 * leaves by _exit; the parent reads it only after waitpid, so the two need no lock. A child ended
 * by SIGALRM counts as timed out, while another signal or a nonzero exit status becomes an
 * exception in the parent.
 */
#include "tests/settings/child_outcome.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child leaves for the parent, in memory both share: no file handle is needed to
// report, so a child with no handles left (RLIMIT_NOFILE 0) reports as well as any other.
struct Report {
    // Texts are fixed arrays with their lengths, because a std::string's heap buffer would lie in
    // the child's private memory, out of the parent's reach.
    int code;
    std::size_t length;
    char message[512];
    std::size_t reasonLength;
    char reason[512];
    std::size_t fileLength;
    char file[512];
    pricing::MultiplierTable table;
};

constexpr int SetupFailed = 91;

void BecomeUser(uid_t user, gid_t group) {
    // The user id goes last: once root is given up, the process may no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) {
        ::_exit(SetupFailed);
    }
}

void DropPrivileges() {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        ::_exit(SetupFailed);
    }
    BecomeUser(nobody->pw_uid, nobody->pw_gid);
}

void Limit(int resource, long value) {
    // Soft and hard limit are both set, so an unprivileged child cannot raise the limit again.
    const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
    if (::setrlimit(resource, &limit) != 0) {
        ::_exit(SetupFailed);
    }
}

} // namespace

ChildOutcome RunInChild(const ChildSetup& setup, const std::function<void()>& operation) {
    void* shared =
        ::mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw std::runtime_error("mmap failed");
    }
    // Zeroed before the fork, so a child that raises no IOError reports code 0 and empty texts.
    Report* report = new (shared) Report{};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::munmap(shared, sizeof(Report));
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::alarm(setup.timeLimit);
        // The user changes before the limits apply, since getpwnam may have to open files, which
        // an open-file limit of 0 would forbid.
        if (setup.unprivileged && ::geteuid() == 0) {
            DropPrivileges();
        } else if (setup.user >= 0 && ::geteuid() == 0) {
            BecomeUser(static_cast<uid_t>(setup.user),
                       static_cast<gid_t>(setup.group >= 0 ? setup.group : setup.user));
        }
        if (setup.fileSizeLimit >= 0) {
            // SIGXFSZ keeps its default action, which ends the process: the operation must
            // keep it from ending the program.
            Limit(RLIMIT_FSIZE, setup.fileSizeLimit);
        }
        if (setup.openFileLimit >= 0) {
            Limit(RLIMIT_NOFILE, setup.openFileLimit);
        }
        try {
            operation();
        } catch (const settings::IOError& e) {
            report->code = e.code();
            // A longer text is cut to the array's size: 600 bytes arrive as the first 512, with no
            // terminator.
            report->length = std::min(std::strlen(e.what()), sizeof report->message);
            std::memcpy(report->message, e.what(), report->length);
            report->reasonLength = std::min(e.reason().size(), sizeof report->reason);
            std::memcpy(report->reason, e.reason().data(), report->reasonLength);
            report->fileLength = std::min(e.file().size(), sizeof report->file);
            std::memcpy(report->file, e.file().data(), report->fileLength);
        }
        // Copied after a failure too; the operation changed only the child's own copy of this
        // global.
        report->table = pricing::PriceMultipliers;
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ChildOutcome outcome;
    outcome.code = report->code;
    outcome.message.assign(report->message, report->length);
    outcome.reason.assign(report->reason, report->reasonLength);
    outcome.file.assign(report->file, report->fileLength);
    outcome.table = report->table;
    ::munmap(shared, sizeof(Report));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome.timedOut = true;
        return outcome;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child failed to set up or report, status " +
                                 std::to_string(status));
    }
    return outcome;
}
