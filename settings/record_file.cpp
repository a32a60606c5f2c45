// The parts of the record-file layer that do not depend on the platform.
#include "settings/record_file.h"
#include "settings/platform.h"
#include "settings/temporary_name.h"

#include <algorithm>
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

} // namespace

void FillRandom(unsigned char* bytes, std::size_t count) noexcept {
    if (FillFromSystemRandom(bytes, count)) {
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

void RemoveStaleTemporaryFiles(const std::string& target) noexcept {
    try {
        const std::string folder = DirectoryPartOf(target);
        const auto now = std::chrono::system_clock::now();
        const std::vector<FolderEntry> leftovers = ListFolder(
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

RecordFile::RecordFile(RecordFile&& other) noexcept
    : handle_(std::exchange(other.handle_, ClosedHandle)), path_(std::move(other.path_)) {}

RecordFile::~RecordFile() {
    CloseQuietly();
}

} // namespace settings
