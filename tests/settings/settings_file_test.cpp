// Loading and writing the settings file, with real files in a scratch working directory
// and real failures from the operating system.
#include "pricing/bid.h"
#include "pricing/multipliers.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/primitives.h"
#include "settings/settings_file.h"
#include "tests/settings/child_outcome.h"
#include "tests/settings/fault_sweep.h"
#include "tests/support/scratch_directory.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using pricing::MultiplierTable;
using pricing::PriceMultipliers;
using settings::IOError;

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
    return Bytes(std::begin(DefaultFileBytes), std::end(DefaultFileBytes));
}

class SettingsFile : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        PriceMultipliers = Marker();
    }

    static void ExpectOutcome(const ChildOutcome& outcome, int code, const char* message) {
        EXPECT_FALSE(outcome.timedOut) << "the operation hung";
        EXPECT_EQ(outcome.code, code);
        EXPECT_EQ(outcome.message, message);
    }

    const std::string settings_ = "setting.dat";
};

TEST_F(SettingsFile, WrittenDefaultsAreTheExactBytesAndLoadBackBitForBit) {
    settings::WriteDefaultMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});

    PriceMultipliers = Marker();
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
}

TEST_F(SettingsFile, MissingFileLeavesTheTableAlone) {
    PriceMultipliers = {};
    ExpectIOError(settings::LoadMultipliers, 2, "File not found");
    EXPECT_TRUE(SameBits(PriceMultipliers, MultiplierTable{}));
}

TEST_F(SettingsFile, ShortFileLoadsTheWholeRecordsBeforeItsEnd) {
    const struct {
        std::size_t size;
        int recordsLoaded;
    } rows[] = {{0, 0}, {7, 0}, {40, 5}, {47, 5}, {71, 8}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const Bytes all = DefaultBytes();
        WriteFile(settings_, Bytes(all.begin(), all.begin() + static_cast<long>(row.size)));
        PriceMultipliers = Marker();
        ExpectIOError(settings::LoadMultipliers, 100, "Read beyond end of file");
        EXPECT_TRUE(SameBits(PriceMultipliers,
                             Mixed(pricing::DefaultMultipliers, Marker(), row.recordsLoaded)));
    }
}

TEST_F(SettingsFile, BytesAfterTheNinthRecordAreIgnored) {
    Bytes longer = DefaultBytes();
    longer.insert(longer.end(), 8, 0xFF);
    WriteFile(settings_, longer);
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(PriceMultipliers, pricing::DefaultMultipliers));
}

TEST_F(SettingsFile, ArbitraryBytesLoadUnchecked) {
    Bytes bytes;
    const std::uint64_t patterns[] = {0x7FF0000000000001, 0xFFF8000000000000, 0x7FF0000000000000,
                                      0x8000000000000000, 0x0000000000000001, 0x0123456789ABCDEF,
                                      0xFFFFFFFFFFFFFFFF, 0xC00921FB54442D18, 0};
    for (const std::uint64_t p : patterns) {
        for (int i = 0; i < 8; ++i) {
            bytes.push_back(static_cast<unsigned char>(p >> (8 * i)));
        }
    }
    WriteFile(settings_, bytes);
    settings::LoadMultipliers();
    EXPECT_EQ(EncodeTable(PriceMultipliers), bytes);
}

TEST_F(SettingsFile, ReadOnlyFileLoads) {
    WriteFile(settings_, DefaultBytes());
    ::chmod(settings_.c_str(), 0444);
    const ChildOutcome outcome = RunInChild({.unprivileged = true}, settings::LoadMultipliers);
    ExpectOutcome(outcome, 0, "");
    EXPECT_TRUE(SameBits(outcome.table, pricing::DefaultMultipliers));
}

TEST_F(SettingsFile, UnreadableFileIsAccessDenied) {
    WriteFile(settings_, DefaultBytes());
    ::chmod(settings_.c_str(), 0200);
    const ChildOutcome outcome = RunInChild({.unprivileged = true}, settings::LoadMultipliers);
    ExpectOutcome(outcome, 5, "File access denied");
    EXPECT_TRUE(SameBits(outcome.table, Marker()));
}

