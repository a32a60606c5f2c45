// The maintenance write killed with SIGKILL at every point of its run, alone or while
// another writer completes: setting.dat must be the whole old file or the whole new one
// afterwards, and leftovers must not pile up.
#include "tests/support/scratch_directory.h"

#include "pricing/multipliers.h"
#include "settings/primitives.h"
#include "settings/settings_file.h"
#include "settings/temporary_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testsupport;

constexpr const char* Settings = "setting.dat";
constexpr int ChildFailed = 1;
constexpr int ChildCannotTrace = 77;
constexpr int ChildLockBusy = 75;
// Far more stopping points than one write has; reaching it means the write never ends.
constexpr int MaxStops = 5000;

Bytes OldFile() {
    return EncodeTable({{9.5, 8.5, 7.5, 6.5, 5.5}, {4.5, 3.5, 2.5, 1.5}});
}

Bytes NewFile() {
    return EncodeTable(pricing::DefaultMultipliers);
}

// The child writes as where the file system makes no file without a name.
bool WithoutUnnamedFiles = false;

[[noreturn]] void WriteDefaultsAndExit() {
    ::alarm(20); // a write that hangs fails the test instead of stalling it
    if (WithoutUnnamedFiles) {
        settings::ActivePrimitives().createUnnamed = [](const std::string&, std::uint32_t) {
            return std::optional<settings::Handle>();
        };
    }
    try {
        settings::WriteDefaultMultipliers();
    } catch (...) {
        _exit(ChildFailed);
    }
    _exit(0);
}

// In the child: stops itself before the chosen call through the seam. With runs collapsed,
// a call of the same kind as the one before it (the second of nine writes, say) is no new
// point: stopping there shows another writer nothing that stopping before the first would not.
int StopBefore = 0;
int CallsSoFar = 0;
bool CollapseRuns = false;
const void* LastKind = nullptr;

void CountAndMaybeStop(const void* kind) {
    if (CollapseRuns && kind == LastKind) {
        return;
    }
    LastKind = kind;
    if (CallsSoFar++ == StopBefore) {
        ::raise(SIGSTOP);
    }
}

// Every call through the seam, stopping first where chosen.
template <auto Member, typename... Args> auto Stalling(Args... args) {
    static const char kind = 0;
    CountAndMaybeStop(&kind);
    return (settings::RealPrimitives().*Member)(args...);
}

void StallingRemove(const std::string& path) noexcept {
    static const char kind = 0;
    CountAndMaybeStop(&kind);
    settings::RealPrimitives().remove(path);
}

bool StallingRandom(unsigned char* bytes, std::size_t count) noexcept {
    static const char kind = 0;
    CountAndMaybeStop(&kind);
    return settings::RealPrimitives().random(bytes, count);
}

// A writer that finds the writers' lock held would wait for it: in these children it exits
// instead, saying so, since its points past the lock are out of reach until the holder
// has gone on.
settings::LockOutcome StallingLock(settings::Handle file) {
    static const char kind = 0;
    CountAndMaybeStop(&kind);
    const settings::LockOutcome outcome = settings::RealPrimitives().tryLock(file);
    if (outcome == settings::LockOutcome::Busy) {
        _exit(ChildLockBusy);
    }
    return outcome;
}

using settings::Primitives;
const Primitives StallingCalls{
    Stalling<&Primitives::open, const std::string&, settings::OpenFor>,
    Stalling<&Primitives::createExclusive, const std::string&, std::uint32_t>,
    Stalling<&Primitives::createUnnamed, const std::string&, std::uint32_t>,
    Stalling<&Primitives::giveName, settings::Handle, const std::string&>,
    Stalling<&Primitives::setPermissions, settings::Handle, std::uint32_t,
             std::optional<std::uint32_t>, std::optional<std::uint32_t>>,
    Stalling<&Primitives::read, settings::Handle, void*, std::size_t>,
    Stalling<&Primitives::write, settings::Handle, const void*, std::size_t>,
    Stalling<&Primitives::flush, settings::Handle>,
    Stalling<&Primitives::close, settings::Handle>,
    StallingLock,
    Stalling<&Primitives::factsOfOpen, settings::Handle>,
    Stalling<&Primitives::factsOfName, const std::string&, bool>,
    Stalling<&Primitives::resolveLinks, const std::string&>,
    Stalling<&Primitives::replace, const std::string&, const std::string&>,
    StallingRemove,
    Stalling<&Primitives::listFolder, const std::string&,
             const std::function<bool(const std::string&)>&>,
    StallingRandom,
};

