#pragma once
// A test world with the ad manager held still (awake, no frame step of its
// own, so the adapters' reports stay readable in its fields), an event bus,
// and the first network's stand-in SDK answering on the frame loop.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob_ad_adapter.h"
#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "foundation/game_event_manager.h"
#include "platform/admob_sdk.h"
#include "services/server_messages.h"
#include "support/engine_fixture.h"

namespace adstest {

// A unit id in the network's own form.
inline std::string UnitId(int n) {
    char text[64];
    std::snprintf(text, sizeof text, "ca-app-pub-1234567890123456/%010d", n);
    return text;
}

struct ServerIds {
    std::vector<std::string> tier1{}, tier2{}, tier3{}, reward{};
    std::optional<std::string> openAd{};
};

class EventCounter : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(EventCounter)

public:
    int count = 0;
    void OnEvent(GameEventManager::EventType, const GameEventManager::EventArgs&) override { ++count; }
};

class AdmobTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PreferenceStore::DeleteAll();
        savedPlatform_ = engine::Application::PlatformName();
        engine::GameObject* root = engine::GameObject::Create("ads");
        root->AddComponent<GameEventManager>();
        manager_ = root->AddComponent<AdsManager>();
        manager_->SetEnabled(false);
        manager_->SetWaterfalls({"ADMOB_INTERSTITIAL_PLACEMENT"}, {"ADMOB_REWARD_VIDEO_PLACEMENT"});
    }
    void TearDown() override {
        engine::Application::SetPlatformName(savedPlatform_);
        engine::Clock::UseSystem();
        EngineTest::TearDown();
    }

    void GiveIds(const ServerIds& ids) {
        AdsIdConfigMessage reply;
        reply.m_inter1stIds = ids.tier1;
        reply.m_inter2ndIds = ids.tier2;
        reply.m_inter3rdIds = ids.tier3;
        reply.m_rewardIds = ids.reward;
        reply.m_openAdsId = ids.openAd;
        AdsIDConfig::GetInstance()->ApplyServerAdIds(reply);
    }

    AdmobSdk& Sdk() { return *AdmobSdk::Current(); }
    AdScriptBook& Scripts() { return Sdk().Scripts(); }
    // The unit id of the latest load; "" before any.
    std::string LastLoad() {
        const std::vector<std::string>& loads = Sdk().LoadRequests();
        return loads.empty() ? std::string() : loads.back();
    }
    AdmobAdAdapter& Adapter() { return *AdmobAdAdapter::GetInstance(); }

    // Starts the adapter and lets the SDK's start answer.
    void StartAdapter(bool startFails = false) {
        Sdk().SetStartFails(startFails);
        Adapter().Init("");
        StepSeconds(0.5);
    }

    // A fresh world for the next case of a table, its units following `script`.
    void RestartWith(const AdScript& script) {
        engine::World::Reset();
        SetUp();
        Scripts().SetDefault(script);
        StartAdapter();
    }

    // Frames covering `seconds` of unscaled time and then two more.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0)) + 2); }

    static AdScript Failing() {
        AdScript script;
        script.load = AdLoadOutcome::Fails;
        return script;
    }

    AdsManager* manager_ = nullptr;
    std::string savedPlatform_;
};

}  // namespace adstest
