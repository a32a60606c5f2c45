// The factors file as the window and the command share it, where another writer comes at the
// same moment.
#include "factors/factors_file.h"
#include "pricing/multipliers.h"
#include "settings/little_endian.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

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

} // namespace
