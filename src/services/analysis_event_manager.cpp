#include "services/analysis_event_manager.h"

#include "engine/core/world.h"

namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    static const bool hooked = (engine::World::AddResetHook([] { events.clear(); }), true);
    (void)hooked;
    return events;
}

}  // namespace

void AnalysisEventManager::SendEvent(std::string_view name) {
    std::string clean;
    for (char c : name)
        if (c != ' ') clean += c;
    Events().push_back(std::move(clean));
}

const std::vector<std::string>& AnalysisEventManager::Sent() { return Events(); }

void AnalysisEventManager::InitializeEvent(int /*appEvents*/, int analytics, int /*third*/) {
    initialized_ = analytics != 0;
}
