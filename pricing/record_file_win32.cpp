// The record-file layer on the Windows API. Paths arrive as UTF-8 and go to the wide calls.
#include "pricing/io_error.h"
#include "pricing/record_file.h"
#include "pricing/system_calls_win32.h"
#include "pricing/win32_error_to_io_error.h"

#include <cstdint>
#include <string>
#include <utility>

namespace pricing {

namespace {

// The class keeps its handle in an int. Windows handles carry 32 significant bits, so that
// sign-extending them back is exact, as Microsoft documents for handles passed between
// 32-bit and 64-bit programs; INVALID_HANDLE_VALUE becomes -1.
constexpr int ClosedHandle = -1;

int HandleNumber(HANDLE handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

HANDLE NativeHandle(int number) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(number));
}

// Readers and writers of the same file are never shut out, as on the other platforms.
constexpr DWORD ShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;

[[noreturn]] void RaiseLastError() {
    throw IOErrorFromWin32Error(::GetLastError());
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
                DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    const std::wstring wide = WidePath(path);
    return ActiveSystemCalls().createFile(wide.c_str(), access, share, disposition, attributes);
}

// The attributes a replacement carries over from the file it replaces. Read-only is not
// among them: a read-only file is refused before it is ever replaced.
DWORD AttributesToKeep(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FILE_ATTRIBUTE_NORMAL;
    }
    const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

RecordFile RecordFile::OpenForReading(const std::string& path) {
    const HANDLE handle = OpenFile(path, GENERIC_READ, ShareReadWrite, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    return RecordFile(HandleNumber(handle));
}

RecordFile RecordFile::CreateFresh(const std::string& path, const std::string& permissionsFrom) {
    RemoveFileQuietly(path);
    // CREATE_NEW: never opens a file someone else put there.
    const HANDLE handle = OpenFile(path, GENERIC_WRITE, ShareReadWrite, CREATE_NEW,
                                   AttributesToKeep(permissionsFrom));
    if (handle == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    return RecordFile(HandleNumber(handle));
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : handle_(std::exchange(other.handle_, ClosedHandle)) {}

RecordFile::~RecordFile() {
    CloseQuietly();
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

void RequireWritableIfPresent(const std::string& path) {
    // Windows refuses to write a file marked read-only, to administrators too; Wine run by
    // root would not, so the attribute is checked here as well.
    const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw IOError(AccessDeniedCode);
    }
    const HANDLE handle =
        OpenFile(path, GENERIC_WRITE, ShareReadWrite | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return;
        }
        RaiseLastError();
    }
    ActiveSystemCalls().closeHandle(handle);
}

std::string ResolveSymbolicLinks(const std::string& path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path; // nothing there yet, or no link
    }
    // Opened through the whole chain of links; the system names the file it ends in.
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), 0, ShareReadWrite | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return path; // a link to nothing: the replacement takes the link's place
        }
        RaiseLastError();
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = 0;
    for (;;) {
        length = ::GetFinalPathNameByHandleW(handle, target.data(),
                                             static_cast<DWORD>(target.size()), VOLUME_NAME_DOS);
        if (length < target.size()) {
            break;
        }
        target.resize(length); // too small: length is the size needed
    }
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    if (length == 0) {
        throw IOErrorFromWin32Error(error);
    }
    target.resize(length);
    return NarrowPath(target);
}

// MoveFileExW with MOVEFILE_REPLACE_EXISTING renames the new file over the old one in one
// step (both are in the same folder, so no copy is ever made), and MOVEFILE_WRITE_THROUGH
// returns only once the move is on disk. ReplaceFileW is not used: it is a sequence of steps
// that can fail half-way with the old file moved aside, and it can leave a backup file behind.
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

} // namespace pricing
