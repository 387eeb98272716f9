// Every place an interstitial opens over a screen, played in the real X11
// window (under xvfb-run; skipped without a display): the ad panel comes up,
// the player closes it with the mouse, and the screen under it takes input
// again: the dim cover is gone and the next swipe or tap does its work.

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/admob_ad_adapter.h"
#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/screenshot.h"
#include "engine/ui/event_system.h"
#include "guide/home_story.h"
#include "platform/ad_panel_presenter.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "scenes/scenes.h"
#include "screens/level_complete_popup.h"
#include "screens/tap_to_continue_dialog.h"
#include "shell/resume_window.h"
#include "support/ad_fill.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/wheel_drag.h"
#include "support/window_fixture.h"

using namespace engine;
using playtest::CurrentScreen;

namespace {

constexpr const char* kPlay = "MainCanvas/screens/main/menu/play_button";
constexpr const char* kRoomIcon = "MainCanvas/screens/main/menu/home_story/plate";
constexpr const char* kBoardBack = "MainCanvas/top_bar_layer/top_bar/back_button";
constexpr const char* kRoom = "MainCanvas/MainDialogs/home_story/room";
constexpr const char* kRoomBack = "MainCanvas/MainDialogs/home_story/room/back";
constexpr const char* kCard = "MainCanvas/MainDialogs/home_story/room/main_panel";
constexpr const char* kCardPlay = "MainCanvas/MainDialogs/home_story/room/main_panel/card/next";
constexpr const char* kGift = "MainCanvas/MainDialogs/level_gift";
constexpr const char* kGiftNext = "MainCanvas/MainDialogs/level_gift/card/next";
constexpr const char* kAdClose = "AdPanelCanvas/card/close";

// Wall-clock limits: the machine may be busy, the game runs on real frame time.
constexpr std::chrono::seconds kLong{90};
constexpr std::chrono::seconds kShort{20};

bool Shown(const char* path) {
    GameObject* go = GameObject::Find(path);
    return go && go->ActiveInHierarchy();
}

class AdCloseWindow;

// Where the interstitial opens, how the player gets there, and what the
// screen under it does for the player after the close.
struct Place {
    const char* name;
    void (AdCloseWindow::*reach)();
    void (AdCloseWindow::*open)();
    void (AdCloseWindow::*useTheScreen)();
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class AdCloseWindow : public testsupport::WindowTest, public ::testing::WithParamInterface<Place> {
public:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        Paths::SetPersistentDataPath(data_.Path());
        PreferenceStore::ResetForTesting();
        // A player some levels on, whom every network serves at once.
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", 5}}}}.dump());
        testsupport::QuickAdFill();
        // The window run's own presenter: ads show as the modal panel.
        panel_ = std::make_shared<AdPanelPresenter>();
        AdPresenter::SetCurrent(panel_);
        ASSERT_TRUE(OpenWindow("Dovik's Home"));
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        WindowTest::TearDown();
        PreferenceStore::ResetForTesting();
    }

    // One frame as the game's own loop runs it: the window's events, a step
    // of the time the frame really took, the picture shown.
    void Frame(const std::function<void()>& beforePresent = {}) {
        backend_->PumpEvents();
        World::Get().Step(backend_->NextDelta());
        if (beforePresent) beforePresent();
        backend_->Present();
        Input::EndFrame();
    }
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = kShort) {
        return testsupport::WaitUntil(done, [this] { Frame(); }, limit);
    }

    // ---- The mouse and the keyboard, through the window's event queue ----

