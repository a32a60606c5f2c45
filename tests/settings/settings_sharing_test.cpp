// The settings file among other users and other writers: links planted by someone else,
// other users' leftovers, a file that is no settings file, writers at once, and limits. Real
// processes, real users (as root: nobody and a spare uid) and real limits.
#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"
#include "settings/temporary_name.h"
#include "tests/settings/child_outcome.h"
#include "tests/settings/fault_sweep.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sched.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using pricing::MultiplierTable;

constexpr uid_t SpareUser = 64123; // a user id no account has

uid_t Nobody() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

void ReplaceWithDefaults(const std::string& path, settings::ReplacementOptions options = {}) {
    settings::SettingsFileReplacement replacement(path, options);
    replacement.Commit(pricing::DefaultMultipliers);
}

class SettingsSharing : public ScratchDirectory {
  protected:
    static bool IsRoot() { return ::geteuid() == 0; }

    std::string Absolute(const std::string& name) const { return (directory() / name).string(); }
};

// In a sticky folder that everyone may write (as /tmp), a link is followed only where the
// kernel would follow it under fs.protected_symlinks=1: when it is the caller's own or the
// folder owner's. Else nothing is written, created or followed.
TEST_F(SettingsSharing, LinksInASharedFolderAreFollowedOnlyAsTheKernelWould) {
    if (!IsRoot()) {
        GTEST_SKIP() << "planting another user's link takes root";
    }
    const uid_t nobody = Nobody();
    const struct {
        const char* why;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool asNobody; // the writer runs as nobody, else as root
        bool dangling; // the link leads to a file that does not exist yet
        bool followed;
    } rows[] = {
        {"another user's link in /tmp: root's file is not replaced", 01777, 0, nobody, false, false,
         false},
        {"another user's dangling link: no file of root's is created", 01777, 0, nobody, false,
         true, false},
        {"a third user's link, written by nobody", 01777, 0, SpareUser, true, false, false},
        {"the caller's own link", 01777, 0, 0, false, false, true},
        {"the folder owner's link", 01777, SpareUser, SpareUser, false, false, true},
        {"not sticky: the kernel follows any link", 0777, 0, nobody, false, false, true},
        {"sticky but not writable by all", 01775, 0, nobody, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        fs::remove_all("shared");
        fs::remove_all("victim.dat");
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", row.folderOwner, row.folderOwner), 0);
        ASSERT_EQ(::chmod("shared", row.folderMode), 0);
        if (!row.dangling) {
            WriteFile("victim.dat", EncodeTable(Marker()));
            ASSERT_EQ(::chmod("victim.dat", 0666), 0);
        }
        ASSERT_EQ(::symlink(Absolute("victim.dat").c_str(), "shared/setting.dat"), 0);
        ASSERT_EQ(::lchown("shared/setting.dat", row.linkOwner, row.linkOwner), 0);
        const std::string link = Absolute("shared/setting.dat");
        const ChildOutcome outcome =
            RunInChild({.unprivileged = row.asNobody}, [&] { ReplaceWithDefaults(link); });
        EXPECT_FALSE(outcome.timedOut);
        if (row.followed) {
            EXPECT_EQ(outcome.code, 0) << outcome.message;
            EXPECT_EQ(ReadFile("victim.dat"), EncodeTable(pricing::DefaultMultipliers));
        } else {
            EXPECT_EQ(outcome.code, settings::AccessDeniedCode);
            EXPECT_EQ(outcome.message, "File access denied");
            EXPECT_NE(outcome.reason.find("link"), std::string::npos) << outcome.reason;
            if (row.dangling) {
                EXPECT_FALSE(fs::exists("victim.dat")) << "the link's target was created";
            } else {
                EXPECT_EQ(ReadFile("victim.dat"), EncodeTable(Marker()));
            }
        }
        EXPECT_TRUE(fs::is_symlink("shared/setting.dat"));
        EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1)
            << "something was left beside the link";
    }
}

