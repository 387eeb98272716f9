#pragma once
// AnalysisEventManager: the analytics event front. Declared here with the
// event call; the analytics subsystem forwards the events to its services.

#include <string>
#include <string_view>
#include <vector>

class AnalysisEventManager {
public:
    // The service switches: social app events, analytics, and a third one.
    static void InitializeEvent(int appEvents, int analytics, int third);
    static bool Initialized() { return initialized_; }
    // Blanks are removed from the name before it is sent.
    static void SendEvent(std::string_view name);
    // The events of this run, in order, for tests and diagnostics.
    static const std::vector<std::string>& Sent();

private:
    static inline bool initialized_ = false;
};
