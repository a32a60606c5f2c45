// A failure injected at every single primitive of loading and of writing the settings file,
// on each platform: the error raised, the table left behind, the bytes on disk and the
// handles after each.
#include "tests/settings/fault_sweep.h"
#include "tests/support/scratch_directory.h"

#include "pricing/multipliers.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/primitives.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using namespace testsupport;
using settings::Handle;
using settings::OpenFor;

const std::string Settings = "setting.dat";
// The new file's name: the traced random source always gives the same bytes.
const std::string Fresh = ".setting.dat.tmp-000000000000";
// What an earlier, killed writer left, long ago: every write clears it.
const std::string Stale = ".setting.dat.tmp-staleLeftOne";
// Where the writers' lock is taken: a file of its own, or the settings file itself.
const std::string Lock = settings::WritersLockPathOf(Settings);

enum class Call {
    Open,
    Create,
    CreateUnnamed,
    GiveName,
    SetPermissions,
    Read,
    Write,
    Flush,
    Close,
    TryLock,
    FactsOfOpen,
    FactsOfName,
    ResolveLinks,
    Replace,
    Remove,
    ListFolder,
    Random,
};

const char* CallName(Call call) {
    switch (call) {
    case Call::Open:
        return "open";
    case Call::Create:
        return "create";
    case Call::CreateUnnamed:
        return "create unnamed in";
    case Call::GiveName:
        return "name";
    case Call::SetPermissions:
        return "set permissions";
    case Call::Read:
        return "read";
    case Call::Write:
        return "write";
    case Call::Flush:
        return "flush";
    case Call::Close:
        return "close";
    case Call::TryLock:
        return "lock";
    case Call::FactsOfOpen:
        return "facts of";
    case Call::FactsOfName:
        return "facts at";
    case Call::ResolveLinks:
        return "links of";
    case Call::Replace:
        return "replace";
    case Call::Remove:
        return "remove";
    case Call::ListFolder:
        return "list";
    case Call::Random:
        return "random";
    }
    return "?";
}

// One call through the seam: which, on which file (for calls on a handle, the path it was
// opened with), for what, with which byte count.
struct Step {
    Call call;
    std::string path;
    std::optional<OpenFor> purpose;
    std::size_t count = 0;
};

std::string Describe(const Step& step) {
    std::string text = CallName(step.call);
    if (step.purpose) {
        text += *step.purpose == OpenFor::Reading   ? " for reading"
                : *step.purpose == OpenFor::Writing ? " for writing"
                                                    : " for locking";
    }
    return step.path.empty() ? text : text + " " + step.path;
}

std::vector<Step> Trace;
std::map<Handle, std::string> OpenHandles;
Injection Planned;

// Records the call and says whether it is the one to fail.
bool Record(Step step) {
    Trace.push_back(std::move(step));
    return Planned.at && *Planned.at == Trace.size() - 1;
}

std::string PathOf(Handle file) {
    const auto it = OpenHandles.find(file);
    return it == OpenHandles.end() ? "?" : it->second;
}

[[noreturn]] void FailAsPlanned() {
    throw settings::IOErrorFromSystemError(Planned.error);
}

const settings::Primitives& Real() {
    return settings::RealPrimitives();
}

Handle TracedOpen(const std::string& path, OpenFor purpose) {
    if (Record({Call::Open, path, purpose})) {
        FailAsPlanned();
    }
    const Handle file = Real().open(path, purpose);
    OpenHandles[file] = path;
    return file;
}

std::optional<Handle> TracedCreate(const std::string& path, std::uint32_t permissions) {
    if (Record({Call::Create, path})) {
        FailAsPlanned();
    }
    const std::optional<Handle> file = Real().createExclusive(path, permissions);
    if (file) {
        OpenHandles[*file] = path;
    }
    return file;
}

// As where the file system makes no file without a name.
bool NoUnnamedFiles = false;

std::optional<Handle> TracedCreateUnnamed(const std::string& folder, std::uint32_t permissions) {
    const std::string shown = folder.empty() ? "." : folder;
    if (Record({Call::CreateUnnamed, shown})) {
        FailAsPlanned();
    }
    const std::optional<Handle> file =
        NoUnnamedFiles ? std::nullopt : Real().createUnnamed(folder, permissions);
    if (file) {
        OpenHandles[*file] = "(unnamed in " + shown + ")";
    }
    return file;
}

