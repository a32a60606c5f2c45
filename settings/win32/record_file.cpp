// The record-file layer on the Windows API, every call through the SystemCalls seam. Paths
// arrive as UTF-8 and go to the wide calls.
#include "settings/record_file.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/platform.h"
#include "settings/system_calls.h"
#include "settings/temporary_name.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace settings {

namespace {

std::intptr_t HandleBits(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

HANDLE NativeHandle(std::intptr_t bits) {
    return reinterpret_cast<HANDLE>(bits);
}

// Readers and writers of the same file are never shut out, as on the other platforms.
constexpr DWORD ShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void RaiseLastError() {
    throw IOErrorFromSystemError(::GetLastError());
}

std::wstring WidePath(const std::string& path) {
    if (path.empty()) {
        return std::wstring();
    }
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                             static_cast<int>(path.size()), nullptr, 0);
    if (length == 0) {
        RaiseLastError();
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                          wide.data(), length);
    return wide;
}

std::string NarrowPath(const std::wstring& wide) {
    if (wide.empty()) {
        return std::string();
    }
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                             nullptr, 0, nullptr, nullptr);
    if (length == 0) {
        RaiseLastError();
    }
    std::string path(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), path.data(),
                          length, nullptr, nullptr);
    return path;
}

HANDLE OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                DWORD flagsAndAttributes = FILE_ATTRIBUTE_NORMAL) {
    const std::wstring wide = WidePath(path);
    return ActiveSystemCalls().createFile(wide.c_str(), access, share, disposition,
                                          flagsAndAttributes);
}

DWORD Attributes(const std::string& path) {
    return ActiveSystemCalls().getFileAttributes(WidePath(path).c_str());
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Closes a handle opened only to look at the file, keeping the last error for the caller.
void CloseKeepingError(HANDLE handle) noexcept {
    const DWORD error = ::GetLastError();
    ActiveSystemCalls().closeHandle(handle);
    ::SetLastError(error);
}

// The attributes a new file carries over from the file it replaces. Read-only is not among
// them: a read-only file is refused before it is ever replaced.
DWORD AttributesToKeep(DWORD attributes) {
    const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

std::uint64_t Ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Raises IOError unless handle is a file on a disk: the system's error if it cannot tell,
// AccessDeniedCode for a pipe, a console or a device.
void RequireDiskFile(HANDLE handle) {
    ::SetLastError(NO_ERROR);
    const DWORD type = ActiveSystemCalls().getFileType(handle);
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
        RaiseLastError();
    }
    if (type != FILE_TYPE_DISK) {
        throw IOError(AccessDeniedCode)
            .Because(type == FILE_TYPE_PIPE   ? "a pipe"
                     : type == FILE_TYPE_CHAR ? "a device"
                                              : "not a file on a disk");
    }
}

BY_HANDLE_FILE_INFORMATION Information(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!ActiveSystemCalls().getFileInformation(handle, &information)) {
        RaiseLastError();
    }
    return information;
}

// Where the writers' lock lies: one byte far beyond the end of any settings file.
constexpr DWORD LockOffsetLow = 0;
constexpr DWORD LockOffsetHigh = 0x7FFFFFFF;

} // namespace

bool FillFromSystemRandom(unsigned char* bytes, std::size_t count) noexcept {
    return ActiveSystemCalls().genRandom(bytes, static_cast<ULONG>(count));
}

std::uint64_t CurrentProcessNumber() noexcept {
    return ::GetCurrentProcessId();
}

