// Binary64 values as eight little-endian bytes, whatever the host's byte order.
#pragma once

#include <bit>
#include <cstdint>

namespace pricing {

inline constexpr std::size_t RecordSize = 8;

inline void EncodeLittleEndian(double value, unsigned char (&bytes)[RecordSize]) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < RecordSize; ++i) {
        // Shifting the value fixes the order on every host: 1.0, 0x3FF0000000000000, gives six
        // zero bytes, then F0, 3F.
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

inline double DecodeLittleEndian(const unsigned char (&bytes)[RecordSize]) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < RecordSize; ++i) {
        // Widened to 64 bits first, as a promoted int could not take shifts up to 56.
        bits |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

} // namespace pricing
