// What the settings file's tests share on every platform: tables that show which entries an
// operation touched, the check of a raised error, and the frame of the fault sweeps, which fail
// each system call of a clean run in turn, with each fault, and let the test check what is left.
#pragma once

#include "pricing/multipliers.h"
#include "settings/io_error.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testsupport {

// Nine values that are none of the defaults, to see which entries an operation touched.
inline pricing::MultiplierTable Marker() {
    pricing::MultiplierTable t{};
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        pricing::MultiplierEntry(t, k) = 100.0 + k;
    }
    return t;
}

// Entries 0..count-1 (file order) from first, the rest from rest.
inline pricing::MultiplierTable Mixed(const pricing::MultiplierTable& first,
                                      const pricing::MultiplierTable& rest, int count) {
    pricing::MultiplierTable t = rest;
    for (int k = 0; k < count; ++k) {
        pricing::MultiplierEntry(t, k) = pricing::MultiplierEntry(first, k);
    }
    return t;
}

// Runs operation, which must raise the I/O error of code and message.
inline void ExpectIOError(const std::function<void()>& operation, int code, const char* message) {
    try {
        operation();
        ADD_FAILURE() << "no error";
    } catch (const settings::IOError& e) {
        EXPECT_EQ(e.code(), code);
        EXPECT_STREQ(e.what(), message);
    }
}

// The sweeps' file holds FileTable; the table starts as StartTable, unlike both it and the
// defaults, so that what a failed operation left in it shows.
inline pricing::MultiplierTable FileTable() {
    return {{11.5, 12.25, 13.125, 14.0625, 15.5}, {16.75, 17.875, 18.5, 19.25}};
}
inline pricing::MultiplierTable StartTable() {
    return {{-1.0, -2.0, -3.0, -4.0, -5.0}, {-6.0, -7.0, -8.0, -9.0}};
}

// The table after a load that read count records before it failed.
inline pricing::MultiplierTable PartlyLoaded(int count) {
    return Mixed(FileTable(), StartTable(), count);
}

// How the chosen call fails.
enum class Fault {
    Error,       // fails with the chosen system error number
    Short,       // a read or write that moves half the bytes asked for
    Interrupted, // fails once as a signal would make it (EINTR), where the platform has that
};

inline const char* FaultName(Fault fault) {
    switch (fault) {
    case Fault::Error:
        return "error";
    case Fault::Short:
        return "short transfer";
    case Fault::Interrupted:
        return "interrupted";
    }
    return "?";
}

// One fault to try: how the call fails, and the platform's error number for it.
struct FaultCase {
    Fault fault;
    unsigned long error;
};

// The call to fail: its index in the trace of a clean run, and how.
struct Injection {
    std::optional<std::size_t> at;
    Fault fault = Fault::Error;
    unsigned long error = 0;
};

// What an operation must raise for a fault.
struct ExpectedError {
    int code;
    const char* message;
};

// The sweep: for each call of a clean run's trace, and each fault that applies to it (a
// short transfer only where bytes move), runs check with the call's index and the fault,
// under a trace that names both.
template <typename Step> struct Sweep {
    std::function<bool(const Step&)> movesBytes;
    std::function<std::string(const Step&)> describe;
    std::function<std::string(unsigned long)> errorName;

    void Run(const std::vector<Step>& steps, std::span<const FaultCase> cases,
             const std::function<void(std::size_t, const FaultCase&)>& check) const {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            for (const FaultCase& fault : cases) {
                if (fault.fault == Fault::Short && !movesBytes(steps[i])) {
                    continue;
                }
                SCOPED_TRACE(std::string(FaultName(fault.fault)) + " " + errorName(fault.error) +
                             " at call " + std::to_string(i) + ", " + describe(steps[i]));
                check(i, fault);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
};

} // namespace testsupport
