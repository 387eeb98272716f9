#pragma once
// A running ad manager over the mediation network's stand-in: the ids of
// the settings file, quick scripted loads, and helpers that wait for the
// network's own thread with or without running frames.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_listener_registry.h"
#include "ads/ads_manager.h"
#include "ads/topon_ad_adapter.h"
#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "foundation/game_settings.h"
#include "platform/topon_sdk.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

namespace adstest {

inline constexpr const char* kTopOnInter = "b0000000000001";
inline constexpr const char* kTopOnBanner = "b0000000000002";
inline constexpr const char* kTopOnReward = "b0000000000003";
inline constexpr const char* kAppId = "a0000000000000";
inline constexpr const char* kAppKey = "000000000000000000000000000000000";

// A listener that notes each call and the thread it came on.
class AdHeard : public engine::Component, public IRewardVideoListener, public IInterstitialListener {
    ENGINE_COMPONENT(AdHeard)

public:
    void OnRewardVideoComplete(AdPlacement placement) override {
        rewards.push_back(placement);
        threads.insert(std::this_thread::get_id());
    }
    void OnInterstitialComplete(AdPlacement placement) override {
        closes.push_back(placement);
        threads.insert(std::this_thread::get_id());
    }
    std::vector<AdPlacement> rewards;
    std::vector<AdPlacement> closes;
    std::set<std::thread::id> threads;
};

class AdsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetIds(kTopOnBanner, false);
        sdk_ = TopOnSdk::Current();
        AdScript quick;
        quick.answerSeconds = 0.0;
        sdk_->Scripts().SetDefault(quick);
        // One failed load per test is enough to look at.
        sdk_->SetAutoLoadRetry(std::chrono::seconds(60));
    }
    void TearDown() override {
        sdk_.reset();
        // The platform outlives the world: an editor test must not leak it.
        engine::Application::SetPlatformName(platform_);
        EngineTest::TearDown();
    }

    // Without the app id and key the network refuses the manager's start and
    // StartAds starts it after the manager's first frame.
    void SetIds(const std::string& bannerId, bool withAppKeys) {
        GameSettings settings;
        GameSettings::FileValues file;
        file.values = {{std::string(GameSettings::kTopOnInterstitialId), kTopOnInter},
                       {std::string(GameSettings::kTopOnRewardId), kTopOnReward}};
        if (withAppKeys) {
            file.values[std::string(GameSettings::kTopOnAppId)] = kAppId;
            file.values[std::string(GameSettings::kTopOnAppKey)] = kAppKey;
        }
        if (!bannerId.empty()) file.values[std::string(GameSettings::kTopOnBannerId)] = bannerId;
        settings.Apply(file);
        GameSettings::SetCurrent(settings);
    }

    // The manager is made and started (the adapters with it) after the test
    // has written its scripts. The network starts after that first frame, so
    // its first answers always find the manager between frames.
    void StartAds() {
        manager_ = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
        Step();
        manager_->SetAdsShowLimit(false);
        adapter_ = TopOnAdAdapter::GetInstance();
        sdk_->Start(kAppId, kAppKey);
    }

    void Script(const std::string& id, AdLoadOutcome load, int times = 0) {
        AdScript script;
        script.load = load;
        script.answerSeconds = 0.0;
        sdk_->Scripts().Set(id, script, times);
    }

    // Waits for the network's thread while the main thread runs nothing.
    template <class F>
    static bool WaitOffFrame(F done) {
        return testsupport::WaitUntil(done, [] {});
    }
    // Runs frames until `done`.
    template <class F>
    bool StepUntil(F done) {
        return testsupport::WaitUntil(done, [this] { Step(); });
    }

    AdHeard* MakeListener() { return engine::GameObject::Create("listener")->AddComponent<AdHeard>(); }

    const std::string platform_ = engine::Application::PlatformName();
    std::shared_ptr<TopOnSdk> sdk_;
    AdsManager* manager_ = nullptr;
    TopOnAdAdapter* adapter_ = nullptr;
};

}  // namespace adstest