TEST_F(SettingsFile, DirectoryNamedLikeTheFileIsAccessDenied) {
    fs::create_directory(settings_);
    ExpectIOError(settings::LoadMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    ExpectIOError(settings::WriteDefaultMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    EXPECT_TRUE(fs::is_directory(settings_));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});
}

TEST_F(SettingsFile, UnwritableDirectoryLeavesTableAndDirectoryAlone) {
    ::chmod(directory().c_str(), 0555);
    const ChildOutcome outcome =
        RunInChild({.unprivileged = true}, settings::WriteDefaultMultipliers);
    ExpectOutcome(outcome, 5, "File access denied");
    EXPECT_TRUE(SameBits(outcome.table, Marker()));
    EXPECT_TRUE(fs::is_empty(directory()));
}

TEST_F(SettingsFile, UnwritableExistingFileStaysUntouched) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(settings_, old);
    ::chmod(settings_.c_str(), 0444);
    const ChildOutcome outcome =
        RunInChild({.unprivileged = true}, settings::WriteDefaultMultipliers);
    ExpectOutcome(outcome, 5, "File access denied");
    EXPECT_TRUE(SameBits(outcome.table, Marker()));
    EXPECT_EQ(ReadFile(settings_), old);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});
}

TEST_F(SettingsFile, ShortWriteKeepsTheOldFileAndAdoptsTheDefaults) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(settings_, old);
    // Room for two records and half of the third.
    const ChildOutcome outcome =
        RunInChild({.fileSizeLimit = 20}, settings::WriteDefaultMultipliers);
    ExpectOutcome(outcome, 101, "Disk full");
    EXPECT_TRUE(SameBits(outcome.table, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile(settings_), old);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});
}

TEST_F(SettingsFile, TooManyOpenFiles) {
    WriteFile(settings_, DefaultBytes());
    for (const auto& operation : {settings::LoadMultipliers, settings::WriteDefaultMultipliers}) {
        const ChildOutcome outcome = RunInChild({.openFileLimit = 0}, operation);
        ExpectOutcome(outcome, 4, "Too many open files");
        EXPECT_TRUE(SameBits(outcome.table, Marker()));
    }
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
}

// Files of the user's that only share a name with an old or a guessable temporary file.
TEST_F(SettingsFile, LinkKeepsPointingAtTheFileItReplacesAndItsNeighboursStay) {
    fs::create_directory("real");
    WriteFile("real/target.dat", EncodeTable(Marker()));
    WriteFile("real/target.dat.tmp", Bytes{'m', 'i', 'n', 'e'});
    WriteFile("setting.dat.tmp", Bytes{'m', 'i', 'n', 'e', '2'});
    fs::create_symlink("real/target.dat", settings_);
    settings::WriteDefaultMultipliers();
    ASSERT_TRUE(fs::is_symlink(settings_));
    EXPECT_EQ(fs::read_symlink(settings_), "real/target.dat");
    EXPECT_EQ(ReadFile("real/target.dat"), DefaultBytes());
    EXPECT_EQ(ReadFile("real/target.dat.tmp"), (Bytes{'m', 'i', 'n', 'e'}));
    EXPECT_EQ(ReadFile("setting.dat.tmp"), (Bytes{'m', 'i', 'n', 'e', '2'}));
    EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{settings_, "setting.dat.tmp", "real"}));
}

// setting.dat -> real/link.dat -> target.dat (relative to real/). The file at the end of
// the chain is replaced, by a new file made beside it: the directory of the first link
// may not be written.
TEST_F(SettingsFile, TwoHopRelativeChainIsReplacedAtItsEnd) {
    fs::create_directory("real");
    WriteFile("real/target.dat", EncodeTable(Marker()));
    fs::create_symlink("target.dat", "real/link.dat");
    fs::create_symlink("real/link.dat", settings_);
    fs::permissions("real", fs::perms::all);
    fs::permissions("real/target.dat", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::group_write |
                                           fs::perms::others_read | fs::perms::others_write);
    ::chmod(directory().c_str(), 0555);
    const ChildOutcome outcome =
        RunInChild({.unprivileged = true}, settings::WriteDefaultMultipliers);
    ::chmod(directory().c_str(), 0777);
    ExpectOutcome(outcome, 0, "");
    EXPECT_TRUE(SameBits(outcome.table, pricing::DefaultMultipliers));
    EXPECT_EQ(ReadFile("real/target.dat"), DefaultBytes());
    EXPECT_EQ(fs::read_symlink(settings_), "real/link.dat");
    EXPECT_EQ(fs::read_symlink("real/link.dat"), "target.dat");
    EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{settings_, "real"}));
    EXPECT_FALSE(fs::exists("target.dat")) << "the last link was read from the wrong directory";
}