bool IsLeftover(const std::string& name) {
    return settings::IsTemporaryNameOf(Settings, name);
}

// Makes every leftover look as old as one of a writer killed long ago, which the next
// write must clear.
void AgeLeftovers() {
    for (const std::string& name : DirectoryEntries()) {
        if (IsLeftover(name)) {
            std::filesystem::last_write_time(name, std::filesystem::file_time_type::clock::now() -
                                                       std::chrono::hours(1));
        }
    }
}

// Whether a writer's own new file is there: a leftover that was not aged.
bool HasYoungLeftover() {
    const auto recent = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(30);
    for (const std::string& name : DirectoryEntries()) {
        if (IsLeftover(name) && std::filesystem::last_write_time(name) > recent) {
            return true;
        }
    }
    return false;
}

// Starts a whole write of the defaults in a child with the real calls.
pid_t StartRival() {
    const pid_t rival = ::fork();
    if (rival == 0) {
        settings::ActivePrimitives() = settings::RealPrimitives();
        WriteDefaultsAndExit();
    }
    EXPECT_GT(rival, 0);
    return rival;
}

bool RivalSucceeded(pid_t rival) {
    int status = 0;
    EXPECT_EQ(::waitpid(rival, &status, 0), rival);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the rival write failed, status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether a stopped writer holds the writers' lock on setting.dat: then no other writer can
// complete until it goes on or dies.
bool WritersLockHeld() {
    const int fd =
        ::open(settings::WritersLockPathOf(Settings).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Another whole write runs while a writer stands stopped; then settle(), which kills the
// stopped writer or lets it go on. A rival can complete beside a writer that does not hold
// the lock; one that does, it waits for, until settle() lets the lock go. True if the rival
// succeeded.
template <typename Settle> bool RivalCompletes(Settle settle) {
    const bool held = WritersLockHeld();
    const pid_t rival = StartRival();
    bool succeeded = false;
    if (!held) {
        succeeded = RivalSucceeded(rival);
        settle();
    } else {
        settle();
        succeeded = RivalSucceeded(rival);
    }
    return succeeded;
}

class SettingsCrash : public ScratchDirectory, public testing::WithParamInterface<bool> {
  protected:
    bool OldFilePresent() const { return GetParam(); }

    // Every round starts alike. The lock file a killed writer left (empty, and held by
    // nobody once it died) goes too: the next writer would take it rather than make one,
    // with fewer calls, and the points counted in one round would lie elsewhere in another.
    void PrepareOldFile() {
        if (OldFilePresent()) {
            WriteFile(Settings, OldFile());
        } else {
            std::filesystem::remove(Settings);
        }
        std::filesystem::remove(settings::WritersLockPathOf(Settings));
    }

    // Checks what a killed or finished write left; returns whether the new file is in place.
    // Beside setting.dat there may be at most one leftover: each round starts with the
    // leftovers aged, and a write clears aged ones before it creates its own file.
    bool CheckAftermath(const std::string& where) {
        SCOPED_TRACE(where);
        const std::set<std::string> entries = DirectoryEntries();
        int leftovers = 0;
        // A killed writer may leave its lock file too, empty, which the next writer takes
        // and removes.
        const std::string lock = settings::WritersLockPathOf(Settings);
        for (const std::string& name : entries) {
            EXPECT_TRUE(name == Settings || name == lock || IsLeftover(name))
                << "stray file " << name;
            if (name == lock) {
                EXPECT_EQ(std::filesystem::file_size(name), 0u) << "the lock file holds bytes";
            }
            leftovers += IsLeftover(name) ? 1 : 0;
        }
        EXPECT_LE(leftovers, 1) << "leftovers pile up";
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
            AgeLeftovers();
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
            settings::ActivePrimitives() = StallingCalls;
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

// Traces a write in a child and kills it at its n-th stop on entry to or exit from a
// system call; with a rival, another whole write runs first while the child stands there.
// Returns true if the child was killed, false if it finished the write.
bool KillAtSystemCallStop(int n, bool rival) {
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
            const auto killChild = [&] {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            };
            if (rival) {
                RivalCompletes(killChild);
            } else {
                killChild();
            }
            return true;
        }
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the write failed in the child";
            return false;
        }
    }
}

TEST_P(SettingsCrash, KilledAtEachSystemCall) {
    if (!CanTrace()) {
        GTEST_SKIP() << "ptrace is not available here (as under qemu-user)";
    }
    KillAtEveryPoint([](int n) { return KillAtSystemCallStop(n, false); });
}

// Two writers at once, one of them killed at every point: the one that completes leaves the
// whole new file, whatever the other had done or was about to do.
TEST_P(SettingsCrash, KilledAtEachSystemCallWhileAnotherWriterCompletes) {
    if (!CanTrace()) {
        GTEST_SKIP() << "ptrace is not available here (as under qemu-user)";
    }
    bool finished = false;
    int kills = 0;
    for (int n = 0; n < MaxStops && !finished; ++n) {
        PrepareOldFile();
        AgeLeftovers();
        finished = !KillAtSystemCallStop(n, true);
        if (HasFatalFailure()) {
            return;
        }
        kills += finished ? 0 : 1;
        EXPECT_TRUE(CheckAftermath("stop " + std::to_string(n)))
            << "the completed write's file is not in place";
    }
    ASSERT_TRUE(finished) << "the write never got through";
    RecordProperty("kills", kills);
    EXPECT_GT(kills, 10);
}

// Another writer completes while one is stopped before its n-th call through the seam. The
// stopped one is then killed, or let go on: then it must succeed as well, since it only
// lost a race to a writer of the same table.
TEST_P(SettingsCrash, AnotherWriterCompletesWhileOneIsStoppedBeforeEachFileCall) {
    for (const bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "the stopped writer killed" : "the stopped writer let go on");
        bool finished = false;
        int stops = 0;
        for (int n = 0; n < MaxStops && !finished; ++n) {
            SCOPED_TRACE("stop " + std::to_string(n));
            PrepareOldFile();
            AgeLeftovers();
            const pid_t child = ::fork();
            if (child == 0) {
                StopBefore = n;
                settings::ActivePrimitives() = StallingCalls;
                WriteDefaultsAndExit();
            }
            ASSERT_GT(child, 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
            if (!WIFSTOPPED(status)) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                finished = true;
                continue;
            }
            ++stops;
            const bool rivalDone = RivalCompletes([&] {
                ::kill(child, kill ? SIGKILL : SIGCONT);
                EXPECT_EQ(::waitpid(child, &status, 0), child);
            });
            if (kill) {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "the writer that lost the race failed, status " << status;
            }
            EXPECT_TRUE(CheckAftermath("after both") && rivalDone)
                << "the completed write's file is not in place";
            if (!kill) {
                EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings})
                    << "two finished writes leave only setting.dat";
            }
        }
        EXPECT_TRUE(finished) << "the write never got through";
        EXPECT_GT(stops, 10);
    }
}

