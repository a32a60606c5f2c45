// Reading the settings file as far as it goes, to show what a short file still holds.
#pragma once

#include "settings/io_error.h"
#include "pricing/multipliers.h"

#include <optional>
#include <string>

namespace settings_tool {

struct FactorsRead {
    pricing::MultiplierTable table{}; // entries not read are 0.0, as in the window
    int count = 0;                    // entries read, in file order
    std::optional<pricing::IOError> error;
};

// Reads the file at path with the same reading as the window's start-up. A failure is kept
// in the result, not raised.
FactorsRead ReadFactors(const std::string& path);

// The message for a failed read: the window's text, and which entries were read where
// the file could be opened.
std::string ReadFailure(const std::string& path, const FactorsRead& read);

// The whole table, or raises Refusal with ReadFailure.
pricing::MultiplierTable ReadAllFactors(const std::string& path);

} // namespace settings_tool
