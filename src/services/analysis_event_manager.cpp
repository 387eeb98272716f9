#include "services/analysis_event_manager.h"

#include "engine/core/world.h"

namespace {

std::vector<std::string>& SentEvents() {
    static std::vector<std::string> sent;
    static const bool hooked = (engine::World::AddResetHook([] { sent.clear(); }), true);
    (void)hooked;
    return sent;
}

}  // namespace

void AnalysisEventManager::SendEvent(std::string_view name) {
    std::string event;
    for (char c : name) {
        if (c != ' ') event.push_back(c);
    }
    SentEvents().push_back(std::move(event));
}

const std::vector<std::string>& AnalysisEventManager::Sent() { return SentEvents(); }
