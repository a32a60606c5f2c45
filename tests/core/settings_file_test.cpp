// Loading and writing the settings file, with real files in a scratch working directory
// and real failures from the operating system.
#include "child_outcome.h"
#include "pricing/bid.h"
#include "pricing/io_error.h"
#include "pricing/multipliers.h"
#include "pricing/system_calls.h"
#include "tests/support/scratch_directory.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using pricing::IOError;
using pricing::MultiplierTable;
using pricing::PriceMultipliers;

// The defaults as they stand in the file, written out by hand.
const unsigned char DefaultFileBytes[72] = {
    0xAE, 0x47, 0xE1, 0x7A, 0x14, 0xAE, 0x0B, 0x40, // 3.46
    0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x09, 0x40, // 3.15
    0xC3, 0xF5, 0x28, 0x5C, 0x8F, 0xC2, 0x09, 0x40, // 3.22
    0x7B, 0x14, 0xAE, 0x47, 0xE1, 0x7A, 0xFC, 0x3F, // 1.78
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // 1.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x40, // 2.25
    0xE1, 0x7A, 0x14, 0xAE, 0x47, 0xE1, 0xFA, 0x3F, // 1.68
    0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xF7, 0x3F, // 1.45
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // 1.0
};

Bytes DefaultBytes() {
    // A copy in a vector, so that tests can cut it short, add to it or compare it with what
    // ReadFile returns.
    return Bytes(std::begin(DefaultFileBytes), std::end(DefaultFileBytes));
}

// Nine values that are none of the defaults, to see which entries an operation touched.
MultiplierTable Marker() {
    MultiplierTable t{};
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        // Entry k becomes 100 + k, so 100 to 108. The largest default is 3.46, so no entry passes
        // for a default, and an entry stored in the wrong place shows too.
        pricing::MultiplierEntry(t, k) = 100.0 + k;
    }
    return t;
}

// Entries 0..count-1 from one table, the rest from another.
MultiplierTable Mixed(const MultiplierTable& first, const MultiplierTable& rest, int count) {
    // Starts as a copy of rest and overwrites its first count entries: a count of 0 gives rest
    // unchanged, a count of 5 takes entries 0 to 4 from first.
    MultiplierTable t = rest;
    for (int k = 0; k < count; ++k) {
        pricing::MultiplierEntry(t, k) = pricing::MultiplierEntry(first, k);
    }
    return t;
}

class SettingsFile : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        // The table is a global that outlives a test, so each test starts from the marker and not
        // from what the one before it left there.
        PriceMultipliers = Marker();
    }

    // Runs the operation in this process, so that a test can look at PriceMultipliers afterwards.
    // An exception of another type is not caught here and goes on to the caller.
    static void ExpectIOError(const std::function<void()>& operation, int code,
                              const char* message) {
        try {
            operation();
            // Reached only when the operation returned normally; it records the failure without
            // throwing, so the catch below is not entered.
            ADD_FAILURE() << "no error";
        } catch (const IOError& e) {
            EXPECT_EQ(e.code(), code);
            EXPECT_STREQ(e.what(), message);
        }
    }

    static void ExpectOutcome(const ChildOutcome& outcome, int code, const char* message) {
        EXPECT_EQ(outcome.code, code);
        EXPECT_EQ(outcome.message, message);
    }

    const std::string settings_ = "setting.dat";
};

TEST_F(SettingsFile, WrittenDefaultsAreTheExactBytesAndLoadBackBitForBit) {
    pricing::WriteDefaultMultipliers();
    // The write changes the table in memory as well as the file: it held the marker until here.
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
    EXPECT_FALSE(fs::exists("setting.dat.tmp"));

    // Without this the check after the load would pass on what the write left in memory, even if
    // the load did nothing.
    PriceMultipliers = Marker();
    pricing::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
}

TEST_F(SettingsFile, MissingFileLeavesTheTableAlone) {
    // Zeros in place of the marker: a missing file must not bring in the defaults either.
    PriceMultipliers = {};
    ExpectIOError(pricing::LoadMultipliers, 2, "File not found");
    EXPECT_TRUE(SameBits(PriceMultipliers, MultiplierTable{}));
}

TEST_F(SettingsFile, ShortFileLoadsTheWholeRecordsBeforeItsEnd) {
    // recordsLoaded is size / 8 rounded down: 47 bytes hold five whole records and 7 bytes of a
    // sixth, which is dropped. Size 40 ends exactly between two records and is still an error, as
    // is an empty file.
    const struct {
        std::size_t size;
        int recordsLoaded;
    } rows[] = {{0, 0}, {7, 0}, {40, 5}, {47, 5}, {71, 8}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const Bytes all = DefaultBytes();
        WriteFile(settings_, Bytes(all.begin(), all.begin() + static_cast<long>(row.size)));
        PriceMultipliers = Marker();
        ExpectIOError(pricing::LoadMultipliers, 100, "Read beyond end of file");
        // A failed load is not undone. With 40 bytes, entries 0 to 4 hold the defaults and entries
        // 5 to 8 keep 105 to 108.
        EXPECT_TRUE(SameBits(PriceMultipliers,
                             Mixed(pricing::DefaultMultipliers, Marker(), row.recordsLoaded)));
    }
}

