/*
 * Delivers analytics events through a service that must first pass a dependency check. Start asks
 * for the check; until the answer comes, SendEvent queues names in the shared Readiness, and
 * Checked then either sends them in order and opens direct sending, or drops them. The mutex in
 * Readiness guards the flags and the queue, so the answer may arrive on another thread than the
 * senders.
 */
#include "services/fire_base_controller.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/debug_log_util.h"

// Held by shared_ptr apart from the component, so the check's callback can keep a weak reference
// and find out whether the controller is gone.
struct FireBaseController::Readiness {
    std::mutex mutex;
    std::shared_ptr<AnalyticsService> service;
    bool ready = false;
    bool failed = false;
    bool capWarned = false;
    std::vector<std::string> pending;

    void Checked(AnalyticsStatus status) {
        if (status != AnalyticsStatus::Available) {
            {
                std::lock_guard lock(mutex);
                failed = true;
                pending.clear();
                pending.shrink_to_fit();
            }
            // Said once the names are gone, so whoever reads it sees the end state.
            DebugLogUtil::LogError("Could not resolve all analytics service dependencies: " +
                                   std::string(AnalyticsStatusName(status)));
            return;
        }
        // Held through the flush, so a SendEvent at the same time waits and its name goes out
        // after the queued ones.
        std::lock_guard lock(mutex);
        if (ready) return;
        ready = true;
        for (const std::string& name : pending) service->LogEvent(name);
        pending.clear();
        pending.shrink_to_fit();
    }
};

namespace {

std::shared_ptr<FireBaseController::Readiness> NewReadiness() {
    auto readiness = std::make_shared<FireBaseController::Readiness>();
    readiness->service = AnalyticsService::Current();
    return readiness;
}

}  // namespace

FireBaseController::FireBaseController() : readiness_(NewReadiness()) {}

// A copy gets a Readiness of its own and so begins not ready, with an empty queue, until a check
// of its own is answered.
FireBaseController::FireBaseController(const FireBaseController& other)
    : engine::Component(other), readiness_(NewReadiness()) {}

void FireBaseController::Awake() {
    if (!instance_) instance_ = this;
}

void FireBaseController::Start() {
    std::weak_ptr<Readiness> readiness = readiness_;
    readiness_->service->CheckDependencies([readiness](AnalyticsStatus status) {
        if (std::shared_ptr<Readiness> alive = readiness.lock()) alive->Checked(status);
    });
}

void FireBaseController::OnDependenciesChecked(AnalyticsStatus status) { readiness_->Checked(status); }

void FireBaseController::SendEvent(std::string_view name) {
    Readiness& r = *readiness_;
    std::lock_guard lock(r.mutex);
    if (r.ready) {
        r.service->LogEvent(name);
        return;
    }
    if (r.failed) return;
    // At the limit the new name is dropped and the older ones stay; capWarned keeps the warning to
    // one.
    if (r.pending.size() >= kPendingLimit) {
        if (!r.capWarned)
            engine::Log::Warning("Analytics: " + std::to_string(kPendingLimit) +
                                 " events are waiting for the analytics service; later ones are dropped until "
                                 "it is ready.");
        r.capWarned = true;
        return;
    }
    r.pending.emplace_back(name);
}

// Unlike SendEvent it has no queue: before the service is ready the event is dropped.
void FireBaseController::SendEventWithParam(std::string_view name, std::string_view parameter,
                                            std::string_view value) {
    Readiness& r = *readiness_;
    std::lock_guard lock(r.mutex);
    if (r.ready) r.service->LogEvent(name, parameter, value);
}

bool FireBaseController::GetInitSuccess() const {
    std::lock_guard lock(readiness_->mutex);
    return readiness_->ready;
}

std::size_t FireBaseController::PendingCount() const {
    std::lock_guard lock(readiness_->mutex);
    return readiness_->pending.size();
}