// The rule holds for every link on the way, not just the first: the caller's own link that
// leads to another user's link planted in a shared sticky folder, and another user's link to
// a folder there, are refused as the kernel refuses them under fs.protected_symlinks=1.
TEST_F(SettingsSharing, EveryLinkOnTheWayIsHeldToTheRule) {
    if (!IsRoot()) {
        GTEST_SKIP() << "planting another user's link takes root";
    }
    fs::create_directory("shared");
    ASSERT_EQ(::chmod("shared", 01777), 0);
    fs::create_directory("mine");
    WriteFile("mine/setting.dat", EncodeTable(Marker()));
    WriteFile("victim.dat", EncodeTable(Marker()));
    // mine.dat -> shared/planted.dat -> victim.dat, the middle link another user's.
    ASSERT_EQ(::symlink(Absolute("victim.dat").c_str(), "shared/planted.dat"), 0);
    ASSERT_EQ(::lchown("shared/planted.dat", Nobody(), Nobody()), 0);
    ASSERT_EQ(::symlink(Absolute("shared/planted.dat").c_str(), "mine.dat"), 0);
    // shared/folder -> mine, another user's link to a folder.
    ASSERT_EQ(::symlink(Absolute("mine").c_str(), "shared/folder"), 0);
    ASSERT_EQ(::lchown("shared/folder", Nobody(), Nobody()), 0);
    for (const std::string& path : {Absolute("mine.dat"), Absolute("shared/folder/setting.dat")}) {
        SCOPED_TRACE(path);
        const ChildOutcome outcome = RunInChild({}, [&] { ReplaceWithDefaults(path); });
        EXPECT_EQ(outcome.code, settings::AccessDeniedCode) << outcome.message;
        EXPECT_EQ(outcome.reason, "a link of another user's in a shared folder, not followed");
    }
    EXPECT_EQ(ReadFile("victim.dat"), EncodeTable(Marker()));
    EXPECT_EQ(ReadFile("mine/setting.dat"), EncodeTable(Marker()));
}

// The window's button writes "setting.dat" in its working folder through the same rule.
TEST_F(SettingsSharing, TheWindowsWriteRefusesAPlantedLinkToo) {
    if (!IsRoot()) {
        GTEST_SKIP() << "planting another user's link takes root";
    }
    fs::create_directory("shared");
    ASSERT_EQ(::chmod("shared", 01777), 0);
    WriteFile("notes.txt", Bytes(792, 'n'));
    ASSERT_EQ(::symlink(Absolute("notes.txt").c_str(), "shared/setting.dat"), 0);
    ASSERT_EQ(::lchown("shared/setting.dat", Nobody(), Nobody()), 0);
    const std::string shared = Absolute("shared");
    pricing::PriceMultipliers = Marker();
    const ChildOutcome outcome = RunInChild({}, [&] {
        if (::chdir(shared.c_str()) == 0) {
            settings::WriteDefaultMultipliers();
        }
    });
    EXPECT_EQ(outcome.code, settings::AccessDeniedCode);
    EXPECT_TRUE(SameBits(outcome.table, Marker())) << "the table changed on a refusal";
    EXPECT_EQ(ReadFile("notes.txt"), Bytes(792, 'n'));
}

// The kernel follows 40 links in one path and no more; writing follows as many as reading.
TEST_F(SettingsSharing, AChainOfFortyLinksLoadsAndWritesAndOneMoreIsALoop) {
    for (const int links : {40, 41}) {
        SCOPED_TRACE(std::to_string(links) + " links");
        fs::remove_all("chain");
        fs::create_directory("chain");
        WriteFile("chain/target.dat", EncodeTable(Marker()));
        for (int i = 0; i < links; ++i) {
            const std::string next = i + 1 == links ? "target.dat" : "link" + std::to_string(i + 1);
            fs::create_symlink(next, "chain/link" + std::to_string(i));
        }
        MultiplierTable table{};
        try {
            settings::ReadSettingsFile("chain/link0", table);
            EXPECT_EQ(links, 40) << "read through too many links";
            EXPECT_TRUE(SameBits(table, Marker()));
        } catch (const settings::IOError& error) {
            EXPECT_EQ(links, 41) << error.what();
            EXPECT_EQ(error.code(), settings::InvalidFilenameCode);
        }
        try {
            ReplaceWithDefaults("chain/link0");
            EXPECT_EQ(links, 40) << "wrote through too many links";
            EXPECT_EQ(ReadFile("chain/target.dat"), EncodeTable(pricing::DefaultMultipliers));
        } catch (const settings::IOError& error) {
            EXPECT_EQ(links, 41) << error.what();
            EXPECT_EQ(error.code(), settings::InvalidFilenameCode);
            EXPECT_STREQ(error.what(), "Invalid filename");
            EXPECT_EQ(ReadFile("chain/target.dat"), EncodeTable(Marker()));
        }
    }
}

