// The error raised by a failing step of a settings-file operation.
#pragma once

#include <stdexcept>
#include <string>

namespace pricing {

// Codes of the file layer's own failures, beside the operating system's.
inline constexpr int ShortReadCode = 100;
inline constexpr int ShortWriteCode = 101;

// The message shown for an I/O error code ("File not found", "I/O error 27", ...).
std::string IOErrorMessage(int code);

class IOError : public std::runtime_error {
  public:
    // An error with the message that belongs to its code.
    explicit IOError(int code) : IOError(code, IOErrorMessage(code)) {}
    IOError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

} // namespace pricing
