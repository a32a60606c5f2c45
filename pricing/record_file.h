// Files of fixed-size records, each step checked as soon as it returns: a failing step
// raises IOError. The operating-system side lives in record_file_posix.cpp.
#pragma once

#include <cstddef>
#include <string>

namespace pricing {

class RecordFile {
  public:
    // Opens an existing file for reading only.
    static RecordFile OpenForReading(const std::string& path);
    // Creates a new file for writing; a file left at that path by an earlier, interrupted
    // run is removed first. It takes the permission bits of permissionsFrom where that
    // file exists.
    static RecordFile CreateFresh(const std::string& path, const std::string& permissionsFrom);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&&) = delete;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile(); // closes without reporting, if still open

    // Exactly size bytes, or IOError 100 (fewer were there) or the system's error.
    void ReadRecord(void* record, std::size_t size);
    // Exactly size bytes, or IOError 101 (fewer were taken) or the system's error.
    void WriteRecord(const void* record, std::size_t size);
    // Forces what was written to the disk.
    void Flush();
    void Close();
    // Closes without reporting; for clean-up after an earlier failure.
    void CloseQuietly() noexcept;

  private:
    explicit RecordFile(int handle) : handle_(handle) {}
    int handle_;
};

// Raises IOError if a file exists at path and cannot be opened for writing.
void RequireWritableIfPresent(const std::string& path);

// The file a chain of symbolic links at path ends in; path itself when it is no link.
std::string ResolveSymbolicLinks(const std::string& path);

// Puts the file at from in the place of the file at to, in one step.
void ReplaceFile(const std::string& from, const std::string& to);

// Removes the file at path, if there is one, without reporting.
void RemoveFileQuietly(const std::string& path) noexcept;

} // namespace pricing
