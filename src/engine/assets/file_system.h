#pragma once
// Plain file access. Everything is binary-safe and reports failures with the
// path and the system's reason; callers decide how loudly to log.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// The steps of an atomic write, so tests can break one of them on purpose.
enum class WriteStep {
    Open,        // creating the temporary file
    Write,       // writing the bytes (injected as a short write: disk full)
    Sync,        // flushing the temporary file to disk
    Rename,      // moving the temporary file over the target
    SyncFolder,  // flushing the folder entry (the new file is already in place)
};

class FileSystem {
public:
    // Room for the largest built asset (the image archive) with a wide margin.
    static constexpr size_t kDefaultReadCap = size_t{64} << 20;
    // Saves and preferences are kilobytes; anything near this is not ours.
    static constexpr size_t kStoredFileCap = size_t{4} << 20;

    // Reads a regular file (or a link to one) of at most `maxBytes`. A folder,
    // a named pipe, a device or a socket in its place is refused at once,
    // without waiting on it, as is a larger file.
    static Result<std::string> ReadAll(const std::string& path, size_t maxBytes = kDefaultReadCap);
    // The size of a regular file (or of the one a link names); other kinds
    // are refused as ReadAll refuses them.
    static Result<uint64_t> RegularFileSize(const std::string& path);
    // Reads exactly `length` bytes from `offset` of a regular file, for
    // formats that index their own parts. A file that ends sooner fails: it
    // was cut short or changed since its index was read.
    static Result<std::string> ReadRange(const std::string& path, uint64_t offset, size_t length);
    static bool Exists(const std::string& path);
    // The first of `nameFor(first)` .. `nameFor(last)` that names nothing yet
    // (where a damaged file is kept aside), or "" when every one is taken.
    static std::string FirstFreeName(const std::function<std::string(int)>& nameFor, int first, int last);
    static bool IsDirectory(const std::string& path);
    // Succeeds if the folder exists afterwards (including when it already did).
    static Result<void> CreateDirectories(const std::string& path);
    // Removes a file or an empty folder; a missing path is not an error.
    static Result<void> Remove(const std::string& path);
    // Replaces `to` if it exists.
    static Result<void> Rename(const std::string& from, const std::string& to);

    // Writes through a temporary file in the same folder that is synced and
    // renamed over the target, so a crash or failure leaves either the old
    // file or the new one, whole. The temporary never outlives the call.
    static Result<void> WriteAtomic(const std::string& path, std::string_view bytes);
    // Removes what atomic writes of processes no longer running left in
    // `folder` when they were killed mid-write (".<name>.tmp-<pid>-<n>"
    // files); returns how many went. Nothing else is touched.
    static int RemoveLeftoverTemporaries(const std::string& folder);

    // Test hook: the next `count` atomic writes fail at `step`.
    static void InjectWriteFailure(WriteStep step, int count = 1);
    static void ClearInjectedFailures();
    // Test hook: called with the path after each atomic write puts its file
    // in place (on the writing thread), so a test can see every state of
    // the disk a kill could leave; an empty function stops it.
    static void ObserveWrites(std::function<void(const std::string& path)> observer);
};

std::string_view WriteStepName(WriteStep step);

}  // namespace engine