bool TracedGiveName(Handle file, const std::string& path) {
    if (Record({Call::GiveName, path})) {
        FailAsPlanned();
    }
    const bool named = Real().giveName(file, path);
    if (named) {
        OpenHandles[file] = path;
    }
    return named;
}

void TracedSetPermissions(Handle file, std::uint32_t permissions,
                          std::optional<std::uint32_t> owner, std::optional<std::uint32_t> group) {
    if (Record({Call::SetPermissions, PathOf(file)})) {
        FailAsPlanned();
    }
    Real().setPermissions(file, permissions, owner, group);
}

std::size_t TracedRead(Handle file, void* buffer, std::size_t size) {
    if (Record({Call::Read, PathOf(file), std::nullopt, size})) {
        if (Planned.fault == Fault::Short) {
            return Real().read(file, buffer, size / 2);
        }
        FailAsPlanned();
    }
    return Real().read(file, buffer, size);
}

std::size_t TracedWrite(Handle file, const void* buffer, std::size_t size) {
    if (Record({Call::Write, PathOf(file), std::nullopt, size})) {
        if (Planned.fault == Fault::Short) {
            return Real().write(file, buffer, size / 2);
        }
        FailAsPlanned();
    }
    return Real().write(file, buffer, size);
}

void TracedFlush(Handle file) {
    if (Record({Call::Flush, PathOf(file)})) {
        FailAsPlanned();
    }
    Real().flush(file);
}

void TracedClose(Handle file) {
    const bool fail = Record({Call::Close, PathOf(file)});
    OpenHandles.erase(file);
    // The handle is gone after a close whatever it reports.
    Real().close(file);
    if (fail) {
        FailAsPlanned();
    }
}

settings::LockOutcome TracedTryLock(Handle file) {
    if (Record({Call::TryLock, PathOf(file)})) {
        FailAsPlanned();
    }
    return Real().tryLock(file);
}

settings::FileFacts TracedFactsOfOpen(Handle file) {
    if (Record({Call::FactsOfOpen, PathOf(file)})) {
        FailAsPlanned();
    }
    return Real().factsOfOpen(file);
}

std::optional<settings::FileFacts> TracedFactsOfName(const std::string& path, bool followLinks) {
    if (Record({Call::FactsOfName, path})) {
        FailAsPlanned();
    }
    return Real().factsOfName(path, followLinks);
}

std::string TracedResolveLinks(const std::string& path) {
    if (Record({Call::ResolveLinks, path})) {
        FailAsPlanned();
    }
    return Real().resolveLinks(path);
}

void TracedReplace(const std::string& from, const std::string& to) {
    if (Record({Call::Replace, from + " -> " + to})) {
        FailAsPlanned();
    }
    Real().replace(from, to);
}

// Removing reports nothing: a failure leaves the file.
void TracedRemove(const std::string& path) noexcept {
    if (!Record({Call::Remove, path})) {
        Real().remove(path);
    }
}

std::vector<settings::FolderEntry>
TracedListFolder(const std::string& folder, const std::function<bool(const std::string&)>& wanted) {
    if (Record({Call::ListFolder, folder.empty() ? "." : folder})) {
        FailAsPlanned();
    }
    return Real().listFolder(folder, wanted);
}

// The same bytes every time, so that the new file has a known name; a failure is a source
// that gives none.
bool TracedRandom(unsigned char* bytes, std::size_t count) noexcept {
    if (Record({Call::Random, "", std::nullopt, count})) {
        return false;
    }
    std::memset(bytes, 0, count);
    return true;
}

const settings::Primitives Traced{
    TracedOpen,        TracedCreate,      TracedCreateUnnamed, TracedGiveName, TracedSetPermissions,
    TracedRead,        TracedWrite,       TracedFlush,         TracedClose,    TracedTryLock,
    TracedFactsOfOpen, TracedFactsOfName, TracedResolveLinks,  TracedReplace,  TracedRemove,
    TracedListFolder,  TracedRandom,
};

