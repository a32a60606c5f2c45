// A fresh folder under the user's temporary folder as the working directory of one test, the
// real system calls and an all-zero table; with the helpers for the bytes of files in it.
#pragma once

#include "pricing/multipliers.h"
#include "settings/settings_file.h"
#include "settings/win32/system_calls.h"
#include "tests/support/settings_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace windowstest {

using testsupport::Bytes;
using testsupport::DirectoryEntries;
using testsupport::EncodeTable;
using testsupport::ReadFile;
using testsupport::SameBits;
using testsupport::WriteFile;

// Changes the read-only bit alone and keeps the file's other attributes. A failed assertion leaves
// this helper only: the calling test has the failure recorded but runs on, unless it checks for
// it.
inline void SetReadOnly(const std::string& path, bool readOnly) {
    const std::wstring wide = std::filesystem::path(path).wstring();
    DWORD attributes = ::GetFileAttributesW(wide.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
    attributes = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                          : attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), attributes)) << path;
}

// The working directory, the system calls and the table belong to the whole process, not to the
// test object, so SetUp sets all three afresh for each test, and files named by relative paths
// land in the test's own folder.
class ScratchFolder : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::random_device random;
        for (int attempt = 0; folder_.empty() && attempt < 100; ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("bidquill-" + std::to_string(random()));
            // False when the directory is there already: the loop then draws another number, so
            // folder_ only ever names a directory this test made, which TearDown may delete whole.
            if (std::filesystem::create_directory(candidate)) {
                folder_ = candidate;
            }
        }
        ASSERT_FALSE(folder_.empty()) << "no fresh folder";
        std::filesystem::current_path(folder_);
        pricing::ActiveSystemCalls() = pricing::RealSystemCalls();
        pricing::PriceMultipliers = {};
    }

    void TearDown() override {
        pricing::ActiveSystemCalls() = pricing::RealSystemCalls();
        // Comes before the removal: Windows does not delete a directory that is a process's
        // working directory.
        std::filesystem::current_path(previous_);
        // Removable again, whatever a test marked read-only inside.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored)) {
            ::SetFileAttributesW(entry.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        // An error here goes unreported: a folder left behind does not fail the test.
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

} // namespace windowstest
