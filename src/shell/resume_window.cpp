/*
 * OpenDialog clears the screen for the window and starts the bar; Update then moves through
 * filling, waiting and closing. The flags m_barDone and m_adClosed choose the phase, and each
 * phase ends by setting one of them. A shown ad is waited for through an event registration, which
 * is given up on the close notice or on the timeout.
 */
#include "shell/resume_window.h"

#include <string>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "guide/home_story.h"
#include "puzzle/game_controller.h"
#include "services/log_instance.h"

namespace {

using Event = GameConstants::GameEventType;

void Snow(bool on) {
    if (HomeStory* story = engine::GameObject::FindObjectOfType<HomeStory>()) story->ControlFyingSnow(on);
}

}  // namespace

void ResumeWindow::OpenDialog() {
    AdsManager* ads = AdsManager::GetInstance();
    // Must be read before HideBanner, since Close uses it to decide whether to bring the banner
    // back.
    m_bannerWasShowing = ads && ads->IsBannerShow();
    AdShowFacade::GetInstance()->HideBanner();
    Snow(false);
    LogInstance::Log("ResumeWindow::OpenDialog() start.", 1);
    if (UserDataContainer* user = UserDataContainer::GetInstance()) {
        user->m_resumeLoadCounter += 1;
        LogInstance::Log("ResumeWindow::Load Counter " + std::to_string(user->m_resumeLoadCounter), 0);
    }
    if (m_loadingPanel) m_loadingPanel->SetActive(true);
    // With a frame of 1/60 s the step is (1/60) / 3, about 0.0056, so the bar needs around 180
    // frames.
    StartBar(3.0f);
}

// Each phase takes at least one frame of its own, so the full bar is drawn once before Close can
// run, even when no ad is shown.
void ResumeWindow::Update() {
    if (!m_barDone) {
        UpdateDelayShowBar();
        return;
    }
    if (m_adClosed) {
        Close();
        return;
    }
    WaitForAd();
}

void ResumeWindow::WaitForAd() {
    // The ad's close notice may never come (a crashed ad view): give up
    // waiting rather than hold the player at a full bar.
    m_adWaited += engine::Time::UnscaledDeltaTime();
    if (m_adWaited < m_openAdTimeout) return;
    engine::Log::Warning("ResumeWindow: the app-open ad did not report closing in " +
                         std::to_string(int(m_openAdTimeout)) + " s; back to the game");
    m_adClosed = true;
    // Dropped here too, so that a late close notice does not reach a window that has stopped
    // waiting.
    ReleaseAdEvent();
}

void ResumeWindow::Close() {
    if (m_loadbar) m_loadbar->SetFillAmount(1);
    if (m_loadingPanel) m_loadingPanel->SetActive(false);
    CloseDialog();
    if (m_bannerWasShowing) {
        GameController* game = GameController::Instance();
        AdShowFacade::GetInstance()->ShowBanner(game ? game->LastCompletedLevelNumber() : 0);
    }
    Snow(true);
    LogInstance::Log("ResumeWindow::Close loadingPanel.", 1);
}

void ResumeWindow::UpdateDelayShowBar() {
    float fill = NextFill();
    if (fill >= 1.0f) {
        AdsManager* ads = AdsManager::GetInstance();
        // The order matters: showing is tried only when an ad is ready, and a failed show takes
        // the same path as no ad.
        if (ads && ads->IsOpenScreenAdReady() && ads->ShowOpenScreenAds()) {
            LogInstance::Log("ResumeWindow::UpdateDelayShowBar() show open ads OK.", 1);
            // After the splash, the app-open close notice is the resume
            // window's, and only while an ad it showed is on screen.
            GameEventManager::Register(Event::ERT_OPEN_SCREEN_ADS_CLOSED, this);
            m_adClosed = false;
            m_adWaited = 0;
        } else {
            LogInstance::Log("ResumeWindow::UpdateDelayShowBar() open ads not ready.", 1);
            m_adClosed = true;
        }
        // Set after m_adClosed has been given its value in both branches, because Update reads
        // that flag as soon as the bar is done.
        m_barDone = true;
    }
    ShowFill(fill);
}

void ResumeWindow::OnEvent(GameEventManager::EventType eventId, const GameEventManager::EventArgs&) {
    if (eventId != Event::ERT_OPEN_SCREEN_ADS_CLOSED) return;
    m_adClosed = true;
    ReleaseAdEvent();
}

// Unregistering names only the event, not the receiver, so without the check this would remove
// whoever holds the event now.
void ResumeWindow::ReleaseAdEvent() {
    GameEventManager* bus = GameEventManager::GetInstance();
    if (bus && bus->IsRegisteredReceiver(Event::ERT_OPEN_SCREEN_ADS_CLOSED, this))
        bus->UnregisterEventReceiver(Event::ERT_OPEN_SCREEN_ADS_CLOSED);
}
