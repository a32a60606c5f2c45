// Many writers of the settings file at once, in real processes and in threads, while others
// load it: every write succeeds, no reader ever sees anything but a whole file, and the file
// is whole at the end with nothing left beside it.
#include "tests/support/scratch_directory.h"

#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <new>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using pricing::MultiplierTable;

constexpr const char* Settings = "setting.dat";
constexpr int WritesEach = 150;
constexpr int ReadsEach = 300;
// Any child still running after this long has hung, and is stopped.
constexpr unsigned TimeLimitSeconds = 60;

MultiplierTable OldTable() {
    return {{9.5, 8.5, 7.5, 6.5, 5.5}, {4.5, 3.5, 2.5, 1.5}};
}

// What a second kind of writer writes, through the replacement the command-line tool uses.
MultiplierTable OtherTable() {
    return {{1.25, 2.25, 3.25, 4.25, 5.25}, {6.25, 7.25, 8.25, 9.25}};
}

bool IsWhole(const MultiplierTable& table) {
    return SameBits(table, OldTable()) || SameBits(table, pricing::DefaultMultipliers) ||
           SameBits(table, OtherTable());
}

// Shared by every process of a run: the first failure any of them saw, and counts.
struct Board {
    std::atomic<int> failures;
    std::atomic<long> wholeReads;
    char firstFailure[256];
};

void Fail(Board& board, const std::string& what) {
    if (board.failures.fetch_add(1) == 0) {
        std::strncpy(board.firstFailure, what.c_str(), sizeof board.firstFailure - 1);
    }
}

void Load(Board& board) {
    MultiplierTable table{};
    try {
        settings::ReadSettingsFile(Settings, table);
    } catch (const settings::IOError& e) {
        Fail(board, std::string("a load failed: ") + e.what());
        return;
    }
    if (!IsWhole(table)) {
        Fail(board, "a load saw a table that was never written");
        return;
    }
    board.wholeReads.fetch_add(1);
}

void WriteDefaults(Board& board) {
    try {
        settings::WriteDefaultMultipliers();
    } catch (const settings::IOError& e) {
        Fail(board, std::string("writing the defaults failed: ") + e.what());
    }
}

void WriteOther(Board& board) {
    try {
        settings::SettingsFileReplacement(Settings).Commit(OtherTable());
    } catch (const settings::IOError& e) {
        Fail(board, std::string("a replacement failed: ") + e.what());
    }
}

class SettingsConcurrency : public ScratchDirectory {
  protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        void* shared = ::mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        board_ = new (shared) Board{};
        WriteFile(Settings, EncodeTable(OldTable()));
    }

    void TearDown() override {
        ::munmap(board_, sizeof(Board));
        ScratchDirectory::TearDown();
    }

    // Starts work in a child with a time limit; the child exits 0 however the work went.
    pid_t Start(const std::function<void(Board&)>& work, int times) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(TimeLimitSeconds);
            for (int i = 0; i < times; ++i) {
                work(*board_);
            }
            ::_exit(0);
        }
        return child;
    }

    void ExpectAllFinished(const std::vector<pid_t>& children) {
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                        ? "a child hung"
                        : "a child died, status " + std::to_string(status));
        }
    }

    void ExpectWholeAndAlone() {
        EXPECT_EQ(board_->failures.load(), 0) << board_->firstFailure;
        MultiplierTable table{};
        settings::ReadSettingsFile(Settings, table);
        EXPECT_TRUE(SameBits(table, pricing::DefaultMultipliers) || SameBits(table, OtherTable()));
        EXPECT_EQ(DirectoryEntries(), std::set<std::string>{Settings})
            << "a write left something behind";
    }

    Board* board_ = nullptr;
};

TEST_F(SettingsConcurrency, WritersInProcessesNeverShowReadersAPartialFile) {
    std::vector<pid_t> children;
    for (int i = 0; i < 2; ++i) {
        children.push_back(Start(WriteDefaults, WritesEach));
        children.push_back(Start(WriteOther, WritesEach));
        children.push_back(Start(Load, ReadsEach));
    }
    ExpectAllFinished(children);
    ExpectWholeAndAlone();
    EXPECT_EQ(board_->wholeReads.load(), 2 * ReadsEach);
}

// The same within one process: each thread its own replacement, no shared table.
TEST_F(SettingsConcurrency, WritersInThreadsNeverShowReadersAPartialFile) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(TimeLimitSeconds);
        std::vector<std::thread> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back([this] {
                for (int k = 0; k < WritesEach; ++k) {
                    WriteOther(*board_);
                }
            });
            threads.emplace_back([this] {
                for (int k = 0; k < ReadsEach; ++k) {
                    Load(*board_);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        ::_exit(0);
    }
    ExpectAllFinished({child});
    ExpectWholeAndAlone();
    EXPECT_EQ(board_->wholeReads.load(), 3 * ReadsEach);
}

} // namespace
