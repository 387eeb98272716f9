/*
 * Puts a desktop analytics service in place, then the components that use it, and reads back the
 * names it logged.
 */
#include "support/analytics_probe.h"

#include <chrono>

#include "services/analysis_event_manager.h"
#include "services/fire_base_controller.h"

namespace testsupport {

void AnalyticsProbe::Install(engine::GameObject* host) {
    service_ = std::make_shared<DesktopAnalyticsService>();
    // Scripted before the service becomes current, so a check made through it finds this answer.
    service_->ScriptCheck(AnalyticsStatus::Available, std::chrono::milliseconds(0));
    AnalyticsService::SetCurrent(service_);
    if (!host) host = engine::GameObject::Create("Analytics");
    host->AddComponent<AnalysisEventManager>();
    // Ready before anything is sent, so names arrive as they are sent.
    host->AddComponent<FireBaseController>()->OnDependenciesChecked(AnalyticsStatus::Available);
}

// Before Install there is no service, and the list is empty.
std::vector<std::string> AnalyticsProbe::Sent() const { return service_ ? service_->LoggedNames() : std::vector<std::string>{}; }

}  // namespace testsupport
