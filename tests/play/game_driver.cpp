/*
 * Steps the game frame by frame from its splash scene, feeding it synthetic pointer and key input
 * and polling its live objects to learn when a stage is reached. Nearly every wait goes through
 * FramesUntil with one of the predicates or a lambda, and a wait that runs out of frames yields
 * false. The void helpers use ASSERT macros, which return from the helper alone, so a caller
 * carries on after a failed step and must check the state it needs. Data folder and preferences
 * are set before the first start; a later start in the same test reuses the folder.
 */
#include "play/game_driver.h"

#include <chrono>
#include <thread>

#include "engine/assets/paths.h"
#include "engine/core/world.h"
#include "data/user_data_container.h"
#include "effects/black_screen_spread.h"
#include "engine/prefs/preference_store.h"
#include "scenes/scenes.h"
#include "shell/splash_window.h"
#include "support/ad_fill.h"
#include "support/wheel_drag.h"
#include "support/wait_until.h"
#include "ui/screen_manager.h"

namespace playtest {

using namespace engine;

std::string CurrentScreen() {
    return Qev::ScreenManager::Exists() ? Qev::ScreenManager::Instance()->CurrentScreenId() : std::string();
}

// The splash object has to be still findable: with no SplashWindow in the world this is false,
// even if the main scene is running.
bool MainSceneUp() {
    auto* splash = GameObject::FindObjectOfType<SplashWindow>();
    return splash && splash->m_mainSceneStarted && !splash->m_loadingPanel->ActiveSelf();
}

bool MainScreenUp() { return MainSceneUp() && CurrentScreen() == "main"; }

// The end of the reveal is read from the component being disabled; a missing camera or component
// counts as not done, so a wait goes on until its frames run out.
bool OpeningRevealDone() {
    GameObject* camera = GameObject::Find("Main Camera");
    auto* spread = camera ? camera->GetComponent<BlackScreenSpread>() : nullptr;
    return spread && !spread->Enabled();
}

void GameDriver::SetUp() {
    UITest::SetUp();
    Paths::SetPersistentDataPath(data_.Path());
    PreferenceStore::ResetForTesting();
    Input::Reset();
    Input::MovePointer({-100, -100});
}

void GameDriver::TearDown() {
    Input::Reset();
    UITest::TearDown();
    PreferenceStore::ResetForTesting();
}

void GameDriver::StartFromSplash() {
    // A fresh world has fresh networks: each start scripts them again.
    if (!adsFilled_) testsupport::NoAdFill();
    scenes::RegisterScenes();
    SceneManager::LoadSceneNow("SplashScene");
    ASSERT_TRUE(FramesUntil(MainSceneUp)) << "start-up did not reach the main scene";
    // Set only once the main scene is up. With homeStoryGuideDone_ false the mark is left as it
    // is, not cleared.
    if (UserDataContainer* user = UserDataContainer::Instance(); user && homeStoryGuideDone_)
        user->m_storySecondGuideCompleteMark = true;
    ASSERT_TRUE(FramesUntil(OpeningRevealDone)) << "the main scene's opening reveal never finished";
}

bool GameDriver::FramesUntil(const std::function<bool()>& done, int frames) {
    int i = 0;
    return testsupport::TurnsUntil(
        done,
        [&] {
            Frame();
            // Sleeps on turns 0, 4, 8 and so on, so the default 3000 frames give worker threads up
            // to 750 sleeps of at least 1 ms each.
            if (i++ % 4 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        frames);
}

void GameDriver::Tap(Vec2 point) {
    Input::PressPointer(point);
    // Press and release each get a frame of their own, so the game sees them as two separate
    // states.
    Frame();
    Input::ReleasePointer(point);
    Frame();
}

void GameDriver::Tap(GameObject* go) {
    ASSERT_NE(go, nullptr);
    // The object only supplies a screen position; the press itself is an ordinary pointer press at
    // that point.
    Vec2 point;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(go, point)) << go->Name() << " is not on screen";
    Tap(point);
}

void GameDriver::TapPath(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << "no object at " << path;
    Tap(go);
}

void GameDriver::DragWord(const LetterWheel& wheel, const std::string& word) {
    auto points = testsupport::WheelPointsFor(wheel, word);
    // One point per letter is needed: "TON" must give three.
    ASSERT_EQ(points.size(), word.size()) << "the wheel cannot spell " << word;
    testsupport::DragThrough(points, [this] { Frame(); });
}

void GameDriver::PressBack() {
    Input::PressKey(Key::Escape);
    Frame();
    Input::ReleaseKey(Key::Escape);
    Frame();
}

void GameDriver::PlayFromTheHomeStory() {
    GameObject* back = GameObject::Find("MainCanvas/MainDialogs/home_story/room/back");
    if (back && back->ActiveInHierarchy()) Tap(back);
    else PressBack();
    // There is no wait here, so the leave panel's button must be findable after the two frames
    // that the tap or Escape has stepped.
    TapPath("MainCanvas/MainDialogs/home_story/room/main_panel/card/next");
}

void GameRun::QuitGame() {
    World::Get().NotifyPause(true);
    World::Get().NotifyQuit();
    (void)PreferenceStore::Save();
    World::Reset();
    // Dropping the preferences from memory after the save makes the next start depend on what
    // reached the data folder.
    PreferenceStore::ResetForTesting();
}

void GameRun::PlayLevelThrough(GameController& game) {
    auto level = game.CurrentActiveLevel();
    ASSERT_NE(level, nullptr);
    // Spelling starts only when the word list is there, as it arrives from a worker thread.
    ASSERT_TRUE(FramesUntil([&] { return game.ValidWords() != nullptr; })) << "the word list never loaded";
    for (const auto& word : level->levelData->Words()) DragWord(*game.letterWheel, word->Word());
}

bool GameRun::TakeTheStartCoins() {
    const std::string dialogs = "MainCanvas/MainDialogs/";
    auto shown = [&](const std::string& name) {
        return FramesUntil([&] {
            GameObject* go = GameObject::Find(dialogs + name);
            return go && go->ActiveInHierarchy();
        }, 300);
    };
    if (!shown("get_free_prize/card/take")) return false;
    TapPath(dialogs + "get_free_prize/card/take");
    if (!shown("show_prize/card/ok")) return false;
    Step(30);  // the grant's prize has come in
    TapPath(dialogs + "show_prize/card/ok");
    return true;
}

Lumora::LevelCompletePopup* GameRun::PopupWithButtons() {
    Lumora::LevelCompletePopup* popup = nullptr;
    // Its bar fills on the wall clock; the buttons come after it.
    bool up = FramesUntil([&] {
        // Fetched anew on each turn, since the popup may not exist when the wait begins.
        popup = Lumora::LevelCompletePopup::GetInstance();
        return popup && popup->IsShowing() && popup->m_nextBtnObj->ActiveInHierarchy();
    }, 1500);
    return up ? popup : nullptr;
}

Lumora::LevelCompletePopup* GameRun::FinishLevelOne() {
    StartGame();
    PlayFromTheHomeStory();
    GameController* game = GameController::Instance();
    // Also catches a failed walk through the home story, whose asserts do not stop this method.
    if (!game || !PlayingLevel(*game, 1)) return nullptr;
    PlayLevelThrough(*game);
    if (!TakeTheStartCoins()) return nullptr;
    return PopupWithButtons();
}

bool GameRun::PlayingLevel(GameController& game, int number) {
    return FramesUntil([&] {
        auto level = game.CurrentActiveLevel();
        return level && level->levelData->LevelNumber == number && CurrentScreen() == "game";
    }, 300);
}

// Looks at direct children in their order and at each one's own active flag, so a dialog counts
// even if a parent is hidden.
std::vector<std::string> GameRun::ShownDialogs() {
    std::vector<std::string> shown;
    GameObject* dialogs = GameObject::Find("MainCanvas/MainDialogs");
    if (!dialogs) return shown;
    for (size_t i = 0; i < dialogs->ChildCount(); ++i)
        if (GameObject* child = dialogs->Child(i); child->ActiveSelf()) shown.push_back(child->Name());
    return shown;
}

}  // namespace playtest
