// The record-file layer, written once over each platform's primitives.
#include "settings/record_file.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/primitives.h"
#include "settings/temporary_name.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace settings {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Bytes for a fresh temporary name. They come from the system's random source, so that
// nobody can foresee a name and plant something there first. Should that source fail, the
// clock, the process and a counter still make names that no other live writer uses, and
// the exclusive create settles any clash.
void FillRandom(unsigned char* bytes, std::size_t count) noexcept {
    if (ActivePrimitives().random(bytes, count)) {
        return;
    }
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t state = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
    state ^= CurrentProcessNumber() << 40;
    state ^= counter.fetch_add(1) << 20;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(SplitMix64(state));
    }
}

// AccessDeniedCode for what is no regular file, saying what it is.
IOError NotARegularFile(FileKind kind) {
    const char* what = kind == FileKind::Folder   ? "a folder"
                       : kind == FileKind::Pipe   ? "a pipe"
                       : kind == FileKind::Device ? "a device"
                       : kind == FileKind::Socket ? "a socket"
                                                  : "not a regular file";
    return IOError(AccessDeniedCode).Because(what);
}

void RequireRegular(const FileFacts& facts) {
    if (facts.kind != FileKind::Regular) {
        throw NotARegularFile(facts.kind);
    }
}

// A new file at path, or none when the name is taken. A create fails as a missing file
// where the folder is missing, and also where it is there but takes no new files (/proc,
// /sys): then "File not found" would speak of a file that exists.
std::optional<Handle> CreateExclusive(const std::string& path, std::uint32_t permissions) {
    try {
        return ActivePrimitives().createExclusive(path, permissions);
    } catch (const IOError& error) {
        const std::string folder = DirectoryPartOf(path);
        if (error.code() == FileNotFoundCode) {
            const auto facts = ActivePrimitives().factsOfName(folder.empty() ? "." : folder, true);
            if (facts && facts->kind == FileKind::Folder) {
                throw IOError(AccessDeniedCode).Because("a folder that takes no new files");
            }
        }
        throw;
    }
}

} // namespace

RecordFile RecordFile::Open(const std::string& path, OpenFor purpose) {
    return RecordFile(ActivePrimitives().open(path, purpose), path);
}

RecordFile RecordFile::OpenForReading(const std::string& path) {
    RecordFile file = Open(path, OpenFor::Reading);
    RequireRegular(file.Facts());
    return file;
}

RecordFile RecordFile::CreateTemporaryBeside(const std::string& target) {
    // The new file takes the permissions of the file it replaces, if any: else it could end
    // up open to more users than the old.
    const std::optional<FileFacts> existing = ActivePrimitives().factsOfName(target, true);
    const bool copy = existing && existing->kind == FileKind::Regular;
    const std::uint32_t permissions = copy ? existing->permissions : NewFilePermissions;
    for (int tries = 1;; ++tries) {
        unsigned char random[TemporaryNameRandomLength];
        FillRandom(random, sizeof random);
        std::string name = TemporaryNameOf(target, random);
        // Exclusive: never opens, through a link or otherwise, anything someone else put
        // there, and no other writer can open or remove this file by its name.
        const std::optional<Handle> handle = CreateExclusive(name, permissions);
        if (!handle) {
            if (tries == MaxTemporaryNameTries) {
                throw NameTakenError();
            }
            continue;
        }
        RecordFile file(*handle, std::move(name));
        if (copy) {
            try {
                ActivePrimitives().setPermissions(file.handle_, permissions, std::nullopt, 0);
            } catch (const IOError&) {
                file.CloseQuietly();
                RemoveFileQuietly(file.path_);
                throw;
            }
        }
        return file;
    }
}

std::string WritersLockPathOf(const std::string& target) {
    if (!LockInAFileOfItsOwn) {
        return target;
    }
    return DirectoryPartOf(target) + "." + FileNamePartOf(target) + ".lock";
}

RecordFile RecordFile::OpenWritersLock(const std::string& target) {
    Primitives& system = ActivePrimitives();
    if (!LockInAFileOfItsOwn) {
        RecordFile lock(system.open(target, OpenFor::Writing), target);
        RequireRegular(system.factsOfOpen(lock.handle_));
        return lock;
    }
    const std::string path = WritersLockPathOf(target);
    // Only those who may write target may open its lock: the lock file takes target's write
    // bits and no read bits. A user who may only read target cannot open it, so cannot lock it.
    const std::optional<FileFacts> settings = system.factsOfName(target, true);
    const std::uint32_t user = CurrentUser();
    const std::uint32_t permissions =
        settings ? (settings->permissions & 0222) | (user == settings->owner ? 0200 : 0) : 0200;
    for (int tries = 1;; ++tries) {
        // An existing lock file is opened without creating: in a sticky folder the kernel
        // refuses a create over another user's file.
        std::optional<RecordFile> lock;
        try {
            lock.emplace(RecordFile(system.open(path, OpenFor::Locking), path));
        } catch (const IOError& error) {
            if (error.code() != FileNotFoundCode) {
                throw;
            }
        }
        if (!lock) {
            const std::optional<Handle> made = CreateExclusive(path, permissions);
            if (!made) {
                if (tries == MaxTemporaryNameTries) {
                    throw NameTakenError();
                }
                continue; // another writer made it meanwhile: open that one
            }
            RecordFile fresh(*made, path);
            try {
                // Exact bits, whatever the umask; made by root, it goes to target's owner, so
                // that a lock file a killed root writer left stays usable by that owner.
                const bool forOwner = settings && user == 0 && settings->owner != 0;
                system.setPermissions(fresh.handle_, permissions,
                                      forOwner ? std::optional(settings->owner) : std::nullopt,
                                      settings ? settings->group : 0);
            } catch (const IOError&) {
                // Removed only if this writer can hold it: someone else may have opened it
                // meanwhile, and a lock file is removed only by the writer that holds it.
                // The failure reported is the first one.
                try {
                    if (fresh.TryLockForWriting() == LockOutcome::Locked) {
                        fresh.ReleaseWritersLock();
                    }
                } catch (const IOError&) {
                }
                throw;
            }
            return fresh;
        }
        const FileFacts facts = system.factsOfOpen(lock->handle_);
        RequireRegular(facts);
        // A lock file is empty: anything else of that name is somebody's file, never removed.
        if (facts.size != 0) {
            throw IOError(AccessDeniedCode)
                .Because("a file of another program's where the lock file goes");
        }
        // In a shared sticky folder anyone may make a file of that name: only one of the
        // caller's, of the folder's owner or of target's owner is taken for the lock.
        const std::string directory = DirectoryPartOf(path);
        const std::optional<FileFacts> folder =
            system.factsOfName(directory.empty() ? "." : directory, true);
        if (folder && folder->sharedSticky && facts.owner != user && facts.owner != folder->owner &&
            !(settings && facts.owner == settings->owner)) {
            throw IOError(AccessDeniedCode)
                .Because("a lock file of another user's in a shared folder");
        }
        return std::move(*lock);
    }
}