TEST_F(SettingsFile, BytesAfterTheNinthRecordAreIgnored) {
    Bytes longer = DefaultBytes();
    // Eight bytes make a whole tenth record, so the load has to stop by its count of records and
    // not at the end of the file.
    longer.insert(longer.end(), 8, 0xFF);
    WriteFile(settings_, longer);
    pricing::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
}

TEST_F(SettingsFile, ArbitraryBytesLoadUnchecked) {
    Bytes bytes;
    const std::uint64_t patterns[] = {0x7FF0000000000001, 0xFFF8000000000000, 0x7FF0000000000000,
                                      0x8000000000000000, 0x0000000000000001, 0x0123456789ABCDEF,
                                      0xFFFFFFFFFFFFFFFF, 0xC00921FB54442D18, 0};
    for (const std::uint64_t p : patterns) {
        for (int i = 0; i < 8; ++i) {
            // Lowest byte first, as the file stores a record: 0x0123456789ABCDEF goes in as EF CD
            // AB 89 67 45 23 01.
            bytes.push_back(static_cast<unsigned char>(p >> (8 * i)));
        }
    }
    WriteFile(settings_, bytes);
    pricing::LoadMultipliers();
    // Compared as bytes, since some of the patterns are NaN as doubles, and a NaN is unequal even
    // to itself.
    EXPECT_EQ(EncodeTable(PriceMultipliers), bytes);
}

TEST_F(SettingsFile, ReadOnlyFileLoads) {
    WriteFile(settings_, DefaultBytes());
    ::chmod(settings_.c_str(), 0444);
    // Root passes permission checks whatever the mode says, so the load runs without privileges,
    // and the table to check is the one the child hands back.
    const ChildOutcome outcome = RunInChild({.unprivileged = true}, pricing::LoadMultipliers);
    ExpectOutcome(outcome, 0, "");
    EXPECT_TRUE(SameBits(outcome.table, pricing::DefaultMultipliers));
}

TEST_F(SettingsFile, UnreadableFileIsAccessDenied) {
    WriteFile(settings_, DefaultBytes());
    ::chmod(settings_.c_str(), 0200);
    // Mode 0200 lets the owner write but not read, so the load fails before it has changed an
    // entry.
    const ChildOutcome outcome = RunInChild({.unprivileged = true}, pricing::LoadMultipliers);
    ExpectOutcome(outcome, 5, "File access denied");
    EXPECT_TRUE(SameBits(outcome.table, Marker()));
}

