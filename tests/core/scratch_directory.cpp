/*
 * Makes a uniquely named temporary directory, switches the process into it, and on destruction
 * switches back and deletes it. The working directory belongs to the whole process, so overlapping
 * instances must end in reverse order.
 */
#include "scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, whose final
    // content is the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "bidquill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory");
    }
    path_ = pattern;
    // Open to the unprivileged user that permission tests run as.
    ::chmod(path_.c_str(), 0777);
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    // Passed to the filesystem calls so that they report errors here rather than throw from the
    // destructor.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // Make everything removable again, whatever a test did to the permissions.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        ::chmod(entry.path().c_str(), 0777);
    }
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
