// A failure injected at every single system call of loading and of writing the settings
// file: the error raised, the table left behind and the bytes on disk after each.
#include "tests/support/scratch_directory.h"

#include "pricing/io_error.h"
#include "pricing/multipliers.h"
#include "pricing/system_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using pricing::MultiplierTable;

constexpr const char* Settings = "setting.dat";
constexpr const char* Fresh = "setting.dat.tmp";

enum class Call { Open, Read, Write, Fsync, Close, Rename, Unlink };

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
    return std::string(CallName(step.call)) + " " + step.path;
}

// How the chosen call fails.
enum class Fault {
    Error,       // returns -1 with the chosen errno
    Short,       // a read or write that moves half the bytes asked for
    Interrupted, // returns -1 with EINTR once, as a signal would make it
};

struct Injection {
    std::optional<std::size_t> at; // index of the call to fail
    Fault fault = Fault::Error;
    int error = 0;
};

std::vector<Step> Trace;
std::map<int, std::string> HandlePaths;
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
    return FailWith(Planned.fault == Fault::Interrupted ? EINTR : Planned.error);
}

int TracedOpen(const char* path, int flags, mode_t mode) {
    if (Record({Call::Open, path, flags})) {
        return FailAsPlanned();
    }
    const int fd = pricing::RealSystemCalls().open(path, flags, mode);
    if (fd >= 0) {
        HandlePaths[fd] = path;
    }
    return fd;
}

ssize_t TracedRead(int fd, void* buffer, std::size_t count) {
    if (Record({Call::Read, PathOf(fd), 0, count})) {
        if (Planned.fault == Fault::Short) {
            return pricing::RealSystemCalls().read(fd, buffer, count / 2);
        }
        return FailAsPlanned();
    }
    return pricing::RealSystemCalls().read(fd, buffer, count);
}

ssize_t TracedWrite(int fd, const void* buffer, std::size_t count) {
    if (Record({Call::Write, PathOf(fd), 0, count})) {
        if (Planned.fault == Fault::Short) {
            return pricing::RealSystemCalls().write(fd, buffer, count / 2);
        }
        return FailAsPlanned();
    }
    return pricing::RealSystemCalls().write(fd, buffer, count);
}

int TracedFsync(int fd) {
    if (Record({Call::Fsync, PathOf(fd)})) {
        return FailAsPlanned();
    }
    return pricing::RealSystemCalls().fsync(fd);
}

int TracedClose(int fd) {
    const bool fail = Record({Call::Close, PathOf(fd)});
    HandlePaths.erase(fd);
    // Linux releases the handle even when close reports an error.
    const int result = pricing::RealSystemCalls().close(fd);
    if (fail) {
        return FailAsPlanned();
    }
    return result;
}

int TracedRename(const char* from, const char* to) {
    if (Record({Call::Rename, std::string(from) + " -> " + to})) {
        return FailAsPlanned();
    }
    return pricing::RealSystemCalls().rename(from, to);
}

int TracedUnlink(const char* path) {
    if (Record({Call::Unlink, path})) {
        return FailAsPlanned();
    }
    return pricing::RealSystemCalls().unlink(path);
}

// Nine values unlike the defaults and unlike the table a test starts from.
MultiplierTable FileTable() {
    return {{11.5, 12.25, 13.125, 14.0625, 15.5}, {16.75, 17.875, 18.5, 19.25}};
}
MultiplierTable StartTable() {
    return {{-1.0, -2.0, -3.0, -4.0, -5.0}, {-6.0, -7.0, -8.0, -9.0}};
}

// The table with entries 0..count-1 (file order) taken from loaded, the rest from before.
MultiplierTable PartlyLoaded(int count) {
    MultiplierTable table = StartTable();
    const MultiplierTable loaded = FileTable();
    for (int k = 0; k < count; ++k) {
        pricing::MultiplierEntry(table, k) = pricing::MultiplierEntry(loaded, k);
    }
    return table;
}

