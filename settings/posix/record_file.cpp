// The record-file layer on POSIX calls, every one of them through the SystemCalls seam.
// Interrupted calls are repeated, never reported.
#include "settings/record_file.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/platform.h"
#include "settings/system_calls.h"
#include "settings/temporary_name.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace settings {

namespace {

constexpr int MaxSymbolicLinks = 40;

[[noreturn]] void RaiseLastError() {
    throw IOErrorFromSystemError(errno);
}

template <typename Call> auto RetryInterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

int OpenFile(const std::string& path, int flags, mode_t mode = 0) {
    const SystemCalls& sys = ActiveSystemCalls();
    return RetryInterrupted([&] { return sys.open(path.c_str(), flags | O_CLOEXEC, mode); });
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Closes a handle opened only to look at the file, keeping errno for the caller.
void CloseQuietly(int fd) noexcept {
    const int error = errno;
    ActiveSystemCalls().close(fd);
    errno = error;
}

// AccessDeniedCode for what is no regular file, saying what it is.
IOError NotARegularFile(mode_t mode) {
    const char* what = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "not a regular file";
    return IOError(AccessDeniedCode).Because(what);
}

// Raises the error of a failed create in folder. A create fails with ENOENT where the
// folder is missing, and also where it is there but takes no new files (/proc, /sys):
// then "File not found" would speak of a file that exists.
[[noreturn]] void RaiseCreateError(const std::string& folder) {
    const int error = errno;
    struct stat status {};
    if (error == ENOENT &&
        ActiveSystemCalls().stat(folder.empty() ? "." : folder.c_str(), &status) == 0 &&
        S_ISDIR(status.st_mode)) {
        throw IOError(AccessDeniedCode).Because("a folder that takes no new files");
    }
    throw IOErrorFromSystemError(error);
}

// Beyond a file-size limit (RLIMIT_FSIZE) a write raises SIGXFSZ, whose default action ends
// the process, leaving the temporary file behind and the window gone without a word. While
// this lives the signal is ignored, so that the write fails with EFBIG and is reported.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        changed_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (changed_) {
            ::sigaction(SIGXFSZ, &previous_, nullptr);
        }
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct sigaction previous_ {};
    bool changed_ = false;
};

} // namespace

bool FillFromSystemRandom(unsigned char* bytes, std::size_t count) noexcept {
    const SystemCalls& sys = ActiveSystemCalls();
    return RetryInterrupted([&] { return sys.getrandom(bytes, count, GRND_NONBLOCK); }) ==
           static_cast<ssize_t>(count);
}

std::uint64_t CurrentProcessNumber() noexcept {
    return static_cast<std::uint64_t>(::getpid());
}

RecordFile RecordFile::OpenForReading(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer, and some devices for a
    // carrier, before the type of the file could be checked. A regular file reads the
    // same either way.
    const int fd = OpenFile(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        RaiseLastError();
    }
    RecordFile file(fd, path);
    struct stat status {};
    if (RetryInterrupted([&] { return ActiveSystemCalls().fstat(fd, &status); }) != 0) {
        RaiseLastError();
    }
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(status.st_mode);
    }
    return file;
}

RecordFile RecordFile::CreateTemporaryBeside(const std::string& target) {
    const SystemCalls& sys = ActiveSystemCalls();
    struct stat existing {};
    bool copyPermissions = false;
    if (RetryInterrupted([&] { return sys.stat(target.c_str(), &existing); }) == 0) {
        copyPermissions = S_ISREG(existing.st_mode);
    } else if (errno != ENOENT) {
        RaiseLastError(); // else the new file could end up open to more users than the old
    }
    std::string name;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        unsigned char random[TemporaryNameRandomLength];
        FillRandom(random, sizeof random);
        name = TemporaryNameOf(target, random);
        // Exclusive: never opens, through a link or otherwise, anything someone else put
        // there, and no other writer can open or remove this file by its name.
        fd = OpenFile(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && (errno != EEXIST || tries + 1 == MaxTemporaryNameTries)) {
            RaiseCreateError(DirectoryPartOf(target));
        }
    }
    RecordFile file(fd, name);
    if (copyPermissions &&
        RetryInterrupted([&] { return sys.fchmod(fd, existing.st_mode & 07777); }) != 0) {
        const int error = errno;
        file.CloseQuietly();
        RemoveFileQuietly(name);
        throw IOErrorFromSystemError(error);
    }
    return file;
}

