// The record-file layer, written once over each platform's primitives.
#include "settings/record_file.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/primitives.h"
#include "settings/temporary_name.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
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

// Who a file made beside target belongs to. Root writes a user's file as an editor would:
// the new file keeps the owner and group of the one it replaces, and a file made where there
// is none yet belongs to the folder's owner (unless the folder is shared, as /tmp). Another
// writer cannot give a file away: it keeps the group, where it may, so that the owner keeps
// the access the group gives.
struct Handover {
    std::optional<std::uint32_t> owner;
    std::optional<std::uint32_t> group;
};

Handover HandoverFor(const std::optional<FileFacts>& replaced, const std::string& folder) {
    if (!FilesHaveOwners) {
        return {};
    }
    const bool root = CurrentUser() == 0;
    if (replaced) {
        return root ? Handover{replaced->owner, replaced->group}
                    : Handover{std::nullopt, replaced->group};
    }
    if (root) {
        const auto facts = ActivePrimitives().factsOfName(folder.empty() ? "." : folder, true);
        if (facts && facts->kind == FileKind::Folder && !facts->sharedSticky && facts->owner != 0) {
            return {facts->owner, facts->group};
        }
    }
    return {};
}

using NameSource = std::function<std::optional<std::string>()>;

// A new file in folder, under the first of the names that next gives that is free (none
// when next gives no more), with these permissions (exactly, where exact) and handed over
// before anyone sees it under its name. Where the platform can, it is made unnamed and named
// once handed over. Else, with staging names, it is made under one of those, handed over,
// and then given its name by a hard link; without, or where the file system has no hard
// links, it is created under its name and handed over at once, before a byte is written.
// On a failure nothing is left behind, except that a lock file, which another writer may
// have opened by its name meanwhile, is removed only if this writer can lock it.
// Made under one of the names next gives, and handed over at once.
std::optional<RecordFile> CreateNamedHandedOver(const NameSource& next, std::uint32_t permissions,
                                                const std::function<void(Handle)>& handOver,
                                                bool lockFile) {
    while (std::optional<std::string> name = next()) {
        const std::optional<Handle> made = CreateExclusive(*name, permissions);
        if (!made) {
            continue;
        }
        RecordFile file = RecordFile::Adopt(*made, *name);
        try {
            handOver(*made);
        } catch (const IOError&) {
            // The failure reported is the first one. A lock file is removed only if this
            // writer can hold it: another may have opened it by its name meanwhile.
            try {
                if (!lockFile) {
                    file.CloseQuietly();
                    RemoveFileQuietly(*name);
                } else if (file.TryLockForWriting() == LockOutcome::Locked) {
                    file.ReleaseWritersLock();
                }
            } catch (const IOError&) {
            }
            throw;
        }
        return file;
    }
    return std::nullopt;
}

std::optional<RecordFile> CreateHandedOver(const std::string& folder, std::uint32_t permissions,
                                           bool exact, const Handover& to, const NameSource& next,
                                           const NameSource* staging) {
    Primitives& system = ActivePrimitives();
    const bool handing = exact || to.owner || to.group;
    const std::function<void(Handle)> handOver = [&](Handle handle) {
        if (handing) {
            system.setPermissions(handle,
                                  exact ? permissions : system.factsOfOpen(handle).permissions,
                                  to.owner, to.group);
        }
    };
    if (const std::optional<Handle> unnamed = system.createUnnamed(folder, permissions)) {
        RecordFile file = RecordFile::Adopt(*unnamed, folder);
        handOver(*unnamed);
        while (std::optional<std::string> name = next()) {
            if (system.giveName(*unnamed, *name)) {
                return RecordFile::Adopt(file.Release(), std::move(*name));
            }
        }
        return std::nullopt;
    }
    if (staging) {
        std::optional<RecordFile> staged =
            CreateNamedHandedOver(*staging, permissions, handOver, false);
        if (!staged) {
            throw NameTakenError();
        }
        const std::string stagedName = staged->Path();
        try {
            while (std::optional<std::string> name = next()) {
                if (system.giveName(staged->handle(), *name)) {
                    RemoveFileQuietly(stagedName);
                    return RecordFile::Adopt(staged->Release(), std::move(*name));
                }
            }
            staged->CloseQuietly();
            RemoveFileQuietly(stagedName);
            return std::nullopt;
        } catch (const IOError&) {
            // No hard links here: made under its name, as below.
            staged->CloseQuietly();
            RemoveFileQuietly(stagedName);
        }
    }
    return CreateNamedHandedOver(next, permissions, handOver, staging != nullptr);
}

