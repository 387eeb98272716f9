#pragma once
// AnalyticsService: the analytics backend as the game sees it. A dependency
// check that ends, on a thread of the service's own, with a status; and
// event logging by name, with or without one text parameter, callable from
// any thread.
//
// The current service is process-wide; a fresh engine world puts a new
// desktop stand-in back. Tests put in their own or script the stand-in.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

enum class AnalyticsStatus { Available, Missing, Outdated, Disabled, Failed };

std::string_view AnalyticsStatusName(AnalyticsStatus status);

class AnalyticsService {
public:
    using CheckDone = std::function<void(AnalyticsStatus)>;

    virtual ~AnalyticsService() = default;
    // `done` runs once, off the calling thread, when the check ends.
    virtual void CheckDependencies(CheckDone done) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;

    // Shared ownership: a check still running keeps the service it asked.
    static std::shared_ptr<AnalyticsService> Current();
    static void SetCurrent(std::shared_ptr<AnalyticsService> service);
};
