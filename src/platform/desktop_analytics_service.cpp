/*
 * Both event forms funnel into one routine that, under a single mutex, writes to the log file if
 * one is set and then stores the record, so file and memory keep the same order. The same mutex
 * guards the scripted status, the delay and the counter, and readers get copies.
 */
#include "platform/desktop_analytics_service.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

void DesktopAnalyticsService::ScriptCheck(AnalyticsStatus status, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    status_ = status;
    delay_ = delay;
}

void DesktopAnalyticsService::SetLogFile(std::string path, std::uintmax_t limitBytes) {
    std::lock_guard lock(mutex_);
    logFile_ = std::move(path);
    logFileLimit_ = limitBytes;
}

void DesktopAnalyticsService::CheckDependencies(CheckDone done) {
    std::lock_guard lock(mutex_);
    // The status is copied into the call now, so a later ScriptCheck affects only later checks.
    checks_.After(delay_, [status = status_, done = std::move(done)] {
        if (done) done(status);
    });
    ++checkCount_;
}

void DesktopAnalyticsService::LogEvent(std::string_view name) { Record({std::string(name), "", ""}); }

void DesktopAnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Record({std::string(name), std::string(parameter), std::string(value)});
}

std::vector<AnalyticsRecord> DesktopAnalyticsService::Logged() const {
    std::lock_guard lock(mutex_);
    return logged_;
}

std::vector<std::string> DesktopAnalyticsService::LoggedNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(logged_.size());
    for (const AnalyticsRecord& record : logged_) names.push_back(record.name);
    return names;
}

int DesktopAnalyticsService::CheckCount() const {
    std::lock_guard lock(mutex_);
    return checkCount_;
}

void DesktopAnalyticsService::Record(AnalyticsRecord record) {
    std::lock_guard lock(mutex_);
    // Must come before the move below, which would leave AppendToFile an emptied record.
    if (!logFile_.empty()) AppendToFile(record);
    logged_.push_back(std::move(record));
}

// Takes no lock itself: Record already holds mutex_, which is not recursive.
void DesktopAnalyticsService::AppendToFile(const AnalyticsRecord& record) {
    namespace fs = std::filesystem;
    nlohmann::ordered_json line;
    line["time_ms"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    line["name"] = record.name;
    // The double braces build an object: parameter "level" with value "3" gives
    // "params":{"level":"3"}.
    if (!record.parameter.empty()) line["params"] = {{record.parameter, record.value}};
    // Event names come from anywhere in the game: bad UTF-8 must not throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    const fs::path path(logFile_);
    const std::uintmax_t size = fs::file_size(path, error);
    // With a limit of 100 and 90 bytes on disk, a 10-byte line still fits and an 11-byte one
    // rotates. A file that does not exist yet sets error and is created by the append below.
    if (!error && size + text.size() > logFileLimit_) {
        fs::rename(path, path.string() + ".1", error);
        if (error) fs::remove(path, error);
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    if (!out) {
        // One line per failing run is enough; the events stay in memory.
        engine::Log::Warning("Analytics: could not append to " + logFile_ + "; the event log file is off.");
        // Cleared only after the message has used it; Record then skips the file until SetLogFile
        // names one again.
        logFile_.clear();
    }
}
