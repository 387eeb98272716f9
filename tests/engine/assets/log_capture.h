/*
 * Registers a sink with the log on construction, copies each entry it receives, and removes the
 * sink on destruction. Tests then filter or count the copies.
 */
#pragma once
// Collects the engine's log lines while it lives.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::test {

class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddSink([this](const LogEntry& entry) {
            std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        });
    }
    ~LogCapture() { Log::RemoveSink(id_); }
    // The sink holds this object's address, and a copy would remove the same sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Lines(LogLevel level) const {
        // The result is a copy, so callers search it without the lock.
        std::lock_guard lock(mutex_);
        std::vector<LogEntry> found;
        std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(found),
                     [level](const LogEntry& e) { return e.level == level; });
        return found;
    }
    // How many lines of this level contain every one of the given pieces.
    int Count(LogLevel level, std::initializer_list<std::string> pieces = {}) const {
        int count = 0;
        for (const LogEntry& entry : Lines(level)) {
            // With no pieces this is true for each entry, so Count gives all lines of the level.
            bool all = std::all_of(pieces.begin(), pieces.end(),
                                   [&](const std::string& p) { return entry.text.find(p) != std::string::npos; });
            count += all;
        }
        return count;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine::test
