/*
 * Reads, writes and manages files through POSIX calls and std::filesystem, returning failures as
 * results with a reason. The content reads and the size query share one opening step, which
 * accepts regular files only and hands over an open descriptor that the caller must close. A write
 * goes to a temporary file beside the target, then is flushed, renamed into place and followed by
 * a flush of the folder, in that order. The names of those temporaries carry the writer's process
 * id, which the cleanup parses to tell abandoned files from live ones. The test hooks are
 * process-wide state behind one mutex.
 */
#include "engine/assets/file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// At most one is armed at a time; arming another replaces it, whatever count was left.
struct InjectedFailure {
    WriteStep step;
    int remaining;
};

// Guards g_injected and g_observer. The counter below is atomic and needs no lock.
std::mutex g_hookMutex;
std::optional<InjectedFailure> g_injected;
std::function<void(const std::string&)> g_observer;
std::atomic<unsigned> g_tempCounter{0};

// Claims one injected failure, if one is armed for this step.
bool ShouldFail(WriteStep step) {
    std::lock_guard lock(g_hookMutex);
    if (!g_injected || g_injected->step != step) return false;
    // Armed with a count of 2, the first hit leaves 1, the second disarms it, and the third write
    // goes through. A write that fails before reaching the step uses up nothing.
    if (--g_injected->remaining <= 0) g_injected.reset();
    return true;
}

// Takes the error number as an argument because callers close or unlink before the message is
// built, and those calls may change errno.
std::string Reason(const std::string& what, const std::string& path, int err) {
    return what + " '" + path + "': " + std::strerror(err);
}

std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    // A bare name such as "save.dat" has no parent, and an empty path cannot be opened for the
    // folder flush.
    return parent.empty() ? std::string(".") : parent.string();
}

// Called once the mode is known not to be a regular file. Links need no case, since fstat
// describes the file behind the link.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

// Whoever receives this owns fd and has to close it. The stat data was taken from that same
// descriptor, so it describes the file being read even if the path is replaced meanwhile.
struct OpenFile {
    int fd;
    struct stat st;
};

// Opens a regular file for reading. Non-blocking, so a named pipe in the
// file's place cannot hold the caller; reads of a regular file are not
// affected by the flag. Anything else is refused at once.
Result<OpenFile> OpenRegular(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Fail(Reason("cannot open", path, errno));
    OpenFile file{fd, {}};
    if (::fstat(fd, &file.st) != 0) {
        const int err = errno;
        ::close(fd);
        return Fail(Reason("cannot inspect", path, err));
    }
    if (!S_ISREG(file.st.st_mode)) {
        ::close(fd);
        return Fail("'" + path + "' is not a regular file but " + KindOf(file.st.st_mode));
    }
    return file;
}

constexpr std::string_view kTempMark = ".tmp-";

