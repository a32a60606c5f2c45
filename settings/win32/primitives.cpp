// The settings file's primitives on the Windows API. Paths arrive as UTF-8 and go to the
// wide calls.
#include "settings/primitives.h"
#include "settings/error_map.h"
#include "settings/io_error.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include <bcrypt.h>

namespace settings {

namespace {

// Readers and writers of the same file are never shut out, as on the other platforms; nor
// is a writer that replaces the file while it is open here.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Where the writers' lock lies: one byte far beyond the end of any settings file, since a
// locked range keeps every other handle, readers too, from reading it.
constexpr DWORD LockOffsetLow = 0;
constexpr DWORD LockOffsetHigh = 0x7FFFFFFF;

[[noreturn]] void RaiseLastError() {
    throw IOErrorFromSystemError(::GetLastError());
}

HANDLE Native(Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

Handle Bits(HANDLE handle) {
    return reinterpret_cast<Handle>(handle);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Whether a name is one of the devices every folder holds: CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, CONIN$ and CONOUT$, in any case, whatever extension or trailing dots and
// spaces follow.
bool IsDeviceName(std::wstring name) {
    const std::size_t dot = name.find(L'.');
    if (dot != std::wstring::npos) {
        name.resize(dot);
    }
    while (!name.empty() && name.back() == L' ') {
        name.pop_back();
    }
    for (wchar_t& c : name) {
        c = static_cast<wchar_t>(::towupper(c));
    }
    if (name == L"CON" || name == L"PRN" || name == L"AUX" || name == L"NUL" || name == L"CONIN$" ||
        name == L"CONOUT$") {
        return true;
    }
    return name.size() == 4 &&
           (name.compare(0, 3, L"COM") == 0 || name.compare(0, 3, L"LPT") == 0) &&
           name[3] >= L'1' && name[3] <= L'9';
}

// A name the system would take for a device, or one longer than a folder entry may be, is
// refused in the words Linux gives, before any call could answer with a number of its own.
void RequireUsableName(const std::wstring& path) {
    constexpr std::size_t LongestName = 255; // UTF-16 units in one folder entry
    // Past a "\\?\" or "\\" in front, which are no names.
    std::size_t start = path.rfind(L"\\\\?\\", 0) == 0 ? 4 : path.rfind(L"\\\\", 0) == 0 ? 2 : 0;
    for (std::size_t end; start <= path.size(); start = end + 1) {
        end = std::min(path.find_first_of(L"\\/", start), path.size());
        const std::wstring name = path.substr(start, end - start);
        if (name.size() > LongestName) {
            throw IOError(InvalidFilenameCode).Because("the name is too long");
        }
        if (IsDeviceName(name)) {
            throw IOError(AccessDeniedCode).Because("a device");
        }
    }
}

std::wstring Wide(const std::string& path) {
    if (path.empty()) {
        return std::wstring();
    }
    const int size = static_cast<int>(path.size());
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length == 0) {
        RaiseLastError();
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    RequireUsableName(wide);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) {
        return std::string();
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length == 0) {
        RaiseLastError();
    }
    std::string path(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, path.data(), length, nullptr, nullptr);
    return path;
}

HANDLE CreateFileShared(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    return ::CreateFileW(Wide(path).c_str(), access, ShareAll, nullptr, disposition, flags,
                         nullptr);
}

std::chrono::system_clock::time_point TimeOf(const FILETIME& time) {
    // FILETIME counts 100 ns from 1601; the system clock, from 1970.
    constexpr std::uint64_t From1601To1970 = 116'444'736'000'000'000;
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(
                static_cast<std::int64_t>(ticks - From1601To1970))));
}

// The attributes a new file carries over from the file it replaces. Read-only is not among
// them: a read-only file is refused before it is ever replaced.
std::uint32_t AttributesToKeep(DWORD attributes) {
    const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

} // namespace

namespace platform {

Handle Open(const std::string& path, OpenFor purpose) {
    // A folder is refused by CreateFileW itself (access denied); a pipe or a device opens
    // without waiting and is refused by its type.
    const HANDLE handle =
        CreateFileShared(path, purpose == OpenFor::Reading ? GENERIC_READ : GENERIC_WRITE,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    return Bits(handle);
}

std::optional<Handle> CreateExclusive(const std::string& path, std::uint32_t attributes) {
    // CREATE_NEW: never opens, through a link or otherwise, anything someone else put there.
    const HANDLE handle = CreateFileShared(path, GENERIC_WRITE, CREATE_NEW, attributes);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return std::nullopt;
        }
        RaiseLastError();
    }
    return Bits(handle);
}

// Every file here is created under its name.
std::optional<Handle> CreateUnnamed(const std::string&, std::uint32_t) {
    return std::nullopt;
}

bool GiveName(Handle, const std::string&) {
    throw IOErrorFromSystemError(ERROR_NOT_SUPPORTED);
}

// The attributes were given at the create; files here have no owner to give.
void SetPermissions(Handle, std::uint32_t, std::optional<std::uint32_t>,
                    std::optional<std::uint32_t>) {}

std::size_t Read(Handle file, void* buffer, std::size_t size) {
    DWORD done = 0;
    if (!::ReadFile(Native(file), buffer, static_cast<DWORD>(size), &done, nullptr)) {
        RaiseLastError();
    }
    return done;
}

std::size_t Write(Handle file, const void* buffer, std::size_t size) {
    DWORD done = 0;
    if (!::WriteFile(Native(file), buffer, static_cast<DWORD>(size), &done, nullptr)) {
        RaiseLastError();
    }
    return done;
}

void Flush(Handle file) {
    if (!::FlushFileBuffers(Native(file))) {
        RaiseLastError();
    }
}

void Close(Handle file) {
    if (!::CloseHandle(Native(file))) {
        RaiseLastError();
    }
}

LockOutcome TryLock(Handle file) {
    OVERLAPPED where{};
    where.Offset = LockOffsetLow;
    where.OffsetHigh = LockOffsetHigh;
    if (::LockFileEx(Native(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &where)) {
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

FileFacts FactsOfOpen(Handle file) {
    FileFacts facts;
    ::SetLastError(NO_ERROR);
    const DWORD type = ::GetFileType(Native(file));
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
        RaiseLastError();
    }
    if (type != FILE_TYPE_DISK) {
        facts.kind = type == FILE_TYPE_PIPE   ? FileKind::Pipe
                     : type == FILE_TYPE_CHAR ? FileKind::Device
                                              : FileKind::Other;
        return facts;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(Native(file), &information)) {
        RaiseLastError();
    }
    const DWORD attributes = information.dwFileAttributes;
    facts.kind =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder : FileKind::Regular;
    facts.size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    facts.volume = information.dwVolumeSerialNumber;
    facts.index = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    facts.permissions = AttributesToKeep(attributes);
    facts.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    facts.modified = TimeOf(information.ftLastWriteTime);
    return facts;
}

std::optional<FileFacts> FactsOfName(const std::string& path, bool followLinks) {
    // Opened for no access at all, which neither a sharing mode nor a lock refuses; a folder
    // opens only with backup semantics.
    const HANDLE handle = CreateFileShared(path.empty() ? "." : path, 0, OPEN_EXISTING,
                                           FILE_FLAG_BACKUP_SEMANTICS |
                                               (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return std::nullopt;
        }
        RaiseLastError();
    }
    FileFacts facts;
    try {
        facts = FactsOfOpen(Bits(handle));
    } catch (const IOError&) {
        ::CloseHandle(handle);
        throw;
    }
    ::CloseHandle(handle);
    return facts;
}

// Opened through the whole chain of links (Windows refuses a loop with its own error); the
// system names the file it ends in.
std::string ResolveLinks(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path; // nothing there yet, or no link
    }
    const HANDLE handle = CreateFileShared(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(::GetLastError())) {
            return path; // a link to nothing: the replacement takes the link's place
        }
        RaiseLastError();
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = ::GetFinalPathNameByHandleW(handle, target.data(),
                                                 static_cast<DWORD>(target.size()),
                                                 VOLUME_NAME_DOS)) >= target.size()) {
        target.resize(length); // too small: length is the size needed
    }
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    if (length == 0) {
        throw IOErrorFromSystemError(error);
    }
    target.resize(length);
    return Narrow(target);
}