    void Mouse(Uint32 type, Vec2 screen) {
        SDL_Window* window = Window();
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const float w = float(Application::ScreenWidth()), h = float(Application::ScreenHeight());
        const int x = int(std::lround(screen.x * float(ww) / w));
        const int y = int(std::lround((h - screen.y) * float(wh) / h));
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Click(const char* path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << "no object at " << path;
        Click(go);
    }
    void Click(GameObject* go) {
        Vec2 point;
        ASSERT_TRUE(EventSystem::ScreenCenterOf(go, point)) << go->Path() << " is not on screen";
        Mouse(SDL_MOUSEBUTTONDOWN, point);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, point);
        Frame();
    }
    void Swipe(const std::vector<Vec2>& points) {
        ASSERT_FALSE(points.empty());
        Mouse(SDL_MOUSEBUTTONDOWN, points.front());
        Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            Mouse(SDL_MOUSEMOTION, points[i]);
            Frame();
        }
        Mouse(SDL_MOUSEBUTTONUP, points.back());
        Frame();
    }
    void Escape() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
        Frame();
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        Frame();
    }

    // ---- The game ----

    // From the splash to the main screen, closing the app-open ad on the way,
    // then past the first-run guide with the room put away.
    void StartOnTheMainScreen() {
        scenes::RegisterScenes();
        SceneManager::LoadSceneNow("SplashScene");
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (panel_->IsPresenting() && Shown(kAdClose)) Click(kAdClose);
                return playtest::MainSceneUp();
            },
            kLong))
            << "start-up did not reach the main scene";
        UserDataContainer* user = UserDataContainer::Instance();
        ASSERT_NE(user, nullptr);
        user->m_showGuideMark = false;
        user->m_storySecondGuideCompleteMark = true;
        ASSERT_TRUE(FramesUntil(playtest::OpeningRevealDone)) << "the opening reveal never finished";
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "main" && !Shown(kRoom); }));
    }

    // The first network's interstitial loaded, so the next show takes it.
    void AnInterstitialReady() {
        AdsManager* ads = AdsManager::GetInstance();
        ASSERT_NE(ads, nullptr);
        ads->RequestInterstitialAdsIgnoreLimit();
        ASSERT_TRUE(FramesUntil([] {
            return AdmobAdAdapter::GetInstance()->IsInterstitialReady(AdsIDConfig::ADMOB_INTERSTITIAL_PLACEMENT);
        })) << "no interstitial loaded";
    }

    // Waits for the interstitial's panel; the player looks away while it
    // runs (another window takes the keyboard and gives it back, then the
    // game is minimised and restored) and closes it with the mouse. The
    // close reaches the game, and the return was no welcome back.
    void CloseTheInterstitial() {
        const std::string shot = std::string("window_ad_closed_") + GetParam().name;
        ASSERT_TRUE(FramesUntil([&] { return panel_->IsPresenting() && Shown(kAdClose); }))
            << "no interstitial came up";
        ASSERT_TRUE(KeyboardAwayAndBack([this] { Frame(); }));
        for (Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
            PushWindowEvent(change, SDL_GetWindowID(Window()));
            Frame();
        }
        ASSERT_TRUE(panel_->IsPresenting()) << "the ad went away by itself";
        Click(kAdClose);
        ASSERT_FALSE(panel_->IsPresenting());
        for (int i = 0; i < 30; ++i) Frame();
        Frame([&] {
            auto saved = Screenshot::Save(std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/" + shot + ".png");
            EXPECT_TRUE(saved.Ok()) << saved.Reason();
        });
        EXPECT_FALSE(AdsManager::GetInstance()->m_isFadeScreenShow) << "the dim cover stays over the game";
        EXPECT_EQ(GameObject::FindObjectOfType<ResumeWindow>(), nullptr) << "the way back from the ad ran the resume flow";
    }

    GameController& Game() { return *GameController::Instance(); }

    void PlayALevelFromTheMainScreen() {
        Click(kPlay);
        ASSERT_TRUE(FramesUntil([&] { return Game().CurrentActiveLevel() && CurrentScreen() == "game"; }))
            << "Play started no level";
        ASSERT_TRUE(FramesUntil([&] { return Game().ValidWords() != nullptr; }, kLong)) << "no word list";
    }

    // Spells the level's first word not yet found and tells whether the
    // board took it.
    bool SpellAWord() {
        auto level = Game().CurrentActiveLevel();
        if (!level) return false;
        for (const auto& word : level->levelData->Words()) {
            if (level->levelSaveData->IsFound(word->Word())) continue;
            Swipe(testsupport::WheelPointsFor(*Game().letterWheel, word->Word()));
            return FramesUntil([&] { return level->levelSaveData->IsFound(word->Word()); });
        }
        return false;
    }

    // ---- The places, for the table ----

    void StayOnTheMainScreen() {}
    void ReachTheRoomsCardFromALevel() {
        PlayALevelFromTheMainScreen();
        // Nothing loaded an interstitial yet: this start shows none.
        ASSERT_FALSE(panel_->IsPresenting()) << "an interstitial came up at the first level start";
        Click(kBoardBack);
        ASSERT_TRUE(FramesUntil([] { return Shown(kRoom); })) << "back in the level opened no room";
        Click(kRoomBack);
        ASSERT_TRUE(FramesUntil([] { return Shown(kCard); })) << "the room's back showed no card";
    }
    void FinishALevel() {
        PlayALevelFromTheMainScreen();
        auto level = Game().CurrentActiveLevel();
        for (const auto& word : level->levelData->Words())
            Swipe(testsupport::WheelPointsFor(*Game().letterWheel, word->Word()));
        // A run of words ends in a praise that waits for a tap.
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto* praise = GameObject::FindObjectOfType<TapToContinueDialog>();
                if (praise && praise->m_tapToContinueObj->ActiveInHierarchy()) Click(praise->button->GetGameObject());
                return Popup() && Popup()->m_nextBtnObj->ActiveInHierarchy();
            },
            kLong))
            << "the level-complete popup never showed its buttons";
    }
    void OpenTheRoomsCardFromTheMainScreen() {
        Click(kRoomIcon);
        ASSERT_TRUE(FramesUntil([] { return Shown(kRoom); })) << "the room never opened";
        Click(kRoomBack);
        ASSERT_TRUE(FramesUntil([] { return Shown(kCard); })) << "the room's back showed no card";
    }

    void PressPlay() { Click(kPlay); }
    void PressTheCardsPlay() { Click(kCardPlay); }
    void PressNext() { Click(Popup()->m_nextBtnObj.Get()); }
    // On the card, back leaves the room for the main screen.
    void PressBack() { Escape(); }

    void SpellAWordOnTheBoard() {
        ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
        EXPECT_TRUE(SpellAWord()) << "the board took no word after the ad";
    }
    void TakeTheGift() {
        ASSERT_TRUE(FramesUntil([] { return Shown(kGiftNext); })) << "the gift card never came after the ad";
        Click(kGiftNext);
        EXPECT_TRUE(FramesUntil([] { return !Shown(kGift); })) << "the gift card's Next did nothing";
    }
    void PlayFromTheMainScreen() {
        ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "main"; }));
        PlayALevelFromTheMainScreen();
    }

