// The record-file layer on POSIX calls. Interrupted calls are repeated, never reported.
#include "pricing/errno_to_io_error.h"
#include "pricing/io_error.h"
#include "pricing/record_file.h"
#include "pricing/system_calls.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pricing {

namespace {

constexpr int ClosedHandle = -1;
constexpr int MaxSymbolicLinks = 40;

[[noreturn]] void RaiseLastError() {
    throw IOErrorFromErrno(errno);
}

// Runs the call again only while it fails with EINTR. A result of 0 or more is returned at once
// without a look at errno, which a successful call need not reset; other failures leave errno for
// the caller.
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
    // Close-on-exec keeps the descriptor out of programs this process starts. The mode matters
    // only together with O_CREAT.
    return RetryInterrupted([&] { return sys.open(path.c_str(), flags | O_CLOEXEC, mode); });
}

} // namespace

RecordFile RecordFile::OpenForReading(const std::string& path) {
    const int handle = OpenFile(path, O_RDONLY);
    if (handle < 0) {
        RaiseLastError();
    }
    return RecordFile(handle);
}

RecordFile RecordFile::CreateFresh(const std::string& path, const std::string& permissionsFrom) {
    RemoveFileQuietly(path);
    struct stat existing {};
    const bool copyPermissions = ::stat(permissionsFrom.c_str(), &existing) == 0;
    // Exclusive: never opens, through a link or otherwise, a file someone else put there.
    const int handle = OpenFile(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (handle < 0) {
        RaiseLastError();
    }
    // Owned from here on, so the descriptor is closed on each way out.
    RecordFile file(handle);
    // The mode given to open is cut by the umask, so the old bits are set afterwards: with umask
    // 022 a 0664 file would otherwise come back as 0644.
    if (copyPermissions && ::fchmod(handle, existing.st_mode & 07777) != 0) {
        // Saved first, because the clean-up calls may overwrite errno.
        const int error = errno;
        file.CloseQuietly();
        RemoveFileQuietly(path);
        throw IOErrorFromErrno(error);
    }
    return file;
}

// The source is left with ClosedHandle, so its destructor does not close the descriptor that moved
// here.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : handle_(std::exchange(other.handle_, ClosedHandle)) {}

RecordFile::~RecordFile() {
    CloseQuietly();
}

void RecordFile::ReadRecord(void* record, std::size_t size) {
    const SystemCalls& sys = ActiveSystemCalls();
    const ssize_t n = RetryInterrupted([&] { return sys.read(handle_, record, size); });
    // Tested before the cast below, where -1 would become a huge size and pass as a full record.
    if (n < 0) {
        RaiseLastError();
    }
    // One read has to deliver the whole record: 5 bytes of 8, or 0 at the end of the file, both
    // raise code 100.
    if (static_cast<std::size_t>(n) < size) {
        throw IOError(ShortReadCode);
    }
}

void RecordFile::WriteRecord(const void* record, std::size_t size) {
    const SystemCalls& sys = ActiveSystemCalls();
    const ssize_t n = RetryInterrupted([&] { return sys.write(handle_, record, size); });
    if (n < 0) {
        RaiseLastError();
    }
    if (static_cast<std::size_t>(n) < size) {
        throw IOError(ShortWriteCode);
    }
}

void RecordFile::Flush() {
    const SystemCalls& sys = ActiveSystemCalls();
    if (RetryInterrupted([&] { return sys.fsync(handle_); }) != 0) {
        RaiseLastError();
    }
}

void RecordFile::Close() {
    // The handle is gone after close whatever it returns, so it is never closed twice.
    const int handle = std::exchange(handle_, ClosedHandle);
    // EINTR counts as closed. A repeated close could hit a descriptor number already reused
    // elsewhere, so RetryInterrupted is not used here.
    if (ActiveSystemCalls().close(handle) != 0 && errno != EINTR) {
        RaiseLastError();
    }
}

void RecordFile::CloseQuietly() noexcept {
    if (handle_ != ClosedHandle) {
        ActiveSystemCalls().close(std::exchange(handle_, ClosedHandle));
    }
}

void RequireWritableIfPresent(const std::string& path) {
    // Opened without O_CREAT or O_TRUNC, so the check neither creates nor empties a file.
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no reader.
    const int handle = OpenFile(path, O_WRONLY | O_NONBLOCK);
    if (handle < 0) {
        if (errno == ENOENT) {
            return;
        }
        RaiseLastError();
    }
    ActiveSystemCalls().close(handle);
}

// Follows one link per pass until readlink reports EINVAL or ENOENT. With 40 passes a chain of 39
// links still resolves, the last pass finding its end; a longer chain or a loop ends in ELOOP.
std::string ResolveSymbolicLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < MaxSymbolicLinks; ++depth) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target);
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT) {
                return current; // not a link, or nothing there yet
            }
            RaiseLastError();
        }
        // readlink cuts a long target without an error, so a full buffer is taken as too long.
        if (static_cast<std::size_t>(n) == sizeof target) {
            throw IOErrorFromErrno(ENAMETOOLONG);
        }
        std::string next(target, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            // A relative link is relative to the directory that holds it.
            const std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) {
                // "/a/b/link" pointing to "c/d" gives "/a/b/c/d". Without a slash in current, the
                // target stays relative to the working directory.
                next = current.substr(0, slash + 1) + next;
            }
        }
        current = std::move(next);
    }
    throw IOErrorFromErrno(ELOOP);
}

void ReplaceFile(const std::string& from, const std::string& to) {
    const SystemCalls& sys = ActiveSystemCalls();
    if (RetryInterrupted([&] { return sys.rename(from.c_str(), to.c_str()); }) != 0) {
        RaiseLastError();
    }
    // Make the new directory entry durable too. The file is already replaced, so a
    // failure here changes nothing the user could act on and is not reported.
    const std::size_t slash = to.rfind('/');
    // The slash is kept so that "/file" gives "/" and not an empty name; a bare file name gives
    // ".".
    const std::string directory = slash == std::string::npos ? "." : to.substr(0, slash + 1);
    const int handle = OpenFile(directory, O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        sys.fsync(handle);
        sys.close(handle);
    }
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ActiveSystemCalls().unlink(path.c_str());
}

} // namespace pricing
