#pragma once
// The desktop stand-in of the analytics backend. Its dependency check ends
// after a delay on a thread of its own with the scripted status (available
// by default). Every event is kept in order for tests; when a log file is
// set (the window build does), events are appended to it as JSON lines.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/analytics_service.h"
#include "platform/delayed_calls.h"

struct AnalyticsRecord {
    std::string name;
    std::string parameter;  // "" when logged without one
    std::string value;
    bool operator==(const AnalyticsRecord&) const = default;
};

class DesktopAnalyticsService : public AnalyticsService {
public:
    static constexpr std::chrono::milliseconds kDefaultCheckDelay{100};
    // Past this size the log file is started afresh (the old one is kept
    // once, beside it, with ".1" appended).
    static constexpr std::uintmax_t kDefaultLogFileLimit = 1 << 20;

    DesktopAnalyticsService() = default;
    DesktopAnalyticsService(const DesktopAnalyticsService&) = delete;
    DesktopAnalyticsService& operator=(const DesktopAnalyticsService&) = delete;
    // Checks still waiting out their delay end at once, without a status.
    ~DesktopAnalyticsService() override = default;

    void ScriptCheck(AnalyticsStatus status, std::chrono::milliseconds delay);
    void SetLogFile(std::string path, std::uintmax_t limitBytes = kDefaultLogFileLimit);

    void CheckDependencies(CheckDone done) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

    std::vector<AnalyticsRecord> Logged() const;
    std::vector<std::string> LoggedNames() const;
    int CheckCount() const;

private:
    void Record(AnalyticsRecord record);
    void AppendToFile(const AnalyticsRecord& record);

    mutable std::mutex mutex_;
    AnalyticsStatus status_ = AnalyticsStatus::Available;
    std::chrono::milliseconds delay_ = kDefaultCheckDelay;
    std::vector<AnalyticsRecord> logged_;
    int checkCount_ = 0;
    std::string logFile_;
    std::uintmax_t logFileLimit_ = kDefaultLogFileLimit;
    // Last, so the checks still waiting end before the rest goes.
    DelayedCalls checks_;
};