// Starts a write that stops itself before its n-th call through the seam, runs of calls of
// one kind collapsed. Returns its pid once it has stopped, 0 if it finished without getting
// there, or LockWasHeld if it found the writers' lock held before it.
constexpr pid_t LockWasHeld = -1;

pid_t StartWriterStoppedAt(int n) {
    const pid_t child = ::fork();
    if (child == 0) {
        StopBefore = n;
        CollapseRuns = true;
        settings::ActivePrimitives() = StallingCalls;
        WriteDefaultsAndExit();
    }
    EXPECT_GT(child, 0);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WUNTRACED), child);
    if (WIFSTOPPED(status)) {
        return child;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == ChildLockBusy) {
        return LockWasHeld;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the write failed in the child, status " << status;
    return 0;
}

// Two writers interleaved every way the seam can stop them: one stopped at its m-th point
// (each while its own new file exists), the other at its n-th (each, up to where it finds
// the first one's lock held); the first then completes and the second is killed. (With one
// fixed temporary name, the second would remove the first's file and the first would
// rename the second's half-written one into place.)
TEST_P(SettingsCrash, WriterKilledAtEachPointWhileAnotherStoppedAtEachPointCompletes) {
    if (!OldFilePresent()) {
        GTEST_SKIP() << "the interleavings are the same without an old file; one run is enough";
    }
    int pairs = 0;
    int blocked = 0;
    for (int m = 0; m < MaxStops; ++m) {
        bool lastM = false;
        for (int n = 0; n < MaxStops; ++n) {
            SCOPED_TRACE("completing writer stopped at " + std::to_string(m) +
                         ", killed writer at " + std::to_string(n));
            PrepareOldFile();
            AgeLeftovers();
            const pid_t completing = StartWriterStoppedAt(m);
            ASSERT_NE(completing, LockWasHeld) << "nobody else holds the lock";
            if (completing == 0) {
                lastM = true;
                break;
            }
            if (!HasYoungLeftover()) {
                // No file of its own yet or any more: nothing another writer could take.
                ::kill(completing, SIGKILL);
                ::waitpid(completing, nullptr, 0);
                break;
            }
            const pid_t killed = StartWriterStoppedAt(n);
            ::kill(completing, SIGCONT);
            int status = 0;
            ASSERT_EQ(::waitpid(completing, &status, 0), completing);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the completing writer failed, status " << status;
            if (killed > 0) {
                ::kill(killed, SIGKILL);
                ASSERT_EQ(::waitpid(killed, &status, 0), killed);
                ++pairs;
            }
            blocked += killed == LockWasHeld ? 1 : 0;
            EXPECT_TRUE(CheckAftermath("after both")) << "the completed write is not in place";
            if (HasFailure()) {
                return;
            }
            if (killed <= 0) {
                break; // its later points lie past the end, or past a lock held
            }
        }
        if (lastM) {
            break;
        }
    }
    RecordProperty("pairs", pairs);
    RecordProperty("blocked", blocked);
    // The lock leaves fewer interleavings than there are points: the second writer's points
    // past its lock lie after the first writer's end while the first holds it.
    EXPECT_GT(pairs, 30);
    EXPECT_GT(blocked, 0) << "the second writer never found the first one's lock held";
}