std::size_t OpenHandleCount() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator()));
}

struct ExpectedError {
    int code;
    const char* message;
};

// The error each kind of fault must surface as.
ExpectedError ErrorFor(Fault fault, int error, Call call) {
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
        return {error, ""};
    }
}

struct FaultCase {
    Fault fault;
    int error;
};

// Every fault tried at every call; a short transfer only where bytes move.
const FaultCase FaultCases[] = {
    {Fault::Error, EIO},    {Fault::Error, EACCES}, {Fault::Error, ENOSPC},
    {Fault::Error, EMFILE}, {Fault::Short, 0},      {Fault::Interrupted, EINTR},
};

bool Applies(const FaultCase& fault, Call call) {
    return fault.fault != Fault::Short || call == Call::Read || call == Call::Write;
}

class SettingsFaults : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        pricing::SystemCalls& sys = pricing::ActiveSystemCalls();
        sys = {TracedOpen,  TracedRead,   TracedWrite, TracedFsync,
               TracedClose, TracedRename, TracedUnlink};
        Trace.clear();
        HandlePaths.clear();
        Planned = {};
    }

    // Runs op with the given injection, from the given table and file, and returns the
    // error it raised, if any.
    std::optional<pricing::IOError> Run(void (*op)(), Injection injection) {
        WriteFile(Settings, EncodeTable(FileTable()));
        std::filesystem::remove(Fresh);
        pricing::PriceMultipliers = StartTable();
        Trace.clear();
        HandlePaths.clear();
        Planned = injection;
        try {
            op();
        } catch (const pricing::IOError& error) {
            Planned = {};
            return error;
        }
        Planned = {};
        return std::nullopt;
    }
};

TEST_F(SettingsFaults, LoadingReadsOnlyAndRecordByRecord) {
    ASSERT_FALSE(Run(pricing::LoadMultipliers, {}));
    ASSERT_EQ(Trace.size(), 11u);
    EXPECT_EQ(Trace[0].call, Call::Open);
    EXPECT_EQ(Trace[0].flags & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(Trace[0].flags & (O_CREAT | O_TRUNC), 0);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(Trace[k].call, Call::Read) << k;
        EXPECT_EQ(Trace[k].count, 8u) << k;
    }
    EXPECT_EQ(Trace[10].call, Call::Close);
    EXPECT_TRUE(SameBits(pricing::PriceMultipliers, FileTable()));
}

TEST_F(SettingsFaults, LoadingStopsAtTheFailingStep) {
    ASSERT_FALSE(Run(pricing::LoadMultipliers, {}));
    const std::vector<Step> steps = Trace;
    const std::size_t handles = OpenHandleCount();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const FaultCase& fault : FaultCases) {
            if (!Applies(fault, steps[i].call)) {
                continue;
            }
            SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault.fault)) + "/" +
                         std::to_string(fault.error) + " at call " + std::to_string(i) + ", " +
                         Describe(steps[i]));
            const auto error = Run(pricing::LoadMultipliers, {i, fault.fault, fault.error});
            EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable()));
            EXPECT_EQ(OpenHandleCount(), handles) << "a handle was left open";
            if (fault.fault == Fault::Interrupted) {
                EXPECT_FALSE(error) << "an interrupted call is repeated, not reported";
                EXPECT_TRUE(SameBits(pricing::PriceMultipliers, FileTable()));
                continue;
            }
            ASSERT_TRUE(error);
            const ExpectedError expected = ErrorFor(fault.fault, fault.error, steps[i].call);
            EXPECT_EQ(error->code(), expected.code);
            EXPECT_STREQ(error->what(), expected.message);
            // Records before the failing read keep their new values; the rest the old ones.
            const int loaded = steps[i].call == Call::Open   ? 0
                               : steps[i].call == Call::Read ? static_cast<int>(i) - 1
                                                             : pricing::MultiplierCount;
            EXPECT_TRUE(SameBits(pricing::PriceMultipliers, PartlyLoaded(loaded)))
                << loaded << " records should be loaded";
        }
    }
}

