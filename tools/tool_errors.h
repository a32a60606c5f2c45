// The two ways the command stops short, each with its exit status: a command line it cannot
// make sense of, and an input or file it refuses.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace settings_tool {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

// The command line is wrong: unknown command or option, missing or extra arguments.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The input or the file was refused. Holds one message a line, each naming what it is about;
// nothing was written.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(std::vector<std::string> messages)
        : std::runtime_error(messages.empty() ? std::string() : messages.front()),
          messages_(std::move(messages)) {}
    explicit Refusal(const std::string& message) : Refusal(std::vector<std::string>{message}) {}
    const std::vector<std::string>& messages() const { return messages_; }

  private:
    std::vector<std::string> messages_;
};

} // namespace settings_tool