void RecordFile::ReadRecord(void* record, std::size_t size) {
    const SystemCalls& sys = ActiveSystemCalls();
    const ssize_t n = RetryInterrupted([&] { return sys.read(Descriptor(handle_), record, size); });
    if (n < 0) {
        RaiseLastError();
    }
    if (static_cast<std::size_t>(n) < size) {
        throw IOError(ShortReadCode);
    }
}

void RecordFile::WriteRecord(const void* record, std::size_t size) {
    const SystemCalls& sys = ActiveSystemCalls();
    const FileSizeSignalIgnored noSignal;
    const ssize_t n =
        RetryInterrupted([&] { return sys.write(Descriptor(handle_), record, size); });
    if (n < 0) {
        RaiseLastError();
    }
    if (static_cast<std::size_t>(n) < size) {
        throw IOError(ShortWriteCode);
    }
}

void RecordFile::Flush() {
    const SystemCalls& sys = ActiveSystemCalls();
    if (RetryInterrupted([&] { return sys.fsync(Descriptor(handle_)); }) != 0) {
        RaiseLastError();
    }
}

std::string WritersLockPathOf(const std::string& target) {
    return DirectoryPartOf(target) + "." + FileNamePartOf(target) + ".lock";
}

RecordFile RecordFile::OpenWritersLock(const std::string& target) {
    const SystemCalls& sys = ActiveSystemCalls();
    const std::string path = WritersLockPathOf(target);
    // Only those who may write target may open its lock: the lock file takes target's write
    // bits and no read bits. A user who may only read target cannot open it, so cannot lock it.
    struct stat settings {};
    const bool haveTarget =
        RetryInterrupted([&] { return sys.stat(target.c_str(), &settings); }) == 0;
    if (!haveTarget && errno != ENOENT) {
        RaiseLastError();
    }
    const mode_t mode =
        haveTarget ? (settings.st_mode & 0222) | (::geteuid() == settings.st_uid ? 0200 : 0) : 0200;
    for (int tries = 0;; ++tries) {
        // An existing lock file is opened without O_CREAT: in a sticky folder the kernel
        // refuses O_CREAT on another user's file. A link there is never followed.
        bool made = false;
        int fd = OpenFile(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0 && errno == ENOENT) {
            fd = OpenFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK, mode);
            made = fd >= 0;
            if (fd < 0 && errno == EEXIST && tries + 1 < MaxTemporaryNameTries) {
                continue; // another writer made it meanwhile: open that one
            }
        }
        if (fd < 0) {
            if (errno == ELOOP) {
                throw IOError(AccessDeniedCode).Because("a link where the lock file goes");
            }
            if (errno == ENXIO) {
                throw IOError(AccessDeniedCode)
                    .Because("a pipe or a device where the lock file goes");
            }
            RaiseCreateError(DirectoryPartOf(path));
        }
        RecordFile lock(fd, path);
        struct stat status {};
        if (RetryInterrupted([&] { return sys.fstat(fd, &status); }) != 0) {
            RaiseLastError();
        }
        if (!S_ISREG(status.st_mode)) {
            throw NotARegularFile(status.st_mode);
        }
        if (made) {
            // Exact bits, whatever the umask; made by root, it goes to target's owner, so that
            // a lock file a killed root writer left stays usable by that owner.
            if (RetryInterrupted([&] { return sys.fchmod(fd, mode); }) != 0 ||
                (haveTarget && ::geteuid() == 0 && settings.st_uid != 0 &&
                 RetryInterrupted(
                     [&] { return sys.fchown(fd, settings.st_uid, settings.st_gid); }) != 0)) {
                // Removed only if this writer can hold it: someone else may have opened it
                // meanwhile, and a lock file is removed only by the writer that holds it.
                const int error = errno;
                if (sys.flock(fd, LOCK_EX | LOCK_NB) == 0) {
                    lock.ReleaseWritersLock();
                }
                throw IOErrorFromSystemError(error);
            }
            return lock;
        }
        // A lock file is empty: anything else of that name is somebody's file, never removed.
        if (status.st_size != 0) {
            throw IOError(AccessDeniedCode)
                .Because("a file of another program's where the lock file goes");
        }
        // In a shared sticky folder anyone may make a file of that name: only one of the
        // caller's, of the folder's owner or of target's owner is taken for the lock.
        struct stat folder {};
        const std::string directory = DirectoryPartOf(path);
        if (RetryInterrupted([&] {
                return sys.stat(directory.empty() ? "." : directory.c_str(), &folder);
            }) != 0) {
            RaiseLastError();
        }
        const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
        if (shared && status.st_uid != ::geteuid() && status.st_uid != folder.st_uid &&
            !(haveTarget && status.st_uid == settings.st_uid)) {
            throw IOError(AccessDeniedCode)
                .Because("a lock file of another user's in a shared folder");
        }
        return lock;
    }
}

