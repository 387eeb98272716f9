#pragma once
// ResumeWindow: the loading panel that welcomes the player back from
// outside the game. Its bar fills in about three seconds; then an app-open
// ad shows when one is ready and the window waits for it to close (or for
// the wait to time out) before it hides. The banner is held back and the
// home story's snow stopped while it stands.

#include "engine/core/game_object.h"
#include "foundation/game_event_manager.h"
#include "shell/loading_window.h"

class ResumeWindow : public LoadingWindow, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(ResumeWindow)

public:
    ResumeWindow() { m_barStep = 0.0005f; }

    // Opening again while open starts the bar over and counts once more.
    void OpenDialog();
    void OnEvent(GameEventManager::EventType eventId, const GameEventManager::EventArgs& args) override;
    void UpdateDelayShowBar();

    engine::Ref<engine::GameObject> m_loadingPanel;
    bool m_adClosed = false;
    bool m_bannerWasShowing = false;
    // Real seconds a shown app-open ad may take to report closing, as the
    // splash allows.
    float m_openAdTimeout = 30.0f;
    float m_adWaited = 0;

protected:
    void Update() override;

private:
    void Close();
    void WaitForAd();
    // Gives the ad's close notice up, unless someone took it over since.
    void ReleaseAdEvent();
};