protected:
    static Lumora::LevelCompletePopup* Popup() {
        auto* popup = Lumora::LevelCompletePopup::GetInstance();
        return popup && popup->IsShowing() ? popup : nullptr;
    }

    testsupport::TempFolder data_;
    std::shared_ptr<AdPanelPresenter> panel_;
};

const Place kPlaces[] = {
    {"LevelStartFromTheMainScreensPlay", &AdCloseWindow::StayOnTheMainScreen, &AdCloseWindow::PressPlay,
     &AdCloseWindow::SpellAWordOnTheBoard},
    {"LevelStartFromTheRoomsCardPlay", &AdCloseWindow::ReachTheRoomsCardFromALevel, &AdCloseWindow::PressTheCardsPlay,
     &AdCloseWindow::SpellAWordOnTheBoard},
    {"NextOnTheLevelCompletePopup", &AdCloseWindow::FinishALevel, &AdCloseWindow::PressNext,
     &AdCloseWindow::TakeTheGift},
    {"MainScreenOnLeavingTheRoom", &AdCloseWindow::OpenTheRoomsCardFromTheMainScreen, &AdCloseWindow::PressBack,
     &AdCloseWindow::PlayFromTheMainScreen},
};

TEST_P(AdCloseWindow, TheScreenUnderTheInterstitialTakesInputAfterItsClose) {
    const Place& place = GetParam();
    using Part = void (AdCloseWindow::*)();
    for (Part part : {&AdCloseWindow::StartOnTheMainScreen, place.reach, &AdCloseWindow::AnInterstitialReady, place.open,
                      &AdCloseWindow::CloseTheInterstitial, place.useTheScreen}) {
        (this->*part)();
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, AdCloseWindow, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
