/*
 * Wraps Win32 file functions so that their pointers fill a constant table; callers get a
 * changeable copy of it by reference, and assigning the constant back undoes a replacement.
 */
#include "pricing/system_calls_win32.h"

namespace pricing {

namespace {

// The null security attributes make a handle that child processes do not inherit; the last null
// means no template file.
HANDLE RealCreateFile(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                      DWORD flagsAndAttributes) {
    return ::CreateFileW(path, access, share, nullptr, disposition, flagsAndAttributes, nullptr);
}

BOOL RealReadFile(HANDLE file, void* buffer, DWORD count, DWORD* done) {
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

// Filled by position: the order here must match the members of SystemCalls.
const SystemCalls Real{RealCreateFile,  RealReadFile,   RealWriteFile, RealFlushFileBuffers,
                       RealCloseHandle, RealMoveFileEx, RealDeleteFile};

SystemCalls Active = Real;

} // namespace

SystemCalls& ActiveSystemCalls() {
    return Active;
}

const SystemCalls& RealSystemCalls() {
    return Real;
}

} // namespace pricing