// Old leftovers of killed writers are cleared by whoever may clear them: the writer's own; in
// the writer's own folder, every one (root's killed writer left it there); for root, those of
// the users its writers hand their files to (the folder's owner, the file's owner). In a
// folder several users write, another user's file of that name is theirs.
TEST_F(SettingsSharing, LeftoversAreClearedByWhoeverMayClearThem) {
    if (!IsRoot()) {
        GTEST_SKIP() << "files of other users take root";
    }
    const uid_t nobody = Nobody();
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const struct {
        const char* name;
        uid_t owner;
    } leftovers[] = {
        {".setting.dat.tmp-rootsLeftOne", 0},
        {".setting.dat.tmp-nobodyLeftOn", nobody},
        {".setting.dat.tmp-spareUserOne", SpareUser},
    };
    constexpr long NoFile = -1;
    const struct {
        const char* why;
        uid_t writer;
        uid_t folderOwner;
        long fileOwner; // NoFile: no setting.dat yet
        std::set<uid_t> cleared;
    } rows[] = {
        {"nobody in root's shared folder: his own only", nobody, 0, nobody, {nobody}},
        {"root in its own folder: all", 0, 0, NoFile, {0, nobody, SpareUser}},
        {"the owner in his own folder: root's too",
         SpareUser,
         SpareUser,
         SpareUser,
         {0, nobody, SpareUser}},
        {"root writing the owner's file in a shared folder",
         0,
         nobody,
         SpareUser,
         {0, nobody, SpareUser}},
        {"root writing the owner's file in root's shared folder",
         0,
         0,
         SpareUser,
         {0, nobody, SpareUser}},
        {"root in the owner's folder, no file yet", 0, SpareUser, NoFile, {0, SpareUser}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        fs::remove_all("shared");
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", row.folderOwner, row.folderOwner), 0);
        ASSERT_EQ(::chmod("shared", 01777), 0);
        const std::string settingsFile = Absolute("shared/setting.dat");
        if (row.fileOwner != NoFile) {
            WriteFile(settingsFile, EncodeTable(Marker()));
            ASSERT_EQ(::chown(settingsFile.c_str(), row.fileOwner, row.fileOwner), 0);
            ASSERT_EQ(::chmod(settingsFile.c_str(), 0666), 0);
        }
        for (const auto& leftover : leftovers) {
            const std::string path = "shared/" + std::string(leftover.name);
            WriteFile(path, Bytes{'x'});
            ASSERT_EQ(::chown(path.c_str(), leftover.owner, leftover.owner), 0);
            fs::last_write_time(path, old);
        }
        const ChildOutcome outcome = RunInChild({.user = static_cast<long>(row.writer)},
                                                [&] { ReplaceWithDefaults(settingsFile); });
        EXPECT_EQ(outcome.code, 0) << outcome.message << " (" << outcome.reason << ")";
        for (const auto& leftover : leftovers) {
            EXPECT_EQ(fs::exists("shared/" + std::string(leftover.name)),
                      row.cleared.count(leftover.owner) == 0)
                << leftover.name;
        }
    }
}

// A writer given a path by hand refuses a file longer than a settings file; the window's
// own file is replaced whatever its length.
TEST_F(SettingsSharing, ALongerFileIsRefusedWhenAskedAndNothingIsLeft) {
    const struct {
        std::size_t size;
        bool refused;
    } rows[] = {{72, false}, {40, false}, {73, true}, {792, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.size) + " bytes");
        const Bytes old(row.size, 'z');
        WriteFile("notes.txt", old);
        try {
            ReplaceWithDefaults("notes.txt", {.refuseLongerFile = true});
            EXPECT_FALSE(row.refused) << "replaced";
            EXPECT_EQ(ReadFile("notes.txt"), EncodeTable(pricing::DefaultMultipliers));
        } catch (const settings::IOError& error) {
            EXPECT_TRUE(row.refused) << error.what();
            EXPECT_EQ(error.code(), settings::AccessDeniedCode);
            EXPECT_EQ(error.reason(),
                      std::to_string(row.size) + " bytes, longer than a settings file");
            EXPECT_EQ(ReadFile("notes.txt"), old);
        }
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"notes.txt"});
    }
    WriteFile(settings::SettingsFileName, Bytes(80, 'z'));
    settings::WriteDefaultMultipliers();
    EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(pricing::DefaultMultipliers));
}

// A file-size limit makes the write fail with the numbered error instead of killing the
// program by SIGXFSZ; the old file stays whole and no new file is left.
TEST_F(SettingsSharing, AFileSizeLimitGivesTheNumberedError) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(settings::SettingsFileName, old);
    const ChildOutcome outcome =
        RunInChild({.fileSizeLimit = 0}, settings::WriteDefaultMultipliers);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.code, EFBIG);
    EXPECT_EQ(outcome.message, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(ReadFile(settings::SettingsFileName), old);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings::SettingsFileName});
}

// A process that holds the writers' lock on setting.dat until it is killed: a writer that
// stands still between taking the lock and committing.
class LockHolder {
  public:
    explicit LockHolder(const std::string& path) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::alarm(30);
            try {
                settings::SettingsFileReplacement replacement(path);
                (void)!::write(ready[1], "y", 1);
                for (;;) {
                    ::pause();
                }
            } catch (...) {
                (void)!::write(ready[1], "n", 1);
                _exit(1);
            }
        }
        ::close(ready[1]);
        char ok = 'n';
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(ok, 'y') << "the holder could not take the lock";
    }
    ~LockHolder() { Kill(); }
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

  private:
    pid_t pid_ = 0;
};