RecordFile RecordFile::OpenForReading(const std::string& path) {
    // A folder is refused by CreateFileW itself (access denied); a pipe or device opens
    // without waiting and is refused below. Shared for deleting too: a writer may replace the
    // file while it is open here, as on the other platforms.
    const HANDLE handle = OpenFile(path, GENERIC_READ, ShareAll, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    RecordFile file(HandleBits(handle), path);
    RequireDiskFile(handle);
    return file;
}

RecordFile RecordFile::CreateTemporaryBeside(const std::string& target) {
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    const DWORD existing = Attributes(target);
    if (existing != INVALID_FILE_ATTRIBUTES) {
        if ((existing & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            attributes = AttributesToKeep(existing);
        }
    } else if (!IsMissing(::GetLastError())) {
        RaiseLastError();
    }
    for (int tries = 0;; ++tries) {
        unsigned char random[TemporaryNameRandomLength];
        FillRandom(random, sizeof random);
        std::string name = TemporaryNameOf(target, random);
        // CREATE_NEW: never opens, through a link or otherwise, anything someone else put
        // there.
        const HANDLE handle = OpenFile(name, GENERIC_WRITE, ShareReadWrite, CREATE_NEW, attributes);
        if (handle != INVALID_HANDLE_VALUE) {
            return RecordFile(HandleBits(handle), std::move(name));
        }
        const DWORD error = ::GetLastError();
        if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) ||
            tries + 1 == MaxTemporaryNameTries) {
            throw IOErrorFromSystemError(error);
        }
    }
}

void RecordFile::ReadRecord(void* record, std::size_t size) {
    DWORD done = 0;
    if (!ActiveSystemCalls().readFile(NativeHandle(handle_), record, static_cast<DWORD>(size),
                                      &done)) {
        RaiseLastError();
    }
    if (done < size) {
        throw IOError(ShortReadCode);
    }
}

void RecordFile::WriteRecord(const void* record, std::size_t size) {
    DWORD done = 0;
    if (!ActiveSystemCalls().writeFile(NativeHandle(handle_), record, static_cast<DWORD>(size),
                                       &done)) {
        RaiseLastError();
    }
    if (done < size) {
        throw IOError(ShortWriteCode);
    }
}

void RecordFile::Flush() {
    if (!ActiveSystemCalls().flushFileBuffers(NativeHandle(handle_))) {
        RaiseLastError();
    }
}

std::string WritersLockPathOf(const std::string& target) {
    return target;
}

RecordFile RecordFile::OpenWritersLock(const std::string& target) {
    // The settings file itself, opened for writing: a user who may only read it cannot open
    // it so. (A reader can still open it without sharing writes, which keeps every writer out
    // on Windows; that shows as "I/O error 32".)
    const HANDLE handle = OpenFile(target, GENERIC_WRITE, ShareAll, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    RecordFile lock(HandleBits(handle), target);
    RequireDiskFile(handle);
    return lock;
}

LockOutcome RecordFile::TryLockForWriting() {
    if (ActiveSystemCalls().lockFile(NativeHandle(handle_),
                                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                                     LockOffsetLow, LockOffsetHigh)) {
        return LockOutcome::Locked;
    }
    switch (::GetLastError()) {
    case ERROR_LOCK_VIOLATION:
        return LockOutcome::Busy;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return LockOutcome::Unsupported;
    default:
        RaiseLastError();
    }
}

void RecordFile::ReleaseWritersLock() noexcept {
    CloseQuietly();
}

std::uint64_t RecordFile::Size() {
    const BY_HANDLE_FILE_INFORMATION information = Information(NativeHandle(handle_));
    return (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
}

bool RecordFile::IsAt(const std::string& path) {
    const BY_HANDLE_FILE_INFORMATION open = Information(NativeHandle(handle_));
    const HANDLE named = OpenFile(path, 0, ShareAll, OPEN_EXISTING);
    if (named == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return false;
        }
        RaiseLastError();
    }
    BY_HANDLE_FILE_INFORMATION there{};
    const BOOL looked = ActiveSystemCalls().getFileInformation(named, &there);
    CloseKeepingError(named);
    if (!looked) {
        RaiseLastError();
    }
    return open.dwVolumeSerialNumber == there.dwVolumeSerialNumber &&
           open.nFileIndexHigh == there.nFileIndexHigh && open.nFileIndexLow == there.nFileIndexLow;
}

void RecordFile::Close() {
    // The handle is given up whatever CloseHandle returns, so it is never closed twice.
    const HANDLE handle = NativeHandle(std::exchange(handle_, ClosedHandle));
    if (!ActiveSystemCalls().closeHandle(handle)) {
        RaiseLastError();
    }
}

void RecordFile::CloseQuietly() noexcept {
    if (handle_ != ClosedHandle) {
        ActiveSystemCalls().closeHandle(NativeHandle(std::exchange(handle_, ClosedHandle)));
    }
}

void RequireReplaceableIfPresent(const std::string& path) {
    const DWORD attributes = Attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (IsMissing(::GetLastError())) {
            return; // nothing there yet: the replacement creates it
        }
        RaiseLastError();
    }
    // A folder is never replaced. A file marked read-only Windows refuses to write, to
    // administrators too; Wine run by root would not, so the mark is checked here.
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        throw IOError(AccessDeniedCode);
    }
    const HANDLE handle = OpenFile(path, GENERIC_WRITE, ShareAll, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return; // removed meanwhile
        }
        RaiseLastError();
    }
    // A pipe or device at that name is no settings file.
    try {
        RequireDiskFile(handle);
    } catch (const IOError&) {
        ActiveSystemCalls().closeHandle(handle);
        throw;
    }
    ActiveSystemCalls().closeHandle(handle);
}

