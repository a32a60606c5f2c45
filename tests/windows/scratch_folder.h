// A fresh folder under the user's temporary folder as the working directory of one test, the
// real system calls and an all-zero table; and the bytes of files in it.
#pragma once

#include "pricing/multipliers.h"
#include "pricing/system_calls_win32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace windowstest {

using Bytes = std::vector<unsigned char>;

// Nine binary64 values as the settings file holds them: little-endian, status first.
inline Bytes EncodeTable(const pricing::MultiplierTable& table) {
    Bytes bytes;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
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

inline std::set<std::string> DirectoryEntries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

inline void SetReadOnly(const std::string& path, bool readOnly) {
    const std::wstring wide = std::filesystem::path(path).wstring();
    DWORD attributes = ::GetFileAttributesW(wide.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
    attributes = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                          : attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), attributes)) << path;
}

class ScratchFolder : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::random_device random;
        for (int attempt = 0; folder_.empty() && attempt < 100; ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("bidquill-" + std::to_string(random()));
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
        std::filesystem::current_path(previous_);
        // Removable again, whatever a test marked read-only inside.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored)) {
            ::SetFileAttributesW(entry.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

} // namespace windowstest
