// Binary64 values as eight little-endian bytes, whatever the host's byte order. Values are
// moved as their 64 bits and taken by reference: on 32-bit x86 a double passed by value may
// travel through the x87 stack, which would quiet a signalling NaN read from a file.
#pragma once

#include "pricing/binary64.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace settings {

inline constexpr std::size_t RecordSize = 8;

inline void EncodeLittleEndian(const double& value, unsigned char (&bytes)[RecordSize]) {
    const std::uint64_t bits = pricing::Binary64(value).Bits();
    for (std::size_t i = 0; i < RecordSize; ++i) {
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

inline void DecodeLittleEndian(const unsigned char (&bytes)[RecordSize], double& value) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < RecordSize; ++i) {
        bits |= std::uint64_t{bytes[i]} << (8 * i);
    }
    value = std::bit_cast<double>(bits);
}

} // namespace settings