std::string ResolveSymbolicLinks(const std::string& path) {
    const DWORD attributes = Attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path; // nothing there yet, or no link
    }
    // Opened through the whole chain of links (Windows refuses a loop with its own error);
    // the system names the file it ends in.
    const HANDLE handle = OpenFile(path, 0, ShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return path; // a link to nothing: the replacement takes the link's place
        }
        RaiseLastError();
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = 0;
    for (;;) {
        length = ActiveSystemCalls().getFinalPathNameByHandle(handle, target.data(),
                                                              static_cast<DWORD>(target.size()));
        if (length < target.size()) {
            break;
        }
        target.resize(length); // too small: length is the size needed
    }
    CloseKeepingError(handle);
    if (length == 0) {
        RaiseLastError();
    }
    target.resize(length);
    return NarrowPath(target);
}

// MoveFileExW with MOVEFILE_REPLACE_EXISTING renames the new file over the old one in one
// step (both are in the same folder, so no copy is ever made), and with
// MOVEFILE_WRITE_THROUGH it returns only once the move is on disk, which also makes the new
// folder entry durable. ReplaceFileW is not used: it is a sequence of steps that can fail
// half-way with the old file moved aside, and it can leave a backup file behind.
void ReplaceFile(const std::string& from, const std::string& to) {
    const std::wstring wideFrom = WidePath(from);
    const std::wstring wideTo = WidePath(to);
    if (!ActiveSystemCalls().moveFileEx(wideFrom.c_str(), wideTo.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        RaiseLastError();
    }
}

void RemoveFileQuietly(const std::string& path) noexcept {
    try {
        ActiveSystemCalls().deleteFile(WidePath(path).c_str());
    } catch (const IOError&) {
        // A name that cannot be converted names no file.
    }
}

std::vector<FolderEntry> ListFolder(const std::string& folder,
                                    const std::function<bool(const std::string&)>& wanted) {
    const SystemCalls& sys = ActiveSystemCalls();
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const HANDLE search = sys.findFirstFile(WidePath(folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    struct SearchCloser {
        const SystemCalls& sys;
        HANDLE search;
        ~SearchCloser() { sys.findClose(search); }
    } closer{sys, search};
    do {
        std::string name = NarrowPath(found.cFileName);
        if (!wanted(name)) {
            continue;
        }
        // FILETIME counts 100 ns from 1601; the system clock, from 1970.
        constexpr std::uint64_t From1601To1970 = 116'444'736'000'000'000;
        const auto sinceUnixEpoch = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(
            static_cast<std::int64_t>(Ticks(found.ftLastWriteTime) - From1601To1970));
        // A folder or a link of that name is no plain file. Files here have no owner that
        // tells one user's from another's: the folder is the user's own.
        entries.push_back({
            std::move(name),
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
                0,
            true,
            std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceUnixEpoch)),
        });
    } while (sys.findNextFile(search, &found));
    return entries;
}

} // namespace settings
