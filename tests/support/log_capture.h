#pragma once
// Collects log lines while alive, for checking exact texts.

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
    // Number of lines at the level whose text contains `needle`.
    int Count(engine::LogLevel level, const std::string& needle) const;
    bool Has(engine::LogLevel level, const std::string& needle) const { return Count(level, needle) > 0; }
    int Errors() const;
    void Clear();

private:
    int sink_ = 0;
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
};

}  // namespace testsupport
