// Any bytes as setting.dat, loaded through the real file calls in a scratch directory; then
// the bid for every pair of list positions (and no selection) with a fuzzed value, each
// compared with the hardware's long double where that is the 80-bit format.
//
// Input: four bytes of value (little-endian), then the whole content of setting.dat.
#include "pricing/bid.h"
#include "pricing/binary64.h"
#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/settings_file.h"
#include "tests/support/bid_outcome.h"
#include "tests/support/long_double_bid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "settings_fuzzer: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what) {
    if (!condition) {
        Fail(what);
    }
}

void WriteSettings(const std::uint8_t* data, std::size_t size) {
    const int fd = ::open("setting.dat", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Check(fd >= 0, "cannot create setting.dat");
    Check(::write(fd, data, size) == static_cast<ssize_t>(size), "cannot write setting.dat");
    ::close(fd);
}

// A record of the file as the 64 bits of a binary64.
std::uint64_t RecordBits(const std::uint8_t* bytes) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return bits;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One scratch directory for the whole run; each input overwrites setting.dat in it.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bidquill-fuzz-XXXXXX";
    Check(::mkdtemp(pattern.data()) != nullptr, "cannot create a scratch directory");
    Check(::chdir(pattern.c_str()) == 0, "cannot enter the scratch directory");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return -1;
    }
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) {
        raw |= std::uint32_t{data[i]} << (8 * i);
    }
    const auto value = static_cast<std::int32_t>(raw);
    const std::uint8_t* content = data + 4;
    const std::size_t length = size - 4;
    WriteSettings(content, length);

    pricing::PriceMultipliers = {};
    const std::size_t complete = length / 8 < 9 ? length / 8 : 9;
    try {
        settings::LoadMultipliers();
        Check(complete == 9, "a short file loaded without an error");
    } catch (const settings::IOError& error) {
        Check(complete < 9, "a whole file raised an error");
        Check(error.code() == 100, "a short file gave a code other than 100");
        Check(std::strcmp(error.what(), "Read beyond end of file") == 0,
              "a short file gave the wrong message");
    }
    for (std::size_t k = 0; k < 9; ++k) {
        const std::uint64_t expected = k < complete ? RecordBits(content + 8 * k) : 0;
        const double& entry =
            pricing::MultiplierEntry(pricing::PriceMultipliers, static_cast<int>(k));
        Check(pricing::Binary64(entry).Bits() == expected, "a table entry differs from its record");
    }

    for (pricing::PlayerStatus status = -1; status <= pricing::StatusCount; ++status) {
        for (pricing::PriceReason reason = -1; reason <= pricing::ReasonCount; ++reason) {
            const testsupport::BidOutcome got =
                testsupport::EvaluateBid(pricing::CalculateBid, value, status, reason);
            const bool listed = status >= 0 && status < pricing::StatusCount && reason >= 0 &&
                                reason < pricing::ReasonCount;
            if (!listed) {
                Check(got.kind == testsupport::BidOutcome::NoSelection,
                      "a position outside the lists gave no NoSelection");
                continue;
            }
            if constexpr (testsupport::LongDoubleIsX87Extended) {
                const testsupport::BidOutcome want =
                    testsupport::EvaluateBid(testsupport::LongDoubleBid, value, status, reason);
                Check(got.kind == want.kind, "the outcome differs from long double");
                Check(got.bid == want.bid, "the bid differs from long double");
            }
        }
    }
    return 0;
}
