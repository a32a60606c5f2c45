// The POSIX primitives' own system calls failed one at a time, each call of a load and of a
// read-modify-write in turn: every failure surfaces as the system's error or is one the
// write may pass over, the file is whole, old or new, and no descriptor is left open.
#include "tests/settings/fault_sweep.h"
#include "tests/settings/system_call_faults.h"
#include "tests/support/scratch_directory.h"

#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace testsupport;

const std::string Settings = settings::SettingsFileName;

// The descriptors open in this process.
int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// What the settings command's set does: the file read under the lock, one factor changed.
void ChangeOneFactor() {
    settings::SettingsFileReplacement replacement(Settings);
    pricing::MultiplierTable table{};
    replacement.ReadCurrent(table);
    pricing::MultiplierEntry(table, 0) = 42.0;
    replacement.Commit(table);
}

pricing::MultiplierTable Changed() {
    pricing::MultiplierTable table = FileTable();
    pricing::MultiplierEntry(table, 0) = 42.0;
    return table;
}

class SystemCallFaults : public ScratchDirectory {
  protected:
    // Runs op from the sweeps' file, failing the failAt-th call of name (none: a clean run);
    // returns the error raised, if any, and the calls made.
    std::optional<settings::IOError> Run(void (*op)(), const std::string& name = "",
                                         int failAt = -1) {
        for (const std::string& entry : DirectoryEntries()) {
            std::filesystem::remove(entry);
        }
        WriteFile(Settings, EncodeTable(FileTable()));
        pricing::PriceMultipliers = StartTable();
        const int before = OpenDescriptors();
        std::optional<settings::IOError> raised;
        systemcalls::Start(name, failAt, EIO);
        try {
            op();
        } catch (const settings::IOError& error) {
            raised = error;
        }
        calls_ = systemcalls::Stop();
        EXPECT_EQ(OpenDescriptors(), before) << "a descriptor was left open";
        return raised;
    }

    std::map<std::string, int> calls_;
};

// Each call of a load fails it with the system's own error: a failed read is never taken for
// a record, nor for the end of the file.
TEST_F(SystemCallFaults, EachFailedCallOfALoadIsItsError) {
    ASSERT_FALSE(Run(settings::LoadMultipliers));
    const std::map<std::string, int> clean = calls_;
    ASSERT_EQ(clean.at("read"), pricing::MultiplierCount);
    for (const auto& [name, count] : clean) {
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(name + " #" + std::to_string(k));
            const auto error = Run(settings::LoadMultipliers, name, k);
            ASSERT_TRUE(error) << "the failure went unnoticed";
            EXPECT_EQ(error->code(), EIO);
            EXPECT_STREQ(error->what(), ("I/O error " + std::to_string(EIO)).c_str());
            if (name == "read") {
                EXPECT_TRUE(SameBits(pricing::PriceMultipliers, PartlyLoaded(k)));
            }
        }
    }
}

// Each call of a read-modify-write fails it with the system's own error and leaves the old
// file, or is one that the write may pass over (clearing leftovers, flushing the folder, a
// way of making the new file that has another beside it) and leaves the new file. Nothing
// is left beside it but what a failed removal leaves.
TEST_F(SystemCallFaults, EachFailedCallOfAWriteIsItsErrorOrPassedOver) {
    ASSERT_FALSE(Run(ChangeOneFactor));
    const std::map<std::string, int> clean = calls_;
    // The ones no write may pass over, whichever of them fails.
    const std::set<std::string> mustFail = {"read", "write", "rename", "flock", "fstat64"};
    for (const auto& [name, count] : clean) {
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(name + " #" + std::to_string(k));
            const auto error = Run(ChangeOneFactor, name, k);
            const Bytes bytes = ReadFile(Settings);
            if (error) {
                EXPECT_EQ(error->code(), EIO) << error->what();
                EXPECT_EQ(bytes, EncodeTable(FileTable())) << "the old file changed";
            } else {
                EXPECT_EQ(mustFail.count(name), 0u) << "the failure went unnoticed";
                EXPECT_EQ(bytes, EncodeTable(Changed()));
            }
            if (name == "fsync" && k == 0) {
                EXPECT_TRUE(error) << "the new file's flush failed unnoticed";
            }
            // A lock file made but never held may stay, empty, for the next writer: only the
            // writer that holds it removes it.
            std::set<std::string> entries = DirectoryEntries();
            const std::string lock = settings::WritersLockPathOf(Settings);
            if (error && entries.count(lock) != 0 && std::filesystem::file_size(lock) == 0) {
                entries.erase(lock);
            }
            if (name != "unlink") {
                EXPECT_EQ(entries, std::set<std::string>{Settings});
            }
        }
    }
}

// The folder opened to make the rename durable is closed again, write after write.
TEST_F(SystemCallFaults, NoDescriptorOutlivesAWriteOrALoad) {
    WriteFile(Settings, EncodeTable(FileTable()));
    const int before = OpenDescriptors();
    for (int round = 0; round < 5; ++round) {
        ChangeOneFactor();
        settings::LoadMultipliers();
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace
