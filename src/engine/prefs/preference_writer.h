#pragma once
// PreferenceWriter: writes snapshots of the preference file on a thread of
// its own, so saving soon after a change never holds up a frame. A snapshot
// posted while an earlier one still waits replaces it: only the newest
// reaches the disk. The thread starts with the first post and ends with the
// writer, after finishing what was posted.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/result.h"

namespace engine {

class PreferenceWriter {
public:
    PreferenceWriter() = default;
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    void Post(std::string path, std::string bytes);
    // The write itself, on the calling thread: makes the folder again if it
    // went, then replaces the file atomically.
    static Result<void> WriteNow(const std::string& path, std::string_view bytes);
    // Blocks until nothing waits and nothing is being written.
    void Wait();
    bool Busy();
    // How the latest write since the last call ended, if one did.
    std::optional<Result<void>> TakeOutcome();

private:
    struct Snapshot {
        std::string path;
        std::string bytes;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Snapshot> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Result<void>> outcome_;
    std::thread thread_;
};

}  // namespace engine
