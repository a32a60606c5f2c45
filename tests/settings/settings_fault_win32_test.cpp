// A failure injected at every single Windows call of loading and of writing the settings
// file: the error raised, the table left behind, the bytes on disk and the handles after each.
#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"
#include "tests/settings/fault_sweep.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using pricing::MultiplierTable;

// A bare name without a directory: Run() writes it, and the tests expect DirectoryEntries() to
// return exactly this string once a write has finished or been undone.
const std::string Settings = "setting.dat";
// The new file's name: the traced random source always gives the same bytes.
const std::string Fresh = ".setting.dat.tmp-000000000000";

enum class Call {
    Create,
    Read,
    Write,
    Flush,
    Close,
    Move,
    Delete,
    Attributes,
    FileType,
    FinalPath,
    Random,
    FindFirst,
    FindNext,
    FindClose,
    Lock,
    Information,
};

// The texts take part in a check: WritingFlushesAndClosesTheNewFileBeforeMovingItOverTheOld
// compares them, through Describe(), with literal strings, so a changed spelling here must be
// changed there too. The switch has no default, which lets compilers warn about an enumerator
// without a name.
const char* CallName(Call call) {
    switch (call) {
    case Call::Create:
        return "CreateFile";
    case Call::Read:
        return "ReadFile";
    case Call::Write:
        return "WriteFile";
    case Call::Flush:
        return "FlushFileBuffers";
    case Call::Close:
        return "CloseHandle";
    case Call::Move:
        return "MoveFileEx";
    case Call::Delete:
        return "DeleteFile";
    case Call::Attributes:
        return "GetFileAttributes";
    case Call::FileType:
        return "GetFileType";
    case Call::FinalPath:
        return "GetFinalPathNameByHandle";
    case Call::Random:
        return "BCryptGenRandom";
    case Call::FindFirst:
        return "FindFirstFile";
    case Call::FindNext:
        return "FindNextFile";
    case Call::FindClose:
        return "FindClose";
    case Call::Lock:
        return "LockFileEx";
    case Call::Information:
        return "GetFileInformationByHandle";
    }
    return "?";
}

// One call through the seam: which, on which file (for calls on a handle, the path it was
// opened with), with which access, sharing, disposition or flags, and how many bytes.
struct Step {
    // The wrappers fill a Step by position, so the order of these fields matters: a move passes
    // four zeros to reach moveFlags.
    Call call;
    // A move stores "from -> to" here, a directory search "search " plus its pattern for the calls
    // on its handle, and the random source an empty string.
    std::string path;
    DWORD access = 0;
    DWORD share = 0;
    DWORD disposition = 0;
    // The number of bytes asked for, not the number transferred; a halved transfer still records
    // the full request.
    DWORD count = 0;
    DWORD moveFlags = 0;
};

std::string Describe(const Step& step) {
    return std::string(CallName(step.call)) + " " + step.path;
}

// Calls in the order they were made. A step's index here is also the address at which a fault is
// injected, so a clean run must come first to show which indices exist.
std::vector<Step> Trace;
// Files and searches opened through the seam and not yet closed, with the name each was opened
// under. The tests take an empty map after an operation as proof that no handle leaked.
std::map<HANDLE, std::string> OpenHandles;
// The one fault for the current run. Without a value in `at`, every call goes through.
Injection Planned;

// Adds the step before comparing, so size() - 1 is the index of this very call: with `at` equal to
// 3, the fourth call returns true. The others return false, so clean-up after the failure reaches
// the real system.
bool Record(Step step) {
    Trace.push_back(std::move(step));
    return Planned.at && *Planned.at == Trace.size() - 1;
}

// Converts without making the path absolute, so a step equals Fresh only if the code under test
// passed that same relative name.
std::string Narrow(const wchar_t* path) {
    return std::filesystem::path(path).string();
}

// Gives "?" for a handle that was not opened through the wrappers or has already been closed, so
// that a stray use shows up in the trace.
std::string PathOf(HANDLE handle) {
    const auto it = OpenHandles.find(handle);
    return it == OpenHandles.end() ? "?" : it->second;
}

// Sets the thread's last error, which is where Windows callers look for the reason. Wrappers whose
// failure value is not FALSE ignore the result and return their own value.
BOOL FailAsPlanned() {
    ::SetLastError(static_cast<DWORD>(Planned.error));
    return FALSE;
}

