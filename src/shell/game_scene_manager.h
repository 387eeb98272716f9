#pragma once
// GameSceneManager: the names of the two scenes and the scene switch, plain
// or behind an interstitial. The switch never waits for the ad;
// InterAdsComplete tells whether one is still showing.

#include "ads/ad_listener_registry.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class GameSceneManager : public engine::Component, public IInterstitialListener {
    ENGINE_COMPONENT(GameSceneManager)

public:
    static constexpr const char* SPLASH_WINDOW = "SplashScene";
    static constexpr const char* MAIN_SCENE = "mainGame";

    static GameSceneManager* GetInstance() { return instance_.Get(); }

    void Initialize();
    bool InterAdsComplete() const { return m_interAdsComplete; }
    void OnInterstitialComplete(AdPlacement placement) override;
    void SwitchScene(const std::string& sceneName);
    void SwitchSceneWithAds(const std::string& sceneName);

    bool m_interAdsComplete = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<GameSceneManager> instance_;
};
