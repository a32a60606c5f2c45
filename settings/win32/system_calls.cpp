/*
 * Forwards each Windows call to the real API through a wrapper with a fixed signature and gathers
 * the wrappers in one constant table. Callers reach the API by way of the reference from
 * RealSystemCalls, so a different table with the same signatures can take its place. The wrappers
 * fill in the arguments that callers don't choose and pass results on unchanged, except that
 * random generation is reduced to success or failure.
 */
#include "settings/system_calls.h"

#include <bcrypt.h>

namespace settings {

namespace {

HANDLE RealCreateFile(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                      DWORD flagsAndAttributes) {
    // Null security attributes give the default descriptor and a handle that child processes don't
    // inherit. Failure is INVALID_HANDLE_VALUE, not null.
    return ::CreateFileW(path, access, share, nullptr, disposition, flagsAndAttributes, nullptr);
}

BOOL RealReadFile(HANDLE file, void* buffer, DWORD count, DWORD* done) {
    // Without an OVERLAPPED the read starts at the handle's file position and advances it. At end
    // of file it succeeds with *done at 0.
    return ::ReadFile(file, buffer, count, done, nullptr);
}

BOOL RealWriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* done) {
    return ::WriteFile(file, buffer, count, done, nullptr);
}

BOOL RealFlushFileBuffers(HANDLE file) {
    return ::FlushFileBuffers(file);
}

BOOL RealCloseHandle(HANDLE file) {
    return ::CloseHandle(file);
}

BOOL RealMoveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) {
    return ::MoveFileExW(from, to, flags);
}

BOOL RealDeleteFile(const wchar_t* path) {
    return ::DeleteFileW(path);
}

DWORD RealGetFileAttributes(const wchar_t* path) {
    return ::GetFileAttributesW(path);
}

DWORD RealGetFileType(HANDLE file) {
    return ::GetFileType(file);
}

DWORD RealGetFinalPathNameByHandle(HANDLE file, wchar_t* buffer, DWORD size) {
    // The result is the length without the terminator if the path fits, the size needed with it if
    // not, and 0 on failure.
    return ::GetFinalPathNameByHandleW(file, buffer, size, VOLUME_NAME_DOS);
}

bool RealGenRandom(unsigned char* buffer, ULONG length) {
    // A null algorithm handle is valid only together with the system-preferred flag.
    return BCRYPT_SUCCESS(
        ::BCryptGenRandom(nullptr, buffer, length, BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

HANDLE RealFindFirstFile(const wchar_t* pattern, WIN32_FIND_DATAW* found) {
    return ::FindFirstFileW(pattern, found);
}

BOOL RealFindNextFile(HANDLE search, WIN32_FIND_DATAW* found) {
    return ::FindNextFileW(search, found);
}

BOOL RealFindClose(HANDLE search) {
    return ::FindClose(search);
}

// One byte at the given offset: the writers lock a byte far beyond any settings file, since a
// locked range keeps every other handle, readers too, from reading it.
BOOL RealLockFile(HANDLE file, DWORD flags, DWORD offsetLow, DWORD offsetHigh) {
    OVERLAPPED where{};
    where.Offset = offsetLow;
    where.OffsetHigh = offsetHigh;
    // The length is 1 (low) and 0 (high). Offsets of low 0 and high 1 lock the byte at 4294967296,
    // which may lie past the end of the file.
    return ::LockFileEx(file, flags, 0, 1, 0, &where);
}

BOOL RealGetFileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
    return ::GetFileInformationByHandle(file, information);
}

// The entries are matched by position, so their order must follow the members of SystemCalls. The
// flush, close and find-close wrappers share one signature, and swapping them would still compile.
const SystemCalls Real{RealCreateFile,   RealReadFile,
                       RealWriteFile,    RealFlushFileBuffers,
                       RealCloseHandle,  RealMoveFileEx,
                       RealDeleteFile,   RealGetFileAttributes,
                       RealGetFileType,  RealGetFinalPathNameByHandle,
                       RealGenRandom,    RealFindFirstFile,
                       RealFindNextFile, RealFindClose,
                       RealLockFile,     RealGetFileInformation};

} // namespace

const SystemCalls& RealSystemCalls() {
    return Real;
}

} // namespace settings
