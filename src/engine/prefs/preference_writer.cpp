#include "engine/prefs/preference_writer.h"

#include <filesystem>
#include <utility>

#include "engine/assets/file_system.h"

namespace engine {

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PreferenceWriter::Post(std::string path, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        pending_ = Snapshot{std::move(path), std::move(bytes)};
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

Result<void> PreferenceWriter::WriteNow(const std::string& path, std::string_view bytes) {
    // The user may have removed the folder while the game ran.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!FileSystem::IsDirectory(folder)) (void)FileSystem::CreateDirectories(folder);
    return FileSystem::WriteAtomic(path, bytes);
}

void PreferenceWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool PreferenceWriter::Busy() {
    std::lock_guard lock(mutex_);
    return pending_ || writing_;
}

std::optional<Result<void>> PreferenceWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void PreferenceWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        Snapshot snapshot = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        Result<void> written = WriteNow(snapshot.path, snapshot.bytes);
        lock.lock();
        writing_ = false;
        outcome_ = std::move(written);
        if (!pending_) idle_.notify_all();
    }
}

}  // namespace engine
