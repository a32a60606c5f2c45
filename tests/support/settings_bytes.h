// The bytes of settings files in a test's folder: a table as the file holds it, files written
// and read whole, the names in the working directory. Free of any test framework: the
// GoogleTest suites and the Qt window tests both use it.
#pragma once

#include "pricing/multipliers.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// Nine binary64 values as the settings file holds them: little-endian, status first.
inline Bytes EncodeTable(const pricing::MultiplierTable& table) {
    Bytes bytes;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        // Copied from memory (bit_cast takes its argument by reference), never through a
        // floating-point register, which could quiet a signalling NaN on 32-bit x86.
        const auto bits = std::bit_cast<std::uint64_t>(pricing::MultiplierEntry(table, k));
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
    if (!out.good()) {
        throw std::runtime_error("cannot write " + path); // fails the test that called it
    }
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

} // namespace testsupport
