// Loading and writing the settings file on Windows, with real files in a scratch folder and
// the faults the system gives: read-only files, folders in the way, files held open by
// another program.
#include "pricing/bid.h"
#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"
#include "tests/settings/fault_sweep.h"
#include "tests/support/scratch_directory.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using pricing::MultiplierTable;
using pricing::PriceMultipliers;
using settings::IOError;

// Relative, so it is looked up in the working folder, where LoadMultipliers and
// WriteDefaultMultipliers, which take no path, find the file too.
const char* const Settings = "setting.dat";

// Another program's handle on a file, with the sharing it allows others.
class HeldOpen {
  public:
    // The file must exist already (OPEN_EXISTING). A failed open does not throw, so tests assert
    // ok() before relying on the handle. With share 0, every other open of the file fails until
    // this object is destroyed.
    HeldOpen(const char* path, DWORD access, DWORD share)
        : handle_(::CreateFileA(path, access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, not null, so that is the value to
    // test before closing.
    ~HeldOpen() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    // A copy would close the same handle twice.
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

class SettingsFileWin32 : public ScratchDirectory {
  protected:
    // PriceMultipliers is a global that outlives each test, so it is reset here. The marker also
    // lets a test prove that a failed operation left the table alone.
    void SetUp() override {
        ScratchDirectory::SetUp();
        PriceMultipliers = Marker();
    }
};

TEST_F(SettingsFileWin32, WrittenDefaultsLoadBackBitForBitAndLeaveOneFile) {
    settings::WriteDefaultMultipliers();
    // Writing the defaults puts them in the table in memory as well as in the file.
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
    // Comparing the whole folder listing also catches a temporary or lock file left behind.
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});

    // Over an existing file too.
    PriceMultipliers = Marker();
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});

    // The write has just filled the table with the defaults; without this reset the check below
    // would pass even if loading did nothing.
    PriceMultipliers = Marker();
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
    EXPECT_EQ(pricing::CalculateBid(100, 0, 3), 345);
}

TEST_F(SettingsFileWin32, MissingFileLeavesTheTableAlone) {
    ExpectIOError(settings::LoadMultipliers, 2, "File not found");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
}

// The file is nine records of 8 bytes, 72 in all. Loading stores each complete record as it goes:
// 40 bytes give 40 / 8 = 5 records, and 71 give 8, the last 7 bytes being dropped. The error does
// not undo the records already stored. Bytes after the ninth record are ignored, so 80 bytes load
// without an error.
TEST_F(SettingsFileWin32, ShortAndLongFiles) {
    const struct {
        std::size_t size;
        int recordsLoaded; // 9: loads without an error
    } rows[] = {{0, 0}, {7, 0}, {40, 5}, {71, 8}, {72, 9}, {80, 9}};
    const Bytes all = [] {
        Bytes bytes = EncodeTable(pricing::DefaultMultipliers);
        // One extra record brings the buffer to 80 bytes, the size of the longest row, so the
        // ranges cut from it below stay within it.
        bytes.insert(bytes.end(), 8, 0xFF);
        return bytes;
    }();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        WriteFile(Settings, Bytes(all.begin(), all.begin() + static_cast<long>(row.size)));
        // Reset for each row, or records loaded by the row before would pass for this one's.
        PriceMultipliers = Marker();
        if (row.recordsLoaded < pricing::MultiplierCount) {
            ExpectIOError(settings::LoadMultipliers, 100, "Read beyond end of file");
        } else {
            settings::LoadMultipliers();
        }
        // For 40 bytes, entries 0 to 4 must be the defaults and 5 to 8 still the marker.
        EXPECT_TRUE(SameBits(PriceMultipliers,
                             Mixed(pricing::DefaultMultipliers, Marker(), row.recordsLoaded)));
    }
}

TEST_F(SettingsFileWin32, ReadOnlyFileLoadsButIsNeverReplaced) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(Settings, old);
    SetReadOnly(Settings, true);
    // SetUp left the marker in the table and the file holds the marker too, so the table is zeroed
    // to make the load visible.
    PriceMultipliers = {};
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));

    PriceMultipliers = {};
    ExpectIOError(settings::WriteDefaultMultipliers, 5, "File access denied");
    // The table in memory takes the defaults only when the file was written; a refused write
    // leaves it as it was.
    EXPECT_TRUE(SameBits(PriceMultipliers, MultiplierTable{}));
    EXPECT_EQ(ReadFile(Settings), old);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

