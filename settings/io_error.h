// The error raised by a failing step of a settings-file operation.
#pragma once

#include <stdexcept>
#include <string>

namespace settings {

// The codes the messages were made for: the operating system's numbers for a missing file,
// a bad name, too many open files and a denied access, and the file layer's own codes.
inline constexpr int FileNotFoundCode = 2;
inline constexpr int InvalidFilenameCode = 3;
inline constexpr int TooManyOpenFilesCode = 4;
inline constexpr int AccessDeniedCode = 5;
inline constexpr int ShortReadCode = 100;
inline constexpr int ShortWriteCode = 101;
inline constexpr int InvalidNumericInputCode = 106;

// The message shown for an I/O error code ("File not found", "I/O error 27", ...).
std::string IOErrorMessage(int code);

// "I/O error N": the message of a code that has no text of its own.
std::string NumberedIOErrorMessage(int code);

class IOError : public std::runtime_error {
  public:
    // An error with the message that belongs to its code.
    explicit IOError(int code) : IOError(code, IOErrorMessage(code)) {}
    IOError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

    // Why, in a few words, where the file layer knows more than the message says ("a folder",
    // "no permission"); empty otherwise. The window shows the message alone; the settings
    // command shows both.
    const std::string& reason() const { return reason_; }
    IOError Because(std::string reason) const {
        IOError error = *this;
        error.reason_ = std::move(reason);
        return error;
    }

    // The file the failure is about when it is not the one the caller named: the writers'
    // lock file or a new file beside it; empty otherwise. Callers name this file, where
    // given, instead of their own (FileOfError).
    const std::string& file() const { return file_; }
    IOError About(std::string file) const {
        IOError error = *this;
        error.file_ = std::move(file);
        return error;
    }

  private:
    int code_;
    std::string reason_;
    std::string file_;
};

} // namespace settings

namespace settings {

// The file a message about error names: the one error is about, else path, the one the
// caller named.
inline const std::string& FileOfError(const IOError& error, const std::string& path) {
    return error.file().empty() ? path : error.file();
}

} // namespace settings