TEST_F(SettingsFile, LinkLoopIsAnInvalidFilename) {
    fs::create_symlink("setting.dat", settings_);
    ExpectIOError(settings::LoadMultipliers, 3, "Invalid filename");
    ExpectIOError(settings::WriteDefaultMultipliers, 3, "Invalid filename");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
}

// Links are counted as the kernel counts them, a folder's link as well as the file's: a path
// that opens for reading can be written through, and one that the kernel refuses with "too
// many links" is refused for writing too. The kernel's own open is the oracle.
TEST_F(SettingsFile, LinksAreCountedAsTheKernelCountsThem) {
    // real/m0 a file; real/mN -> ../rl/m(N-1), and rl -> real: two links a step.
    fs::create_directory("real");
    WriteFile("real/m0", EncodeTable(Marker()));
    fs::create_symlink("real", "rl");
    for (int n = 1; n <= 40; ++n) {
        fs::create_symlink("../rl/m" + std::to_string(n - 1), "real/m" + std::to_string(n));
    }
    // Links whose texts are long: l/nN -> ../<200 characters>/n(N-1), where l is that folder.
    const std::string longName(200, 'x');
    fs::create_directory(longName);
    fs::create_symlink(longName, "l");
    WriteFile(longName + "/n0", EncodeTable(Marker()));
    for (int n = 1; n <= 45; ++n) {
        fs::create_symlink("../" + longName + "/n" + std::to_string(n - 1),
                           longName + "/n" + std::to_string(n));
    }
    const std::vector<std::string> paths = {
        "real/m1", "real/m19", "real/m20", "real/m21", "real/m40",
        "l/n19",   "l/n39",    "l/n40",    "l/n45",    "rl/m20",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const int fd = ::open(path.c_str(), O_RDONLY);
        const bool opens = fd >= 0;
        const int openError = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        std::optional<settings::IOError> writeError;
        try {
            settings::SettingsFileReplacement replacement(path);
            replacement.Commit(pricing::DefaultMultipliers);
        } catch (const settings::IOError& error) {
            writeError = error;
        }
        if (opens) {
            EXPECT_FALSE(writeError) << writeError->what() << " (" << writeError->reason() << ")";
        } else {
            EXPECT_EQ(openError, ELOOP) << "the test's chain is not what it means to be";
            ASSERT_TRUE(writeError) << "written through more links than the kernel follows";
            EXPECT_EQ(writeError->code(), settings::InvalidFilenameCode);
            EXPECT_EQ(writeError->reason(), "too many links");
        }
        EXPECT_TRUE(fs::is_symlink(path)) << "a link was replaced";
    }
    EXPECT_EQ(ReadFile("real/m0"), DefaultBytes());
    EXPECT_EQ(ReadFile(longName + "/n0"), DefaultBytes());
}