TEST_F(SettingsFaults, WritingFlushesAndClosesTheNewFileBeforeTheRename) {
    ASSERT_FALSE(Run(pricing::WriteDefaultMultipliers, {}));
    std::vector<std::string> order;
    std::size_t writes = 0;
    for (const Step& step : Trace) {
        if (step.path == Fresh && step.call == Call::Write) {
            EXPECT_EQ(step.count, 8u);
            ++writes;
        } else if (step.path == Fresh || step.call == Call::Rename) {
            order.push_back(Describe(step));
        }
        if (step.call == Call::Open && step.path == Fresh) {
            EXPECT_EQ(step.flags & (O_CREAT | O_EXCL), O_CREAT | O_EXCL);
        }
    }
    EXPECT_EQ(writes, 9u);
    const std::vector<std::string> expected = {"unlink setting.dat.tmp", "open setting.dat.tmp",
                                               "fsync setting.dat.tmp", "close setting.dat.tmp",
                                               "rename setting.dat.tmp -> setting.dat"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

// What a failure of a call of the write leaves: the whole new file, or the whole old one
// with the table untouched (nothing created yet) or at the defaults (new file created).
enum class Outcome { Succeeds, FailsUntouched, FailsWithDefaults };

Outcome OutcomeOf(const Step& step, bool freshCreated) {
    if (step.call == Call::Unlink && step.path == Fresh && !freshCreated) {
        return Outcome::Succeeds; // clearing a leftover that is not there
    }
    if (step.path == Settings) {
        // Checking that the old file may be written; its handle is closed unused.
        return step.call == Call::Open ? Outcome::FailsUntouched : Outcome::Succeeds;
    }
    if (step.path == Fresh) {
        return step.call == Call::Open ? Outcome::FailsUntouched : Outcome::FailsWithDefaults;
    }
    if (step.call == Call::Rename) {
        return Outcome::FailsWithDefaults;
    }
    // Flushing the directory after the rename: the new file is in place already.
    return Outcome::Succeeds;
}

TEST_F(SettingsFaults, WritingLeavesTheOldFileOrTheNewOne) {
    ASSERT_FALSE(Run(pricing::WriteDefaultMultipliers, {}));
    const std::vector<Step> steps = Trace;
    const std::size_t handles = OpenHandleCount();
    bool freshCreated = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Outcome outcome = OutcomeOf(steps[i], freshCreated);
        for (const FaultCase& fault : FaultCases) {
            if (!Applies(fault, steps[i].call)) {
                continue;
            }
            SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault.fault)) + "/" +
                         std::to_string(fault.error) + " at call " + std::to_string(i) + ", " +
                         Describe(steps[i]));
            const auto error = Run(pricing::WriteDefaultMultipliers, {i, fault.fault, fault.error});
            EXPECT_EQ(OpenHandleCount(), handles) << "a handle was left open";
            if (fault.fault == Fault::Interrupted || outcome == Outcome::Succeeds) {
                EXPECT_FALSE(error) << (error ? error->what() : "");
                EXPECT_TRUE(SameBits(pricing::PriceMultipliers, pricing::DefaultMultipliers));
                EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
                EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
                continue;
            }
            ASSERT_TRUE(error);
            const ExpectedError expected = ErrorFor(fault.fault, fault.error, steps[i].call);
            EXPECT_EQ(error->code(), expected.code);
            EXPECT_STREQ(error->what(), expected.message);
            EXPECT_TRUE(SameBits(pricing::PriceMultipliers, outcome == Outcome::FailsUntouched
                                                                ? StartTable()
                                                                : pricing::DefaultMultipliers));
            EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable())) << "the old file changed";
            EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings})
                << "the new file was left behind";
        }
        if (steps[i].call == Call::Open && steps[i].path == Fresh) {
            freshCreated = true;
        }
    }
}

} // namespace