// Each fault tried at every call, with the platform's number for it, and what it must
// surface as; a short transfer only where bytes move.
struct PlatformFault {
    FaultCase fault;
    ExpectedError expected;
};

#ifdef _WIN32
const PlatformFault Faults[] = {
    {{Fault::Error, ERROR_ACCESS_DENIED}, {5, "File access denied"}},
    {{Fault::Error, ERROR_DISK_FULL}, {101, "Disk full"}},
    {{Fault::Error, ERROR_TOO_MANY_OPEN_FILES}, {4, "Too many open files"}},
    {{Fault::Error, ERROR_SHARING_VIOLATION}, {32, "I/O error 32"}},
    {{Fault::Short, 0}, {0, ""}},
};
#else
const PlatformFault Faults[] = {
    {{Fault::Error, EIO}, {5, "I/O error 5"}},
    {{Fault::Error, EACCES}, {5, "File access denied"}},
    {{Fault::Error, ENOSPC}, {101, "Disk full"}},
    {{Fault::Error, EMFILE}, {4, "Too many open files"}},
    {{Fault::Short, 0}, {0, ""}},
};
#endif

std::vector<FaultCase> FaultCases() {
    std::vector<FaultCase> cases;
    for (const PlatformFault& fault : Faults) {
        cases.push_back(fault.fault);
    }
    return cases;
}

ExpectedError ErrorFor(const FaultCase& fault, Call call) {
    if (fault.fault == Fault::Short) {
        return call == Call::Read ? ExpectedError{100, "Read beyond end of file"}
                                  : ExpectedError{101, "Disk full"};
    }
    for (const PlatformFault& known : Faults) {
        if (known.fault.error == fault.error) {
            return known.expected;
        }
    }
    return {-1, "?"};
}

const Sweep<Step> EveryCall{
    [](const Step& step) { return step.call == Call::Read || step.call == Call::Write; },
    Describe,
    [](unsigned long error) { return error == 0 ? std::string() : std::to_string(error); },
};

// Whether the platform and the file system here make files without a name.
bool UnnamedFilesHere() {
    const std::optional<Handle> probe = Real().createUnnamed("", 0600);
    if (probe) {
        Real().close(*probe);
    }
    return probe.has_value();
}

