/*
 * Strips spaces from event names and forwards them to the analytics and social services, each
 * behind its own switch; Send is the static way in to the stored instance.
 */
#include "services/analysis_event_manager.h"

#include "services/fb_sdk_instance.h"
#include "services/fire_base_controller.h"
#include "services/log_instance.h"

std::string RemoveSpaces(std::string_view name) {
    std::string clean;
    clean.reserve(name.size());
    for (char c : name)
        if (c != ' ') clean += c;
    return clean;
}

void AnalysisEventManager::Awake() {
    if (!instance_) instance_ = this;
}

void AnalysisEventManager::Send(std::string_view name) {
    if (AnalysisEventManager* events = GetInstance()) events->SendEvent(name);
}

// Both service switches start true, so an event sent before this call is forwarded to both.
void AnalysisEventManager::InitializeEvent(bool socialEvents, bool analytics, bool third) {
    LogInstance::Log("EventManager::InitializeEvent start", 1);
    socialEvents_ = socialEvents;
    analytics_ = analytics;
    third_ = third;
}

void AnalysisEventManager::SendEvent(std::string_view name) const {
    // Done once for both services, so "level 1 win" reaches each as "level1win".
    const std::string clean = RemoveSpaces(name);
    if (analytics_)
        if (FireBaseController* analytics = FireBaseController::GetInstance()) analytics->SendEvent(clean);
    if (socialEvents_)
        if (FBSdkInstance* social = FBSdkInstance::GetInstance()) social->SendEvent(clean);
}
