// A fresh temporary directory as the working directory for one test, with the helpers for
// the bytes of the settings file in it; the same fixture on POSIX and on Windows.
#pragma once

#include "pricing/multipliers.h"
#include "settings/primitives.h"
#include "tests/support/settings_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace testsupport {

#ifdef _WIN32
inline void SetReadOnly(const std::string& path, bool readOnly) {
    const std::wstring wide = std::filesystem::path(path).wstring();
    DWORD attributes = ::GetFileAttributesW(wide.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
    attributes = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                          : attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), attributes)) << path;
}
#endif

// Each test runs in a directory of its own, removed afterwards, with the real system calls
// and an all-zero table whatever an earlier test left behind.
class ScratchDirectory : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
#ifdef _WIN32
        std::random_device random;
        for (int attempt = 0; directory_.empty() && attempt < 100; ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("bidquill-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                directory_ = candidate;
            }
        }
        ASSERT_FALSE(directory_.empty()) << "no fresh directory";
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "bidquill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        // Open to the unprivileged user that permission cases run as.
        std::filesystem::permissions(directory_, std::filesystem::perms::all);
#endif
        std::filesystem::current_path(directory_);
        settings::ActivePrimitives() = settings::RealPrimitives();
        pricing::PriceMultipliers = {};
    }

    void TearDown() override {
        settings::ActivePrimitives() = settings::RealPrimitives();
        std::filesystem::current_path(previous_);
        // Removable again, whatever a test did to the permissions or attributes inside.
        std::error_code ignored;
#ifdef _WIN32
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(directory_, ignored)) {
            ::SetFileAttributesW(entry.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
#else
        std::filesystem::permissions(directory_, std::filesystem::perms::all, ignored);
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(directory_, ignored)) {
            if (!entry.is_symlink()) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::all, ignored);
            }
        }
#endif
        std::filesystem::remove_all(directory_, ignored);
    }

    const std::filesystem::path& directory() const {
        return directory_;
    }

  private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};

} // namespace testsupport
