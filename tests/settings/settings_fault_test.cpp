// A failure injected at every single system call of loading and of writing the settings
// file: the error raised, the table left behind and the bytes on disk after each.
#include "tests/settings/fault_sweep.h"
#include "tests/support/scratch_directory.h"

#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"
#include "settings/system_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using pricing::MultiplierTable;

constexpr const char* Settings = "setting.dat";
// The new file's name: the traced random source always gives the same bytes.
constexpr const char* Fresh = ".setting.dat.tmp-000000000000";
// What an earlier, killed writer left, long ago: every write clears it.
constexpr const char* Stale = ".setting.dat.tmp-staleLeftOne";
// The writers' lock file, there only while a writer holds it.
constexpr const char* Lock = ".setting.dat.lock";

enum class Call {
    Open,
    Read,
    Write,
    Fsync,
    Close,
    Rename,
    Unlink,
    Stat,
    Lstat,
    Fstat,
    Fchmod,
    Fchown,
    Readlink,
    Getrandom,
    Opendir,
    Readdir,
    Closedir,
    Flock,
};

const char* CallName(Call call) {
    switch (call) {
    case Call::Open:
        return "open";
    case Call::Read:
        return "read";
    case Call::Write:
        return "write";
    case Call::Fsync:
        return "fsync";
    case Call::Close:
        return "close";
    case Call::Rename:
        return "rename";
    case Call::Unlink:
        return "unlink";
    case Call::Stat:
        return "stat";
    case Call::Lstat:
        return "lstat";
    case Call::Fstat:
        return "fstat";
    case Call::Fchmod:
        return "fchmod";
    case Call::Fchown:
        return "fchown";
    case Call::Readlink:
        return "readlink";
    case Call::Getrandom:
        return "getrandom";
    case Call::Opendir:
        return "opendir";
    case Call::Readdir:
        return "readdir";
    case Call::Closedir:
        return "closedir";
    case Call::Flock:
        return "flock";
    }
    return "?";
}

// One call through the seam: which, on which file (for calls on a handle, the path it was
// opened with), with which open flags or byte count.
struct Step {
    Call call;
    std::string path;
    int flags = 0;
    std::size_t count = 0;
};

std::string Describe(const Step& step) {
    return step.path.empty() ? CallName(step.call) : CallName(step.call) + (" " + step.path);
}

std::string ErrorName(unsigned long error) {
    switch (error) {
    case EIO:
        return "EIO";
    case EACCES:
        return "EACCES";
    case ENOSPC:
        return "ENOSPC";
    case EMFILE:
        return "EMFILE";
    case EINTR:
        return "EINTR";
    case 0:
        return "";
    }
    return "?";
}

std::vector<Step> Trace;
std::map<int, std::string> HandlePaths;
std::map<DIR*, std::string> ListingPaths;
Injection Planned;

// Records the call and says whether it is the one to fail.
bool Record(Step step) {
    Trace.push_back(std::move(step));
    return Planned.at && *Planned.at == Trace.size() - 1;
}

std::string PathOf(int fd) {
    const auto it = HandlePaths.find(fd);
    return it == HandlePaths.end() ? "?" : it->second;
}

int FailWith(int error) {
    errno = error;
    return -1;
}

// The failing return of the planned call: EINTR once for an interruption, else its error.
int FailAsPlanned() {
    return FailWith(Planned.fault == Fault::Interrupted ? EINTR : static_cast<int>(Planned.error));
}

int TracedOpen(const char* path, int flags, mode_t mode) {
    if (Record({Call::Open, path, flags})) {
        return FailAsPlanned();
    }
    const int fd = settings::RealSystemCalls().open(path, flags, mode);
    if (fd >= 0) {
        HandlePaths[fd] = path;
    }
    return fd;
}

