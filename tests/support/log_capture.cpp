#include "support/log_capture.h"

namespace testsupport {

LogCapture::LogCapture() {
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() { engine::Log::RemoveSink(sink_); }

std::vector<engine::LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

int LogCapture::Count(engine::LogLevel level, const std::string& needle) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level && e.text.find(needle) != std::string::npos) ++n;
    return n;
}

int LogCapture::Errors() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level == engine::LogLevel::Error) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace testsupport