// Fresh temporary names beside target, up to MaxTemporaryNameTries; the last one tried goes
// to last.
NameSource TemporaryNames(const std::string& target, std::string& last) {
    return [&target, &last, tries = 0]() mutable -> std::optional<std::string> {
        if (tries++ == MaxTemporaryNameTries) {
            return std::nullopt;
        }
        unsigned char random[TemporaryNameRandomLength];
        FillRandom(random, sizeof random);
        last = TemporaryNameOf(target, random);
        return last;
    };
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
    // The new file takes the permissions, owner and group of the file it replaces, if any:
    // else it could end up open to more users than the old, or taken from its owner.
    std::optional<FileFacts> existing = ActivePrimitives().factsOfName(target, true);
    if (existing && existing->kind != FileKind::Regular) {
        existing.reset();
    }
    const std::string folder = DirectoryPartOf(target);
    std::string name;
    // Exclusive: never opens, through a link or otherwise, anything someone else put there,
    // and no other writer can open or remove this file by its name.
    std::optional<RecordFile> file = CreateHandedOver(
        folder, existing ? existing->permissions : NewFilePermissions, existing.has_value(),
        HandoverFor(existing, folder), TemporaryNames(target, name), nullptr);
    if (!file) {
        throw NameTakenError().About(name);
    }
    return std::move(*file);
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
    try {
        return OpenLockFile(target, path);
    } catch (const IOError& error) {
        // Whatever goes wrong here is the lock file's: the message names it.
        throw error.file().empty() ? error.About(path) : error;
    }
}

RecordFile RecordFile::OpenLockFile(const std::string& target, const std::string& path) {
    Primitives& system = ActivePrimitives();
    // Only those who may write target may open its lock: the lock file takes target's write
    // bits and no read bits. A user who may only read target cannot open it, so cannot lock it.
    std::optional<FileFacts> settings = system.factsOfName(target, true);
    if (settings && settings->kind != FileKind::Regular) {
        settings.reset();
    }
    const std::uint32_t user = CurrentUser();
    const std::uint32_t permissions =
        settings ? (settings->permissions & 0222) | (user == settings->owner ? 0200 : 0) : 0200;
    const std::string directory = DirectoryPartOf(path);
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
            // Exact bits, whatever the umask, and the owner's from the moment it has its
            // name: a lock file a killed root writer left stays usable by that owner.
            // Staged where it cannot be made unnamed: under a temporary name of target's, which
            // the clearing of leftovers knows, should this writer be killed meanwhile.
            bool once = false;
            std::string staged;
            const NameSource staging = TemporaryNames(target, staged);
            std::optional<RecordFile> made = CreateHandedOver(
                directory, permissions, true, HandoverFor(settings, directory),
                [&]() -> std::optional<std::string> {
                    if (std::exchange(once, true)) {
                        return std::nullopt;
                    }
                    return path;
                },
                &staging);
            if (made) {
                return std::move(*made);
            }
            if (tries == MaxTemporaryNameTries) {
                throw NameTakenError();
            }
            continue; // another writer made it meanwhile: open that one
        }
        const FileFacts facts = system.factsOfOpen(lock->handle_);
        RequireRegular(facts);
        // A lock file is empty: anything else of that name is somebody's file, never removed.
        if (facts.size != 0) {
            throw IOError(AccessDeniedCode)
                .Because("a file of another program's where the lock file goes");
        }
        // In a shared sticky folder anyone may make a file of that name: only one of the
        // caller's, of the folder's owner or of target's owner is taken for the lock. Nobody
        // but its owner or root may remove another's, so the refusal lasts until one does.
        const std::optional<FileFacts> folder =
            system.factsOfName(directory.empty() ? "." : directory, true);
        if (folder && folder->sharedSticky && facts.owner != user && facts.owner != folder->owner &&
            !(settings && facts.owner == settings->owner)) {
            // One literal, as the translations list it.
            // clang-format off
            throw IOError(AccessDeniedCode).Because("another user's file where the lock goes (a shared folder); remove it as root or use a folder of your own");
            // clang-format on
        }
        return std::move(*lock);
    }
}

