/*
 * Moves the player between the registered screens: ShowScreen carries out a switch, while Show,
 * Back, BackTo and Home choose the id it gets and run the ads, dialogs and prize checks around it.
 * Forward moves push the id of the screen being left onto backStack; moves made with the back flag
 * push nothing. The back key comes in through Update and HandleBackKey, where dialogs, popups and
 * the hint selection take precedence over leaving the screen. Start has to run first, because it
 * initializes and hides the screens before the home screen appears.
 */
#include "ui/screen_manager.h"

#include "ads/ad_show_facade.h"
#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "guide/new_user_guide.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "ui/back_key.h"
#include "ui/popup_manager.h"

namespace Qev {

namespace {

// Gives 0 when there is no game controller, so the ad calls need no check of their own.
int LastCompletedLevelNumber() {
    GameController* game = GameController::Instance();
    return game ? game->LastCompletedLevelNumber() : 0;
}

// A single unset mark among the nine is enough to make Back open the story dialog instead of
// leaving the screen.
bool HomeStoryFinished(const DataStruct::HomeStoryWealthyData& marks) {
    return marks.doorMark && marks.windowMark && marks.pictureMark && marks.firetableMark && marks.fireMark &&
           marks.carpetMark && marks.deskMark && marks.seatMark && marks.lampMark;
}

void StopPropsEffect(GameScreenDialog* hub) {
    if (!hub) return;
    hub->StopPropsEffect();
    hub->m_tipShowMark = false;
}

}  // namespace

std::string ScreenManager::CurrentScreenId() const { return currentScreen ? currentScreen->Id() : std::string(); }

// Each screen has its canvas group before Initialize runs, and is activated and then hidden
// without a transition, so all start out alike whatever active state the scene gave them.
void ScreenManager::Start() {
    backStack.clear();
    immediateBack = false;
    for (const engine::Ref<Screen>& entry : screens) {
        Screen* screen = entry.Get();
        if (!screen) continue;
        engine::GameObject* go = screen->GetGameObject();
        if (!go->GetComponent<engine::CanvasGroup>()) go->AddComponent<engine::CanvasGroup>();
        screen->Initialize();
        go->SetActive(true);
        screen->Hide(false, true);
    }
    // While currentScreen is empty, ShowScreen hides nothing and pushes nothing, so the first
    // screen leaves the back stack empty.
    ShowScreen(homeScreenId, false, true);
}

void ScreenManager::Update() {
    // A dialog over the screen is the hub's to close, whichever of the two
    // reads the key first in the frame.
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub && hub->HasShownDialog()) return;
    // Asked only after the dialog test, so that a press meant for the hub is not used up here.
    if (BackKey::TryConsume()) HandleBackKey();
}

void ScreenManager::HandleBackKey() {
    PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
    if (popups && popups->CloseActivePopup()) return;
    // The magnifier waiting for its cell lies over the board like a dialog:
    // the key puts it away, nothing paid, before it would leave the level.
    if (GameController* game = GameController::Instance(); game && game->PlayerSelectingHint()) {
        game->EndPlayerSelectingHint();
        return;
    }
    if (CurrentScreenId() == homeScreenId) engine::Application::Quit();
    else Back();
}

Screen* ScreenManager::GetScreenById(const std::string& id) const {
    for (const engine::Ref<Screen>& screen : screens)
        if (screen && screen->Id() == id) return screen.Get();
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + id);
    return nullptr;
}

// Going from "main" to "pack" with back false pushes "main" and reports ("main", "pack"); the
// later return has back true and does not push "pack", so the two cannot bounce off each other. An
// unknown id ends the call before the current screen is hidden.
void ScreenManager::ShowScreen(const std::string& id, bool back, bool immediate) {
    engine::Log::Info("[ScreenController] Showing screen " + id);
    if (id == homeScreenId) AdShowFacade::GetInstance()->HideBanner();
    Screen* screen = GetScreenById(id);
    if (!screen) {
        engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + id);
        return;
    }
    if (Screen* current = currentScreen.Get()) {
        std::string fromId = current->Id();
        current->Hide(back, immediate);
        if (!back) backStack.push_back(fromId);
        OnSwitchingScreens.Invoke(fromId, id);
    }
    screen->Show(back, immediate);
    // Set after Show: listeners of OnSwitchingScreens still read the old id from CurrentScreenId,
    // those of OnShowingScreen the new one.
    currentScreen = screen;
    OnShowingScreen.Invoke(id);
}

void ScreenManager::Show(const std::string& id) {
    // Without this test the screen would push its own id, and the next Back would lead to the same
    // screen again.
    if (id == CurrentScreenId()) return;
    if (id == "pack") {
        if (UIController* shell = UIController::Instance()) shell->UpdateUI();
    }
    ShowScreen(id, false, false);
}

// The refusals come before the pop, so a Back that ends in a dialog leaves the stack as it was.
void ScreenManager::Back() {
    UserDataContainer* user = UserDataContainer::Instance();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();

    // Leaving a second-mode level costs a heart: the mode asks first, and
    // leads to its map rather than to another screen.
    if (user && user->m_isGameCopyLevel) {
        if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->AskLeaveGcLevel();
        return;
    }

    // An unfinished home story is opened instead of going back.
    if (user && !HomeStoryFinished(user->m_homeStoryWealthyData)) {
        if (hub) hub->OnClickOpenHomeStoryDialog();
        StopPropsEffect(hub);
        return;
    }

    if (backStack.empty()) {
        engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied, since pop_back destroys the string that back() refers to.
    std::string id = backStack.back();
    backStack.pop_back();

    if (id == "main") {
        if (hub) hub->CheckPrizeStatus();
        if (ShowHomeButtonInterstitial()) immediateBack = true;
    } else {
        AdShowFacade::GetInstance()->ShowBackInterstitial(LastCompletedLevelNumber(), AdPlacement::ATD_NONE);
    }

    ShowScreen(id, true, immediateBack);

    if (hub && hub->m_newUserGuideDialog && hub->m_newUserGuideDialog->ActiveInHierarchy()) {
        if (auto* guide = hub->m_newUserGuideDialog->GetComponent<NewUserGuide>()) guide->CloseNewUserGuide();
    }
    StopPropsEffect(hub);
}

// Drops the ids above the target and lets Back pop the target itself: with main, pack, level on
// the stack, BackTo("pack") discards level, shows pack and leaves main. An id that is not on the
// stack empties it and leads to Home.
void ScreenManager::BackTo(const std::string& id) {
    while (!backStack.empty()) {
        if (backStack.back() == id) {
            Back();
            return;
        }
        backStack.pop_back();
    }
    Home();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    // No ad in the call that unlocks the second game mode.
    bool unlocked = hub && hub->CheckStartGameCopy();
    if (!unlocked) ShowHomeButtonInterstitial();
    if (hub) hub->CheckPrizeStatus();
    // The back flag keeps the screen being left off the stack, which is then emptied, so home has
    // nothing behind it.
    ShowScreen(homeScreenId, true, true);
    ClearBackStack();
}

bool ScreenManager::ShowHomeButtonInterstitial() {
    bool shown =
        AdShowFacade::GetInstance()->ShowHomeButtonInterstitial(LastCompletedLevelNumber(), AdPlacement::ATD_NONE);
    LogInstance::Log(shown ? "showInterstitialWhenHomeBtn-success" : "showInterstitialWhenHomeBtn-error", 1);
    return shown;
}

}  // namespace Qev
