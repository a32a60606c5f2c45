// The settings file's primitives on POSIX calls. Interrupted calls are repeated, never
// reported.
#include "settings/primitives.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/temporary_name.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace settings {

namespace {

constexpr int MaxSymbolicLinks = 40; // as many as the kernel follows in one path

[[noreturn]] void RaiseLastError() {
    throw IOErrorFromSystemError(errno);
}

template <typename Call> auto Retried(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

int Descriptor(Handle handle) {
    return static_cast<int>(handle);
}

int OpenRaw(const std::string& path, int flags, mode_t mode = 0) {
    return Retried([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
}

FileKind KindOf(mode_t mode) {
    return S_ISREG(mode)                    ? FileKind::Regular
           : S_ISDIR(mode)                  ? FileKind::Folder
           : S_ISLNK(mode)                  ? FileKind::Link
           : S_ISFIFO(mode)                 ? FileKind::Pipe
           : S_ISCHR(mode) || S_ISBLK(mode) ? FileKind::Device
           : S_ISSOCK(mode)                 ? FileKind::Socket
                                            : FileKind::Other;
}

FileFacts FactsOf(const struct stat& status) {
    FileFacts facts;
    facts.kind = KindOf(status.st_mode);
    facts.size = static_cast<std::uint64_t>(status.st_size);
    facts.volume = static_cast<std::uint64_t>(status.st_dev);
    facts.index = static_cast<std::uint64_t>(status.st_ino);
    facts.permissions = status.st_mode & 07777;
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    facts.sharedSticky = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0 &&
                         (status.st_mode & S_IWOTH) != 0;
    facts.modified = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) +
            std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    return facts;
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

// The components of a path, empty ones and "." left out, put in front of pending in order.
void PushComponents(const std::string& path, std::deque<std::string>& pending) {
    std::deque<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start && path.compare(start, end - start, ".") != 0) {
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    pending.insert(pending.begin(), parts.begin(), parts.end());
}

} // namespace

namespace platform {

Handle Open(const std::string& path, OpenFor purpose) {
    // Never waits: without O_NONBLOCK, opening a FIFO would wait for the other end, and some
    // devices for a carrier, before the type of the file could be checked.
    const int flags = purpose == OpenFor::Reading   ? O_RDONLY | O_NONBLOCK
                      : purpose == OpenFor::Writing ? O_WRONLY | O_NONBLOCK
                                                    : O_WRONLY | O_NONBLOCK | O_NOFOLLOW;
    const int fd = OpenRaw(path, flags);
    if (fd < 0) {
        // A FIFO with no reader, or a device with nothing behind it, fails with ENXIO.
        if (errno == ENXIO && purpose != OpenFor::Reading) {
            throw IOError(AccessDeniedCode).Because("a pipe or a device");
        }
        if (errno == ELOOP && purpose == OpenFor::Locking) {
            throw IOError(AccessDeniedCode).Because("a link, not followed");
        }
        RaiseLastError();
    }
    return fd;
}

std::optional<Handle> CreateExclusive(const std::string& path, std::uint32_t permissions) {
    const int fd = OpenRaw(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, permissions);
    if (fd < 0) {
        if (errno == EEXIST) {
            return std::nullopt;
        }
        RaiseLastError();
    }
    return fd;
}

std::optional<Handle> CreateUnnamed(const std::string& folder, std::uint32_t permissions) {
#ifdef O_TMPFILE
    // Naming it takes /proc, or for root a link by the descriptor itself.
    if (::geteuid() != 0 && ::access("/proc/self/fd", X_OK) != 0) {
        return std::nullopt;
    }
    // A file system without unnamed files, a kernel that does not know the flag, or any other
    // failure: the create under a name then says what is wrong, in the same words as where
    // there are no unnamed files.
    const int fd = OpenRaw(folder.empty() ? "." : folder, O_TMPFILE | O_WRONLY, permissions);
    if (fd < 0) {
        return std::nullopt;
    }
    return fd;
#else
    (void)folder;
    (void)permissions;
    return std::nullopt;
#endif
}

bool GiveName(Handle file, const std::string& path) {
    int result = -1;
    if (::geteuid() == 0) {
        result = Retried(
            [&] { return ::linkat(Descriptor(file), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH); });
    }
    if (result != 0 && (::geteuid() != 0 || errno == ENOENT)) {
        // Without the capability that AT_EMPTY_PATH takes: through /proc.
        const std::string self = "/proc/self/fd/" + std::to_string(Descriptor(file));
        result = Retried([&] {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
        });
    }
    if (result != 0) {
        if (errno == EEXIST) {
            return false;
        }
        RaiseLastError();
    }
    return true;
}

void SetPermissions(Handle file, std::uint32_t permissions, std::optional<std::uint32_t> owner,
                    std::optional<std::uint32_t> group) {
    const int fd = Descriptor(file);
    const gid_t keep = static_cast<gid_t>(-1);
    // Owner first: a change of owner clears the set-id bits, which the permissions then give.
    if (owner) {
        if (Retried([&] { return ::fchown(fd, *owner, group ? *group : keep); }) != 0) {
            RaiseLastError();
        }
    } else if (group) {
        struct stat status {};
        if (Retried([&] { return ::fstat(fd, &status); }) != 0) {
            RaiseLastError();
        }
        // Only a group the caller is in may be given; another stays as it is.
        if (status.st_gid != *group &&
            Retried([&] { return ::fchown(fd, static_cast<uid_t>(-1), *group); }) != 0 &&
            errno != EPERM) {
            RaiseLastError();
        }
    }
    if (Retried([&] { return ::fchmod(fd, permissions); }) != 0) {
        RaiseLastError();
    }
}

std::size_t Read(Handle file, void* buffer, std::size_t size) {
    const ssize_t n = Retried([&] { return ::read(Descriptor(file), buffer, size); });
    if (n < 0) {
        RaiseLastError();
    }
    return static_cast<std::size_t>(n);
}

std::size_t Write(Handle file, const void* buffer, std::size_t size) {
    const FileSizeSignalIgnored noSignal;
    const ssize_t n = Retried([&] { return ::write(Descriptor(file), buffer, size); });
    if (n < 0) {
        RaiseLastError();
    }
    return static_cast<std::size_t>(n);
}

void Flush(Handle file) {
    if (Retried([&] { return ::fsync(Descriptor(file)); }) != 0) {
        RaiseLastError();
    }
}

void Close(Handle file) {
    // Linux gives up the descriptor whatever close returns; EINTR is no failure.
    if (::close(Descriptor(file)) != 0 && errno != EINTR) {
        RaiseLastError();
    }
}

LockOutcome TryLock(Handle file) {
    // flock, not fcntl's record locks: those belong to the process and are lost when any
    // handle of the file closes, which a reader in the same process would do.
    if (Retried([&] { return ::flock(Descriptor(file), LOCK_EX | LOCK_NB); }) == 0) {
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

FileFacts FactsOfOpen(Handle file) {
    struct stat status {};
    if (Retried([&] { return ::fstat(Descriptor(file), &status); }) != 0) {
        RaiseLastError();
    }
    return FactsOf(status);
}

std::optional<FileFacts> FactsOfName(const std::string& path, bool followLinks) {
    struct stat status {};
    const char* name = path.empty() ? "." : path.c_str();
    if (Retried([&] { return followLinks ? ::stat(name, &status) : ::lstat(name, &status); }) !=
        0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        RaiseLastError();
    }
    return FactsOf(status);
}

// A component at a time, as the kernel walks a path: every link followed counts, a folder's
// as well as the file's, MaxSymbolicLinks at most in all, so that a path that opens for
// reading can be written through and one link more fails both ways. Each link is followed
// only where the kernel would under its protected-links rule (fs.protected_symlinks=1): in
// a sticky folder that everyone may write, such as /tmp, only a link of the caller's own or
// of the folder's owner; anyone may plant a link there. The folders reached hold no link, so
// ".." is the parent of the last of them, and the path kept is as long as the folders are
// deep, however long the links' texts.
std::string ResolveLinks(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    bool absolute = path.front() == '/';
    std::vector<std::string> folders;
    const auto joined = [&] {
        std::string text = absolute ? "/" : "";
        for (const std::string& folder : folders) {
            text += folder + "/";
        }
        return text;
    };
    std::deque<std::string> pending;
    PushComponents(path, pending);
    for (int links = 0; !pending.empty();) {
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
        const std::string here = joined() + name;
        const std::optional<FileFacts> facts = FactsOfName(here, false);
        if (!facts) {
            // Nothing there yet: the rest as it stands, which the create then finds or not.
            std::string rest = here;
            for (const std::string& part : pending) {
                rest += "/" + part;
            }
            return rest;
        }
        if (facts->kind == FileKind::Link) {
            if (++links > MaxSymbolicLinks) {
                throw IOErrorFromSystemError(ELOOP);
            }
            const std::optional<FileFacts> folder = FactsOfName(joined(), true);
            if (folder && folder->sharedSticky && facts->owner != ::geteuid() &&
                facts->owner != folder->owner) {
                throw IOError(AccessDeniedCode)
                    .Because("a link of another user's in a shared folder, not followed");
            }
            char target[PATH_MAX];
            const ssize_t n =
                Retried([&] { return ::readlink(here.c_str(), target, sizeof target); });
            if (n < 0) {
                RaiseLastError();
            }
            if (static_cast<std::size_t>(n) == sizeof target) {
                throw IOErrorFromSystemError(ENAMETOOLONG);
            }
            if (target[0] == '/') {
                folders.clear();
                absolute = true;
            }
            PushComponents(std::string(target, static_cast<std::size_t>(n)), pending);
            continue;
        }
        if (!pending.empty() && facts->kind != FileKind::Folder) {
            throw IOErrorFromSystemError(ENOTDIR);
        }
        folders.push_back(std::move(name));
    }
    const std::string resolved = joined();
    return resolved.empty() ? path : resolved.substr(0, resolved.size() - 1);
}

void Replace(const std::string& from, const std::string& to) {
    if (Retried([&] { return ::rename(from.c_str(), to.c_str()); }) != 0) {
        RaiseLastError();
    }
    // Make the new folder entry durable too. The file is already replaced, so a failure
    // here changes nothing the user could act on and is not reported.
    const std::string folder = DirectoryPartOf(to);
    const int fd = OpenRaw(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        Retried([&] { return ::fsync(fd); });
        ::close(fd);
    }
}

void Remove(const std::string& path) noexcept {
    ::unlink(path.c_str());
}

std::vector<FolderEntry> ListFolder(const std::string& folder,
                                    const std::function<bool(const std::string&)>& wanted) {
    std::vector<FolderEntry> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        ::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!listing) {
        RaiseLastError();
    }
    while (const dirent* found = ::readdir(listing.get())) {
        if (!wanted(found->d_name)) {
            continue;
        }
        const std::optional<FileFacts> facts = FactsOfName(folder + found->d_name, false);
        if (facts) { // else gone meanwhile
            entries.push_back(
                {found->d_name, facts->kind == FileKind::Regular, facts->owner, facts->modified});
        }
    }
    return entries;
}

bool Random(unsigned char* bytes, std::size_t count) noexcept {
    return Retried([&] { return ::getrandom(bytes, count, GRND_NONBLOCK); }) ==
           static_cast<ssize_t>(count);
}

std::uint64_t CurrentProcessNumber() noexcept {
    return static_cast<std::uint64_t>(::getpid());
}

std::uint32_t CurrentUser() noexcept {
    return ::geteuid();
}

} // namespace platform
} // namespace settings
