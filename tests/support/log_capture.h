#pragma once
// Collects log lines while alive, for checking exact texts.

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogEntry> Entries() const;
    std::vector<engine::LogEntry> Lines(engine::LogLevel level) const;
    // Number of lines at the level whose text contains every piece.
    int Count(engine::LogLevel level, std::initializer_list<std::string> pieces = {}) const;
    int Count(engine::LogLevel level, const char* piece) const { return Count(level, {std::string(piece)}); }
    bool Has(engine::LogLevel level, const std::string& needle) const { return Count(level, {needle}) > 0; }
    int Errors() const;
    void Clear();

private:
    int sink_ = 0;
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
};

}  // namespace testsupport