LockOutcome RecordFile::TryLockForWriting() {
    // flock, not fcntl's record locks: those belong to the process and are lost when any
    // handle of the file closes, which a reader in the same process would do.
    if (RetryInterrupted([&] {
            return ActiveSystemCalls().flock(Descriptor(handle_), LOCK_EX | LOCK_NB);
        }) == 0) {
        return LockOutcome::Locked;
    }
    switch (errno) {
    case EWOULDBLOCK:
        return LockOutcome::Busy;
    case ENOLCK:
    case EOPNOTSUPP:
    case EINVAL:
        return LockOutcome::Unsupported;
    default:
        RaiseLastError();
    }
}

void RecordFile::ReleaseWritersLock() noexcept {
    // Removed while still held: a writer waiting on it then finds it gone from its name and
    // makes a new one, rather than take a lock nobody else would see.
    RemoveFileQuietly(path_);
    CloseQuietly();
}

std::uint64_t RecordFile::Size() {
    struct stat status {};
    if (RetryInterrupted([&] { return ActiveSystemCalls().fstat(Descriptor(handle_), &status); }) !=
        0) {
        RaiseLastError();
    }
    return static_cast<std::uint64_t>(status.st_size);
}

bool RecordFile::IsAt(const std::string& path) {
    const SystemCalls& sys = ActiveSystemCalls();
    struct stat open {};
    struct stat named {};
    if (RetryInterrupted([&] { return sys.fstat(Descriptor(handle_), &open); }) != 0) {
        RaiseLastError();
    }
    if (RetryInterrupted([&] { return sys.stat(path.c_str(), &named); }) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        RaiseLastError();
    }
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void RecordFile::Close() {
    // The handle is gone after close whatever it returns, so it is never closed twice.
    const int fd = Descriptor(std::exchange(handle_, ClosedHandle));
    if (ActiveSystemCalls().close(fd) != 0 && errno != EINTR) {
        RaiseLastError();
    }
}

void RecordFile::CloseQuietly() noexcept {
    if (handle_ != ClosedHandle) {
        ActiveSystemCalls().close(Descriptor(std::exchange(handle_, ClosedHandle)));
    }
}

void RequireReplaceableIfPresent(const std::string& path) {
    const SystemCalls& sys = ActiveSystemCalls();
    struct stat status {};
    if (RetryInterrupted([&] { return sys.stat(path.c_str(), &status); }) != 0) {
        if (errno == ENOENT) {
            return; // nothing there yet: the replacement creates it
        }
        RaiseLastError();
    }
    // A directory, FIFO, device or socket is never opened, let alone replaced.
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(status.st_mode);
    }
    // The probe opens without waiting: should a FIFO take the regular file's place after
    // the look above, a plain open for writing would wait for a reader, for ever. Such a
    // FIFO with no reader, or a device with nothing behind it, fails with ENXIO instead.
    const int fd = OpenFile(path, O_WRONLY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return; // removed meanwhile
        }
        if (errno == ENXIO) {
            throw IOError(AccessDeniedCode).Because("a pipe or a device");
        }
        RaiseLastError();
    }
    // Checked again on the handle: the file opened may not be the one looked at above.
    const int looked = RetryInterrupted([&] { return sys.fstat(fd, &status); });
    const int error = errno;
    CloseQuietly(fd);
    if (looked != 0) {
        throw IOErrorFromSystemError(error);
    }
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(status.st_mode);
    }
}