LockOutcome RecordFile::TryLockForWriting() {
    return ActivePrimitives().tryLock(handle_);
}

void RecordFile::KeepReadersOut(const FileFacts& facts) {
    // A lock file that others may read (made by hand, restored from a backup) lets a user who
    // may only read take the lock and keep every writer waiting. Its owner, or root, drops the
    // read bits once it holds it: a lock file left behind by a writer killed later is safe.
    if ((facts.permissions & 0444) != 0 && (facts.owner == CurrentUser() || CurrentUser() == 0)) {
        ActivePrimitives().setPermissions(handle_, facts.permissions & ~0444u, std::nullopt,
                                          std::nullopt);
    }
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

bool RecordFile::IsAt(const std::string& path, FileFacts* facts) {
    const FileFacts open = ActivePrimitives().factsOfOpen(handle_);
    if (facts) {
        *facts = open;
    }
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

RecordFile RecordFile::Adopt(Handle handle, std::string path) {
    return RecordFile(handle, std::move(path));
}

Handle RecordFile::Release() noexcept {
    return std::exchange(handle_, NoHandle);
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
        Primitives& system = ActivePrimitives();
        const std::string folder = DirectoryPartOf(target);
        const auto now = std::chrono::system_clock::now();
        const std::vector<FolderEntry> leftovers = system.listFolder(
            folder, [&](const std::string& name) { return IsTemporaryNameOf(target, name); });
        const std::uint32_t user = CurrentUser();
        // Whose leftovers the caller may clear besides its own, looked up only when needed:
        // in the caller's own folder, every one, whoever left it (root's killed writer); for
        // root, those of the users its writers hand their files to, target's owner or the
        // folder's.
        std::optional<std::optional<FileFacts>> folderFacts, targetFacts;
        const auto mayClear = [&](std::uint32_t owner) {
            if (owner == user) {
                return true;
            }
            if (!folderFacts) {
                folderFacts = system.factsOfName(folder.empty() ? "." : folder, true);
            }
            const std::uint32_t folderOwner = *folderFacts ? (*folderFacts)->owner : owner + 1;
            if (folderOwner == user || (user == 0 && folderOwner == owner)) {
                return true;
            }
            if (user != 0) {
                return false;
            }
            if (!targetFacts) {
                targetFacts = system.factsOfName(target, true);
            }
            return *targetFacts && (*targetFacts)->owner == owner;
        };
        for (const FolderEntry& entry : leftovers) {
            // Only a plain file (a link of that name is never followed), old enough that no
            // live writer holds it, of a user whose leftovers the caller may clear: in a
            // shared folder another user's is theirs. One modified in the future is kept:
            // its age is unknown.
            if (entry.plainFile && entry.modified <= now &&
                now - entry.modified > StaleTemporaryAge && mayClear(entry.owner)) {
                RemoveFileQuietly(folder + entry.name);
            }
        }
    } catch (...) {
        // Clearing leftovers is housekeeping: no failure of it stops a write.
    }
}

} // namespace settings
