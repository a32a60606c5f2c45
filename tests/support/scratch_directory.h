// A fresh temporary directory as the working directory for one test, with the helpers for
// the bytes of the settings file in it.
#pragma once

#include "pricing/multipliers.h"
#include "settings/settings_file.h"
#include "settings/system_calls.h"
#include "tests/support/settings_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// Each test runs in a directory of its own, removed afterwards, with the real system calls
// and an all-zero table whatever an earlier test left behind.
class ScratchDirectory : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "bidquill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        // Open to the unprivileged user that permission cases run as.
        std::filesystem::permissions(directory_, std::filesystem::perms::all);
        std::filesystem::current_path(directory_);
        pricing::ActiveSystemCalls() = pricing::RealSystemCalls();
        pricing::PriceMultipliers = {};
    }

    void TearDown() override {
        pricing::ActiveSystemCalls() = pricing::RealSystemCalls();
        std::filesystem::current_path(previous_);
        // Removable again, whatever a test did to the permissions inside.
        std::error_code ignored;
        std::filesystem::permissions(directory_, std::filesystem::perms::all, ignored);
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(directory_, ignored)) {
            if (!entry.is_symlink()) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::all, ignored);
            }
        }
        std::filesystem::remove_all(directory_);
    }

    const std::filesystem::path& directory() const { return directory_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};

} // namespace testsupport