namespace {

// Whether the kernel would follow the link at path, under its protected-links rule
// (fs.protected_symlinks=1): in a sticky folder that everyone may write, such as /tmp, only
// a link of the caller's own or of the folder's owner. Anyone may plant a link there; were
// it followed, a writer would replace whatever file of the caller's it names.
bool MayFollowLink(const std::string& path) {
    const SystemCalls& sys = ActiveSystemCalls();
    struct stat link {};
    struct stat folder {};
    const std::string directory = DirectoryPartOf(path);
    if (RetryInterrupted([&] { return sys.lstat(path.c_str(), &link); }) != 0 ||
        RetryInterrupted(
            [&] { return sys.stat(directory.empty() ? "." : directory.c_str(), &folder); }) != 0) {
        RaiseLastError();
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

} // namespace

// The components of a path, empty ones and "." left out, pushed onto the front of pending in
// their order.
void PushComponents(const std::string& path, std::deque<std::string>& pending) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    pending.insert(pending.begin(), parts.begin(), parts.end());
}

std::string Joined(const std::vector<std::string>& folders, bool absolute) {
    std::string path = absolute ? "/" : "";
    for (const std::string& folder : folders) {
        path += folder + "/";
    }
    return path;
}

std::string ResolveSymbolicLinks(const std::string& path) {
    const SystemCalls& sys = ActiveSystemCalls();
    if (path.empty()) {
        return path;
    }
    // A component at a time, as the kernel walks a path: every link followed counts, a
    // folder's as well as the file's, MaxSymbolicLinks at most in all, so that a path that
    // opens for reading can be written through and one link more fails both ways; and each
    // link must pass the protected-links rule. The folders reached hold no link, so ".."
    // is the parent of the last of them, and the path kept is as long as the folders are
    // deep, however long the links' texts.
    bool absolute = path.front() == '/';
    std::vector<std::string> folders;
    std::deque<std::string> pending;
    PushComponents(path, pending);
    int links = 0;
    while (!pending.empty()) {
        std::string name = std::move(pending.front());
        pending.pop_front();
        if (name == "..") {
            if (!folders.empty() && folders.back() != "..") {
                folders.pop_back();
            } else if (!absolute) {
                folders.push_back(name); // above the working folder
            }
            continue;
        }
        const std::string here = Joined(folders, absolute) + name;
        struct stat status {};
        if (RetryInterrupted([&] { return sys.lstat(here.c_str(), &status); }) != 0) {
            if (errno != ENOENT) {
                RaiseLastError();
            }
            // Nothing there yet: the rest as it stands, which the create then finds or not.
            std::string rest = here;
            for (const std::string& part : pending) {
                rest += "/" + part;
            }
            return rest;
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > MaxSymbolicLinks) {
                throw IOErrorFromSystemError(ELOOP);
            }
            if (!MayFollowLink(here)) {
                throw IOError(AccessDeniedCode)
                    .Because("a link of another user's in a shared folder, not followed");
            }
            char target[PATH_MAX];
            const ssize_t n =
                RetryInterrupted([&] { return sys.readlink(here.c_str(), target, sizeof target); });
            if (n < 0) {
                RaiseLastError();
            }
            if (static_cast<std::size_t>(n) == sizeof target) {
                throw IOErrorFromSystemError(ENAMETOOLONG);
            }
            const std::string text(target, static_cast<std::size_t>(n));
            if (text.front() == '/') {
                folders.clear();
                absolute = true;
            }
            PushComponents(text, pending);
            continue;
        }
        if (!pending.empty() && !S_ISDIR(status.st_mode)) {
            throw IOErrorFromSystemError(ENOTDIR);
        }
        folders.push_back(std::move(name));
    }
    const std::string resolved = Joined(folders, absolute);
    return resolved.empty() ? path : resolved.substr(0, resolved.size() - 1);
}

void ReplaceFile(const std::string& from, const std::string& to) {
    const SystemCalls& sys = ActiveSystemCalls();
    if (RetryInterrupted([&] { return sys.rename(from.c_str(), to.c_str()); }) != 0) {
        RaiseLastError();
    }
    // Make the new directory entry durable too. The file is already replaced, so a
    // failure here changes nothing the user could act on and is not reported.
    const std::string directory = DirectoryPartOf(to);
    const int fd = OpenFile(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        RetryInterrupted([&] { return sys.fsync(fd); });
        sys.close(fd);
    }
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ActiveSystemCalls().unlink(path.c_str());
}

std::vector<FolderEntry> ListFolder(const std::string& folder,
                                    const std::function<bool(const std::string&)>& wanted) {
    const SystemCalls& sys = ActiveSystemCalls();
    std::vector<FolderEntry> entries;
    const auto closer = [&sys](DIR* d) { sys.closedir(d); };
    const std::unique_ptr<DIR, decltype(closer)> listing(
        sys.opendir(folder.empty() ? "." : folder.c_str()), closer);
    if (!listing) {
        RaiseLastError();
    }
    while (const dirent* found = sys.readdir(listing.get())) {
        if (!wanted(found->d_name)) {
            continue;
        }
        struct stat status {};
        const std::string path = folder + found->d_name;
        if (sys.lstat(path.c_str(), &status) != 0) {
            continue; // gone meanwhile
        }
        entries.push_back({
            found->d_name,
            S_ISREG(status.st_mode),
            status.st_uid == ::geteuid(),
            std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::seconds(status.st_mtim.tv_sec) +
                    std::chrono::nanoseconds(status.st_mtim.tv_nsec))),
        });
    }
    return entries;
}

} // namespace settings
