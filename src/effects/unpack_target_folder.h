#pragma once
// UnpackTargetFolder: writes files below one folder without ever leaving it.
// Folders on the way are opened one component at a time without following
// links, so a link already in the folder is never written through; each
// file is written under a fresh temporary name and renamed into place, so no
// half-written file ever carries its final name.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/result.h"

class UnpackTargetFolder {
public:
    // Fills the open file; a failure abandons it.
    using Filler = std::function<engine::Result<void>(int fd)>;

    ~UnpackTargetFolder();
    UnpackTargetFolder(const UnpackTargetFolder&) = delete;
    UnpackTargetFolder& operator=(const UnpackTargetFolder&) = delete;
    UnpackTargetFolder(UnpackTargetFolder&& other) noexcept;

    // Creates the folder (with missing parents) and opens it.
    static engine::Result<UnpackTargetFolder> Open(const std::string& path);

    // Makes the folders `parts` below this one (each a plain name) and writes
    // `file` in the last of them. A refusal here (a link or a file where a
    // folder should be) is reported as such, so callers can tell it from a
    // failing disk.
    struct Outcome {
        bool refused = false;
        std::string reason;
    };
    Outcome WriteFile(const std::vector<std::string>& parts, const std::string& file, const Filler& fill);

private:
    explicit UnpackTargetFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_ = -1;
    std::string path_;
};
