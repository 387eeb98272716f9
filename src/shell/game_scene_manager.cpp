/*
 * Stops the audio, asks for an interstitial on one of its two paths, and loads the named scene
 * without waiting. m_interAdsComplete carries the ad's state: false from a shown ad until
 * OnInterstitialComplete, which arrives because Initialize registered this object. Initialize must
 * therefore run before SwitchSceneWithAds for the ad's end to be noticed.
 */
#include "shell/game_scene_manager.h"

#include "ads/ad_show_facade.h"
#include "engine/app/application.h"
#include "engine/core/scene_manager.h"
#include "foundation/debug_log_util.h"
#include "shell/music_controller.h"
#include "shell/sound_controller.h"

namespace {

void StopAudio() {
    if (MusicController* music = MusicController::GetInstance()) music->StopMusic();
    if (SoundController* sound = SoundController::GetInstance()) sound->StopAllSounds();
}

}  // namespace

void GameSceneManager::Awake() {
    if (!instance_) instance_ = this;
}

// The registry was given this pointer, so it is withdrawn before the object goes.
void GameSceneManager::OnDestroy() { AdListenerRegistry::UnregisterInterstitialListener(this); }

void GameSceneManager::Initialize() {
    AdListenerRegistry::RegisterInterstitialListener(AdPlacement::APD_SCENE_SWITCH_MANAGER, this);
    m_interAdsComplete = true;
}

void GameSceneManager::OnInterstitialComplete(AdPlacement) { m_interAdsComplete = true; }

void GameSceneManager::SwitchScene(const std::string& sceneName) {
    StopAudio();
    engine::SceneManager::LoadScene(sceneName);
    m_interAdsComplete = true;
}

void GameSceneManager::SwitchSceneWithAds(const std::string& sceneName) {
    StopAudio();
    if (engine::Application::PlatformName() == DebugLogUtil::kWindowsEditor) {
        m_interAdsComplete = true;
    } else {
        bool shown = AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::APD_SCENE_SWITCH_MANAGER);
        // With no ad shown there is no end to wait for, so the flag is true at once.
        m_interAdsComplete = !shown;
    }
    engine::SceneManager::LoadScene(sceneName);
}
