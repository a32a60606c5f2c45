// The settings file as the command and the factors window both use it: where the menu's
// Bidquill reads it, a reading that tells how far a failed one went, and its replacement
// through the one protocol of the settings part.
#pragma once

#include "factors/factors.h"
#include "pricing/multipliers.h"
#include "settings/io_error.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace factors {

// The file the Bidquill of the desktop's menu reads. Linux: the launcher's
// ${XDG_DATA_HOME:-$HOME/.local/share}/bidquill/setting.dat, an XDG_DATA_HOME that is empty
// or relative being ignored, as the XDG base directory rules say. Windows: where the
// installer put the program (an uninstall.exe beside it), %APPDATA%\Bidquill\setting.dat;
// else, unpacked from the zip, setting.dat beside the program. Raises Refusal where no
// directory can be found.
std::string DefaultSettingsPath();

// Whether path is DefaultSettingsPath(), which may be missing with its directory before the
// first start: written, the directory is made.
bool IsDefaultSettingsPath(const std::string& path);

struct FactorsRead {
    pricing::MultiplierTable table{}; // entries not read are 0.0, as in the window
    int count = 0;                    // entries read, in file order
    std::optional<settings::IOError> error;
};

// Reads the file with the same reading as the window's start-up; a failure is kept in the
// result, with how far the reading went.
FactorsRead ReadFactors(const std::string& path);

// The message for a failed read: the path, the numbered message with its reason, and which
// entries were read where the file could be opened; in English, ReadFailure.
Wording ReadFailureWording(const std::string& path, const FactorsRead& read);
std::string ReadFailure(const std::string& path, const FactorsRead& read);

// Whether two factors are the same to the bit (0.0 and -0.0 are not).
bool SameBits(const double& a, const double& b);

// Bytes a settings file holds: nine records.
std::uintmax_t SettingsFileSize();

// The bytes a file holds after the nine records, which no reading looks at; 0 for anything
// but a regular file.
std::uintmax_t BytesAfterTheFactors(const std::string& path);

struct WriteOptions {
    bool makeDirectory = false; // make the file's directory where it is missing
    bool force = false; // write over a file longer than a settings file (else LongerFileError)
    // Asked at each pause of a wait for another writer; false ends the wait, and
    // settings::WaitAbandoned is raised.
    std::function<bool()> keepWaiting;
};

// The result of a replacement: whether it went without the writers' lock, which the file
// system could not take.
struct Written {
    bool withoutLock = false;
};

// Replaces the file with the table: never a partial file, the old one kept on any failure,
// links followed as the kernel would, permissions kept, under the writers' lock. Raises
// settings::IOError (LockHeldError's, after the whole wait), settings::WaitAbandoned,
// or Refusal where the directory cannot be made.
Written ReplaceFactorsFile(const std::string& path, const pricing::MultiplierTable& table,
                           const WriteOptions& options);

// Where no file is at path yet, makes it (and its directory) with the default factors, as the
// launcher does at the first start; a file that appears meanwhile, from a launcher or
// another writer, is kept. Returns whether it made the file. Raises as ReplaceFactorsFile;
// keepWaiting as in WriteOptions.
bool WriteDefaultsIfMissing(const std::string& path, const std::function<bool()>& keepWaiting = {});

// The player's changes to the nine factors, made over what the file holds when they are
// written, as `set` makes them: each changed entry with the value it had when it was read
// (none where it was not read) and the value wanted.
struct FactorChange {
    int entry = 0;
    std::optional<double> before;
    double wanted = 0;
};

enum class OnConflict {
    Ask,      // a factor that the file and the player both changed ends the write unmade
    KeepMine, // the player's value goes in
};

struct ChangesWritten {
    bool committed = false;           // false: nothing written, for the conflicts below
    bool withoutLock = false;         // as Written
    pricing::MultiplierTable table{}; // what the file holds now (or, not committed, held)
    std::vector<int> conflicts;       // entries both changed, each to its own value
};

// Under the writers' lock, reads the file as it is now and writes the changes over it, so
// that another program's change to any other factor stays. A file that cannot be read whole
// (none yet, too short) takes the whole of complete instead. Raises as ReplaceFactorsFile.
ChangesWritten WriteChangedFactors(const std::string& path,
                                   const std::vector<FactorChange>& changes,
                                   const pricing::MultiplierTable& complete, OnConflict onConflict,
                                   const WriteOptions& options);

// Puts bytes at path in one step, as the settings file is replaced: a new file beside it,
// every write and the flush checked, then the rename. Links are followed as the kernel
// would; what is at path must be a regular file that may be written, or nothing. On any
// failure the file that was there stays whole, nothing is left beside it, and
// settings::IOError is raised.
void WriteWholeFile(const std::string& path, std::string_view bytes);

} // namespace factors
