// The settings file for the command and the factors window: its default place, its reading
// with how far a failed one went, and its replacement.
#include "factors/factors_file.h"

#include "factors/factors.h"
#include "pricing/multiplier_names.h"
#include "settings/error_map.h"
#include "settings/little_endian.h"
#include "settings/record_file.h"
#include "settings/settings_file.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
// windows.h names its own ReplaceFileA so; this file means settings::ReplaceFile.
#undef ReplaceFile
#endif

namespace factors {

namespace {

#ifdef _WIN32

// Converts in two calls: the first only measures, the second fills a string of that size. The
// length is passed explicitly, so no terminator is counted or stored. Empty text returns early
// because WideCharToMultiByte fails on a length of 0.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// The folder of the running program, with its separator at the end.
std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW cuts a path that does not fit and returns the buffer's size, so only a
    // length below the size proves the path whole. Otherwise the buffer doubles, from 260
    // characters to 520 and so on, and the call is made again.
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            throw Refusal(
                Wording{{}, format::ProgramNotFound, {std::to_string(GetLastError())}, {}});
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

#else

// An environment variable that holds an absolute directory.
std::optional<std::string> AbsoluteDirectory(const char* variable) {
    // An unset, empty or relative value all count as no directory, so the caller falls back to its
    // next choice.
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::string(value);
}

#endif

// A file system path from UTF-8 text, on every platform (a narrow string is read in the
// system's code page on Windows), and back.
std::filesystem::path PathOf(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

// The folder is chosen anew on each call from the program's surroundings or the environment.
// Raises Refusal where none can be found; nothing is created or checked for existence here.
std::string DefaultSettingsPath() {
#ifdef _WIN32
    const std::wstring folder = ProgramFolder();
    // Any failure to get the attributes counts as the uninstaller being absent, and the settings
    // then stay beside the program.
    if (GetFileAttributesW((folder + L"uninstall.exe").c_str()) == INVALID_FILE_ATTRIBUTES) {
        return Utf8(folder) + settings::SettingsFileName; // the zip's folder
    }
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || appData[0] == L'\0') {
        throw Refusal(Wording{{}, format::NoAppData, {}, {}});
    }
    return Utf8(appData) + "\\Bidquill\\" + settings::SettingsFileName;
#else
    std::string base;
    if (const std::optional<std::string> data = AbsoluteDirectory("XDG_DATA_HOME")) {
        base = *data;
    } else if (const std::optional<std::string> home = AbsoluteDirectory("HOME")) {
        base = *home + "/.local/share";
    } else {
        throw Refusal(Wording{{}, format::NoHome, {}, {}});
    }
    // Trailing slashes go, so "/data//" gives "/data/bidquill/". The loop leaves a lone "/", which
    // is then emptied so that the result does not start with "//".
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    if (base == "/") {
        base.clear();
    }
    return base + "/bidquill/" + settings::SettingsFileName;
#endif
}

// Compares the text only: another spelling of the same file, or a link to it, is not recognised.
// Where there is no default place the answer is false rather than a Refusal.
bool IsDefaultSettingsPath(const std::string& path) {
    try {
        return path == DefaultSettingsPath();
    } catch (const Refusal&) {
        return false;
    }
}

// Compares the stored bytes, unlike ==: 0.0 and -0.0 differ, while a NaN equals another with the
// same bits. A factor that is NaN therefore does not look changed for ever.
bool SameBits(const double& a, const double& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// An I/O error is returned in the result, not thrown, beside the count of factors read before it.
// Callers must look at error before they take the table as whole.
FactorsRead ReadFactors(const std::string& path) {
    FactorsRead read;
    try {
        settings::ReadSettingsFile(path, read.table, &read.count);
    } catch (const settings::IOError& error) {
        read.error = error;
    }
    return read;
}

// With 3 of 9 factors read, the arguments are "3", "9" and the positions of entries 0 and 2; with
// 1 read, the range has no end and the shorter format serves. With none read, a file that is too
// short gets its own format, and any other error speaks for itself. The count must not exceed the
// number of names, as it indexes them.
Wording ReadFailureWording(const std::string& path, const FactorsRead& read) {
    Wording wording{Escaped(path), {}, {}, read.error};
    if (read.count > 0) {
        wording.arguments = {std::to_string(read.count), std::to_string(pricing::MultiplierCount),
                             pricing::MultiplierNames[0].position};
        wording.format = format::SomeRead;
        if (read.count > 1) {
            wording.format = format::SomeReadRange;
            wording.arguments.emplace_back(pricing::MultiplierNames[read.count - 1].position);
        }
    } else if (read.error && read.error->code() == settings::ShortReadCode) {
        wording.format = format::NoneRead;
    }
    return wording;
}

std::string ReadFailure(const std::string& path, const FactorsRead& read) {
    return ReadFailureWording(path, read).Text();
}

std::uintmax_t SettingsFileSize() {
    return pricing::MultiplierCount * settings::RecordSize;
}

// Gives 0 for a file that is missing, unreadable or no longer than the factors. The comparison
// comes before the subtraction because the unsigned difference would wrap for a shorter file.
std::uintmax_t BytesAfterTheFactors(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(path), error);
    return !error && size > SettingsFileSize() ? size - SettingsFileSize() : 0;
}

namespace {

void MakeDirectoryFor(const std::string& path) {
    const std::filesystem::path directory = PathOf(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw Refusal(Wording{
            {}, format::CannotCreateDirectory, {Escaped(TextOf(directory)), error.message()}, {}});
    }
}

// The replacement's options for a write with options, the file's directory made first where
// asked.
settings::ReplacementOptions PreparedReplacement(const std::string& path,
                                                 const WriteOptions& options) {
    // Must come before the replacement is constructed; callers get that order by calling this
    // function in the constructor's arguments.
    if (options.makeDirectory) {
        MakeDirectoryFor(path);
    }
    settings::ReplacementOptions replacementOptions;
    replacementOptions.refuseLongerFile = !options.force;
    replacementOptions.keepWaiting = options.keepWaiting;
    return replacementOptions;
}

} // namespace

// Writes the table given without merging in the file's present values, so another writer's changes
// are lost; WriteChangedFactors keeps them.
Written ReplaceFactorsFile(const std::string& path, const pricing::MultiplierTable& table,
                           const WriteOptions& options) {
    settings::SettingsFileReplacement replacement(path, PreparedReplacement(path, options));
    replacement.Commit(table);
    return Written{replacement.LockUnsupported()};
}

bool WriteDefaultsIfMissing(const std::string& path, const std::function<bool()>& keepWaiting) {
    const FactorsRead read = ReadFactors(path);
    // Only a missing file is filled with defaults. One that reads well, is too short or cannot be
    // read is left alone, and no directory is made for it.
    if (!read.error || read.error->code() != settings::FileNotFoundCode) {
        return false;
    }
    MakeDirectoryFor(path);
    // Looked at again under the writers' lock: the file may have come meanwhile.
    settings::ReplacementOptions options;
    options.keepWaiting = keepWaiting;
    settings::SettingsFileReplacement replacement(path, options);
    // Only a probe for the file's presence; the values read are dropped.
    pricing::MultiplierTable current{};
    try {
        replacement.ReadCurrent(current);
        return false;
    } catch (const settings::IOError& error) {
        if (error.code() != settings::FileNotFoundCode) {
            return false; // there, if unreadable: the caller's reading says why
        }
    }
    replacement.Commit(pricing::DefaultMultipliers);
    return true;
}

// Where the file is missing or too short, complete is written as it stands and changes are not
// applied to it, so it must already contain them. Otherwise only the entries in changes are
// altered, and other writers' values in the rest survive.
ChangesWritten WriteChangedFactors(const std::string& path,
                                   const std::vector<FactorChange>& changes,
                                   const pricing::MultiplierTable& complete, OnConflict onConflict,
                                   const WriteOptions& options) {
    // Read, changed and written under one lock: a writer that comes meanwhile waits, and its
    // change is made to this one's file.
    settings::SettingsFileReplacement replacement(path, PreparedReplacement(path, options));
    ChangesWritten result;
    bool whole = true;
    try {
        replacement.ReadCurrent(result.table);
    } catch (const settings::IOError& error) {
        // Any other error goes to the caller, so a file that could not be read for some other
        // reason is not overwritten.
        if (error.code() != settings::FileNotFoundCode && error.code() != settings::ShortReadCode) {
            throw;
        }
        whole = false;
    }
    if (!whole) {
        result.table = complete;
    } else {
        for (const FactorChange& change : changes) {
            double& entry = pricing::MultiplierEntry(result.table, change.entry);
            // A conflict needs a value that differs from both before and wanted. With before 3.46
            // and wanted 4, a file holding 5 conflicts, while 3.46 or 4 does not. A change without
            // before never conflicts.
            const bool theirs = change.before && !SameBits(entry, *change.before);
            if (theirs && !SameBits(entry, change.wanted) && onConflict == OnConflict::Ask) {
                result.conflicts.push_back(change.entry);
            }
        }
        // All changes are compared before any is applied, so they go in together or not at all. On
        // a conflict the table returned still holds the file's own values.
        if (!result.conflicts.empty()) {
            return result; // the replacement goes unmade, the file as it was
        }
        for (const FactorChange& change : changes) {
            pricing::MultiplierEntry(result.table, change.entry) = change.wanted;
        }
    }
    replacement.Commit(result.table);
    result.committed = true;
    result.withoutLock = replacement.LockUnsupported();
    return result;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    // Links are resolved first so that the file they lead to is replaced, not the link itself. The
    // temporary file lies beside that target, which keeps both in one folder for the replacement.
    const std::string target = settings::ResolveSymbolicLinks(path);
    settings::RequireReplaceableIfPresent(target);
    settings::RecordFile file = settings::RecordFile::CreateTemporaryBeside(target);
    try {
        file.WriteRecord(bytes.data(), bytes.size());
        // The bytes are flushed and the file closed before it takes the target's name, so the name
        // does not pass to a file still being written.
        file.Flush();
        file.Close();
        settings::ReplaceFile(file.Path(), target);
    } catch (...) {
        // A failure at any step removes the temporary file and is passed on. The file may already
        // be closed here, when it is the replacement that failed.
        file.CloseQuietly();
        settings::RemoveFileQuietly(file.Path());
        throw;
    }
}

} // namespace factors