// Leftovers of a killed holder: its new file, aged as one of long ago, which the next write
// clears; its lock file, which the next writer takes and removes.
void AgeLeftovers() {
    for (const auto& entry : fs::directory_iterator(".")) {
        if (settings::IsTemporaryNameOf(settings::SettingsFileName,
                                        entry.path().filename().string())) {
            fs::last_write_time(entry.path(),
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
    }
}

// A writer that finds the lock held waits, and gives up at its time limit with a message,
// leaving the file and the folder as they were; readers never wait. The system drops the
// lock of a writer that dies, and a waiting writer then goes on.
TEST_F(SettingsSharing, AHeldLockMakesWritersWaitAndReadersNot) {
    const Bytes old = EncodeTable(Marker());
    WriteFile(settings::SettingsFileName, old);
    LockHolder holder(settings::SettingsFileName);
    const std::set<std::string> whileHeld = DirectoryEntries();
    try {
        ReplaceWithDefaults(settings::SettingsFileName,
                            {.lockWait = std::chrono::milliseconds(200)});
        ADD_FAILURE() << "wrote past a held lock";
    } catch (const settings::IOError& error) {
        EXPECT_EQ(error.code(), EWOULDBLOCK);
        EXPECT_EQ(error.reason(), "another program is changing it");
    }
    EXPECT_EQ(ReadFile(settings::SettingsFileName), old);
    EXPECT_EQ(DirectoryEntries(), whileHeld) << "the writer that gave up left something";
    settings::LoadMultipliers();
    EXPECT_TRUE(SameBits(pricing::PriceMultipliers, Marker())) << "a reader was kept out";

    // A writer with time to wait, started now, completes once the holder dies.
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::alarm(30);
        try {
            settings::WriteDefaultMultipliers();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    holder.Kill();
    AgeLeftovers();
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(pricing::DefaultMultipliers));
}

// A writer waiting for the lock notices when the lock file at its name is replaced, and takes
// the new one within its wait, rather than wait in vain on the old one.
TEST_F(SettingsSharing, AWaitingWriterTakesALockFileThatReplacedTheOne) {
    WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
    LockHolder holder(settings::SettingsFileName);
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(started[0]);
        ::alarm(30);
        (void)!::write(started[1], "s", 1);
        try {
            settings::SettingsFileReplacement replacement(settings::SettingsFileName,
                                                          {.lockWait = std::chrono::seconds(20)});
            replacement.Commit(pricing::DefaultMultipliers);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    ::close(started[1]);
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
    ::close(started[0]);
    // Once the writer has the old lock file open (it is waiting on it), a fresh lock file
    // takes the old one's name.
    const std::string lock = settings::WritersLockPathOf(settings::SettingsFileName);
    struct stat old {};
    ASSERT_EQ(::stat(lock.c_str(), &old), 0);
    const auto opened = [&] {
        std::error_code error;
        for (const auto& entry :
             fs::directory_iterator("/proc/" + std::to_string(writer) + "/fd", error)) {
            struct stat open {};
            if (::stat(entry.path().c_str(), &open) == 0 && open.st_ino == old.st_ino &&
                open.st_dev == old.st_dev) {
                return true;
            }
        }
        return false;
    };
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!opened()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the writer never opened the lock";
        std::this_thread::yield();
    }
    WriteFile("fresh.lock", {});
    ASSERT_EQ(::chmod("fresh.lock", 0200), 0);
    const auto moved = std::chrono::steady_clock::now();
    ASSERT_EQ(::rename("fresh.lock", lock.c_str()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_LT(std::chrono::steady_clock::now() - moved, std::chrono::seconds(10))
        << "the writer waited on the old lock file";
    EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(pricing::DefaultMultipliers));
}

// A user who may only read setting.dat can hold any lock on it he likes (flock, or a read
// lock of fcntl's, on a handle open for reading): no writer waits for him. Nor can he open
// the writers' lock file, so he cannot hold that either; its owner and root can.
TEST_F(SettingsSharing, AUserWhoMayOnlyReadCannotKeepWritersWaiting) {
    if (!IsRoot()) {
        GTEST_SKIP() << "another user takes root";
    }
    // The writer's own folder, which others may enter and read.
    ASSERT_EQ(::chmod(directory().c_str(), 0755), 0);
    ASSERT_EQ(::chown(directory().c_str(), SpareUser, SpareUser), 0);
    WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
    ASSERT_EQ(::chmod(settings::SettingsFileName, 0644), 0);
    ASSERT_EQ(::chown(settings::SettingsFileName, SpareUser, SpareUser), 0);
    const struct {
        const char* why;
        int (*hold)(int fd);
    } rows[] = {
        {"flock on a handle open for reading",
         [](int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }},
        {"a read lock of fcntl's over the whole file",
         [](int fd) {
             struct flock range {};
             range.l_type = F_RDLCK;
             range.l_whence = SEEK_SET;
             return ::fcntl(fd, F_OFD_SETLK, &range);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t reader = ::fork();
        if (reader == 0) {
            ::close(ready[0]);
            ::alarm(30);
            char ok = 'n';
            if (::setgid(Nobody()) == 0 && ::setuid(Nobody()) == 0) {
                const int fd = ::open(settings::SettingsFileName, O_RDONLY | O_CLOEXEC);
                const std::string lock = settings::WritersLockPathOf(settings::SettingsFileName);
                // Nor the lock file: none is there now, and one that is there he may not open.
                const int lockFd = ::open(lock.c_str(), O_RDONLY | O_CREAT, 0666);
                ok = fd >= 0 && row.hold(fd) == 0 && lockFd < 0 ? 'y' : 'n';
            }
            (void)!::write(ready[1], &ok, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char ok = 'n';
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(ok, 'y') << "the reader could not take his lock, or could open the lock file";
        const auto started = std::chrono::steady_clock::now();
        const ChildOutcome outcome = RunInChild({.user = SpareUser}, [] {
            settings::SettingsFileReplacement replacement(settings::SettingsFileName,
                                                          {.lockWait = std::chrono::seconds(5)});
            replacement.Commit(pricing::DefaultMultipliers);
        });
        EXPECT_EQ(outcome.code, 0) << outcome.message << " (" << outcome.reason << ")";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
            << "the writer waited for the reader";
        EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(pricing::DefaultMultipliers));
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings::SettingsFileName});
        ::kill(reader, SIGKILL);
        ::waitpid(reader, nullptr, 0);
        WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
    }
}

// What stands at the lock file's name and is not a lock file of the program's is neither
// used nor removed: a link (not followed), a folder, a pipe, a file that holds bytes, one the
// writer may not open, and, in a shared sticky folder, another user's empty file, which he
// could hold for ever and nobody but he or root may remove. The refusal names the lock file,
// not the settings file, and says why; the sticky folder's also what to do.
TEST_F(SettingsSharing, SomethingElseAtTheLockFilesNameIsRefusedNamingIt) {
    const std::string lock = settings::WritersLockPathOf(settings::SettingsFileName);
    const struct {
        const char* why;
        bool needsRoot;
        bool asNobody; // the writer runs as nobody, else as the caller
        void (*plant)(const std::string& lock);
        const char* reason;
    } rows[] = {
        {"a link to another file", false, false,
         [](const std::string& at) {
             WriteFile("victim.dat", Bytes{'v'});
             fs::create_symlink("victim.dat", at);
         },
         "a link, not followed"},
        {"a link to nowhere", false, false,
         [](const std::string& at) { fs::create_symlink("nowhere.dat", at); },
         "a link, not followed"},
        {"a folder", false, false, [](const std::string& at) { fs::create_directory(at); },
         "a folder"},
        {"a pipe", false, false,
         [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "a pipe or a device"},
        {"a file that holds bytes", false, false,
         [](const std::string& at) {
             WriteFile(at, Bytes{'n', 'o', 't', 'e'});
         },
         "a file of another program's where the lock file goes"},
        {"root's empty file the writer may not open", true, true,
         [](const std::string& at) {
             WriteFile(at, Bytes{});
             ASSERT_EQ(::chmod(at.c_str(), 0200), 0);
         },
         "no permission"},
        {"another user's empty file in a shared sticky folder", true, false,
         [](const std::string& at) {
             WriteFile(at, Bytes{});
             ASSERT_EQ(::chmod(at.c_str(), 0666), 0);
             ASSERT_EQ(::chown(at.c_str(), Nobody(), Nobody()), 0);
             ASSERT_EQ(::chmod(".", 01777), 0);
         },
         "another user's file where the lock goes (a shared folder); remove it as root or use a "
         "folder of your own"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.needsRoot && !IsRoot()) {
            continue;
        }
        for (const std::string& name : DirectoryEntries()) {
            fs::remove_all(name);
        }
        WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
        ASSERT_EQ(::chmod(settings::SettingsFileName, 0666), 0);
        row.plant(lock);
        const std::set<std::string> before = DirectoryEntries();
        const ChildOutcome outcome = RunInChild({.unprivileged = row.asNobody}, [] {
            ReplaceWithDefaults(settings::SettingsFileName);
        });
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_EQ(outcome.code, settings::AccessDeniedCode) << outcome.message;
        EXPECT_EQ(outcome.message, "File access denied");
        EXPECT_EQ(outcome.reason, row.reason);
        EXPECT_EQ(outcome.file, lock) << "the refusal does not name the lock file";
        EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(Marker()));
        EXPECT_EQ(DirectoryEntries(), before) << "something was removed or left";
        ASSERT_EQ(::chmod(".", 0777), 0);
    }
}

// A writer, run as user, killed while it holds the lock.
void KillWhileHoldingTheLock(uid_t user) {
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::alarm(30);
        if (user != ::geteuid() && (::setgid(user) != 0 || ::setuid(user) != 0)) {
            _exit(2);
        }
        try {
            settings::SettingsFileReplacement replacement(settings::SettingsFileName);
            ::raise(SIGKILL);
        } catch (...) {
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// The lock file of a writer killed while it held the lock stays, empty, and no reader may
// open it; the next writer takes it, whoever made it (the owner, or root for him), and
// removes it.
TEST_F(SettingsSharing, ALockFileLeftByAKilledWriterServesTheNext) {
    if (!IsRoot()) {
        GTEST_SKIP() << "another user takes root";
    }
    ASSERT_EQ(::chmod(directory().c_str(), 0777), 0);
    const struct {
        const char* why;
        uid_t killed;
    } rows[] = {{"left by the owner", SpareUser}, {"left by root, writing the owner's file", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
        ASSERT_EQ(::chmod(settings::SettingsFileName, 0644), 0);
        ASSERT_EQ(::chown(settings::SettingsFileName, SpareUser, SpareUser), 0);
        KillWhileHoldingTheLock(row.killed);
        AgeLeftovers();
        const std::string lock = settings::WritersLockPathOf(settings::SettingsFileName);
        struct stat status {};
        ASSERT_EQ(::stat(lock.c_str(), &status), 0) << "no lock file left";
        EXPECT_EQ(status.st_uid, SpareUser) << "the lock file is not the owner's";
        EXPECT_EQ(status.st_size, 0);
        EXPECT_EQ(status.st_mode & 07777, 0200u) << "a reader could open it";
        const ChildOutcome outcome = RunInChild({.user = SpareUser}, [] {
            settings::SettingsFileReplacement replacement(settings::SettingsFileName,
                                                          {.lockWait = std::chrono::seconds(5)});
            replacement.Commit(pricing::DefaultMultipliers);
        });
        EXPECT_EQ(outcome.code, 0) << outcome.message << " (" << outcome.reason << ")";
        EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(pricing::DefaultMultipliers));
        EXPECT_FALSE(fs::exists(lock)) << "the lock file outlived its last writer";
    }
}

// Files that cannot be replaced say why: a bind-mounted file, as in a container, and a file
// in a folder that takes no new files, as in /proc. Nothing is written either way.
TEST_F(SettingsSharing, FilesThatCannotBeReplacedSayWhy) {
    // /proc/self/comm: a regular file of the caller's own that may be written, in a folder
    // where nothing can be created.
    const ChildOutcome proc = RunInChild({}, [] { ReplaceWithDefaults("/proc/self/comm"); });
    EXPECT_EQ(proc.code, settings::AccessDeniedCode);
    EXPECT_EQ(proc.message, "File access denied");
    EXPECT_EQ(proc.reason, "a folder that takes no new files");

    // A bind mount in a mount namespace of the child's own, which goes with it.
    constexpr int NoMountHere = 9999;
    WriteFile("mounted.dat", EncodeTable(Marker()));
    WriteFile("source.dat", EncodeTable(Marker()));
    const std::string mounted = Absolute("mounted.dat");
    const std::string source = Absolute("source.dat");
    const ChildOutcome bound = RunInChild({}, [&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            throw settings::IOError(NoMountHere, std::strerror(errno));
        }
        ReplaceWithDefaults(mounted);
    });
    if (bound.code == NoMountHere) {
        GTEST_SKIP() << "no bind mount here: " << bound.message;
    }
    EXPECT_EQ(bound.code, EBUSY);
    EXPECT_EQ(bound.message, "I/O error " + std::to_string(EBUSY));
    EXPECT_EQ(bound.reason, "a mount point, or in use by the system");
    EXPECT_EQ(ReadFile("mounted.dat"), EncodeTable(Marker()));
    EXPECT_EQ(ReadFile("source.dat"), EncodeTable(Marker()));
    EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{"mounted.dat", "source.dat"}));
}

// Nine processes at once, each changing one factor of its own in a read-modify-write: under
// the lock, no change is ever lost. Without it, most rounds lose some.
TEST_F(SettingsSharing, ReadModifyWritesAtOnceLoseNoChange) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WriteFile(settings::SettingsFileName, EncodeTable(pricing::DefaultMultipliers));
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> writers;
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::alarm(30);
                ::close(start[1]);
                char go = 0;
                (void)!::read(start[0], &go, 1); // all start when the pipe closes
                try {
                    settings::SettingsFileReplacement replacement(settings::SettingsFileName);
                    MultiplierTable table{};
                    replacement.ReadCurrent(table);
                    pricing::MultiplierEntry(table, k) = 1000.0 + round * 10 + k;
                    replacement.Commit(table);
                } catch (...) {
                    _exit(1);
                }
                _exit(0);
            }
            ASSERT_GT(pid, 0);
            writers.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t pid : writers) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        MultiplierTable expected{};
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            pricing::MultiplierEntry(expected, k) = 1000.0 + round * 10 + k;
        }
        EXPECT_EQ(ReadFile(settings::SettingsFileName), EncodeTable(expected))
            << "a change was lost";
        if (HasFailure()) {
            return;
        }
    }
}

