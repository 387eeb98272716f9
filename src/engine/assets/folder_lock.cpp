#include "engine/assets/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FolderLock FolderLock::Take(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // Read-only is enough for flock, and works on a lock file left read-only.
    // No wait on a pipe put in its place, and no link followed out of the folder.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return {State::Unavailable, -1, path + " could not be opened: " + std::strerror(errno)};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {State::Unavailable, -1, path + " is not a regular file"};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return {State::InUse, -1, path + " is held by another process"};
        return {State::Unavailable, -1, path + " could not be locked: " + std::strerror(error)};
    }
    return {State::Held, fd, ""};
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), reason_(std::move(other.reason_)) {
    other.state_ = State::Unavailable;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        state_ = std::exchange(other.state_, State::Unavailable);
        fd_ = std::exchange(other.fd_, -1);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
    // Closing the only descriptor of the open file drops the lock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
