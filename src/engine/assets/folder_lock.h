#pragma once
// FolderLock: one process at a time on a folder. The lock is an flock on a
// file ".lock" in the folder, held while the object lives. The kernel drops
// it when the process ends in any way, so a crash never keeps the folder
// from the next start; programs the process starts do not inherit it.

#include <string>

namespace engine {

class FolderLock {
public:
    enum class State {
        Held,         // this process has the folder
        InUse,        // another process holds it
        Unavailable,  // no lock could be made there (a read-only folder...)
    };

    static constexpr const char* kFileName = ".lock";

    // Never waits: a folder held by another process answers InUse at once.
    static FolderLock Take(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State GetState() const { return state_; }
    // Why the lock is not held, with the lock file's path; empty when it is.
    const std::string& Reason() const { return reason_; }

private:
    FolderLock(State state, int fd, std::string reason) : state_(state), fd_(fd), reason_(std::move(reason)) {}
    void Release();

    State state_ = State::Unavailable;
    int fd_ = -1;
    std::string reason_;
};

}  // namespace engine
