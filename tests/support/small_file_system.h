// A small tmpfs mounted on a folder of the test's own and filled to the last byte, so that a
// write there fails as on a full disk (ENOSPC), with the real kernel's behaviour. Mounting
// needs root (CAP_SYS_ADMIN): where the system refuses, Mounted() is false and Why() says
// why, for the test's skip message. Unmounted (lazily) when the object goes.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace testsupport {

class SmallFileSystem {
  public:
    // Mounts a tmpfs of 64 KiB at folder, an empty folder that exists.
    explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") !=
            0) {
            why_ = std::string("cannot mount a tmpfs (") + std::strerror(errno) +
                   "): the full-disk case needs root";
            return;
        }
        mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }

    // Writes a filler file until the file system takes no more; true once it is full.
    bool Fill() {
        const int fd = ::open((folder_ + "/filler").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const std::string block(4096, 'x');
        int error = 0;
        for (int i = 0; i < 1000 && error == 0; ++i) {
            if (::write(fd, block.data(), block.size()) < 0) {
                error = errno;
            }
        }
        // The last partial block: byte by byte until that fails too.
        while (error == 0 || error == EINTR) {
            error = ::write(fd, "x", 1) < 0 ? errno : 0;
        }
        ::close(fd);
        return error == ENOSPC;
    }

  private:
    std::string folder_;
    std::string why_;
    bool mounted_ = false;
};

} // namespace testsupport