TEST_F(SettingsFileWin32, FolderNamedLikeTheFileIsAccessDenied) {
    fs::create_directory(Settings);
    ExpectIOError(settings::LoadMultipliers, 5, "File access denied");
    ExpectIOError(settings::WriteDefaultMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    EXPECT_TRUE(fs::is_directory(Settings));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

// The names of devices and names longer than a folder entry may hold get the reasons Linux
// gives them, at load and at write, and nothing is made.
TEST_F(SettingsFileWin32, DeviceNamesAndLongNamesSayWhat) {
    // 300 characters exceed the 255 that one path component may have. The rows use it both as the
    // file's name and as a folder on the way to it.
    const std::string tooLong(300, 'n');
    const struct {
        std::string path;
        int code;
        const char* message;
        const char* reason;
    } rows[] = {
        {"CON", 5, "File access denied", "a device"},
        {"con.dat", 5, "File access denied", "a device"},
        {"LPT1", 5, "File access denied", "a device"},
        {"nul", 5, "File access denied", "a device"},
        {"COM9.txt", 5, "File access denied", "a device"},
        {tooLong, 3, "Invalid filename", "the name is too long"},
        {tooLong + "\\setting.dat", 3, "Invalid filename", "the name is too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.substr(0, 20));
        // Reading and replacing must refuse a name alike. The replacement may throw from its
        // constructor or from Commit, as both run inside the one operation.
        for (const auto& operation : std::initializer_list<std::function<void()>>{
                 [&] {
                     MultiplierTable table{};
                     settings::ReadSettingsFile(row.path, table);
                 },
                 [&] {
                     settings::SettingsFileReplacement replacement(row.path);
                     replacement.Commit(pricing::DefaultMultipliers);
                 }}) {
            try {
                operation();
                ADD_FAILURE() << "no error";
            } catch (const IOError& error) {
                EXPECT_EQ(error.code(), row.code);
                EXPECT_STREQ(error.what(), row.message);
                EXPECT_EQ(error.reason(), row.reason);
            }
        }
        EXPECT_TRUE(DirectoryEntries().empty());
    }
    // Names that only begin like one are files like any other.
    for (const char* name : {"CONSOLE.dat", "LPT10", "COM0"}) {
        // CONSOLE goes on after CON, LPT10 has a second digit, and COM0 has a digit outside 1 to
        // 9, so a check by prefix alone would wrongly refuse them.
        SCOPED_TRACE(name);
        settings::SettingsFileReplacement replacement(name);
        replacement.Commit(pricing::DefaultMultipliers);
        EXPECT_EQ(ReadFile(name), EncodeTable(pricing::DefaultMultipliers));
    }
}

TEST_F(SettingsFileWin32, FileHeldOpenWithoutSharingIsASharingViolation) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(Settings, old);
    // Stays open to the end of the test, so the load and the write both meet it. The file's bytes
    // cannot be read back here for the same reason.
    const HeldOpen other(Settings, GENERIC_READ, 0);
    ASSERT_TRUE(other.ok());
    PriceMultipliers = {};
    // An error without a wording of its own is reported by its number; 32 is
    // ERROR_SHARING_VIOLATION.
    ExpectIOError(settings::LoadMultipliers, 32, "I/O error 32");
    ExpectIOError(settings::WriteDefaultMultipliers, 32, "I/O error 32");
    EXPECT_TRUE(SameBits(PriceMultipliers, MultiplierTable{}));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings});
}

TEST_F(SettingsFileWin32, FileOpenInAnotherProgramThatSharesItLoads) {
    WriteFile(Settings, EncodeTable(Marker()));
    // This handle has write access, so Windows lets the loader in only if the loader's own open
    // shares writing as well. A loader that shared only reading would fail with error 32.
    const HeldOpen other(Settings, GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(other.ok());
    PriceMultipliers = {};
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
}

TEST_F(SettingsFileWin32, LeftoversOfKilledWritersAreClearedOnlyWhenStale) {
    // The suffixes of the first three names are all 12 characters long, so that age alone tells
    // them apart.
    const std::string stale = ".setting.dat.tmp-staleLeftOne";
    const std::string young = ".setting.dat.tmp-youngLeftOne";
    // Modified in the future: the clock cannot tell its age, so it is kept.
    const std::string future = ".setting.dat.tmp-futureLeftOn";
    // An hour old like the stale one, but without the leading dot and the suffix: age is no ground
    // for deleting a file whose name is not a writer's temporary one.
    const std::string other = "setting.dat.tmp";
    for (const std::string& name : {stale, young, future, other}) {
        WriteFile(name, Bytes{'o', 'l', 'd'});
    }
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(stale, now - std::chrono::hours(1));
    fs::last_write_time(future, now + std::chrono::hours(1));
    fs::last_write_time(other, now - std::chrono::hours(1));
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
    // The young file stays because a writer still at work may own it.
    EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{Settings, young, future, other}));
}