ssize_t TracedRead(int fd, void* buffer, std::size_t count) {
    if (Record({Call::Read, PathOf(fd), 0, count})) {
        if (Planned.fault == Fault::Short) {
            return settings::RealSystemCalls().read(fd, buffer, count / 2);
        }
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().read(fd, buffer, count);
}

ssize_t TracedWrite(int fd, const void* buffer, std::size_t count) {
    if (Record({Call::Write, PathOf(fd), 0, count})) {
        if (Planned.fault == Fault::Short) {
            return settings::RealSystemCalls().write(fd, buffer, count / 2);
        }
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().write(fd, buffer, count);
}

int TracedFsync(int fd) {
    if (Record({Call::Fsync, PathOf(fd)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().fsync(fd);
}

int TracedClose(int fd) {
    const bool fail = Record({Call::Close, PathOf(fd)});
    HandlePaths.erase(fd);
    // Linux releases the handle even when close reports an error.
    const int result = settings::RealSystemCalls().close(fd);
    if (fail) {
        return FailAsPlanned();
    }
    return result;
}

int TracedRename(const char* from, const char* to) {
    if (Record({Call::Rename, std::string(from) + " -> " + to})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().rename(from, to);
}

int TracedUnlink(const char* path) {
    if (Record({Call::Unlink, path})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().unlink(path);
}

int TracedStat(const char* path, struct stat* status) {
    if (Record({Call::Stat, path})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().stat(path, status);
}

int TracedLstat(const char* path, struct stat* status) {
    if (Record({Call::Lstat, path})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().lstat(path, status);
}

int TracedFstat(int fd, struct stat* status) {
    if (Record({Call::Fstat, PathOf(fd)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().fstat(fd, status);
}

int TracedFchmod(int fd, mode_t mode) {
    if (Record({Call::Fchmod, PathOf(fd)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().fchmod(fd, mode);
}

int TracedFchown(int fd, uid_t owner, gid_t group) {
    if (Record({Call::Fchown, PathOf(fd)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().fchown(fd, owner, group);
}

ssize_t TracedReadlink(const char* path, char* buffer, std::size_t size) {
    if (Record({Call::Readlink, path})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().readlink(path, buffer, size);
}

// The same bytes every time, so that the new file has a known name.
ssize_t TracedGetrandom(void* buffer, std::size_t length, unsigned int) {
    if (Record({Call::Getrandom, "", 0, length})) {
        return FailAsPlanned();
    }
    std::memset(buffer, 0, length);
    return static_cast<ssize_t>(length);
}

DIR* TracedOpendir(const char* path) {
    if (Record({Call::Opendir, path})) {
        FailAsPlanned();
        return nullptr;
    }
    DIR* listing = settings::RealSystemCalls().opendir(path);
    if (listing != nullptr) {
        ListingPaths[listing] = path;
    }
    return listing;
}

dirent* TracedReaddir(DIR* listing) {
    if (Record({Call::Readdir, ListingPaths[listing]})) {
        FailAsPlanned();
        return nullptr;
    }
    return settings::RealSystemCalls().readdir(listing);
}

int TracedClosedir(DIR* listing) {
    const bool fail = Record({Call::Closedir, ListingPaths[listing]});
    ListingPaths.erase(listing);
    const int result = settings::RealSystemCalls().closedir(listing);
    if (fail) {
        return FailAsPlanned();
    }
    return result;
}

int TracedFlock(int fd, int operation) {
    if (Record({Call::Flock, PathOf(fd), operation})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().flock(fd, operation);
}

std::size_t OpenHandleCount() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator()));
}

// The error each kind of fault must surface as.
ExpectedError ErrorFor(Fault fault, unsigned long error, Call call) {
    if (fault == Fault::Short) {
        return call == Call::Read ? ExpectedError{100, "Read beyond end of file"}
                                  : ExpectedError{101, "Disk full"};
    }
    switch (error) {
    case EACCES:
        return {5, "File access denied"};
    case ENOSPC:
        return {101, "Disk full"};
    case EIO:
        return {5, "I/O error 5"};
    case EMFILE:
        return {4, "Too many open files"};
    default:
        return {static_cast<int>(error), ""};
    }
}

// Every fault tried at every call; a short transfer only where bytes move.
const FaultCase FaultCases[] = {
    {Fault::Error, EIO},    {Fault::Error, EACCES}, {Fault::Error, ENOSPC},
    {Fault::Error, EMFILE}, {Fault::Short, 0},      {Fault::Interrupted, EINTR},
};

const Sweep<Step> EveryCall{
    [](const Step& step) { return step.call == Call::Read || step.call == Call::Write; },
    Describe,
    ErrorName,
};

class SettingsFaults : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        settings::SystemCalls& sys = settings::ActiveSystemCalls();
        sys = {TracedOpen,    TracedRead,     TracedWrite,    TracedFsync,     TracedClose,
               TracedRename,  TracedUnlink,   TracedStat,     TracedLstat,     TracedFstat,
               TracedFchmod,  TracedFchown,   TracedReadlink, TracedGetrandom, TracedOpendir,
               TracedReaddir, TracedClosedir, TracedFlock};
        Trace.clear();
        HandlePaths.clear();
        ListingPaths.clear();
        Planned = {};
    }

    // Runs op with the given injection, from the given table and file, and returns the
    // error it raised, if any.
    std::optional<settings::IOError> Run(void (*op)(), Injection injection) {
        WriteFile(Settings, EncodeTable(FileTable()));
        std::filesystem::remove(Fresh);
        WriteFile(Stale, Bytes(32, 0xEE));
        std::filesystem::last_write_time(Stale, std::filesystem::file_time_type::clock::now() -
                                                    std::chrono::hours(1));
        pricing::PriceMultipliers = StartTable();
        Trace.clear();
        HandlePaths.clear();
        ListingPaths.clear();
        Planned = injection;
        try {
            op();
        } catch (const settings::IOError& error) {
            Planned = {};
            return error;
        }
        Planned = {};
        return std::nullopt;
    }
};

TEST_F(SettingsFaults, LoadingReadsOnlyAndRecordByRecord) {
    ASSERT_FALSE(Run(settings::LoadMultipliers, {}));
    ASSERT_EQ(Trace.size(), 12u);
    EXPECT_EQ(Trace[0].call, Call::Open);
    EXPECT_EQ(Trace[0].flags & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(Trace[0].flags & (O_CREAT | O_TRUNC), 0);
    EXPECT_EQ(Trace[0].flags & O_NONBLOCK, O_NONBLOCK) << "a FIFO would block the open";
    EXPECT_EQ(Describe(Trace[1]), "fstat setting.dat");
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(Trace[k].call, Call::Read) << k;
        EXPECT_EQ(Trace[k].count, 8u) << k;
    }
    EXPECT_EQ(Trace[11].call, Call::Close);
    EXPECT_TRUE(SameBits(pricing::PriceMultipliers, FileTable()));
}

TEST_F(SettingsFaults, LoadingStopsAtTheFailingStep) {
    ASSERT_FALSE(Run(settings::LoadMultipliers, {}));
    const std::vector<Step> steps = Trace;
    const std::size_t handles = OpenHandleCount();
    EveryCall.Run(steps, FaultCases, [&](std::size_t i, const FaultCase& fault) {
        const auto error = Run(settings::LoadMultipliers, {i, fault.fault, fault.error});
        EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable()));
        EXPECT_EQ(OpenHandleCount(), handles) << "a handle was left open";
        if (fault.fault == Fault::Interrupted) {
            EXPECT_FALSE(error) << "an interrupted call is repeated, not reported";
            EXPECT_TRUE(SameBits(pricing::PriceMultipliers, FileTable()));
            return;
        }
        ASSERT_TRUE(error);
        const ExpectedError expected = ErrorFor(fault.fault, fault.error, steps[i].call);
        EXPECT_EQ(error->code(), expected.code);
        EXPECT_STREQ(error->what(), expected.message);
        // Records before the failing read keep their new values; the rest the old ones.
        const int loaded = steps[i].call == Call::Read    ? static_cast<int>(i) - 2
                           : steps[i].call == Call::Close ? pricing::MultiplierCount
                                                          : 0;
        EXPECT_TRUE(SameBits(pricing::PriceMultipliers, PartlyLoaded(loaded)))
            << loaded << " records should be loaded";
    });
}

TEST_F(SettingsFaults, WritingLooksClearsCreatesFlushesRenamesAndFlushesTheDirectory) {
    ASSERT_FALSE(Run(settings::WriteDefaultMultipliers, {}));
    std::vector<std::string> order;
    std::size_t writes = 0;
    for (const Step& step : Trace) {
        if (step.call == Call::Write) {
            EXPECT_EQ(step.path, Fresh);
            EXPECT_EQ(step.count, 8u);
            ++writes;
        } else if (step.call != Call::Readdir) { // one per entry, in no set order
            order.push_back(Describe(step));
        }
        if (step.call == Call::Open && step.path == Fresh) {
            EXPECT_EQ(step.flags & (O_CREAT | O_EXCL), O_CREAT | O_EXCL);
        }
        if (step.call == Call::Open && step.path == Settings) {
            // The probe for writing, then the handle the lock is taken on; neither waits.
            EXPECT_EQ(step.flags & (O_CREAT | O_TRUNC), 0);
            EXPECT_EQ(step.flags & O_NONBLOCK, O_NONBLOCK) << "a FIFO would block the open";
        }
        if (step.call == Call::Flock) {
            EXPECT_EQ(step.flags, LOCK_EX | LOCK_NB) << "a writer that waits can give up";
        }
    }
    EXPECT_EQ(writes, 9u);
    const std::string fresh = Fresh;
    const std::string stale = Stale;
    const std::string lock = Lock;
    const std::vector<std::string> expected = {
        "lstat setting.dat", // where the links lead
        "stat setting.dat",  // a regular file, or nothing
        "open setting.dat",  // that may be written
        "fstat setting.dat", // and is still a regular file
        "close setting.dat", //
        "stat setting.dat",  // who may write it, and so open its lock
        "open " + lock,      // the writers' lock: none yet,
        "open " + lock,      // so made exclusively
        "fstat " + lock,     // a regular file
        "fchmod " + lock,    // with the settings file's write bits alone
        "flock " + lock,     // held to the end
        "fstat " + lock,     // still the lock file at that name, not one that
        "stat " + lock,      // replaced it
        "open setting.dat",  // the file as it is under the lock
        "fstat setting.dat", //
        "opendir .",         // the leftovers of killed writers
        "lstat " + stale,    //
        "closedir .",        //
        "unlink " + stale,   //
        "stat setting.dat",  // the permission bits to copy
        "getrandom",         // a fresh name
        "open " + fresh,     // created exclusively
        "fchmod " + fresh,   //
        "fsync " + fresh,    // complete on disk
        "close " + fresh,    //
        "close setting.dat", //
        "rename " + fresh + " -> setting.dat",
        "open .",         // the rename made durable
        "fsync .",        //
        "close .",        //
        "unlink " + lock, // the lock let go, its file removed first
        "close " + lock,  //
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

// What a failure of a call of the write leaves: the whole new file, or the whole old one
// with the table untouched (nothing created yet) or at the defaults (new file created).
// Clearing the leftovers of killed writers is housekeeping: a failure there only leaves a
// leftover in place. A lock file made but never held stays, empty, for the next writer: only
// the writer that holds it removes it.
enum class Outcome {
    Succeeds,
    SucceedsMayKeepStale,
    SucceedsMayKeepLock,
    FailsUntouched,
    FailsUntouchedMayKeepLock,
    FailsWithDefaults
};

Outcome OutcomeOf(const Step& step, bool lockHeld) {
    switch (step.call) {
    case Call::Opendir:
    case Call::Readdir:
    case Call::Closedir:
        return Outcome::SucceedsMayKeepStale;
    case Call::Lstat:
        // Looking at the leftovers, or for links on the way to the file.
        return step.path == Settings ? Outcome::FailsUntouched : Outcome::SucceedsMayKeepStale;
    case Call::Unlink:
        return step.path == Lock ? Outcome::SucceedsMayKeepLock : Outcome::SucceedsMayKeepStale;
    case Call::Getrandom:
        return Outcome::Succeeds; // another source gives another fresh name
    default:
        break;
    }
    if (step.path == Lock) {
        if (step.call == Call::Close) {
            return Outcome::Succeeds;
        }
        return lockHeld ? Outcome::FailsUntouched : Outcome::FailsUntouchedMayKeepLock;
    }
    if (step.path == Settings) {
        // The links, the type, the writability and the permission bits of the old file;
        // the probe's handle is closed unused, and so is the reading handle.
        return step.call == Call::Close ? Outcome::Succeeds : Outcome::FailsUntouched;
    }
    if (step.path == Fresh) {
        return step.call == Call::Open || step.call == Call::Fchmod ? Outcome::FailsUntouched
                                                                    : Outcome::FailsWithDefaults;
    }
    if (step.call == Call::Rename) {
        return Outcome::FailsWithDefaults;
    }
    // Flushing the directory after the rename: the new file is in place already.
    return Outcome::Succeeds;
}

TEST_F(SettingsFaults, WritingLeavesTheOldFileOrTheNewOne) {
    ASSERT_FALSE(Run(settings::WriteDefaultMultipliers, {}));
    const std::vector<Step> steps = Trace;
    const std::size_t handles = OpenHandleCount();
    const std::set<std::string> clean = {Settings};
    const std::set<std::string> withStale = {Settings, Stale};
    const auto staleRemoval = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return step.call == Call::Unlink && step.path == Stale;
    });
    ASSERT_NE(staleRemoval, steps.end()) << "the leftover was not cleared";
    const auto staleRemovedAt = static_cast<std::size_t>(staleRemoval - steps.begin());
    // The lock is held once found still at its name after the flock.
    const auto lockFound = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return step.call == Call::Stat && step.path == Lock;
    });
    ASSERT_NE(lockFound, steps.end()) << "the lock was not taken";
    const auto lockTakenAt = static_cast<std::size_t>(lockFound - steps.begin());
    EveryCall.Run(steps, FaultCases, [&](std::size_t i, const FaultCase& fault) {
        const Outcome outcome = OutcomeOf(steps[i], i > lockTakenAt);
        const auto error = Run(settings::WriteDefaultMultipliers, {i, fault.fault, fault.error});
        EXPECT_EQ(OpenHandleCount(), handles) << "a handle was left open";
        const bool succeeds = fault.fault == Fault::Interrupted || outcome == Outcome::Succeeds ||
                              outcome == Outcome::SucceedsMayKeepStale ||
                              outcome == Outcome::SucceedsMayKeepLock;
        // The leftover goes unless its clearing failed or the write failed before it.
        std::set<std::string> entries = DirectoryEntries();
        if (outcome == Outcome::SucceedsMayKeepLock ||
            (outcome == Outcome::FailsUntouchedMayKeepLock && fault.fault != Fault::Interrupted)) {
            entries.erase(Lock);
        }
        if (outcome == Outcome::SucceedsMayKeepStale) {
            EXPECT_TRUE(entries == clean || entries == withStale) << "stray file";
        } else {
            EXPECT_EQ(entries, succeeds || i > staleRemovedAt ? clean : withStale)
                << "stray or missing file";
        }
        if (succeeds) {
            EXPECT_FALSE(error) << (error ? error->what() : "");
            EXPECT_TRUE(SameBits(pricing::PriceMultipliers, pricing::DefaultMultipliers));
            EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
            return;
        }
        ASSERT_TRUE(error);
        const ExpectedError expected = ErrorFor(fault.fault, fault.error, steps[i].call);
        EXPECT_EQ(error->code(), expected.code);
        EXPECT_STREQ(error->what(), expected.message);
        EXPECT_TRUE(SameBits(pricing::PriceMultipliers,
                             outcome == Outcome::FailsUntouched ||
                                     outcome == Outcome::FailsUntouchedMayKeepLock
                                 ? StartTable()
                                 : pricing::DefaultMultipliers));
        EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable())) << "the old file changed";
    });
}

} // namespace