// What a clean write must call, in order, and leave.
void ExpectCleanWrite(bool unnamed) {
    std::vector<std::string> order;
    std::size_t writes = 0;
    for (const Step& step : Trace) {
        if (step.call == Call::Write) {
            EXPECT_EQ(step.path, Fresh);
            EXPECT_EQ(step.count, 8u);
            ++writes;
        } else {
            order.push_back(Describe(step));
        }
    }
    EXPECT_EQ(writes, 9u);
    std::vector<std::string> expected = {
        "links of setting.dat",         // where the links lead
        "facts at setting.dat",         // a regular file, or nothing
        "open for writing setting.dat", // that may be written
        "facts of setting.dat",         // and is still a regular file
        "close setting.dat",            //
    };
    if (settings::LockInAFileOfItsOwn && unnamed) {
        expected.insert(expected.end(), {
                                            "facts at setting.dat",           // who may write it
                                            "open for locking " + Lock,       // none yet,
                                            "create unnamed in .",            // so made,
                                            "set permissions (unnamed in .)", // write bits alone
                                            "name " + Lock,                   // then named
                                        });
    } else if (settings::LockInAFileOfItsOwn) {
        expected.insert(expected.end(), {
                                            "facts at setting.dat",     // who may write it
                                            "open for locking " + Lock, // none yet,
                                            "create unnamed in .",      // so staged,
                                            "random",                   //
                                            "create " + Fresh,          //
                                            "set permissions " + Fresh, // its write bits alone
                                            "name " + Lock,             // then named
                                            "remove " + Fresh,          //
                                        });
    } else {
        expected.insert(expected.end(), {
                                            "open for writing setting.dat", // the lock's handle
                                            "facts of setting.dat",         //
                                        });
    }
    expected.insert(expected.end(), {
                                        "lock " + Lock,                 // held to the end
                                        "facts of " + Lock,             // still the one at
                                        "facts at " + Lock,             // its name
                                        "open for reading setting.dat", // the file under the lock
                                        "facts of setting.dat",         //
                                        "list .",                       // leftovers of killed
                                        "remove " + Stale,              // writers
                                        "facts at setting.dat",         // the permissions to copy
                                    });
    if (unnamed) {
        expected.insert(expected.end(), {
                                            "create unnamed in .",
                                            "set permissions (unnamed in .)",
                                            "random", // a fresh name
                                            "name " + Fresh,
                                        });
    } else {
        expected.insert(expected.end(), {
                                            "create unnamed in .",      // none here
                                            "random",                   // a fresh name
                                            "create " + Fresh,          // made exclusively
                                            "set permissions " + Fresh, //
                                        });
    }
    expected.insert(expected.end(), {
                                        "flush " + Fresh,    // complete on disk
                                        "close " + Fresh,    //
                                        "close setting.dat", // the reading handle
                                    });
    if (settings::LockInAFileOfItsOwn) {
        expected.insert(expected.end(), {
                                            "replace " + Fresh + " -> setting.dat",
                                            "remove " + Lock, // the lock let go, its file first
                                            "close " + Lock,  //
                                        });
    } else {
        expected.insert(expected.end(), {
                                            "close setting.dat", // no rename over an open file
                                            "replace " + Fresh + " -> setting.dat",
                                        });
    }
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(OpenHandles.empty());
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

class SettingsFaults : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        settings::ActivePrimitives() = Traced;
        Trace.clear();
        OpenHandles.clear();
        Planned = {};
    }

    // Runs op with the given injection, from the sweeps' table and file, and returns the
    // error it raised, if any.
    std::optional<settings::IOError> Run(void (*op)(), Injection injection) {
        for (const std::string& name : DirectoryEntries()) {
            std::filesystem::remove(name);
        }
        WriteFile(Settings, EncodeTable(FileTable()));
        WriteFile(Stale, Bytes(32, 0xEE));
        std::filesystem::last_write_time(Stale, std::filesystem::file_time_type::clock::now() -
                                                    std::chrono::hours(1));
        pricing::PriceMultipliers = StartTable();
        Trace.clear();
        OpenHandles.clear();
        Planned = injection;
        std::optional<settings::IOError> raised;
        try {
            op();
        } catch (const settings::IOError& error) {
            raised = error;
        }
        Planned = {};
        return raised;
    }
};

TEST_F(SettingsFaults, LoadingReadsRecordByRecord) {
    ASSERT_FALSE(Run(settings::LoadMultipliers, {}));
    ASSERT_EQ(Trace.size(), 12u);
    EXPECT_EQ(Describe(Trace[0]), "open for reading setting.dat");
    EXPECT_EQ(Describe(Trace[1]), "facts of setting.dat") << "a FIFO or device is refused";
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(Trace[k].call, Call::Read) << k;
        EXPECT_EQ(Trace[k].count, 8u) << k;
    }
    EXPECT_EQ(Trace[11].call, Call::Close);
    EXPECT_TRUE(OpenHandles.empty());
    EXPECT_TRUE(SameBits(pricing::PriceMultipliers, FileTable()));
}

TEST_F(SettingsFaults, LoadingStopsAtTheFailingStep) {
    ASSERT_FALSE(Run(settings::LoadMultipliers, {}));
    const std::vector<Step> steps = Trace;
    const std::vector<FaultCase> cases = FaultCases();
    EveryCall.Run(steps, cases, [&](std::size_t i, const FaultCase& fault) {
        const auto error = Run(settings::LoadMultipliers, {i, fault.fault, fault.error});
        EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable()));
        EXPECT_TRUE(OpenHandles.empty()) << "a handle was left open";
        ASSERT_TRUE(error);
        const ExpectedError expected = ErrorFor(fault, steps[i].call);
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

// A clean write's calls, where the file system makes files without a name (each new file is
// handed over before it has one) and where it does not (a lock file is staged under a
// temporary name, handed over and then linked to its name; the new file is handed over at
// once after its exclusive create).
TEST_F(SettingsFaults, WritingLooksLocksClearsCreatesFlushesAndReplaces) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed files" : "no unnamed files");
        if (unnamed && !UnnamedFilesHere()) {
            continue;
        }
        NoUnnamedFiles = !unnamed;
        const auto error = Run(settings::WriteDefaultMultipliers, {});
        NoUnnamedFiles = false;
        ASSERT_FALSE(error) << error->what();
        ExpectCleanWrite(unnamed);
    }
}