// Root writing a user's file, killed at every stop of every system call: the hand-over of the
// new file and the lock file to their owner included. After each kill nothing in the user's
// folder is root's, or it is a leftover the user's next write clears; the user can still
// load the file and write it, and the file stays his, with its mode.
// Where the file system makes files without a name, and where it does not.
class RootWriterCrash : public ScratchDirectory, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        WithoutUnnamedFiles = !GetParam();
    }
    void TearDown() override {
        WithoutUnnamedFiles = false;
        ScratchDirectory::TearDown();
    }
};

constexpr uid_t FileOwner = 64123; // a user id no account has

// In a child as the file's owner: loads setting.dat as the calculator does and changes it as
// the settings command's set does. The exit status says which failed.
int OwnerLoadsAndWrites() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        if (::setgroups(0, nullptr) != 0 || ::setgid(FileOwner) != 0 || ::setuid(FileOwner) != 0) {
            _exit(ChildFailed);
        }
        try {
            settings::LoadMultipliers();
        } catch (...) {
            _exit(2);
        }
        try {
            settings::SettingsFileReplacement replacement(Settings);
            pricing::MultiplierTable table{};
            replacement.ReadCurrent(table);
            pricing::MultiplierEntry(table, 0) = 33.0;
            replacement.Commit(table);
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(RootWriterCrash, TheOwnerKeepsHisFileWhereverRootsWriterIsKilled) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user takes root";
    }
    if (!CanTrace()) {
        GTEST_SKIP() << "ptrace is not available here (as under qemu-user)";
    }
    ASSERT_EQ(::chown(".", FileOwner, FileOwner), 0);
    const std::string lock = settings::WritersLockPathOf(Settings);
    bool finished = false;
    int kills = 0;
    for (int n = 0; n < MaxStops && !finished; ++n) {
        SCOPED_TRACE("stop " + std::to_string(n));
        for (const std::string& name : DirectoryEntries()) {
            std::filesystem::remove(name);
        }
        WriteFile(Settings, OldFile());
        ASSERT_EQ(::chown(Settings, FileOwner, FileOwner), 0);
        ASSERT_EQ(::chmod(Settings, 0600), 0);
        finished = !KillAtSystemCallStop(n, false);
        if (HasFatalFailure()) {
            return;
        }
        kills += finished ? 0 : 1;
        for (const std::string& name : DirectoryEntries()) {
            struct stat status {};
            ASSERT_EQ(::lstat(name.c_str(), &status), 0) << name;
            if (name == Settings || name == lock) {
                EXPECT_EQ(status.st_uid, FileOwner) << name << " is not the owner's";
                EXPECT_EQ(status.st_mode & 0444, name == lock ? 0u : 0400u) << name;
            } else {
                EXPECT_TRUE(IsLeftover(name)) << "stray file " << name;
            }
        }
        AgeLeftovers();
        EXPECT_EQ(OwnerLoadsAndWrites(), 0) << "the owner cannot load (2) or write (3)";
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings})
            << "the owner's write left something of root's";
        struct stat status {};
        ASSERT_EQ(::stat(Settings, &status), 0);
        EXPECT_EQ(status.st_uid, FileOwner);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
    }
    ASSERT_TRUE(finished) << "the write never got through";
    RecordProperty("kills", kills);
    EXPECT_GT(kills, 10);
}

INSTANTIATE_TEST_SUITE_P(Files, RootWriterCrash, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Unnamed" : "NamedFirst";
                         });

INSTANTIATE_TEST_SUITE_P(OldFile, SettingsCrash, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Present" : "Absent";
                         });

} // namespace
