// The Windows calls the record-file layer makes, every one of them. Tests may point them
// elsewhere to fail a chosen step; the program always uses the real ones.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The record-file layer has a ReplaceFile of its own; windows.h makes the name a macro.
#undef ReplaceFile

namespace settings {

struct SystemCalls {
    HANDLE(*createFile)
    (const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flagsAndAttributes);
    BOOL (*readFile)(HANDLE file, void* buffer, DWORD count, DWORD* done);
    BOOL (*writeFile)(HANDLE file, const void* buffer, DWORD count, DWORD* done);
    BOOL (*flushFileBuffers)(HANDLE file);
    BOOL (*closeHandle)(HANDLE file);
    BOOL (*moveFileEx)(const wchar_t* from, const wchar_t* to, DWORD flags);
    BOOL (*deleteFile)(const wchar_t* path);
    DWORD (*getFileAttributes)(const wchar_t* path); // of a link itself, not followed
    DWORD (*getFileType)(HANDLE file);
    DWORD (*getFinalPathNameByHandle)(HANDLE file, wchar_t* buffer, DWORD size);
    bool (*genRandom)(unsigned char* buffer, ULONG length);
    HANDLE (*findFirstFile)(const wchar_t* pattern, WIN32_FIND_DATAW* found);
    BOOL (*findNextFile)(HANDLE search, WIN32_FIND_DATAW* found);
    BOOL (*findClose)(HANDLE search);
    BOOL (*lockFile)(HANDLE file, DWORD flags, DWORD offsetLow, DWORD offsetHigh);
    BOOL (*getFileInformation)(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);
};

} // namespace settings
