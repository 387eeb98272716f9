/*
 * Writes files below one target folder without following links found inside it. Open makes the
 * folder and holds a descriptor to it; WriteFile walks down from that descriptor one name at a
 * time, then fills a temporary file and renames it over the final name. A reader of the final name
 * therefore sees the old content or the complete new one. The path strings serve only the messages
 * once the target is open.
 */
#include "effects/unpack_target_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::string SystemReason() { return std::strerror(errno); }

// The folder being walked into; closed when it is not the root's.
class FolderFd {
public:
    // Starts at the root's descriptor, which is borrowed: UnpackTargetFolder keeps it open for
    // later writes.
    explicit FolderFd(int root) : root_(root), fd_(root) {}
    ~FolderFd() { Release(); }
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    int Get() const { return fd_; }
    // Takes over fd. The caller opens it relative to the current folder first, as that one is
    // closed here.
    void Replace(int fd) {
        Release();
        fd_ = fd;
    }

private:
    void Release() {
        if (fd_ != root_) ::close(fd_);
    }
    int root_;
    int fd_;
};

}  // namespace

UnpackTargetFolder::~UnpackTargetFolder() {
    if (fd_ >= 0) ::close(fd_);
}

UnpackTargetFolder::UnpackTargetFolder(UnpackTargetFolder&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
    // Leaves the source with nothing to close, so the descriptor is closed once, by the new owner.
    other.fd_ = -1;
}

engine::Result<UnpackTargetFolder> UnpackTargetFolder::Open(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return engine::Fail("the folder " + path + " could not be made: " + ec.message());
    // The target itself is the caller's choice and may be a link.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return engine::Fail("the folder " + path + " could not be opened: " + SystemReason());
    return UnpackTargetFolder(fd, path);
}

// The outcome's first value is true where a link or a non-folder stands in the way and false for a
// system failure; an empty outcome means done. Folders made before a failure stay.
UnpackTargetFolder::Outcome UnpackTargetFolder::WriteFile(const std::vector<std::string>& parts,
                                                          const std::string& file, const Filler& fill) {
    FolderFd folder(fd_);
    std::string where = path_;
    for (const std::string& part : parts) {
        where += "/" + part;
        // An existing entry is accepted here whatever it is; the open below decides whether it is
        // a folder.
        if (::mkdirat(folder.Get(), part.c_str(), 0777) != 0 && errno != EEXIST)
            return {false, "the folder " + where + " could not be made: " + SystemReason()};
        // O_NOFOLLOW guards only the last name of a path, which is why the parts are opened one by
        // one and not as a joined path.
        int next = ::openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            if (errno == ELOOP || errno == ENOTDIR)
                return {true, where + " is a link or a file, not a folder, and is not written into"};
            return {false, "the folder " + where + " could not be opened: " + SystemReason()};
        }
        folder.Replace(next);
    }
    // With no file name the call only makes the folders.
    if (file.empty()) return {};
    struct stat existing {};
    // Looks at the entry itself, not at what a link points to. A missing file fails the call and
    // goes on; a regular file is replaced by the rename.
    if (::fstatat(folder.Get(), file.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(existing.st_mode))
        return {true, where + "/" + file + " is a link and is not replaced"};

    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The process id separates processes and the shared counter separates threads and retries:
        // "a.txt" in process 42 may give ".a.txt.part-42-0".
        temp = "." + file + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // O_EXCL never opens what already stands there, a link included.
        fd = ::openat(folder.Get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; other errors would come back each time.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, "a temporary file in " + where + " could not be made: " + SystemReason()};
    std::string path = where + "/" + file;
    engine::Result<void> filled = fill(fd);
    // Closed whether or not the fill worked, so fill must leave the descriptor open. A late write
    // error can surface here, and it must stop the rename.
    bool closed = ::close(fd) == 0;
    if (filled && !closed) filled = engine::Fail("the file " + path + " could not be closed: " + SystemReason());
    // Renaming never follows a link: one put there since the check is itself
    // replaced, and what it pointed at stays as it was.
    if (filled && ::renameat(folder.Get(), temp.c_str(), folder.Get(), file.c_str()) != 0)
        filled = engine::Fail("the file " + path + " could not be put in place: " + SystemReason());
    // Removes the temporary file after a failed fill, close or rename; a file already under the
    // final name is untouched.
    if (!filled) {
        ::unlinkat(folder.Get(), temp.c_str(), 0);
        return {false, filled.Reason()};
    }
    return {};
}
