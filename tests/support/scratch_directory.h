// A fresh temporary directory as the working directory for one test, and small helpers
// for the bytes of the settings file in it.
#pragma once

#include "pricing/multipliers.h"
#include "pricing/system_calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// Nine binary64 values as the settings file holds them: little-endian, status first.
inline Bytes EncodeTable(const pricing::MultiplierTable& table) {
    Bytes bytes;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        // Copied from memory, never through a floating-point register, which could quiet a
        // signalling NaN on 32-bit x86.
        std::uint64_t bits;
        std::memcpy(&bits, &pricing::MultiplierEntry(table, k), sizeof bits);
        for (int i = 0; i < 8; ++i) {
            bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
        }
    }
    return bytes;
}

inline bool SameBits(const pricing::MultiplierTable& a, const pricing::MultiplierTable& b) {
    return EncodeTable(a) == EncodeTable(b);
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in the working directory.
inline std::set<std::string> DirectoryEntries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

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