// Runs a read-modify-write of the settings file as the caller: what the settings command's
// set does.
void ChangeOneFactor(double value) {
    settings::SettingsFileReplacement replacement(settings::SettingsFileName,
                                                  {.lockWait = std::chrono::seconds(5)});
    MultiplierTable table{};
    replacement.ReadCurrent(table);
    pricing::MultiplierEntry(table, 0) = value;
    replacement.Commit(table);
}

// What the owner of setting.dat must still be able to do after someone else wrote it: load
// it as the calculator does, and change it as the settings command's set does.
void ExpectTheOwnerCanReadAndWrite(uid_t owner, gid_t group) {
    const ChildOutcome load =
        RunInChild({.user = static_cast<long>(owner), .group = static_cast<long>(group)},
                   settings::LoadMultipliers);
    EXPECT_EQ(load.code, 0) << "the owner cannot load: " << load.message << " (" << load.reason
                            << ") " << load.file;
    const ChildOutcome change =
        RunInChild({.user = static_cast<long>(owner), .group = static_cast<long>(group)},
                   [] { ChangeOneFactor(77.0); });
    EXPECT_EQ(change.code, 0) << "the owner cannot write: " << change.message << " ("
                              << change.reason << ") " << change.file;
    EXPECT_EQ(pricing::MultiplierEntry(change.table, 0), 0.0); // the table is the child's own
    MultiplierTable written{};
    settings::ReadSettingsFile(settings::SettingsFileName, written);
    EXPECT_EQ(pricing::MultiplierEntry(written, 0), 77.0);
}