TEST_F(SettingsFile, DirectoryNamedLikeTheFileIsAccessDenied) {
    // This failure does not hang on permission bits, so it holds for root too and both operations
    // can run in this process.
    fs::create_directory(settings_);
    ExpectIOError(pricing::LoadMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    ExpectIOError(pricing::WriteDefaultMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    EXPECT_TRUE(fs::is_directory(settings_));
    EXPECT_FALSE(fs::exists("setting.dat.tmp"));
}

TEST_F(SettingsFile, UnwritableDirectoryLeavesTableAndDirectoryAlone) {
    ::chmod(directory().c_str(), 0555);
    const ChildOutcome outcome =
        RunInChild({.unprivileged = true}, pricing::WriteDefaultMultipliers);
    ExpectOutcome(outcome, 5, "File access denied");
    EXPECT_TRUE(SameBits(outcome.table, Marker()));
    // Mode 0555 allows no new entry in the directory, so neither the settings file nor a temporary
    // one may turn up.
    EXPECT_TRUE(fs::is_empty(directory()));
}

TEST_F(SettingsFile, UnwritableExistingFileStaysUntouched) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(settings_, old);
    ::chmod(settings_.c_str(), 0444);
    // Renaming another file over this one would need write permission on the directory only, which
    // is granted here. The refusal has to come from the file's own mode.
    const ChildOutcome outcome =
        RunInChild({.unprivileged = true}, pricing::WriteDefaultMultipliers);
    ExpectOutcome(outcome, 5, "File access denied");
    EXPECT_TRUE(SameBits(outcome.table, Marker()));
    EXPECT_EQ(ReadFile(settings_), old);
    EXPECT_FALSE(fs::exists("setting.dat.tmp"));
}

TEST_F(SettingsFile, ShortWriteKeepsTheOldFileAndAdoptsTheDefaults) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(settings_, old);
    // Room for two records and half of the third.
    const ChildOutcome outcome =
        RunInChild({.fileSizeLimit = 20}, pricing::WriteDefaultMultipliers);
    ExpectOutcome(outcome, 101, "Disk full");
    // Unlike the refused writes above, which leave the marker, a write that fails partway leaves
    // the defaults in memory while the file keeps the old factors.
    EXPECT_TRUE(SameBits(outcome.table, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile(settings_), old);
    EXPECT_FALSE(fs::exists("setting.dat.tmp"));
}

TEST_F(SettingsFile, TooManyOpenFiles) {
    WriteFile(settings_, DefaultBytes());
    for (const auto& operation : {pricing::LoadMultipliers, pricing::WriteDefaultMultipliers}) {
        // With a limit of 0 no further descriptor can be opened, so either operation fails before
        // it reads or writes a byte.
        const ChildOutcome outcome = RunInChild({.openFileLimit = 0}, operation);
        ExpectOutcome(outcome, 4, "Too many open files");
        EXPECT_TRUE(SameBits(outcome.table, Marker()));
    }
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
}

TEST_F(SettingsFile, LinkKeepsPointingAtTheFileItReplaces) {
    // The target lies in another directory than the link, so a temporary file left beside either
    // of them can be told apart below.
    fs::create_directory("real");
    WriteFile("real/target.dat", EncodeTable(Marker()));
    fs::create_symlink("real/target.dat", settings_);
    pricing::WriteDefaultMultipliers();
    // An ASSERT, because read_symlink throws on a path that is not a link.
    ASSERT_TRUE(fs::is_symlink(settings_));
    EXPECT_EQ(fs::read_symlink(settings_), "real/target.dat");
    EXPECT_EQ(ReadFile("real/target.dat"), DefaultBytes());
    EXPECT_FALSE(fs::exists("real/target.dat.tmp"));
    EXPECT_FALSE(fs::exists("setting.dat.tmp"));
}

TEST_F(SettingsFile, LinkLoopIsAnInvalidFilename) {
    // The link names itself, so following it never reaches a file and the system reports an error
    // for both operations.
    fs::create_symlink("setting.dat", settings_);
    ExpectIOError(pricing::LoadMultipliers, 3, "Invalid filename");
    ExpectIOError(pricing::WriteDefaultMultipliers, 3, "Invalid filename");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
}

TEST_F(SettingsFile, ReplacementKeepsThePermissionBits) {
    WriteFile(settings_, EncodeTable(Marker()));
    ::chmod(settings_.c_str(), 0640);
    pricing::WriteDefaultMultipliers();
    // Mode 0640 gives others nothing, so a replacement created with the common 0644 would fail
    // here.
    EXPECT_EQ(fs::status(settings_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFile, StaleTemporaryFileFromAnInterruptedRunIsReplaced) {
    WriteFile("setting.dat.tmp", Bytes{'o', 'l', 'd'});
    pricing::WriteDefaultMultipliers();
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
    EXPECT_FALSE(fs::exists("setting.dat.tmp"));
}

// Interrupted calls are repeated, never reported.
int interruptionsLeft = 0;
// The count is tested before it is lowered: from 3, three calls fail and the fourth goes through.
// It then stays below zero, so later calls pass as well.
ssize_t InterruptedRead(int fd, void* buffer, std::size_t count) {
    if (interruptionsLeft-- > 0) {
        errno = EINTR;
        return -1;
    }
    // Asks for the real calls, since the active ones lead back to this function.
    return pricing::RealSystemCalls().read(fd, buffer, count);
}
ssize_t InterruptedWrite(int fd, const void* buffer, std::size_t count) {
    if (interruptionsLeft-- > 0) {
        errno = EINTR;
        return -1;
    }
    return pricing::RealSystemCalls().write(fd, buffer, count);
}

TEST_F(SettingsFile, InterruptedCallsAreRetried) {
    pricing::ActiveSystemCalls().write = InterruptedWrite;
    pricing::ActiveSystemCalls().read = InterruptedRead;
    interruptionsLeft = 3;
    pricing::WriteDefaultMultipliers();
    // The write has used up the count, so it is set again for the load.
    interruptionsLeft = 3;
    PriceMultipliers = Marker();
    pricing::LoadMultipliers();
    // The active calls are shared by the whole program, so they are put back for the tests that
    // follow.
    pricing::ActiveSystemCalls() = pricing::RealSystemCalls();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
}

TEST_F(SettingsFile, DefaultsTakeEffectWithoutReload) {
    pricing::WriteDefaultMultipliers();
    // The table held the marker before the write and nothing has been loaded since, so this bid
    // can rest only on the factors the write itself put in memory.
    EXPECT_EQ(pricing::CalculateBid(100, 0, 3), 345);
}

} // namespace