// What a failure of a call of the write leaves: the whole new file, or the whole old one
// with the table untouched (nothing created yet) or at the defaults (new file created).
// Clearing the leftovers of killed writers is housekeeping: a failure there only leaves a
// leftover in place. A lock file made but never held may stay, empty, for the next writer:
// only the writer that holds it removes it.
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
    case Call::ListFolder:
        return Outcome::SucceedsMayKeepStale;
    case Call::Remove:
        return step.path == Stale ? Outcome::SucceedsMayKeepStale : Outcome::SucceedsMayKeepLock;
    case Call::Random:
        return Outcome::Succeeds; // the clock gives another fresh name
    case Call::Replace:
        return Outcome::FailsWithDefaults;
    case Call::Close:
        // Handles closed unused, or let go at the end; the new file's close must succeed.
        return step.path == Fresh ? Outcome::FailsWithDefaults : Outcome::Succeeds;
    default:
        break;
    }
    if (step.path == Fresh) {
        return step.call == Call::Create || step.call == Call::SetPermissions ||
                       step.call == Call::GiveName
                   ? Outcome::FailsUntouched
                   : Outcome::FailsWithDefaults;
    }
    if (settings::LockInAFileOfItsOwn && step.path == Lock && !lockHeld) {
        return Outcome::FailsUntouchedMayKeepLock;
    }
    // The links, the type, the writability, the lock, the old file under it and the
    // permissions to copy.
    return Outcome::FailsUntouched;
}

TEST_F(SettingsFaults, WritingLeavesTheOldFileOrTheNewOne) {
    ASSERT_FALSE(Run(settings::WriteDefaultMultipliers, {}));
    const std::vector<Step> steps = Trace;
    const std::set<std::string> clean = {Settings};
    const std::set<std::string> withStale = {Settings, Stale};
    const auto removal = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return step.call == Call::Remove && step.path == Stale;
    });
    ASSERT_NE(removal, steps.end()) << "the leftover was not cleared";
    const auto staleRemovedAt = static_cast<std::size_t>(removal - steps.begin());
    // The lock is held once found still at its name after it was taken.
    const auto found = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return step.call == Call::FactsOfName && step.path == Lock;
    });
    ASSERT_NE(found, steps.end()) << "the lock was not taken";
    const auto lockHeldAfter = static_cast<std::size_t>(found - steps.begin());
    const std::vector<FaultCase> cases = FaultCases();
    EveryCall.Run(steps, cases, [&](std::size_t i, const FaultCase& fault) {
        const Outcome outcome = OutcomeOf(steps[i], i > lockHeldAfter);
        const auto error = Run(settings::WriteDefaultMultipliers, {i, fault.fault, fault.error});
        EXPECT_TRUE(OpenHandles.empty()) << "a handle was left open";
        const bool succeeds = outcome == Outcome::Succeeds ||
                              outcome == Outcome::SucceedsMayKeepStale ||
                              outcome == Outcome::SucceedsMayKeepLock;
        // The leftover goes unless its clearing failed or the write failed before it.
        std::set<std::string> entries = DirectoryEntries();
        if (outcome == Outcome::SucceedsMayKeepLock ||
            outcome == Outcome::FailsUntouchedMayKeepLock) {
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
        const ExpectedError expected = ErrorFor(fault, steps[i].call);
        EXPECT_EQ(error->code(), expected.code);
        EXPECT_STREQ(error->what(), expected.message);
        const bool untouched =
            outcome == Outcome::FailsUntouched || outcome == Outcome::FailsUntouchedMayKeepLock;
        EXPECT_TRUE(SameBits(pricing::PriceMultipliers,
                             untouched ? StartTable() : pricing::DefaultMultipliers));
        EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable())) << "the old file changed";
    });
}

} // namespace