HANDLE TracedCreateFile(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                        DWORD flagsAndAttributes) {
    if (Record({Call::Create, Narrow(path), access, share, disposition})) {
        // The real call is skipped, so an injected failure creates no file and adds no handle to
        // the map.
        FailAsPlanned();
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE handle = settings::RealSystemCalls().createFile(path, access, share, disposition,
                                                                 flagsAndAttributes);
    if (handle != INVALID_HANDLE_VALUE) {
        OpenHandles[handle] = Narrow(path);
    }
    return handle;
}

BOOL TracedReadFile(HANDLE file, void* buffer, DWORD count, DWORD* done) {
    if (Record({Call::Read, PathOf(file), 0, 0, 0, count})) {
        // A short transfer is not a failed call: for a request of 8 bytes the real function is
        // asked for 4, and its own result is returned. The code under test can notice it only by
        // comparing the count done with the count requested.
        if (Planned.fault == Fault::Short) {
            return settings::RealSystemCalls().readFile(file, buffer, count / 2, done);
        }
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().readFile(file, buffer, count, done);
}

BOOL TracedWriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* done) {
    if (Record({Call::Write, PathOf(file), 0, 0, 0, count})) {
        if (Planned.fault == Fault::Short) {
            return settings::RealSystemCalls().writeFile(file, buffer, count / 2, done);
        }
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().writeFile(file, buffer, count, done);
}

BOOL TracedFlushFileBuffers(HANDLE file) {
    if (Record({Call::Flush, PathOf(file)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().flushFileBuffers(file);
}

BOOL TracedCloseHandle(HANDLE file) {
    // The path has to be looked up before the handle is erased, or the step would be recorded as
    // "?".
    const bool fail = Record({Call::Close, PathOf(file)});
    OpenHandles.erase(file);
    // The handle is closed for real, so that a reported failure leaks nothing of the test's.
    const BOOL result = settings::RealSystemCalls().closeHandle(file);
    // Comes after the real close, which could otherwise overwrite the injected last error.
    return fail ? FailAsPlanned() : result;
}

BOOL TracedMoveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) {
    if (Record({Call::Move, Narrow(from) + " -> " + Narrow(to), 0, 0, 0, 0, flags})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().moveFileEx(from, to, flags);
}

BOOL TracedDeleteFile(const wchar_t* path) {
    if (Record({Call::Delete, Narrow(path)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().deleteFile(path);
}

DWORD TracedGetFileAttributes(const wchar_t* path) {
    if (Record({Call::Attributes, Narrow(path)})) {
        FailAsPlanned();
        return INVALID_FILE_ATTRIBUTES;
    }
    return settings::RealSystemCalls().getFileAttributes(path);
}

DWORD TracedGetFileType(HANDLE file) {
    if (Record({Call::FileType, PathOf(file)})) {
        // FILE_TYPE_UNKNOWN can also be an honest answer from Windows; the last error set here is
        // what marks it as a failure.
        FailAsPlanned();
        return FILE_TYPE_UNKNOWN;
    }
    return settings::RealSystemCalls().getFileType(file);
}

DWORD TracedGetFinalPathNameByHandle(HANDLE file, wchar_t* buffer, DWORD size) {
    if (Record({Call::FinalPath, PathOf(file)})) {
        FailAsPlanned();
        // A length of zero is how this function reports failure.
        return 0;
    }
    return settings::RealSystemCalls().getFinalPathNameByHandle(file, buffer, size);
}

bool TracedGenRandom(unsigned char* buffer, ULONG length) {
    if (Record({Call::Random, "", 0, 0, 0, length})) {
        FailAsPlanned();
        return false;
    }
    // The real random source is not called, so each run picks the same file name and its steps can
    // be matched with those of the clean run.
    std::fill(buffer, buffer + length, 0);
    return true;
}

HANDLE TracedFindFirstFile(const wchar_t* pattern, WIN32_FIND_DATAW* found) {
    if (Record({Call::FindFirst, Narrow(pattern)})) {
        FailAsPlanned();
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE search = settings::RealSystemCalls().findFirstFile(pattern, found);
    if (search != INVALID_HANDLE_VALUE) {
        // Searches share the map with files, so a search left open fails the same leak check.
        OpenHandles[search] = "search " + Narrow(pattern);
    }
    return search;
}

BOOL TracedFindNextFile(HANDLE search, WIN32_FIND_DATAW* found) {
    if (Record({Call::FindNext, PathOf(search)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().findNextFile(search, found);
}

BOOL TracedFindClose(HANDLE search) {
    const bool fail = Record({Call::FindClose, PathOf(search)});
    OpenHandles.erase(search);
    const BOOL result = settings::RealSystemCalls().findClose(search);
    return fail ? FailAsPlanned() : result;
}

// Flags and offsets are passed on but not recorded, so the tests here do not check them.
BOOL TracedLockFile(HANDLE file, DWORD flags, DWORD offsetLow, DWORD offsetHigh) {
    if (Record({Call::Lock, PathOf(file)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().lockFile(file, flags, offsetLow, offsetHigh);
}

BOOL TracedGetFileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
    if (Record({Call::Information, PathOf(file)})) {
        return FailAsPlanned();
    }
    return settings::RealSystemCalls().getFileInformation(file, information);
}

// Translates an injected fault into the code and text the raised error must carry. A short
// transfer has no Windows error, so the direction decides: 100 for a read, 101 for a write. Of the
// listed Windows errors only disk full changes its number, from 112 to 101.
ExpectedError ErrorFor(Fault fault, unsigned long error, Call call) {
    if (fault == Fault::Short) {
        return call == Call::Read ? ExpectedError{100, "Read beyond end of file"}
                                  : ExpectedError{101, "Disk full"};
    }
    switch (error) {
    case ERROR_ACCESS_DENIED:
        return {5, "File access denied"};
    case ERROR_DISK_FULL:
        return {101, "Disk full"};
    case ERROR_TOO_MANY_OPEN_FILES:
        return {4, "Too many open files"};
    case ERROR_SHARING_VIOLATION:
        return {32, "I/O error 32"};
    default:
        // No text is known here, so an error added to FaultCases needs its own case above, or the
        // comparison with what() expects an empty message.
        return {static_cast<int>(error), ""};
    }
}

const FaultCase FaultCases[] = {
    {Fault::Error, ERROR_ACCESS_DENIED},
    {Fault::Error, ERROR_DISK_FULL},
    {Fault::Error, ERROR_TOO_MANY_OPEN_FILES},
    {Fault::Error, ERROR_SHARING_VIOLATION},
    {Fault::Short, 0},
};

// The first function accepts exactly the two calls whose wrappers handle Fault::Short. Any other
// wrapper would turn that fault into a failure with error 0.
const Sweep<Step> EveryCall{
    [](const Step& step) { return step.call == Call::Read || step.call == Call::Write; },
    Describe,
    [](unsigned long error) { return std::to_string(error); },
};

// Puts the tracing wrappers in place of the system calls and replays an operation from a fixed
// starting state. Each test first makes a run without a fault; the sweeps then repeat the
// operation, once for each step and fault, and compare what is left.
class SettingsFaultsWin32 : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        // Filled by position, so the order must match the table's fields. The wrappers for
        // flushing, closing a handle and closing a search have the same signature, and the
        // compiler would not notice if they were swapped.
        settings::ActiveSystemCalls() = {TracedCreateFile,   TracedReadFile,
                                         TracedWriteFile,    TracedFlushFileBuffers,
                                         TracedCloseHandle,  TracedMoveFileEx,
                                         TracedDeleteFile,   TracedGetFileAttributes,
                                         TracedGetFileType,  TracedGetFinalPathNameByHandle,
                                         TracedGenRandom,    TracedFindFirstFile,
                                         TracedFindNextFile, TracedFindClose,
                                         TracedLockFile,     TracedGetFileInformation};
        Trace.clear();
        OpenHandles.clear();
        Planned = {};
    }

    // Returns the IOError raised by the operation, or nothing if it succeeded. Any other exception
    // passes through and fails the test. Trace and OpenHandles keep the state after the operation
    // for the caller to inspect.
    std::optional<settings::IOError> Run(void (*op)(), Injection injection) {
        // Leftovers of an earlier run would change the calls made and so shift the indices; the
        // fixed temporary name would also be taken already.
        for (const std::string& name : DirectoryEntries()) {
            std::filesystem::remove(name);
        }
        WriteFile(Settings, EncodeTable(FileTable()));
        // The table starts with values of its own, so a test can tell an untouched table from one
        // that was loaded or set to the defaults.
        pricing::PriceMultipliers = StartTable();
        // Cleared after the preparation, so that index 0 is the first call of the operation
        // itself.
        Trace.clear();
        OpenHandles.clear();
        Planned = injection;
        std::optional<settings::IOError> raised;
        try {
            op();
        } catch (const settings::IOError& error) {
            raised = error;
        }
        // Disarmed before returning, so that the checks that follow cannot trigger the fault.
        Planned = {};
        return raised;
    }
};

TEST_F(SettingsFaultsWin32, LoadingReadsSharedAndRecordByRecord) {
    ASSERT_FALSE(Run(settings::LoadMultipliers, {}));
    // One create, one file type query, nine reads and one close.
    ASSERT_EQ(Trace.size(), 12u);
    EXPECT_EQ(Trace[0].call, Call::Create);
    EXPECT_EQ(Trace[0].access, static_cast<DWORD>(GENERIC_READ));
    // Shared with writers that replace the file meanwhile, as on the other platforms.
    EXPECT_EQ(Trace[0].share,
              static_cast<DWORD>(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    EXPECT_EQ(Trace[0].disposition, static_cast<DWORD>(OPEN_EXISTING));
    EXPECT_EQ(Trace[1].call, Call::FileType);
    // Nine records of 8 bytes, each with its own read; no further read probes for the end of the
    // file.
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(Trace[k].call, Call::Read) << k;
        EXPECT_EQ(Trace[k].count, 8u) << k;
    }
    EXPECT_EQ(Trace[11].call, Call::Close);
    EXPECT_TRUE(OpenHandles.empty());
    EXPECT_TRUE(SameBits(pricing::PriceMultipliers, FileTable()));
}

TEST_F(SettingsFaultsWin32, LoadingStopsAtTheFailingStep) {
    ASSERT_FALSE(Run(settings::LoadMultipliers, {}));
    // A copy, because every Run() inside the sweep clears Trace. Index i still means the same call
    // there, as the replay matches the clean run up to the injected fault.
    const std::vector<Step> steps = Trace;
    EveryCall.Run(steps, FaultCases, [&](std::size_t i, const FaultCase& fault) {
        const auto error = Run(settings::LoadMultipliers, {i, fault.fault, fault.error});
        EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable()));
        EXPECT_TRUE(OpenHandles.empty()) << "a handle was left open";
        // Placed after the file and handle checks, so these are made even if no error was raised.
        // A failure here leaves only the lambda.
        ASSERT_TRUE(error);
        const ExpectedError expected = ErrorFor(fault.fault, fault.error, steps[i].call);
        EXPECT_EQ(error->code(), expected.code);
        EXPECT_STREQ(error->what(), expected.message);
        // Reads begin at index 2, after the create and the type query. A fault at index 2 leaves 0
        // records loaded, one at index 10, the ninth read, leaves 8; the record being read does
        // not count, even if half of it arrived. By the time of the close, all are loaded.
        const int loaded = steps[i].call == Call::Read    ? static_cast<int>(i) - 2
                           : steps[i].call == Call::Close ? pricing::MultiplierCount
                                                          : 0;
        EXPECT_TRUE(SameBits(pricing::PriceMultipliers, PartlyLoaded(loaded)))
            << loaded << " records should be loaded";
    });
}

TEST_F(SettingsFaultsWin32, WritingFlushesAndClosesTheNewFileBeforeMovingItOverTheOld) {
    ASSERT_FALSE(Run(settings::WriteDefaultMultipliers, {}));
    std::vector<std::string> order;
    std::size_t writes = 0;
    for (const Step& step : Trace) {
        // Writes are counted apart, so that `order` holds only the steps around them. Any other
        // call on the new file, such as a delete, would land in `order` and break the comparison.
        if (step.path == Fresh && step.call == Call::Write) {
            EXPECT_EQ(step.count, 8u);
            ++writes;
        } else if (step.path == Fresh || step.call == Call::Move) {
            order.push_back(Describe(step));
        }
        if (step.call == Call::Create && step.path == Fresh) {
            // CREATE_NEW fails if the name exists, so a file already there is not overwritten.
            EXPECT_EQ(step.disposition, static_cast<DWORD>(CREATE_NEW));
            EXPECT_EQ(step.access, static_cast<DWORD>(GENERIC_WRITE));
        }
        if (step.call == Call::Move) {
            // Write-through makes the move return only after it has reached the disk.
            EXPECT_EQ(step.moveFlags,
                      static_cast<DWORD>(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
        }
    }
    EXPECT_EQ(writes, 9u);
    const std::vector<std::string> expected = {"CreateFile " + Fresh, "FlushFileBuffers " + Fresh,
                                               "CloseHandle " + Fresh,
                                               "MoveFileEx " + Fresh + " -> setting.dat"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(OpenHandles.empty());
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

// What a failure of a call of the write leaves: the whole new file, or the whole old one
// with the table untouched (nothing created yet) or at the defaults (new file created).
enum class Outcome { Succeeds, FailsUntouched, FailsWithDefaults };

// attributesSeen: how many times the attributes of the old file were asked for before.
Outcome OutcomeOf(const Step& step, int attributesSeen) {
    // Judges a step of the clean run by its kind, and where that is not enough, by its path or by
    // how many attribute queries came before it.
    switch (step.call) {
    case Call::Attributes:
        // Looking for a link finds none either way; looking at what is there, and at what
        // a new file should keep of it, is part of the replacement.
        return attributesSeen == 0 ? Outcome::Succeeds : Outcome::FailsUntouched;
    case Call::Create:
    case Call::FileType:
    case Call::Lock:
    case Call::Information:
        // Checking that the old file may be written, taking the writers' lock on it, and
        // creating the new one.
        return Outcome::FailsUntouched;
    case Call::Random:    // another name, from the clock
    case Call::FindFirst: // clearing leftovers is housekeeping
    case Call::FindNext:
    case Call::FindClose:
        return Outcome::Succeeds;
    case Call::Close:
        // The old file's handle, closed unused; the new file's close must succeed.
        return step.path == Fresh ? Outcome::FailsWithDefaults : Outcome::Succeeds;
    // Also takes in any kind not listed above, such as Read, Delete or FinalPath; if the write
    // starts to use one of these, decide its outcome here.
    default: // writing, flushing, moving the new file
        return Outcome::FailsWithDefaults;
    }
}

TEST_F(SettingsFaultsWin32, WritingLeavesTheOldFileOrTheNewOne) {
    ASSERT_FALSE(Run(settings::WriteDefaultMultipliers, {}));
    const std::vector<Step> steps = Trace;
    EveryCall.Run(steps, FaultCases, [&](std::size_t i, const FaultCase& fault) {
        // Counts the attribute queries before step i, without i itself. If they stood at indices 0
        // and 5, the fault at 0 would get 0 and the one at 5 would get 1, which is how OutcomeOf()
        // tells the link check from the later queries.
        const int attributesSeen = static_cast<int>(
            std::count_if(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i),
                          [](const Step& step) { return step.call == Call::Attributes; }));
        const Outcome outcome = OutcomeOf(steps[i], attributesSeen);
        const auto error = Run(settings::WriteDefaultMultipliers, {i, fault.fault, fault.error});
        EXPECT_TRUE(OpenHandles.empty()) << "a handle was left open";
        // The fault must be absorbed completely: no error, and the same table, file and directory
        // as after a clean run.
        if (outcome == Outcome::Succeeds) {
            EXPECT_FALSE(error) << (error ? error->what() : "");
            EXPECT_TRUE(SameBits(pricing::PriceMultipliers, pricing::DefaultMultipliers));
            EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
            EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
            return;
        }
        ASSERT_TRUE(error);
        const ExpectedError expected = ErrorFor(fault.fault, fault.error, steps[i].call);
        EXPECT_EQ(error->code(), expected.code);
        EXPECT_STREQ(error->what(), expected.message);
        // After a late failure memory and disk differ: the table already holds the defaults while
        // the file still has the old values.
        EXPECT_TRUE(SameBits(pricing::PriceMultipliers, outcome == Outcome::FailsUntouched
                                                            ? StartTable()
                                                            : pricing::DefaultMultipliers));
        EXPECT_EQ(ReadFile(Settings), EncodeTable(FileTable())) << "the old file changed";
        // Only one call fails in each run, so removing the new file afterwards is not disturbed by
        // the fault.
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings})
            << "the new file was left behind";
    });
}

} // namespace