TEST_F(SettingsFile, ReplacementKeepsThePermissionBits) {
    WriteFile(settings_, EncodeTable(Marker()));
    ::chmod(settings_.c_str(), 0640);
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(fs::status(settings_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Leftovers of writers killed long ago are cleared by the next write; nothing else is,
// however old, and a file of a live writer is kept.
TEST_F(SettingsFile, WriteClearsOnlyOldLeftoversOfItsOwnNames) {
    enum Kind { File, Directory, Link };
    const auto now = fs::file_time_type::clock::now();
    const auto old = now - std::chrono::hours(1);
    const struct {
        const char* name;
        Kind kind;
        fs::file_time_type modified;
        bool cleared;
        const char* why;
    } rows[] = {
        {".setting.dat.tmp-0123456789ab", File, old, true, "a killed writer's leftover"},
        {".setting.dat.tmp-ABCDEFGHIJKL", File, old, true, "another one"},
        {".setting.dat.tmp-0123456789ac", File, now, false, "a live writer's file"},
        {".setting.dat.tmp-0123456789ad", File, now + std::chrono::hours(1), false,
         "modified in the future: the clock cannot tell"},
        {".setting.dat.tmp-0123456789a", File, old, false, "one character short"},
        {".setting.dat.tmp-0123456789abc", File, old, false, "one character more"},
        {".setting.dat.tmp-0123456789a_", File, old, false, "not a letter or digit"},
        {"setting.dat.tmp-0123456789ab", File, old, false, "not hidden"},
        {".other.dat.tmp-0123456789ab", File, old, false, "another file's"},
        {"setting.dat.tmp", File, old, false, "the user's"},
        {".setting.dat.backup", File, old, false, "the user's"},
        {".setting.dat.tmp-0123456789ae", Directory, old, false, "a directory"},
        {".setting.dat.tmp-0123456789af", Link, old, false, "a link, whatever it leads to"},
    };
    // As old as a leftover: a link followed to it would be taken for one.
    WriteFile("kept.dat", Bytes{'k'});
    fs::last_write_time("kept.dat", old);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.kind == File) {
            WriteFile(row.name, Bytes{'x'});
            fs::last_write_time(row.name, row.modified);
        } else if (row.kind == Directory) {
            fs::create_directory(row.name);
            fs::last_write_time(row.name, row.modified);
        } else {
            fs::create_symlink("kept.dat", row.name);
            const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, row.name, times, AT_SYMLINK_NOFOLLOW), 0);
        }
    }
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
    EXPECT_EQ(ReadFile("kept.dat"), Bytes{'k'});
    const std::set<std::string> entries = DirectoryEntries();
    for (const auto& row : rows) {
        EXPECT_EQ(entries.count(row.name) == 0, row.cleared) << row.name << ": " << row.why;
    }
    const auto cleared = std::count_if(std::begin(rows), std::end(rows),
                                       [](const auto& row) { return row.cleared; });
    EXPECT_EQ(entries.size(), std::size(rows) - static_cast<std::size_t>(cleared) + 2)
        << "the rows kept, kept.dat and setting.dat, nothing else";
}

// A path that climbs out of the working folder, by itself or by a relative link, leads where
// the system would take it: two levels up is two levels up, not the working folder.
TEST_F(SettingsFile, AFileTwoLevelsUpIsTheOneWritten) {
    fs::create_directories("a/b");
    ASSERT_EQ(::symlink("../../setting.dat", "a/b/link.dat"), 0);
    const struct {
        const char* why;
        const char* from; // the working folder
        const char* path;
    } rows[] = {
        {"from a subfolder", "a/b", "../../setting.dat"},
        {"through a relative link in a subfolder", ".", "a/b/link.dat"},
        {"through that link from its own folder", "a/b", "link.dat"},
    };
    const fs::path top = fs::current_path();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        fs::remove(settings_);
        WriteFile(settings_, EncodeTable(Marker()));
        fs::current_path(top / row.from);
        settings::SettingsFileReplacement replacement(row.path);
        replacement.Commit(pricing::DefaultMultipliers);
        MultiplierTable loaded{};
        settings::ReadSettingsFile(row.path, loaded);
        fs::current_path(top);
        EXPECT_TRUE(SameBits(loaded, pricing::DefaultMultipliers));
        EXPECT_EQ(ReadFile(settings_), DefaultBytes());
        EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{settings_, "a"}));
        EXPECT_EQ(std::distance(fs::directory_iterator("a"), fs::directory_iterator()), 1);
        EXPECT_TRUE(fs::is_symlink("a/b/link.dat"));
        EXPECT_EQ(std::distance(fs::directory_iterator("a/b"), fs::directory_iterator()), 1);
    }
}

