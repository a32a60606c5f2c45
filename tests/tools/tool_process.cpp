/*
 * Runs a command-line program as a child process for tests and gathers its output, error text and
 * way of ending. The command is built first, then pipes are made and the process forks. The child
 * wires up its standard streams, applies the restrictions chosen in the setup and executes the
 * program. Meanwhile the parent feeds input and drains both outputs in one poll loop bounded by a
 * minute, then reaps the child.
 */
#include "tool_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

std::vector<std::string> SettingsCommand() {
    std::vector<std::string> command;
    // The emulator's words arrive joined by '|': CMake lists cannot pass through a define.
    const std::string emulator = BIDQUILL_EMULATOR;
    std::size_t start = 0;
    while (start < emulator.size()) {
        // With no further '|', find gives npos and min clamps it to the size, so the last word is
        // taken whole. Empty words are skipped: "a||b" yields "a" and "b", and an empty string
        // adds nothing.
        const std::size_t end = std::min(emulator.find('|', start), emulator.size());
        if (end > start) {
            command.push_back(emulator.substr(start, end - start));
        }
        start = end + 1;
    }
    // Must stay the last word, since RunSettingsCommand replaces back() to run another program
    // under the same emulator.
    command.push_back(BIDQUILL_SETTINGS_COMMAND);
    return command;
}

namespace {

// Reports through the child's stderr, so once that is redirected the text lands in the caller's
// err with status 127. _exit skips the exit handlers and stdio buffers inherited from the test
// process.
[[noreturn]] void ChildFails(const char* step) {
    // Saved first because building the string may change errno.
    const int error = errno;
    const std::string message = std::string("child: ") + step + ": " + std::strerror(error) + "\n";
    (void)!::write(STDERR_FILENO, message.data(), message.size());
    ::_exit(127);
}

void DropPrivileges() {
    const passwd* nobody = ::getpwnam("nobody");
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0) {
        ChildFails("dropping to nobody");
    }
}

// The result borrows the strings' storage, so the words must outlive it and stay unmodified. The
// closing null is what execve needs to find the end.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ToolRun RunSettingsCommand(const std::vector<std::string>& arguments, const ToolSetup& setup) {
    std::vector<std::string> command = SettingsCommand();
    if (!setup.program.empty()) {
        command.back() = setup.program;
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = setup.environment;
    // Prepared before the fork: the child only calls what is safe there.
    std::vector<char*> argv = Pointers(command);
    std::vector<char*> envp = Pointers(environment);

    int in[2], out[2], err[2];
    // Close-on-exec keeps the original pipe ends out of the program, while the dup2 copies
    // survive. An inherited write end of its own input would keep it from seeing end of file.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        if (::dup2(in[0], STDIN_FILENO) < 0 || ::dup2(err[1], STDERR_FILENO) < 0) {
            ChildFails("dup2");
        }
        if (setup.outputToFullDevice) {
            const int full = ::open("/dev/full", O_WRONLY);
            if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0) {
                ChildFails("/dev/full");
            }
        } else if (::dup2(out[1], STDOUT_FILENO) < 0) {
            ChildFails("dup2");
        }
        // Without root there is nothing to drop, and setgroups would be refused.
        if (setup.unprivileged && ::geteuid() == 0) {
            DropPrivileges();
        }
        // A negative value means no limit; zero is a real limit.
        if (setup.fileSizeLimit >= 0) {
            // An ignored signal stays ignored in the program: a write past the limit fails.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit),
                               static_cast<rlim_t>(setup.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ChildFails("setrlimit");
            }
        }
        if (setup.addressSpaceLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(setup.addressSpaceLimit),
                               static_cast<rlim_t>(setup.addressSpaceLimit)};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                ChildFails("setrlimit");
            }
        }
        ::execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails, as success does not return.
        ChildFails(argv[0]);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);

    ToolRun run;
    std::size_t written = 0;
    int inFd = in[1];
    // With nothing to send, closing at once gives the tool an immediate end of file.
    if (setup.input.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    int outFd = out[0];
    int errFd = err[0];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool timedOut = false;
    // A tool that reads no input closes its end: writing then fails, not kills the test.
    std::signal(SIGPIPE, SIG_IGN);
    while (outFd >= 0 || errFd >= 0 || inFd >= 0) {
        // Streams already closed are -1, which poll ignores, leaving their revents at zero.
        pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        // Recomputed on each pass, so steady output cannot stretch the one-minute total.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        const int ready = ::poll(fds, 3, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            break;
        }
        // Tests for any event, since a closed reader shows up as POLLERR; the write then fails and
        // the descriptor is closed.
        if (inFd >= 0 && fds[0].revents != 0) {
            const ssize_t n =
                ::write(inFd, setup.input.data() + written, setup.input.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            if (n <= 0 || written == setup.input.size()) {
                ::close(inFd);
                inFd = -1;
            }
        }
        for (auto [fd, text, index] :
             {std::tuple{&outFd, &run.out, 1}, std::tuple{&errFd, &run.err, 2}}) {
            if (*fd >= 0 && fds[index].revents != 0) {
                char buffer[4096];
                const ssize_t n = ::read(*fd, buffer, sizeof buffer);
                if (n > 0) {
                    // Zero is end of file, reached when every writer has closed; an interrupted
                    // read is left for the next pass.
                    text->append(buffer, static_cast<std::size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    ::close(*fd);
                    *fd = -1;
                }
            }
        }
    }
    for (const int fd : {inFd, outFd, errFd}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (timedOut) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with code 3 gives status 3 and signal 0; a timed-out child killed here gives status
    // -1 and signal 9.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}
