// The full 128-bit product of two 64-bit integers, on compilers with and without a
// 128-bit integer type.
#pragma once

#include <cstdint>

namespace pricing {

struct UInt128 {
    std::uint64_t high;
    std::uint64_t low;
};

inline UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Wide;
    // One operand is widened before multiplying; a plain a * b would lose the high half.
    const Wide p = static_cast<Wide>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    // Three terms below 2^32 cannot overflow 64 bits; what exceeds 32 bits is the carry into high.
    // With a and b both 2^64 - 1, middle is 0xFFFFFFFE + 1 + 1 = 2^32, so the carry is 1, high
    // 2^64 - 2 and low 1.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
#endif
}

} // namespace pricing