// Whatever stands at the names a writer draws, it passes over them to a free one: another
// writer's file, a link to a file elsewhere, a FIFO, a directory all stay as they were.
int drawsSoFar = 0;
bool CountingRandom(unsigned char* buffer, std::size_t length) noexcept {
    std::memset(buffer, drawsSoFar++, length); // draw k: twelve times the k-th character
    return true;
}
bool ConstantRandom(unsigned char* buffer, std::size_t length) noexcept {
    std::memset(buffer, 0, length);
    return true;
}

TEST_F(SettingsFile, NamesTakenAlreadyArePassedOverUntouched) {
    fs::create_directory("elsewhere");
    WriteFile("elsewhere/outside.dat", Bytes{'o', 'u', 't'});
    WriteFile(".setting.dat.tmp-000000000000", Bytes{'o', 't', 'h', 'e', 'r'});
    fs::create_symlink("elsewhere/outside.dat", ".setting.dat.tmp-111111111111");
    ASSERT_EQ(::mkfifo(".setting.dat.tmp-222222222222", 0666), 0);
    fs::create_directory(".setting.dat.tmp-333333333333");
    fs::create_directory("setting.dat.tmp");
    const std::set<std::string> planted = DirectoryEntries();
    settings::ActivePrimitives().random = CountingRandom;
    drawsSoFar = 0;
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(drawsSoFar, 5);
    EXPECT_EQ(ReadFile(settings_), DefaultBytes());
    EXPECT_EQ(ReadFile(".setting.dat.tmp-000000000000"), (Bytes{'o', 't', 'h', 'e', 'r'}));
    EXPECT_EQ(ReadFile("elsewhere/outside.dat"), (Bytes{'o', 'u', 't'}));
    EXPECT_TRUE(fs::is_symlink(".setting.dat.tmp-111111111111"));
    EXPECT_TRUE(fs::is_fifo(".setting.dat.tmp-222222222222"));
    EXPECT_TRUE(fs::is_empty(".setting.dat.tmp-333333333333"));
    std::set<std::string> expected = planted;
    expected.insert(settings_);
    EXPECT_EQ(DirectoryEntries(), expected);
}

TEST_F(SettingsFile, WhenEveryNameDrawnIsTakenTheWriteFailsAndChangesNothing) {
    WriteFile(settings_, EncodeTable(Marker()));
    WriteFile(".setting.dat.tmp-000000000000", Bytes{'o', 't', 'h', 'e', 'r'});
    settings::ActivePrimitives().random = ConstantRandom;
    ExpectIOError(settings::WriteDefaultMultipliers, EEXIST, "I/O error 17");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    EXPECT_EQ(ReadFile(settings_), EncodeTable(Marker()));
    EXPECT_EQ(ReadFile(".setting.dat.tmp-000000000000"), (Bytes{'o', 't', 'h', 'e', 'r'}));
}

// Opening an existing file for writing (the check that the old file may be written, or the
// writers' lock) fails with a code of its own, EDOM ("I/O error 33"): a file that is not
// regular must be refused before any such open is tried.
settings::Handle RefusingWriteOpens(const std::string& path, settings::OpenFor purpose) {
    if (purpose != settings::OpenFor::Reading) {
        throw settings::IOErrorFromSystemError(EDOM);
    }
    return settings::RealPrimitives().open(path, purpose);
}

void WriteDefaultsOpeningNothingForWriting() {
    settings::ActivePrimitives().open = RefusingWriteOpens;
    settings::WriteDefaultMultipliers();
}

