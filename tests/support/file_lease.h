#pragma once
// Holds a write lease on a file of this process, so that anyone else's open
// of it blocks inside the kernel until Release (or the system's lease-break
// time): a transfer stuck where no callback can reach it.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace testsupport {

class FileLease {
public:
    explicit FileLease(const std::string& path) : oldHandler_(std::signal(SIGIO, SIG_IGN)) {
        // SIGIO is the break notice; ignored, it does not end the process.
        fd_ = ::open(path.c_str(), O_RDONLY);
        if (fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) != 0) Release();
    }
    ~FileLease() {
        Release();
        std::signal(SIGIO, oldHandler_);
    }
    FileLease(const FileLease&) = delete;
    FileLease& operator=(const FileLease&) = delete;

    // False where the file system has no leases; skip the test then.
    bool Held() const { return fd_ >= 0; }

    // True once another open waits on the lease, within `limit`.
    bool WaitForBlockedOpen(std::chrono::milliseconds limit = std::chrono::seconds(5)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Held() && ::fcntl(fd_, F_GETLEASE) == F_WRLCK && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Held() && ::fcntl(fd_, F_GETLEASE) != F_WRLCK;
    }

    void Release() {
        if (fd_ < 0) return;
        ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        ::close(fd_);
        fd_ = -1;
    }

private:
    void (*oldHandler_)(int);
    int fd_ = -1;
};

}  // namespace testsupport