// A write keeps the file's owner, group and mode, as an editor that replaces files does:
// root's write of a user's file leaves it the user's, and another user's write of a file
// the group may write keeps the group and the mode, so that the owner keeps the access the
// group gives. No lock file stays behind, and the owner can go on reading and writing.
TEST_F(SettingsSharing, AWriteKeepsTheFilesOwnerGroupAndMode) {
    if (!IsRoot()) {
        GTEST_SKIP() << "other users take root";
    }
    constexpr gid_t SpareGroup = 64124;
    const uid_t nobody = Nobody();
    const struct {
        const char* why;
        uid_t writer;
        gid_t writerGroup;
        gid_t fileGroup;
        mode_t mode;
        uid_t ownerAfter;
    } rows[] = {
        {"root writes the owner's 600 file", 0, 0, SpareUser, 0600, SpareUser},
        {"root writes the owner's 640 file of another group", 0, 0, SpareGroup, 0640, SpareUser},
        {"root writes the owner's 644 file", 0, 0, SpareUser, 0644, SpareUser},
        {"the owner writes his own 600 file", SpareUser, SpareUser, SpareUser, 0600, SpareUser},
        {"a member of the group writes the owner's 660 file", nobody, SpareGroup, SpareGroup, 0660,
         nobody},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        for (const std::string& name : DirectoryEntries()) {
            fs::remove_all(name);
        }
        WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
        ASSERT_EQ(::chown(settings::SettingsFileName, SpareUser, row.fileGroup), 0);
        ASSERT_EQ(::chmod(settings::SettingsFileName, row.mode), 0);
        const ChildOutcome outcome = RunInChild(
            {.user = static_cast<long>(row.writer), .group = static_cast<long>(row.writerGroup)},
            [] { ChangeOneFactor(55.0); });
        ASSERT_EQ(outcome.code, 0) << outcome.message << " (" << outcome.reason << ")";
        struct stat status {};
        ASSERT_EQ(::stat(settings::SettingsFileName, &status), 0);
        EXPECT_EQ(status.st_uid, row.ownerAfter);
        EXPECT_EQ(status.st_gid, row.fileGroup);
        EXPECT_EQ(status.st_mode & 07777, row.mode);
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{settings::SettingsFileName});
        ExpectTheOwnerCanReadAndWrite(SpareUser, row.fileGroup);
    }
}