// A FIFO or a socket named setting.dat: neither operation waits on it, and neither replaces
// it, nor opens it for writing. Loading a socket is refused by the system itself (ENXIO).
void MakeFifo(const char* name) {
    ASSERT_EQ(::mkfifo(name, 0666), 0);
}
void MakeSocket(const char* name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, name);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST_F(SettingsFile, FifoOrSocketIsRefusedWithoutWaiting) {
    const struct {
        const char* kind;
        void (*make)(const char*);
        fs::file_type type;
        int loadCode;
        const char* loadMessage;
    } rows[] = {
        {"FIFO", MakeFifo, fs::file_type::fifo, 5, "File access denied"},
        {"socket", MakeSocket, fs::file_type::socket, ENXIO, "I/O error 6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        fs::remove(settings_);
        row.make(settings_.c_str());
        // Each in a child that is stopped after two seconds, should it wait.
        const ChildOutcome loaded = RunInChild({.timeLimit = 2}, settings::LoadMultipliers);
        ExpectOutcome(loaded, row.loadCode, row.loadMessage);
        EXPECT_TRUE(SameBits(loaded.table, Marker()));
        const ChildOutcome written =
            RunInChild({.timeLimit = 2}, WriteDefaultsOpeningNothingForWriting);
        ExpectOutcome(written, 5, "File access denied");
        EXPECT_TRUE(SameBits(written.table, Marker()));
        EXPECT_EQ(fs::symlink_status(settings_).type(), row.type);
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});
    }
}

// A FIFO that takes the regular file's place between the look at its type and the probe
// that it may be written: the probe must not wait for a reader, and where the FIFO has a
// reader (so that the probe opens it at once), it is refused for what it is.
bool SwapWithReader = false;

std::optional<settings::FileFacts> SwappingFacts(const std::string& path, bool followLinks) {
    const auto facts = settings::RealPrimitives().factsOfName(path, followLinks);
    if (path == "setting.dat" && facts && facts->kind == settings::FileKind::Regular) {
        ::unlink(path.c_str());
        ::mkfifo(path.c_str(), 0666);
        if (SwapWithReader) {
            ::open(path.c_str(), O_RDONLY | O_NONBLOCK); // held open to the end of the child
        }
    }
    return facts;
}

TEST_F(SettingsFile, FifoSwappedInAfterTheLookIsRefusedWithoutWaiting) {
    for (const bool withReader : {false, true}) {
        SCOPED_TRACE(withReader ? "the FIFO has a reader" : "the FIFO has no reader");
        fs::remove(settings_);
        WriteFile(settings_, EncodeTable(Marker()));
        const ChildOutcome outcome = RunInChild({.timeLimit = 2}, [withReader] {
            SwapWithReader = withReader;
            settings::ActivePrimitives().factsOfName = SwappingFacts;
            settings::WriteDefaultMultipliers();
        });
        ExpectOutcome(outcome, 5, "File access denied");
        EXPECT_TRUE(SameBits(outcome.table, Marker()));
        EXPECT_TRUE(fs::is_fifo(settings_));
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});
    }
}

// As root a device node could be opened and replaced; it never is. The node is made here,
// with the numbers of /dev/null, so that a fault could only harm this copy.
TEST_F(SettingsFile, LinkToADeviceNodeIsNeverOpenedNorReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    if (::mknod("null-device", S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "this system lets nobody make a device node here: " << std::strerror(errno);
    }
    fs::create_symlink("null-device", settings_);
    ExpectIOError(settings::LoadMultipliers, 5, "File access denied");
    settings::ActivePrimitives().open = RefusingWriteOpens;
    ExpectIOError(settings::WriteDefaultMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    struct stat status {};
    ASSERT_EQ(::lstat("null-device", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
    EXPECT_EQ(fs::read_symlink(settings_), "null-device");
    EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{settings_, "null-device"}));
}

// The permission bits go to the new file through the seam, and a failure to set them
// leaves no new file behind.
void FailingPermissions(settings::Handle, std::uint32_t, std::optional<std::uint32_t>,
                        std::optional<std::uint32_t>) {
    throw settings::IOErrorFromSystemError(EPERM);
}

TEST_F(SettingsFile, PermissionsThatCannotBeCopiedLeaveNoNewFile) {
    WriteFile(settings_, EncodeTable(Marker()));
    settings::ActivePrimitives().setPermissions = FailingPermissions;
    ExpectIOError(settings::WriteDefaultMultipliers, 5, "File access denied");
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
    EXPECT_EQ(ReadFile(settings_), EncodeTable(Marker()));
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings_});
}

TEST_F(SettingsFile, DefaultsTakeEffectWithoutReload) {
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(pricing::CalculateBid(100, 0, 3), 345);
}