// The process id in a name TempPathFor made (".<name>.tmp-<pid>-<n>"), or 0.
pid_t TempWriterOf(std::string_view name) {
    // Searches from the end, because the target's own name may contain the mark. In
    // ".a.dat.tmp-812-2" the mark is at 6, the rest is "812-2" and the result is 812. A mark
    // before position 2 would leave no target name.
    const size_t mark = name.rfind(kTempMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
    std::string_view rest = name.substr(mark + kTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return 0;
    auto digits = [](std::string_view text) {
        return !text.empty() && text.size() < 12 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string_view pid = rest.substr(0, dash);
    // Both numbers must be plain digits, so a file that merely resembles a temporary gives 0 and
    // is left alone by the cleanup.
    if (!digits(pid) || !digits(rest.substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Signal 0 delivers nothing and only asks whether the process exists. EPERM means it does but
// belongs to another user. The pid must be positive, as kill gives 0 and negative numbers a
// meaning for groups.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::string TempPathFor(const std::string& path) {
    fs::path target(path);
    // Hidden, and unique per process and call, so writers never share one.
    std::string name(".");
    name += target.filename().string();
    name += kTempMark;
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(g_tempCounter.fetch_add(1));
    // Kept in the target's folder because rename cannot cross file systems. The third call in
    // process 812 for "saves/a.dat" gives "saves/.a.dat.tmp-812-2". TempWriterOf parses this form,
    // so the two must change together.
    return (target.parent_path() / name).string();
}

// Writes everything, riding over EINTR and partial writes.
bool WriteFully(int fd, std::string_view bytes, int& err) {
    size_t done = 0;
    if (ShouldFail(WriteStep::Write)) {
        // A full disk usually shows up as a short write followed by ENOSPC.
        size_t half = bytes.size() / 2;
        // Half the bytes really reach the file, so the caller's cleanup is tested on a partly
        // written temporary: 5 of 10 bytes, or none of 1.
        if (half > 0 && ::write(fd, bytes.data(), half) < 0) {
            err = errno;
            return false;
        }
        err = ENOSPC;
        return false;
    }
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        // No progress and no error would loop forever, so it is reported as a full disk.
        if (n == 0) {
            err = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string_view WriteStepName(WriteStep step) {
    switch (step) {
        case WriteStep::Open: return "open";
        case WriteStep::Write: return "write";
        case WriteStep::Sync: return "sync";
        case WriteStep::Rename: return "rename";
        case WriteStep::SyncFolder: return "sync folder";
    }
    // Reached only by a value outside the enum. With no default label, a compiler that checks
    // switches can point out a step that is missing here.
    return "?";
}

Result<std::string> FileSystem::ReadAll(const std::string& path, size_t maxBytes) {
    auto opened = OpenRegular(path);
    if (!opened) return Fail(opened.Reason());
    const int fd = opened->fd;
    const struct stat& st = opened->st;
    // Each failure after the open goes through here, so the descriptor is closed. The message is
    // built before the close, while errno still holds the read's error.
    auto refuse = [&](std::string why) -> Result<std::string> {
        ::close(fd);
        return Fail(std::move(why));
    };
    auto tooLarge = [&] { return "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes"; };
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) return refuse(tooLarge());
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        // Reads until end of file instead of trusting st_size, which served only for the early
        // refusal and the reserve. The data never exceeds maxBytes, so the subtraction in the
        // check below cannot wrap: with a cap of 10 and 8 bytes held, a read of 3 is refused.
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(Reason("cannot read", path, errno));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (static_cast<size_t>(n) > maxBytes - data.size()) return refuse(tooLarge());
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

// Opens the file instead of asking for its status by path, so a file that may not be read fails
// here as it would in ReadAll.
Result<uint64_t> FileSystem::RegularFileSize(const std::string& path) {
    auto opened = OpenRegular(path);
    if (!opened) return Fail(opened.Reason());
    ::close(opened->fd);
    return static_cast<uint64_t>(opened->st.st_size);
}

Result<std::string> FileSystem::ReadRange(const std::string& path, uint64_t offset, size_t length) {
    auto opened = OpenRegular(path);
    if (!opened) return Fail(opened.Reason());
    const int fd = opened->fd;
    // The range is tested by subtraction, since offset + length could wrap around. With a size of
    // 100 and an offset of 90, a length of 20 exceeds the 10 left and fails; an offset of 100 with
    // length 0 gives an empty string.
    const uint64_t size = static_cast<uint64_t>(opened->st.st_size);
    // Checked before anything is allocated: the length may come from a
    // damaged index.
    if (offset > size || length > size - offset) {
        ::close(fd);
        return Fail("'" + path + "' ends at byte " + std::to_string(size) + ", before the " + std::to_string(length) +
                    " bytes from byte " + std::to_string(offset) + " (cut short?)");
    }
    std::string data(length, '\0');
    size_t done = 0;
    while (done < length) {
        ssize_t n = ::pread(fd, data.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file shrank after its size was taken. It sets no errno, so it gets a
        // message of its own.
        if (n <= 0) {
            const int err = n < 0 ? errno : 0;
            ::close(fd);
            if (err != 0) return Fail(Reason("cannot read", path, err));
            return Fail("'" + path + "' ended at byte " + std::to_string(offset + done) +
                        " while it was read (cut short?)");
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return data;
}

bool FileSystem::Exists(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as existing, and
    // FirstFreeName passes over its name.
    return ::lstat(path.c_str(), &st) == 0;
}

std::string FileSystem::FirstFreeName(const std::function<std::string(int)>& nameFor, int first, int last) {
    for (int n = first; n <= last; ++n) {
        std::string candidate = nameFor(n);
        if (!Exists(candidate)) return candidate;
    }
    // Also the result when last is below first, as then no name is tried.
    return {};
}

bool FileSystem::IsDirectory(const std::string& path) {
    std::error_code ec;
    // Follows links, so a link to a folder counts. An error, such as a missing path, gives false.
    return fs::is_directory(path, ec);
}

Result<void> FileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by what is on disk afterwards and not by the call's own result, so a folder that
    // another process made at the same moment is a success. If something else holds the name and
    // no error was set, one is filled in for the message.
    if (IsDirectory(path)) return {};
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return Fail("cannot create folder '" + path + "': " + ec.message());
}

Result<void> FileSystem::Remove(const std::string& path) {
    std::error_code ec;
    // For a missing path this returns false without setting an error, and so counts as success. A
    // folder that still has entries sets one.
    fs::remove(path, ec);
    if (ec) return Fail("cannot remove '" + path + "': " + ec.message());
    return {};
}

Result<void> FileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Fail("cannot rename '" + from + "' to '" + to + "': " + std::strerror(errno));
    }
    return {};
}

Result<void> FileSystem::WriteAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = TempPathFor(path);
    if (ShouldFail(WriteStep::Open)) {
        return Fail(Reason("cannot create temporary file", temp, EACCES));
    }
    // O_EXCL makes the open fail if the name is already there, link or file, so nothing existing
    // is written over.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(Reason("cannot create temporary file", temp, errno));

    // From here on every failure must take the temporary away again.
    auto abandon = [&](const std::string& what, int err) -> Result<void> {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(Reason(what, path, err));
    };

    int err = 0;
    if (!WriteFully(fd, bytes, err)) return abandon("cannot write", err);
    if (ShouldFail(WriteStep::Sync)) return abandon("cannot flush", EIO);
    // Must come before the rename. Otherwise a power cut could leave the new name pointing at data
    // that never reached the disk, with the old file gone.
    if (::fsync(fd) != 0) return abandon("cannot flush", errno);
    // close can report a delayed write error on some file systems.
    int closeResult = ::close(fd);
    // Marks the descriptor as closed, so abandon does not close it a second time. By then the
    // number could belong to a file opened by another thread.
    fd = -1;
    if (closeResult != 0) return abandon("cannot close", errno);

    if (ShouldFail(WriteStep::Rename)) return abandon("cannot replace", EXDEV);
    // Replaces the directory entry itself: if the path is a link, the link goes and its target
    // stays unchanged. The file also gets the temporary's permissions, not those of the old one.
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot replace", errno);

    // The new file is in place; without the folder sync a power cut may still
    // bring back the old one, which is whole too, so this only warns.
    const std::string folder = FolderOf(path);
    int syncErr = 0;
    // Unlike the other steps, an injected failure here leads to a warning and the call still
    // succeeds, as with a real one.
    if (ShouldFail(WriteStep::SyncFolder)) {
        syncErr = EIO;
    } else if (int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd < 0) {
        syncErr = errno;
    } else {
        if (::fsync(dirFd) != 0) syncErr = errno;
        ::close(dirFd);
    }
    if (syncErr != 0) Log::Warning(Reason("FileSystem: wrote but could not flush folder", folder, syncErr));
    std::function<void(const std::string&)> observer;
    {
        std::lock_guard lock(g_hookMutex);
        // Copied under the lock but called after it is released, so an observer may use the hooks
        // or write files itself without a deadlock.
        observer = g_observer;
    }
    if (observer) observer(path);
    return {};
}

int FileSystem::RemoveLeftoverTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    // A folder that is missing or cannot be read sets ec and ends the loop, so the result is 0 or
    // the count so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = TempWriterOf(it->path().filename().string());
        // A running writer (another copy of the game) still needs its file.
        if (writer <= 0 || writer == ::getpid() || ProcessRuns(writer)) continue;
        std::error_code typeError;
        // is_regular_file looks through links, so links are ruled out separately.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void FileSystem::InjectWriteFailure(WriteStep step, int count) {
    std::lock_guard lock(g_hookMutex);
    // A count of zero or less disarms whatever was set.
    if (count <= 0) {
        g_injected.reset();
        return;
    }
    g_injected = InjectedFailure{step, count};
}

void FileSystem::ClearInjectedFailures() {
    std::lock_guard lock(g_hookMutex);
    // The write observer stays in place; passing an empty function to ObserveWrites removes it.
    g_injected.reset();
}

void FileSystem::ObserveWrites(std::function<void(const std::string& path)> observer) {
    std::lock_guard lock(g_hookMutex);
    // Replaces the previous observer. A write that has already taken its copy may still call the
    // old one after this returns.
    g_observer = std::move(observer);
}

}  // namespace engine
