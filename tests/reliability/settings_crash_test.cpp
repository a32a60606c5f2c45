// The maintenance write killed with SIGKILL at every point of its run: setting.dat must be
// the whole old file or the whole new one afterwards, and leftovers must not pile up.
#include "tests/support/scratch_directory.h"

#include "pricing/multipliers.h"
#include "pricing/system_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testsupport;

constexpr const char* Settings = "setting.dat";
constexpr const char* Fresh = "setting.dat.tmp";
constexpr int ChildFailed = 1;
constexpr int ChildCannotTrace = 77;
// Far more stopping points than one write has; reaching it means the write never ends.
constexpr int MaxStops = 5000;

Bytes OldFile() {
    return EncodeTable({{9.5, 8.5, 7.5, 6.5, 5.5}, {4.5, 3.5, 2.5, 1.5}});
}

Bytes NewFile() {
    return EncodeTable(pricing::DefaultMultipliers);
}

[[noreturn]] void WriteDefaultsAndExit() {
    try {
        pricing::WriteDefaultMultipliers();
    } catch (...) {
        _exit(ChildFailed);
    }
    _exit(0);
}

// In the child: stops itself before the chosen call through the seam.
int StopBefore = 0;
int CallsSoFar = 0;

void CountAndMaybeStop() {
    if (CallsSoFar++ == StopBefore) {
        ::raise(SIGSTOP);
    }
}

const pricing::SystemCalls StallingCalls{
    [](const char* p, int f, mode_t m) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().open(p, f, m);
    },
    [](int fd, void* b, std::size_t n) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().read(fd, b, n);
    },
    [](int fd, const void* b, std::size_t n) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().write(fd, b, n);
    },
    [](int fd) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().fsync(fd);
    },
    [](int fd) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().close(fd);
    },
    [](const char* a, const char* b) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().rename(a, b);
    },
    [](const char* p) {
        CountAndMaybeStop();
        return pricing::RealSystemCalls().unlink(p);
    },
};

// The file and its neighbours after one killed (or finished) write.
struct Aftermath {
    bool killed;
    bool complete; // the child finished the write
};

class SettingsCrash : public ScratchDirectory, public testing::WithParamInterface<bool> {
  protected:
    bool OldFilePresent() const { return GetParam(); }

    void PrepareOldFile() {
        if (OldFilePresent()) {
            WriteFile(Settings, OldFile());
        } else {
            std::filesystem::remove(Settings);
        }
    }

    // Checks what a killed or finished write left; returns whether the new file is in place.
    bool CheckAftermath(const std::string& where) {
        SCOPED_TRACE(where);
        const std::set<std::string> entries = DirectoryEntries();
        for (const std::string& name : entries) {
            EXPECT_TRUE(name == Settings || name == Fresh) << "stray file " << name;
        }
        if (entries.count(Settings) == 0) {
            EXPECT_FALSE(OldFilePresent()) << "setting.dat is missing";
            return false;
        }
        const Bytes bytes = ReadFile(Settings);
        const bool isNew = bytes == NewFile();
        EXPECT_TRUE(isNew || (OldFilePresent() && bytes == OldFile()))
            << "setting.dat is neither the old file nor the new one (" << bytes.size() << " bytes)";
        return isNew;
    }

    // Kills each run at the next stopping point, until a run gets through. stopAt is run
    // in the parent with the child's pid and the number of the stop to kill at; it returns
    // true when the child was killed, false when it finished the write.
    template <typename StopAt> void KillAtEveryPoint(StopAt stopAt) {
        bool sawNew = false;
        bool sawOld = false;
        bool finished = false;
        int kills = 0;
        for (int n = 0; n < MaxStops && !finished; ++n) {
            PrepareOldFile();
            const bool killed = stopAt(n);
            if (HasFatalFailure()) {
                return;
            }
            finished = !killed;
            kills += killed ? 1 : 0;
            const bool isNew = CheckAftermath("stop " + std::to_string(n));
            EXPECT_TRUE(!sawNew || isNew)
                << "the old file came back after the new one at stop " << n;
            sawNew = sawNew || isNew;
            sawOld = sawOld || (!isNew && killed);
        }
        ASSERT_TRUE(finished) << "the write never got through";
        RecordProperty("kills", kills);
        EXPECT_GT(kills, 1);
        EXPECT_TRUE(sawOld) << "no kill came before the new file was in place";
        EXPECT_EQ(ReadFile(Settings), NewFile());
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings})
            << "a finished write leaves only setting.dat";
    }
};

// Returns true if the child was killed, false if it finished the write.
bool WaitAndKillIfStopped(pid_t child) {
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WUNTRACED), child);
    if (WIFSTOPPED(status)) {
        ::kill(child, SIGKILL);
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the write failed in the child, status " << status;
    return false;
}

TEST_P(SettingsCrash, KilledBeforeEachFileCall) {
    KillAtEveryPoint([](int n) {
        const pid_t child = ::fork();
        if (child == 0) {
            StopBefore = n;
            pricing::ActiveSystemCalls() = StallingCalls;
            WriteDefaultsAndExit();
        }
        EXPECT_GT(child, 0);
        return WaitAndKillIfStopped(child);
    });
}

// Every system call the process makes, whether through the seam or not: the child is
// traced and killed at the n-th stop on entry to or exit from a system call.
bool CanTrace() {
    const pid_t child = ::fork();
    if (child == 0) {
        _exit(::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : ChildCannotTrace);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_P(SettingsCrash, KilledAtEachSystemCall) {
    if (!CanTrace()) {
        GTEST_SKIP() << "ptrace is not available here (as under qemu-user)";
    }
    KillAtEveryPoint([](int n) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            ::raise(SIGSTOP);
            WriteDefaultsAndExit();
        }
        EXPECT_GT(child, 0);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSTOPPED(status));
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        for (int stop = 0;; ++stop) {
            if (stop == n) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return true;
            }
            ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            EXPECT_EQ(::waitpid(child, &status, 0), child);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0) << "the write failed in the child";
                return false;
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(OldFile, SettingsCrash, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Present" : "Absent";
                         });

} // namespace