// Where the file system cannot lock (as some network file systems), a write goes on without
// the writers' lock, says so, and leaves no lock file; the replacement is atomic whatever.
settings::LockOutcome UnsupportedLock(settings::Handle) {
    return settings::LockOutcome::Unsupported;
}
settings::LockOutcome FailingLock(settings::Handle) {
    throw settings::IOErrorFromSystemError(EIO);
}

TEST_F(SettingsFile, WithoutLocksAWriteGoesOnWithoutTheLock) {
    {
        WriteFile("setting.dat", EncodeTable(Marker()));
        settings::ActivePrimitives().tryLock = UnsupportedLock;
        bool unsupported = false;
        {
            settings::SettingsFileReplacement replacement("setting.dat");
            unsupported = replacement.LockUnsupported();
            replacement.Commit(pricing::DefaultMultipliers);
        }
        settings::ActivePrimitives() = settings::RealPrimitives();
        EXPECT_TRUE(unsupported);
        EXPECT_EQ(ReadFile("setting.dat"), EncodeTable(pricing::DefaultMultipliers));
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"setting.dat"});
    }
    // Any other failure of the lock is an error, and nothing is written.
    WriteFile("setting.dat", EncodeTable(Marker()));
    settings::ActivePrimitives().tryLock = FailingLock;
    ExpectIOError([] { settings::WriteDefaultMultipliers(); }, EIO, "I/O error 5");
    settings::ActivePrimitives() = settings::RealPrimitives();
    EXPECT_EQ(ReadFile("setting.dat"), EncodeTable(Marker()));
}

// A FIFO swapped in after the look at the file's type, with a reader so that the probe's open
// for writing succeeds, and a regular file swapped back at once: the probe's handle is the
// FIFO, and the write is refused on what it opened, though every later look finds a file.
int FifoReader = -1;
settings::Handle SwapBackAfterOpen(const std::string& path, settings::OpenFor purpose) {
    const bool probe =
        purpose == settings::OpenFor::Writing && path == "setting.dat" && FifoReader < 0;
    if (probe) {
        ::rename("setting.dat", "kept.dat");
        ::mkfifo("setting.dat", 0666);
        FifoReader = ::open("setting.dat", O_RDONLY | O_NONBLOCK);
    }
    const settings::Handle fd = settings::RealPrimitives().open(path, purpose);
    if (probe) {
        ::rename("kept.dat", "setting.dat");
    }
    return fd;
}

TEST_F(SettingsFile, FifoSwappedInAtTheProbeAndBackIsRefused) {
    WriteFile(settings_, EncodeTable(Marker()));
    FifoReader = -1;
    settings::ActivePrimitives().open = SwapBackAfterOpen;
    try {
        settings::WriteDefaultMultipliers();
        ADD_FAILURE() << "replaced after the FIFO was opened";
    } catch (const settings::IOError& error) {
        EXPECT_EQ(error.code(), settings::AccessDeniedCode);
        EXPECT_EQ(error.reason(), "a pipe");
    }
    settings::ActivePrimitives() = settings::RealPrimitives();
    ASSERT_GE(FifoReader, 0) << "the swap did not happen";
    ::close(FifoReader);
    EXPECT_EQ(ReadFile(settings_), EncodeTable(Marker()));
    EXPECT_TRUE(SameBits(PriceMultipliers, Marker()));
}

// The file-size signal is ignored only while a record is written: afterwards its action is
// the one the program had, whatever that was.
void CountFileSizeSignal(int) {}

TEST_F(SettingsFile, TheFileSizeSignalIsGivenBackAfterAWrite) {
    for (const auto handler : {SIG_DFL, &CountFileSizeSignal}) {
        struct sigaction before {};
        before.sa_handler = handler;
        sigemptyset(&before.sa_mask);
        struct sigaction saved {};
        ASSERT_EQ(::sigaction(SIGXFSZ, &before, &saved), 0);
        settings::WriteDefaultMultipliers();
        struct sigaction after {};
        ASSERT_EQ(::sigaction(SIGXFSZ, &saved, &after), 0);
        EXPECT_EQ(after.sa_handler, handler) << "the signal's action was not given back";
    }
}

} // namespace
