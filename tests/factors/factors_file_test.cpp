// The factors file as the window and the command share it, where another writer comes at the
// same moment.
#include "factors/factors.h"
#include "factors/factors_file.h"
#include "pricing/multipliers.h"
#include "settings/little_endian.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/small_file_system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string BytesOf(const pricing::MultiplierTable& table) {
    std::string bytes;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        unsigned char record[settings::RecordSize];
        settings::EncodeLittleEndian(pricing::MultiplierEntry(table, k), record);
        bytes.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return bytes;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The default file made where it is missing, and not where another writer made it while
// this one waited for the lock: that writer's factors stay.
class WriteDefaultsIfMissing : public testsupport::ScratchDirectory {};

TEST_F(WriteDefaultsIfMissing, KeepsAFileMadeWhileItWaitedForTheLock) {
    const std::string folder = directory().string() + "/data/bidquill";
    const std::string path = folder + "/setting.dat";
    std::filesystem::create_directories(folder);
    // Another writer: the lock held by an open file of its own (flock locks of two opens
    // keep each other out, within one process too).
    const int lock =
        ::open((folder + "/.setting.dat.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    std::promise<void> waiting;
    std::atomic<bool> told{false};
    auto made = std::async(std::launch::async, [&] {
        return factors::WriteDefaultsIfMissing(path, [&] {
            if (!told.exchange(true)) {
                waiting.set_value();
            }
            return true;
        });
    });
    ASSERT_EQ(waiting.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    pricing::MultiplierTable own = pricing::DefaultMultipliers;
    own.ReasonMultiplier[0] = 9;
    std::ofstream(path, std::ios::binary) << BytesOf(own);
    ::close(lock);

    EXPECT_FALSE(made.get());
    EXPECT_EQ(Contents(path), BytesOf(own));

    std::filesystem::remove(path);
    EXPECT_TRUE(factors::WriteDefaultsIfMissing(path));
    EXPECT_EQ(Contents(path), BytesOf(pricing::DefaultMultipliers));
}

// The window's Save: the player's changes written over the file as it is now, where another
// program may have changed it since the window read it.
struct ChangeCase {
    const char* why;
    std::vector<factors::FactorChange> changes;
    pricing::MultiplierTable onDisk;
    factors::OnConflict onConflict;
    bool committed;
    pricing::MultiplierTable expected; // on disk afterwards
    std::vector<int> conflicts;
};

class WriteChangedFactors : public testsupport::ScratchDirectory {};

TEST_F(WriteChangedFactors, KeepsWhatOthersChangedAndStopsWhereBothChangedOneFactor) {
    using factors::OnConflict;
    const pricing::MultiplierTable base = pricing::DefaultMultipliers;
    const pricing::MultiplierTable theirs = [&] {
        pricing::MultiplierTable table = base;
        table.ReasonMultiplier[0] = 9.75;
        table.StatusMultiplier[1] = 7;
        return table;
    }();
    const pricing::MultiplierTable complete{{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    const auto with = [](pricing::MultiplierTable table, int k, double value) {
        pricing::MultiplierEntry(table, k) = value;
        return table;
    };
    const std::vector<ChangeCase> cases = {
        {"another program's change to another factor stays",
         {{0, 3.46, 5}},
         theirs,
         OnConflict::Ask,
         true,
         with(theirs, 0, 5),
         {}},
        {"both changed status.1: nothing written, the conflict named",
         {{0, 3.46, 5}, {1, 3.15, 2}},
         theirs,
         OnConflict::Ask,
         false,
         theirs,
         {1}},
        {"both changed status.1, the player's kept when asked to",
         {{1, 3.15, 2}},
         theirs,
         OnConflict::KeepMine,
         true,
         with(theirs, 1, 2),
         {}},
        {"both changed status.1 to the same value: no conflict",
         {{1, 3.15, 7}},
         theirs,
         OnConflict::Ask,
         true,
         theirs,
         {}},
        {"a factor the window could not read is the player's",
         {{1, std::nullopt, 2}},
         theirs,
         OnConflict::Ask,
         true,
         with(theirs, 1, 2),
         {}},
    };
    const std::string path = directory().string() + "/setting.dat";
    for (const ChangeCase& each : cases) {
        SCOPED_TRACE(each.why);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << BytesOf(each.onDisk);
        const factors::ChangesWritten written = factors::WriteChangedFactors(
            path, each.changes, complete, each.onConflict, factors::WriteOptions{});
        EXPECT_EQ(written.committed, each.committed);
        EXPECT_EQ(written.conflicts, each.conflicts);
        EXPECT_EQ(BytesOf(written.table), BytesOf(each.expected));
        EXPECT_EQ(Contents(path), BytesOf(each.expected));
    }

    // No file to write over (or one cut short): the player's whole table goes in.
    for (const std::string& before : {std::string(), BytesOf(base).substr(0, 20)}) {
        std::filesystem::remove(path);
        if (!before.empty()) {
            std::ofstream(path, std::ios::binary) << before;
        }
        const factors::ChangesWritten written = factors::WriteChangedFactors(
            path, {{0, 3.46, 5}}, complete, OnConflict::Ask, factors::WriteOptions{});
        EXPECT_TRUE(written.committed);
        EXPECT_EQ(Contents(path), BytesOf(complete));
    }
}

// An export is put in place whole or not at all, as the settings file is.
class WriteWholeFile : public testsupport::ScratchDirectory {};

TEST_F(WriteWholeFile, AFullDiskLeavesTheEarlierFileWholeAndNothingBesideIt) {
    const std::string folder = directory().string() + "/small";
    std::filesystem::create_directory(folder);
    testsupport::SmallFileSystem disk(folder);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Why();
    }
    const std::string path = folder + "/bidquill-factors.txt";
    const std::string earlier = "# an earlier export\nIndispensable = 4\n";
    factors::WriteWholeFile(path, earlier);
    EXPECT_EQ(Contents(path), earlier);
    ASSERT_TRUE(disk.Fill());
    try {
        factors::WriteWholeFile(path, std::string(3000, 'y'));
        ADD_FAILURE() << "a write onto a full disk went through";
    } catch (const settings::IOError& error) {
        EXPECT_EQ(factors::IOErrorText(error), "Disk full (no space left on the device)");
    }
    EXPECT_EQ(Contents(path), earlier);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bidquill-factors.txt", "filler"}));
}

// A text the window imports that is no regular file is refused at once, in the settings
// file's words, never waited on (a FIFO with no writer would hold the reading for good).
TEST_F(WriteWholeFile, ImportRefusesWhatIsNoRegularFileWithoutWaiting) {
    const std::string fifo = directory().string() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = directory().string() + "/folder";
    std::filesystem::create_directory(folder);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fifo, "File access denied (a pipe)"},
        {folder, "File access denied (a folder)"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        auto read = std::async(std::launch::async, [path = path] {
            try {
                factors::ReadFactorsFile(path);
            } catch (const factors::Refusal& refusal) {
                return refusal.messages().front();
            }
            return std::string("(read)");
        });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "the reading waits";
        EXPECT_EQ(read.get(), path + ": " + message);
    }
}

// A long value in a message is cut where a character starts: never inside one, which would
// leave a byte that is no UTF-8 (shown as \xNN, or breaking the terminal's text).
TEST(Quoted, CutsALongValueOnlyWhereACharacterStarts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xC3\xA9", "two bytes"},
        {"\xE2\x82\xAC", "three bytes"},
        {"\xF0\x9F\x98\x80", "four bytes"},
    };
    for (const auto& [character, why] : cases) {
        SCOPED_TRACE(why);
        // The character across the cut at byte 60, at each of its own bytes.
        for (std::size_t before = 60 - character.size() + 1; before <= 59; ++before) {
            const std::string text = std::string(before, 'a') + character + std::string(10, 'b');
            const std::string quoted = factors::Quoted(text);
            EXPECT_EQ(quoted, "'" + std::string(before, 'a') + "'... (" +
                                  std::to_string(text.size()) + " bytes)");
        }
    }
}

} // namespace