TEST_F(SettingsFileWin32, ReplacementKeepsTheHiddenAttribute) {
    WriteFile(Settings, EncodeTable(Marker()));
    ASSERT_TRUE(::SetFileAttributesA(Settings, FILE_ATTRIBUTE_HIDDEN));
    // The write puts a new file in the old one's place, so the attribute survives only if it is
    // carried over.
    settings::WriteDefaultMultipliers();
    const DWORD attributes = ::GetFileAttributesA(Settings);
    // INVALID_FILE_ATTRIBUTES has every bit set, so a failed query would otherwise pass the check
    // for the hidden bit.
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(ReadFile(Settings), EncodeTable(pricing::DefaultMultipliers));
}

TEST_F(SettingsFileWin32, DeviceIsNoSettingsFile) {
    // NUL opens like a file and reads as empty; it is refused for what it is, not read.
    MultiplierTable table = Marker();
    try {
        settings::ReadSettingsFile("NUL", table);
        ADD_FAILURE() << "no error";
    } catch (const IOError& e) {
        // Had the device been read as an empty file, the code would be 100, as for the file of 0
        // bytes in ShortAndLongFiles.
        EXPECT_EQ(e.code(), 5);
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_TRUE(SameBits(table, Marker()));
}

TEST_F(SettingsFileWin32, MissingFolderOnThePathIsAnInvalidFilename) {
    MultiplierTable table = Marker();
    try {
        settings::ReadSettingsFile("no-such-folder\\setting.dat", table);
        ADD_FAILURE() << "no error";
    } catch (const IOError& e) {
        // A missing folder gives 3, whereas a missing file in a folder that exists gives 2.
        EXPECT_EQ(e.code(), 3);
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_TRUE(SameBits(table, Marker()));
}

// A writer given a path by hand refuses a file longer than a settings file; the window's own
// file is replaced whatever its length.
TEST_F(SettingsFileWin32, ALongerFileIsRefusedWhenAsked) {
    const Bytes old(80, 'z');
    WriteFile("notes.txt", old);
    try {
        // The length is checked in the constructor, so the refusal comes before there is anything
        // to commit.
        settings::SettingsFileReplacement replacement("notes.txt", {.refuseLongerFile = true});
        ADD_FAILURE() << "a longer file was taken";
    } catch (const IOError& error) {
        EXPECT_EQ(error.code(), settings::AccessDeniedCode);
        EXPECT_EQ(error.reason(), "80 bytes, longer than a settings file");
    }
    EXPECT_EQ(ReadFile("notes.txt"), old);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"notes.txt"});
    WriteFile("setting.dat", old);
    // WriteDefaultMultipliers does not ask for the length check, so the same 80 bytes are replaced
    // by the 72 of a settings file.
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(ReadFile("setting.dat"), EncodeTable(pricing::DefaultMultipliers));
}

// Another writer's lock (a second handle holding the writers' byte) makes a writer wait and
// give up at its limit, never a reader.
TEST_F(SettingsFileWin32, AHeldLockMakesWritersWaitAndReadersNot) {
    const Bytes old = EncodeTable(Marker());
    WriteFile("setting.dat", old);
    // Shares reading, writing and deleting, so that only the byte lock below can stop the writer.
    // With less sharing the test could meet a sharing violation (32) instead of the lock violation
    // it expects.
    const HANDLE holder = ::CreateFileW(L"setting.dat", GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // With Offset left at 0, the locked byte lies at 0x7FFFFFFF00000000, far past the end of the
    // file, which Windows allows. Its byte locks also stop other handles from reading the locked
    // range, so a lock on the file's 72 bytes would keep readers out. The offset must be the one
    // the writers lock, or the writer below would not be held up.
    OVERLAPPED where{};
    where.OffsetHigh = 0x7FFFFFFF;
    ASSERT_TRUE(
        ::LockFileEx(holder, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where));
    try {
        // The short limit keeps the test quick; the constructor takes the lock, so it is the
        // constructor that gives up.
        settings::SettingsFileReplacement replacement("setting.dat",
                                                      {.lockWait = std::chrono::milliseconds(200)});
        ADD_FAILURE() << "wrote past a held lock";
    } catch (const IOError& error) {
        EXPECT_EQ(error.code(), ERROR_LOCK_VIOLATION);
        EXPECT_EQ(error.reason(), "another program is changing it");
    }
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker())) << "a reader was kept out";
    ::CloseHandle(holder);
    // Closing the holder's handle released its lock, so this write goes through.
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(ReadFile("setting.dat"), EncodeTable(pricing::DefaultMultipliers));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"setting.dat"});
}

} // namespace
