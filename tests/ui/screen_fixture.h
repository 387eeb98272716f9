/*
 * Puts up the scene that the screen tests share and drives it frame by frame. SetUp creates the
 * neighbours first, then the popups, and the screen manager last, with its list filled and two
 * listeners recording into switches_ and shown_ before any frame runs. The manager does its
 * start-up in the first frame, which Start() runs, so a test can still change transitions or
 * progress between SetUp and Start(). After that a test calls the manager, advances time with
 * Frames() or Settle(), and reads the result from the screens' canvas groups.
 */
#pragma once
// The main scene's screens "main", "pack" and "game" under an overlay
// canvas, with the neighbours the screen manager calls: the user state (home
// story finished), the puzzle controller, the hub, the ad manager, the
// second mode's controller and a popup manager with one popup.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_object.h"
#include "foundation/prefs_date_util.h"
#include "guide/home_story.h"
#include "popup_fixture.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "shell/game_screen_dialog.h"
#include "support/shipped_ad_ids.h"
#include "support/ui_fixture.h"
#include "support/wait_until.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace screentest {

// The game controller with the player's progress set by the test.
class ProgressController : public GameController {
    ENGINE_COMPONENT(ProgressController)
    void SetLastCompletedLevelNumber(int n) { lastCompletedLevelNumber_ = n; }
};

using popuptest::kDt;
// Three frames long: a fade moves by a third per frame, so the five frames of Settle() outlast it.
constexpr float kTransition = 0.3f;

class ScreenTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::Input::Reset();
        canvas_ = engine::CreateUIObject("canvas");
        canvas_->AddComponent<engine::Canvas>();

        user_ = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
        // Past the install day and the first run: the hub's start opens no
        // room over the screens.
        user_->m_showGuideMark = false;
        PrefsDateUtil::SetString("GameInstallDay", std::to_string(PrefsDateUtil::TodaySeconds() - 86'400));
        auto& story = user_->m_homeStoryWealthyData;
        // Clearing lampMark alone is enough for Back to open the story instead of switching, so
        // all nine marks are set here.
        story.doorMark = story.windowMark = story.pictureMark = story.firetableMark = story.fireMark =
            story.carpetMark = story.deskMark = story.seatMark = story.lampMark = true;
        game_ = engine::GameObject::Create("game")->AddComponent<ProgressController>();
        // With 0 completed levels Back shows no interstitial, so the ad tests rely on a number
        // above that.
        game_->SetLastCompletedLevelNumber(3);
        hub_ = engine::GameObject::Create("hub")->AddComponent<GameScreenDialog>();
        user_->m_firstStartGcLevel = 99;  // the second mode stays locked
        hub_->m_homeStoryDialog = engine::GameObject::Create("homeStory");
        hub_->m_homeStoryDialog->AddComponent<HomeStory>();
        hub_->m_homeStoryDialog->SetActive(false);
        testsupport::UseShippedAdIds();
        ads_ = engine::GameObject::Create("ads")->AddComponent<AdsManager>();

        popup_ = popuptest::MakePopup("popup", canvas_);
        // The false makes this the popup that the back key may not close.
        locked_ = popuptest::MakePopup("locked", canvas_, false);
        popups_ = popuptest::MakePopupManager({{"popup", popup_}, {"locked", locked_}});

        manager_ = engine::GameObject::Create("screens")->AddComponent<Qev::ScreenManager>();
        for (const char* id : {"main", "pack", "game"}) manager_->screens.push_back(MakeScreen(id));
        manager_->OnSwitchingScreens.AddListener(
            [this](std::string from, std::string to) { switches_.push_back(from + ">" + to); });
        manager_->OnShowingScreen.AddListener([this](std::string id) { shown_.push_back(id); });
    }
    // The input state is static, so a key or pointer that a test left down is dropped here before
    // it can reach the next test.
    void TearDown() override {
        engine::Input::Reset();
        UITest::TearDown();
    }

    // Gives both transitions the same kind and length; a test that wants them to differ changes
    // the screen before Start(). The object begins inactive and is activated by the manager's
    // start-up, so from then on a hidden screen is one with alpha 0, not an inactive one.
    Qev::Screen* MakeScreen(const char* id, Qev::ScreenTransitionType kind = Qev::ScreenTransitionType::Fade) {
        engine::GameObject* go = engine::CreateUIObject(id, canvas_);
        engine::StretchToParent(engine::RectOf(go));
        auto* screen = go->AddComponent<Qev::Screen>();
        screen->id = id;
        for (auto* t : {&screen->showTransition, &screen->hideTransition}) {
            t->animate = true;
            t->animationType = kind;
            t->animationDuration = kTransition;
        }
        go->SetActive(false);
        return screen;
    }
    Qev::Screen* ScreenOf(const std::string& id) const {
        for (auto& s : manager_->screens)
            if (s->id == id) return s.Get();
        return nullptr;
    }
    // Dereferences what ScreenOf() finds, which is null for an unknown id, so pass only ids
    // created in SetUp.
    engine::CanvasGroup* Group(const std::string& id) const {
        return ScreenOf(id)->GetGameObject()->GetComponent<engine::CanvasGroup>();
    }
    float Alpha(const std::string& id) const { return Group(id)->alpha; }
    // Visible and taking the pointer.
    bool Visible(const std::string& id) const {
        auto* g = Group(id);
        return g->alpha == 1 && g->interactable && g->blocksRaycasts;
    }
    // Not the opposite of Visible(): partway through a fade both are false.
    bool Hidden(const std::string& id) const {
        auto* g = Group(id);
        return g->alpha == 0 && !g->interactable && !g->blocksRaycasts;
    }

    // Ending the input frame after each step limits a press to one frame, so a key held for three
    // frames counts once.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(1, kDt);
            engine::Input::EndFrame();
        }
    }
    // Steps until the stand-in networks have an interstitial to show.
    void ReadyInterstitial() {
        ads_->SetAdsShowLimit(false);
        // The wait itself runs frames, so a fade still under way would move on; the tests settle
        // the screens before calling this. A failed ASSERT_TRUE returns from this helper only, and
        // the calling test carries on.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return ads_->IsInterstitialReady(); }, [&] { Frames(1); }))
            << "no interstitial loaded";
    }
    // Starts the manager and lets the first switches settle.
    void Start() { Frames(1); }
    void Settle() { Frames(5); }
    void PressBack() {
        engine::Input::PressKey(engine::Key::Escape);
        Frames(1);
        engine::Input::ReleaseKey(engine::Key::Escape);
    }
    using Stack = std::vector<std::string>;

    engine::GameObject* canvas_ = nullptr;
    UserDataContainer* user_ = nullptr;
    ProgressController* game_ = nullptr;
    GameScreenDialog* hub_ = nullptr;
    AdsManager* ads_ = nullptr;
    popuptest::CountingPopup* popup_ = nullptr;
    popuptest::CountingPopup* locked_ = nullptr;
    Qev::PopupManager* popups_ = nullptr;
    Qev::ScreenManager* manager_ = nullptr;
    std::vector<std::string> switches_;
    std::vector<std::string> shown_;
};

}  // namespace screentest
