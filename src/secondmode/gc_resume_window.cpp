/*
 * Drives a loading screen as a small state machine run by Update: fill the bar, wait for the level
 * texts, build the level data, pause briefly, close. OpenDialog resets the flags and starts the
 * load. Bar and load run independently, and a failure is acted on only once the bar is full. Close
 * opens the map only after the build.
 */
#include "secondmode/gc_resume_window.h"

#include <algorithm>
#include <cmath>

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "guide/tip_manager.h"
#include "secondmode/game_copy_main.h"
#include "shell/game_screen_dialog.h"

namespace {

constexpr float kFallbackFrameTime = 1.0f / 60.0f;
constexpr float kNoteSeconds = 2.0f;

void ShowCoins(bool shown) {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub && hub->m_coinsContainerObj) hub->m_coinsContainerObj->SetActive(shown);
}

}  // namespace

void GcResumeWindow::OpenDialog() {
    if (m_loadingPanel) m_loadingPanel->SetActive(true);
    ShowCoins(false);
    // A third of this frame's time: the bar is full after about 3 s. A frame
    // without a time (the first of a run) would never fill it.
    float frame = engine::Time::DeltaTime();
    if (!(frame > 0)) frame = kFallbackFrameTime;
    // The step is fixed for the whole opening: at 1/60 s it is 1/180, so about 180 frames fill the
    // bar, however long those frames then take.
    m_openStep = 1.0f / (3.0f / frame);
    m_barFull = false;
    m_levelDataBuilt = false;
    if (m_loadbar) m_loadbar->SetFillAmount(0);
    UserDataContainer* user = UserDataContainer::Instance();
    if (m_background && user && user->m_defaultLoadSprite) m_background->SetSprite(user->m_defaultLoadSprite);
    GameCopyMain* gc = GameCopyMain::GetInstance();
    // Cleared before the load starts; clearing it afterwards could wipe out a completion reported
    // during the call and leave the bar waiting.
    if (gc) gc->m_loadLevelDataCompleted = false;
    m_barStep = m_openStep;
    if (gc) {
        gc->LoadGcCategoryLevelText();
    } else {
        engine::Log::Warning("[GcResumeWindow] There is no second-mode controller to load the levels");
    }
}

void GcResumeWindow::UpdateDelayShowBar() {
    if (!m_loadbar) return;
    float amount = std::clamp(m_loadbar->GetFillAmount() + m_barStep, 0.0f, 1.0f);
    if (amount >= 1.0f) {
        amount = 1.0f;
        m_barFull = true;
    }
    m_loadbar->SetFillAmount(amount);
    // Cut, not rounded: 0.996 shows 99%, so 100% appears only with a full bar.
    if (m_loadingText) m_loadingText->SetText(std::to_string(int(std::trunc(amount * 100))) + "%");
}

void GcResumeWindow::Update() {
    if (!m_barFull) {
        UpdateDelayShowBar();
        if (!m_barFull) return;
    }
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (!gc) {
        Close(false);
        return;
    }
    if (!m_levelDataBuilt) {
        // Asked before the completed flag, so a failed load backs out even if both are set.
        if (gc->m_loadLevelDataFailed) {
            engine::Log::Warning("[GcResumeWindow] A level text of the category could not be fetched; back to the main screen");
            if (TipManager* tips = TipManager::GetInstance()) tips->ShowTips(kLoadFailedNote, kNoteSeconds);
            Close(false);
            return;
        }
        // The full bar holds until the last text is in.
        if (!gc->m_loadLevelDataCompleted) return;
        gc->GetGcCategoryLevelDatas();
        m_levelDataBuilt = true;
        // The delay starts to run on the next frame, after the build.
        return;
    }
    m_hideDelay -= engine::Time::DeltaTime();
    if (m_hideDelay <= 0) Close(true);
}

void GcResumeWindow::Close(bool openMap) {
    if (m_loadingPanel) m_loadingPanel->SetActive(false);
    ShowCoins(true);
    if (!openMap) return;
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->ShowGcMapDialog();
}