LockOutcome RecordFile::TryLockForWriting() {
    return ActivePrimitives().tryLock(handle_);
}

void RecordFile::ReleaseWritersLock() noexcept {
    // Removed while still held: a writer waiting on it then finds it gone from its name and
    // makes a new one, rather than take a lock nobody else would see.
    if (LockInAFileOfItsOwn) {
        RemoveFileQuietly(path_);
    }
    CloseQuietly();
}

void RecordFile::ReadRecord(void* record, std::size_t size) {
    if (ActivePrimitives().read(handle_, record, size) < size) {
        throw IOError(ShortReadCode);
    }
}

void RecordFile::WriteRecord(const void* record, std::size_t size) {
    if (ActivePrimitives().write(handle_, record, size) < size) {
        throw IOError(ShortWriteCode);
    }
}

void RecordFile::Flush() {
    ActivePrimitives().flush(handle_);
}

FileFacts RecordFile::Facts() {
    return ActivePrimitives().factsOfOpen(handle_);
}

std::uint64_t RecordFile::Size() {
    return Facts().size;
}

bool RecordFile::IsAt(const std::string& path) {
    const FileFacts open = ActivePrimitives().factsOfOpen(handle_);
    const std::optional<FileFacts> named = ActivePrimitives().factsOfName(path, true);
    return named && SameFile(open, *named);
}

void RecordFile::Close() {
    // The handle is given up whatever the close returns, so it is never closed twice.
    ActivePrimitives().close(std::exchange(handle_, NoHandle));
}

void RecordFile::CloseQuietly() noexcept {
    if (handle_ != NoHandle) {
        try {
            Close();
        } catch (const IOError&) {
            // For clean-up after an earlier failure, which is the one reported.
        }
    }
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : handle_(std::exchange(other.handle_, NoHandle)), path_(std::move(other.path_)) {}

RecordFile::~RecordFile() {
    CloseQuietly();
}

void RequireReplaceableIfPresent(const std::string& path) {
    const std::optional<FileFacts> facts = ActivePrimitives().factsOfName(path, true);
    if (!facts) {
        return; // nothing there yet: the replacement creates it
    }
    // A directory, FIFO, device or socket is never opened, let alone replaced. A file marked
    // read-only Windows refuses to write, to administrators too; Wine run by root would not.
    RequireRegular(*facts);
    if (facts->readOnly) {
        throw IOError(AccessDeniedCode).Because("marked read-only");
    }
    // Opened without waiting: a FIFO swapped in after the look above is refused, not waited
    // on. Checked again on the handle: the file opened may not be the one looked at above.
    std::optional<RecordFile> probe;
    try {
        probe.emplace(RecordFile::Open(path, OpenFor::Writing));
    } catch (const IOError& error) {
        if (error.code() == FileNotFoundCode) {
            return; // removed meanwhile
        }
        throw;
    }
    const FileFacts opened = probe->Facts();
    probe->CloseQuietly();
    RequireRegular(opened);
}

std::string ResolveSymbolicLinks(const std::string& path) {
    return ActivePrimitives().resolveLinks(path);
}

void ReplaceFile(const std::string& from, const std::string& to) {
    ActivePrimitives().replace(from, to);
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ActivePrimitives().remove(path);
}

void RemoveStaleTemporaryFiles(const std::string& target) noexcept {
    try {
        const std::string folder = DirectoryPartOf(target);
        const auto now = std::chrono::system_clock::now();
        const std::vector<FolderEntry> leftovers = ActivePrimitives().listFolder(
            folder, [&](const std::string& name) { return IsTemporaryNameOf(target, name); });
        for (const FolderEntry& entry : leftovers) {
            // Only a plain file of the caller's own (in a shared folder another user's file
            // of that name is theirs to clear, and root clears nobody's), old enough that no
            // live writer holds it. One modified in the future is kept: its age is unknown.
            if (entry.plainFile && entry.ownedByCaller && entry.modified <= now &&
                now - entry.modified > StaleTemporaryAge) {
                RemoveFileQuietly(folder + entry.name);
            }
        }
    } catch (...) {
        // Clearing leftovers is housekeeping: no failure of it stops a write.
    }
}

} // namespace settings
