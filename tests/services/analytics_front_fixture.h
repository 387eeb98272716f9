#pragma once
// A fresh world with scriptable analytics and social stand-ins in place, and
// the event front with its two sinks on one kept object. The stand-ins'
// work runs on the main thread as the frames step.

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "platform/desktop_analytics_service.h"
#include "platform/desktop_social_sdk.h"
#include "services/analysis_event_manager.h"
#include "services/fb_sdk_instance.h"
#include "services/fire_base_controller.h"
#include "services/log_instance.h"
#include "support/driven_services.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

namespace servicestest {

class AnalyticsFrontTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics_ = std::make_shared<DesktopAnalyticsService>();
        analytics_->ScriptCheck(AnalyticsStatus::Available, std::chrono::milliseconds(0));
        AnalyticsService::SetCurrent(analytics_);
        social_ = std::make_shared<DesktopSocialSdk>();
        social_->ScriptInitDelay(std::chrono::milliseconds(0));
        SocialSdk::SetCurrent(social_);
    }

    // The splash's kept object with the front and both sinks, started.
    void BuildFront() {
        engine::GameObject* services = engine::GameObject::Create("GlobalServices");
        services->AddComponent<LogInstance>();
        front_ = services->AddComponent<AnalysisEventManager>();
        firebase_ = services->AddComponent<FireBaseController>();
        fb_ = services->AddComponent<FBSdkInstance>();
        Step();
    }

    // Frames until `done`, at most ten seconds of them.
    bool FramesUntil(const std::function<bool()>& done) {
        return testsupport::StepsUntil(done, [this] { Step(); }, 600);
    }

    bool BothReady() {
        return FramesUntil([this] { return firebase_->GetInitSuccess() && social_->IsInitialized(); });
    }

    testsupport::DrivenServices driven_;
    std::shared_ptr<DesktopAnalyticsService> analytics_;
    std::shared_ptr<DesktopSocialSdk> social_;
    AnalysisEventManager* front_ = nullptr;
    FireBaseController* firebase_ = nullptr;
    FBSdkInstance* fb_ = nullptr;
};

}  // namespace servicestest