// MoveFileExW with MOVEFILE_REPLACE_EXISTING renames the new file over the old one in one
// step (both are in the same folder, so no copy is ever made), and with
// MOVEFILE_WRITE_THROUGH it returns only once the move is on disk, which also makes the new
// folder entry durable. ReplaceFileW is not used: it is a sequence of steps that can fail
// half-way with the old file moved aside, and it can leave a backup file behind.
void Replace(const std::string& from, const std::string& to) {
    if (!::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        RaiseLastError();
    }
}

void Remove(const std::string& path) noexcept {
    try {
        ::DeleteFileW(Wide(path).c_str());
    } catch (const IOError&) {
        // A name that cannot be converted names no file.
    }
}

std::vector<FolderEntry> ListFolder(const std::string& folder,
                                    const std::function<bool(const std::string&)>& wanted) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        RaiseLastError();
    }
    do {
        std::string name = Narrow(found.cFileName);
        // A folder or a link of that name is no plain file. Files here have no owner that
        // tells one user's from another's: the folder is the user's own.
        if (wanted(name)) {
            const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
            entries.push_back({std::move(name), (found.dwFileAttributes & notPlain) == 0,
                               CurrentUser(), TimeOf(found.ftLastWriteTime)});
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return entries;
}

bool Random(unsigned char* bytes, std::size_t count) noexcept {
    return BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(count),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

std::uint64_t CurrentProcessNumber() noexcept {
    return ::GetCurrentProcessId();
}

std::uint32_t CurrentUser() noexcept {
    return 0;
}

} // namespace platform
} // namespace settings