// A file that root makes where there was none, in a folder of another user's, is that user's,
// and so is the lock file it takes meanwhile: a root writer killed while it holds the lock
// leaves nothing the user cannot use. In a shared sticky folder (as /tmp) it stays root's.
TEST_F(SettingsSharing, ANewFileRootMakesInAUsersFolderIsTheUsers) {
    if (!IsRoot()) {
        GTEST_SKIP() << "other users take root";
    }
    ASSERT_EQ(::chown(".", SpareUser, SpareUser), 0);
    ASSERT_EQ(::chmod(".", 0700), 0);
    KillWhileHoldingTheLock(0);
    const std::string lock = settings::WritersLockPathOf(settings::SettingsFileName);
    struct stat status {};
    ASSERT_EQ(::stat(lock.c_str(), &status), 0) << "no lock file left";
    EXPECT_EQ(status.st_uid, SpareUser) << "the lock file is root's";
    EXPECT_EQ(status.st_mode & 07777, 0200u);
    ReplaceWithDefaults(settings::SettingsFileName);
    ASSERT_EQ(::stat(settings::SettingsFileName, &status), 0);
    EXPECT_EQ(status.st_uid, SpareUser);
    EXPECT_EQ(status.st_gid, static_cast<gid_t>(SpareUser));
    ExpectTheOwnerCanReadAndWrite(SpareUser, SpareUser);

    fs::create_directory("shared");
    ASSERT_EQ(::chmod("shared", 01777), 0);
    ASSERT_EQ(::chown("shared", 0, 0), 0);
    ReplaceWithDefaults("shared/setting.dat");
    ASSERT_EQ(::stat("shared/setting.dat", &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
}

// A lock file others may read (made by hand, or restored from a backup) lets a user who may
// only read the settings file take the lock. Found free, it loses its read bits at once, so
// that the lock file a writer killed meanwhile leaves keeps readers out; found held for the
// whole wait, the writer gives up saying so, and naming the lock file.
TEST_F(SettingsSharing, ALockFileOthersMayReadNoLongerLetsAReaderBlock) {
    if (!IsRoot()) {
        GTEST_SKIP() << "other users take root";
    }
    const std::string lock = settings::WritersLockPathOf(settings::SettingsFileName);
    for (const uid_t writer : {static_cast<uid_t>(SpareUser), static_cast<uid_t>(0)}) {
        SCOPED_TRACE(writer == 0 ? "root's writer" : "the owner's writer");
        for (const std::string& name : DirectoryEntries()) {
            fs::remove_all(name);
        }
        WriteFile(settings::SettingsFileName, EncodeTable(Marker()));
        ASSERT_EQ(::chown(settings::SettingsFileName, SpareUser, SpareUser), 0);
        ASSERT_EQ(::chmod(settings::SettingsFileName, 0644), 0);
        WriteFile(lock, Bytes{});
        ASSERT_EQ(::chown(lock.c_str(), SpareUser, SpareUser), 0);
        ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
        KillWhileHoldingTheLock(writer);
        struct stat status {};
        ASSERT_EQ(::stat(lock.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0444, 0u) << "the read bits stayed";
        EXPECT_EQ(status.st_uid, SpareUser);
        const ChildOutcome reader = RunInChild({.unprivileged = true}, [&] {
            const int fd = ::open(lock.c_str(), O_RDONLY);
            if (fd >= 0) {
                ::close(fd);
                throw settings::IOError(0, "a reader opened the lock file");
            }
        });
        EXPECT_EQ(reader.message, "");
        AgeLeftovers();
        ExpectTheOwnerCanReadAndWrite(SpareUser, SpareUser);
    }

    // Held by a reader from before any writer came.
    WriteFile(lock, Bytes{});
    ASSERT_EQ(::chown(lock.c_str(), SpareUser, SpareUser), 0);
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::alarm(30);
        const passwd* nobody = ::getpwnam("nobody");
        const int fd = nobody && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0
                           ? ::open(lock.c_str(), O_RDONLY)
                           : -1;
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char ok = 'n';
    EXPECT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(ok, 'y') << "the reader could not hold the lock file";
    const ChildOutcome outcome = RunInChild({.user = SpareUser}, [] {
        ReplaceWithDefaults(settings::SettingsFileName,
                            {.lockWait = std::chrono::milliseconds(200)});
    });
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(outcome.code, EWOULDBLOCK);
    EXPECT_EQ(outcome.file, lock);
    EXPECT_EQ(outcome.reason, "others may read the lock file, so a reader may hold it; remove it "
                              "as its owner or as root");
}

} // namespace
