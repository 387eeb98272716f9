#pragma once
// FireBaseController: the analytics service's side of the event front. Names
// sent before the service reports itself ready wait in order and go out, in
// that order, the moment it does. The readiness check ends on a thread of
// the service's, so the ready flag and the waiting names share one lock.
//
// Two guards of our own: the waiting list holds at most kPendingLimit names
// (later ones are dropped with one warning), and once the check has failed
// names are dropped instead of piling up for a service that never comes.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "platform/analytics_service.h"

class FireBaseController : public engine::Component {
    ENGINE_COMPONENT(FireBaseController)

public:
    static constexpr std::size_t kPendingLimit = 1000;

    FireBaseController();
    // A copy starts over: unready, nothing waiting, no check of its own yet.
    FireBaseController(const FireBaseController& other);

    static FireBaseController* GetInstance() { return instance_.Get(); }

    void SendEvent(std::string_view name);
    // Dropped, not held back, while the service is not ready.
    void SendEventWithParam(std::string_view name, std::string_view parameter, std::string_view value);
    bool GetInitSuccess() const;
    // The end of the readiness check; may run on any thread.
    void OnDependenciesChecked(AnalyticsStatus status);

    std::size_t PendingCount() const;

    // The lock's state, shared with the check's thread, which may end after
    // this component is gone.
    struct Readiness;

protected:
    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<FireBaseController> instance_;
    std::shared_ptr<Readiness> readiness_;
};
