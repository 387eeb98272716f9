/*
 * Registers a log sink for the object's lifetime and keeps a copy of each entry it receives. One
 * mutex guards the list, and readers get copies, so a later line or Clear does not disturb them.
 */
#include "support/log_capture.h"

namespace testsupport {

LogCapture::LogCapture() {
    // The sink keeps this pointer, so the destructor has to remove it.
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

std::vector<engine::LogEntry> LogCapture::Lines(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<engine::LogEntry> out;
    for (auto& e : entries_)
        if (e.level == level) out.push_back(e);
    return out;
}

int LogCapture::Count(engine::LogLevel level, std::initializer_list<std::string> pieces) const {
    int n = 0;
    // Lines takes the lock itself; holding it here as well would deadlock, as std::mutex is not
    // recursive.
    for (auto& e : Lines(level)) {
        // With no pieces this stays true, and the level alone decides.
        bool all = true;
        for (auto& p : pieces) all = all && e.text.find(p) != std::string::npos;
        n += all;
    }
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
