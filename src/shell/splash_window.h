#pragma once
// SplashWindow: the loading screen. Fetches the two backgrounds, fades the
// black cover away, runs the start-up sequence, preloads the main scene
// while the bar runs, offers an app-open ad and hands over to the main scene.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_event_manager.h"

enum class SplashLoadState { SS_WAIT_BG_IMAGE = 0, SS_FADE_OUT_BLACK = 1, SS_REAL_LOADING = 2 };

class SplashWindow : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(SplashWindow)

public:
    void OnEvent(GameEventManager::EventType eventId, const GameEventManager::EventArgs& args) override;
    void UpdateDelayShowBar();
    engine::Routine LoadSprite(std::string url);
    engine::Routine LoadNewScene();
    void ReportLoadTime();
    // The bucket the load time falls in, for the logging front.
    static const char* LoadTimeBucket(double seconds);

    engine::Ref<engine::Image> m_loadbar;
    engine::Ref<engine::Text> m_loadingText;
    engine::Ref<engine::GameObject> m_loadingPanel;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_fadeImage;

    SplashLoadState m_state = SplashLoadState::SS_WAIT_BG_IMAGE;
    bool m_fetchingMainImage = false;
    bool m_imagesReady = false;
    int64_t m_startTimeMs = 0;
    float m_elapsed = 0;
    float m_barFullTime = 6.0f;
    float m_barStep = 0.0009f;
    bool m_barTimed = false;
    std::shared_ptr<engine::SceneLoadOperation> m_sceneLoad;
    bool m_sceneLoadStarted = false;
    bool m_sceneReady = false;
    bool m_loadTimeReported = false;
    bool m_barDone = false;
    bool m_adClosed = false;
    bool m_mainSceneStarted = false;
    bool m_panelClosing = false;
    float m_panelCloseDelay = 0.01f;
    // Tries of the main picture before going on without it, and the pause
    // between them.
    int m_mainImageAttempts = 0;
    int m_mainImageAttemptLimit = 3;
    float m_mainImageRetryPause = 1.0f;
    // Real seconds a shown app-open ad may take to report closing: its
    // countdown and the player's time to close it.
    float m_openAdTimeout = 30.0f;
    float m_adWaited = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float Fill() const;
    void SetFill(float fill);
    void UpdateFade();
    void HandOver();
};
