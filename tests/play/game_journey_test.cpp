// The whole game, headless, as a player meets it: the splash hands over to
// the main screen, play opens level 1, its words are spelled on the wheel,
// the guide's bubble (first run) or the tap-to-continue window and then the
// level-complete popup lead on to the next level, the game quits; a second
// run on the same data folder carries on there. Quick swipes as touch
// screens deliver them; the lists under the mouse wheel.

#include <algorithm>
#include <cctype>

#include "data/user_data_container.h"
#include "guide/dialogue_guide_dialog.h"
#include "guide/home_story.h"
#include "economy/props_controller.h"
#include "engine/app/application.h"
#include "engine/app/runner.h"
#include "engine/assets/paths.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "screens/level_complete_popup.h"
#include "screens/pack_item_ui.h"
#include "screens/ui_controller.h"
#include "screens/tap_to_continue_dialog.h"
#include "shell/game_screen_dialog.h"
#include "support/wheel_drag.h"
#include "ui/popup_manager.h"

using namespace engine;
using playtest::CurrentScreen;

namespace {

class GameJourney : public playtest::GameRun {
protected:
    // The level-complete popup comes up, and its Next button opens `next`.
    void ContinueFromThePopupTo(GameController& game, int next) {
        Lumora::LevelCompletePopup* popup = PopupWithButtons();
        ASSERT_NE(popup, nullptr) << "no level-complete popup with its buttons";
        Step(30);
        SaveScreenshot("level_complete_" + std::to_string(next - 1));
        // Next passes the level gift; the room is only the first run's.
        Tap(popup->m_nextBtnObj.Get());
        ASSERT_TRUE(FramesUntil([] { return GameObject::Find("MainCanvas/MainDialogs/level_gift/card/next"); }, 120));
        EXPECT_EQ(CardText("level_gift").find("gift"), std::string::npos) << "no gift box opens after a level yet";
        Step(20);
        SaveScreenshot("level_gift_" + std::to_string(next - 1));
        TapPath("MainCanvas/MainDialogs/level_gift/card/next");
        if (next - 1 != 1) {
            // Past level 1 the gift leads to a prize game by level number
            // (level 2: the lucky chest); its Next goes on through the hub.
            GameObject* chest = GameObject::Find("MainCanvas/MainDialogs/lucky_chest");
            ASSERT_TRUE(chest && chest->ActiveSelf()) << "level " << next - 1 << " leads to the lucky chest";
            GameScreenDialog::GetInstance()->ShowHomeStoryDialog();
        }
        ASSERT_TRUE(PlayingLevel(game, next)) << "Next did not open level " << next;
        EXPECT_EQ(ShownDialogs(), std::vector<std::string>{});
    }

    // A new player's level 1 on screen, settled, for the wheel.
    GameController* StartOnLevelOne() {
        StartGame();
        PlayFromTheHomeStory();
        EXPECT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
        Step(30);
        return GameController::Instance();
    }

    // Turns the mouse wheel over the scroll view that holds `content` and
    // lets the list settle; returns how far down the list it now stands.
    float WheelOver(RectTransform* content, float notches) {
        Vec2 centre;
        EXPECT_TRUE(EventSystem::ScreenCenterOf(content->GetGameObject()->Parent(), centre));
        Input::MovePointer(centre);
        Input::Scroll({0, notches});
        Frame();
        Step(60);
        return content->AnchoredPosition().y;
    }

    // A shown card's title and message, in lower case.
    static std::string CardText(const std::string& dialog) {
        std::string text;
        for (const char* part : {"/card/ribbon/title", "/card/message"}) {
            GameObject* go = GameObject::Find("MainCanvas/MainDialogs/" + dialog + part);
            if (auto* label = go ? go->GetComponent<Text>() : nullptr) text += label->GetText() + " ";
        }
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }
};

TEST_F(GameJourney, FirstLevelsLeadOnThroughTheirWindowsAndARestartCarriesOn) {
    StartGame();
    SaveScreenshot("main_screen");
    // On the install day the home story opens over the main screen; its
    // leave panel's Play leads to play, as the play button does.
    PlayFromTheHomeStory();
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->CurrentActiveLevel(), nullptr);
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->LevelNumber, 1);
    Step(30);
    SaveScreenshot("level_in_play");

    // The first completion of level 1 ends the first run and offers the
    // start coins in place of the tap-to-continue window; level 2 has the
    // window.
    EXPECT_TRUE(UserDataContainer::Instance()->m_showGuideMark);
    PlayLevelThrough(*game);
    ASSERT_EQ(game->LastCompletedLevelNumber(), 1);
    EXPECT_FALSE(UserDataContainer::Instance()->m_showGuideMark);
    const int coinsBefore = game->Coins();
    ASSERT_TRUE(FramesUntil([] {
        GameObject* claim = GameObject::Find("MainCanvas/MainDialogs/get_free_prize");
        return claim && claim->ActiveSelf();
    }, 300));
    EXPECT_EQ(GameObject::FindObjectOfType<DialogueGuideDialog>(), nullptr) << "the bubble's text is never read";
    Step(20);
    SaveScreenshot("start_coins");
    ASSERT_TRUE(TakeTheStartCoins());
    ContinueFromThePopupTo(*game, 2);
    EXPECT_EQ(game->Coins(), coinsBefore + 200);
    EXPECT_FALSE(UserDataContainer::Instance()->m_firstSendCoinMark);

    PlayLevelThrough(*game);
    ASSERT_EQ(game->LastCompletedLevelNumber(), 2);
    TapToContinueDialog* tap = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        tap = GameObject::FindObjectOfType<TapToContinueDialog>();
        return tap && tap->m_tapToContinueObj->ActiveInHierarchy();
    }, 300));
    Step(40);
    SaveScreenshot("tap_to_continue");
    Tap(tap->button->GetGameObject());
    ContinueFromThePopupTo(*game, 3);

    // A prize paid and a booster bought, so the restart has figures to keep.
    GameScreenDialog::GetInstance()->CoinsEffect(120, {});
    DataStruct::PropsData* booster = PropsController::SelectPropsData(2);
    ASSERT_NE(booster, nullptr);
    booster->m_count += 3;
    PropsController::UpdatePropsData(*booster);
    const int coins = game->Coins();
    EXPECT_GE(coins, 120);
    auto boosterCount = [](int kind) {
        DataStruct::PropsData* record = PropsController::SelectPropsData(kind);
        return record ? record->m_count : -1;
    };
    std::vector<int> boosters;
    for (int kind = 1; kind <= 3; ++kind) boosters.push_back(boosterCount(kind));
    QuitGame();

    StartGame();
    game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->LastCompletedLevelNumber(), 2);
    EXPECT_EQ(game->Coins(), coins);
    for (int kind = 1; kind <= 3; ++kind) EXPECT_EQ(boosterCount(kind), boosters[kind - 1]);
    // Still the install day, with the first run over: play goes on at once.
    EXPECT_FALSE(UserDataContainer::Instance()->m_showGuideMark);
    ASSERT_TRUE(PlayingLevel(*game, 3));
    EXPECT_EQ(ShownDialogs(), std::vector<std::string>{});
}

TEST_F(GameJourney, QuickSwipesAsTouchScreensDeliverThemCompleteLevel1) {
    GameController* game = StartOnLevelOne();
    auto level = game->CurrentActiveLevel();
    ASSERT_NE(level, nullptr);
    // The press and a move on past the second tile reach the game in one
    // frame; the third tile is the next sample. On level 1's three tiles no
    // such path passes over a tile that is not in the word.
    for (const auto& word : level->levelData->Words()) {
        auto points = testsupport::WheelPointsFor(*game->letterWheel, word->Word());
        ASSERT_EQ(points.size(), word->Word().size());
        ASSERT_GE(points.size(), 2u);
        testsupport::SwipeFrames frames{{points[0], points[1] * 2 - points[0]}};
        for (size_t i = 2; i < points.size(); ++i) frames.push_back({points[i]});
        testsupport::PlaySwipe(frames, [this] { Frame(); });
    }
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
}

TEST_F(GameJourney, AFlickThroughTheWholeWordInTwoFramesKeepsEveryLetter) {
    GameController* game = StartOnLevelOne();
    auto level = game->CurrentActiveLevel();
    ASSERT_NE(level, nullptr);
    // The press in one frame, every other tile in the next: the straight
    // line from the first tile to the last of "TON" passes far from the O.
    bool threeLetters = false;
    for (const auto& word : level->levelData->Words()) {
        auto points = testsupport::WheelPointsFor(*game->letterWheel, word->Word());
        ASSERT_EQ(points.size(), word->Word().size());
        threeLetters = threeLetters || points.size() >= 3;
        testsupport::PlaySwipe({{points[0]}, {points.begin() + 1, points.end()}}, [this] { Frame(); });
    }
    ASSERT_TRUE(threeLetters) << "level 1 has no word of three letters";
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
}

// A kill gives no notice: what the player got must be on the disk already.
TEST_F(GameJourney, ABoosterBoughtOutlivesAKillSoonAfter) {
    StartGame();
    DataStruct::PropsData* booster = PropsController::SelectPropsData(2);
    ASSERT_NE(booster, nullptr);
    const int bought = booster->m_count + 3;
    booster->m_count = bought;
    PropsController::UpdatePropsData(*booster);
    Step(70);
    PreferenceStore::FinishWriting();

    // Killed: whatever was only in memory is gone.
    PreferenceStore::ResetForTesting();
    World::Reset();
    PreferenceStore::ResetForTesting();
    StartGame();
    DataStruct::PropsData* after = PropsController::SelectPropsData(2);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->m_count, bought);
}

// Closing the window ends the run through the program's own way out, which
// must save the level in play as going to the background does.
TEST_F(GameJourney, ClosingTheWindowMidLevelKeepsTheWordsFound) {
    StartGame();
    PlayFromTheHomeStory();
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
    GameController* game = GameController::Instance();
    ASSERT_TRUE(FramesUntil([&] { return game->ValidWords() != nullptr; })) << "the word list never loaded";
    const std::string word = game->CurrentActiveLevel()->levelData->Words().front()->Word();
    DragWord(*game->letterWheel, word);

    RunOptions options;
    options.headless = true;
    ASSERT_EQ(Runner::Run(options, [] { Application::Quit(); }), 0);

    auto save = nlohmann::ordered_json::parse(data_.Read("save.json"), nullptr, false);
    ASSERT_TRUE(save.is_object()) << data_.Read("save.json");
    std::vector<std::string> found;
    for (const auto& level : save["save"]["levels"])
        for (const auto& w : level["data"]["found_words"]) found.push_back(w.get<std::string>());
    EXPECT_EQ(found, std::vector<std::string>{word});
}

TEST_F(GameJourney, LevelListsLeadFromTheMainScreenToAChosenLevel) {
    StartGame();
    // The puzzle core woke before the shell wrote the hint prices.
    GameController* game = GameController::Instance();
    ASSERT_GT(game->CoinCostPerHint, 0);
    EXPECT_EQ(UIController::Instance()->coinsPerHintText->GetText(), std::to_string(game->CoinCostPerHint));
    // The install day's home story stands over the menu; the player leaves it.
    GameObject::FindObjectOfType<HomeStory>()->CloseDialog();
    Step(10);
    SaveScreenshot("main_menu");
    TapPath("MainCanvas/screens/main/menu/feature_icons/level_list/plate");
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "pack"; }, 120));
    Step(30);
    SaveScreenshot("pack_list");

    // The first pack's first category: the open one.
    auto* shell = UIController::Instance();
    ASSERT_GT(shell->packListContainer->ChildCount(), 0u);
    auto* firstPack = shell->packListContainer->GetChild(0)->GetGameObject()->GetComponent<Lumora::PackItemUI>();
    ASSERT_NE(firstPack, nullptr);
    ASSERT_GT(firstPack->categoryListContainer->ChildCount(), 0u);
    Tap(firstPack->categoryListContainer->GetChild(0)->GetGameObject());
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "level"; }, 120));
    Step(30);
    SaveScreenshot("level_list");

    // Level 1 is the open one; the rest of the category is locked.
    Tap(shell->levelListContainer->GetChild(1)->GetGameObject());
    Frame();
    EXPECT_EQ(CurrentScreen(), "level") << "a locked level opened";
    Tap(shell->levelListContainer->GetChild(0)->GetGameObject());
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }, 120));
    EXPECT_EQ(GameController::Instance()->CurrentActiveLevel()->levelData->LevelNumber, 1);
}

TEST_F(GameJourney, TheMouseWheelScrollsThePackAndLevelLists) {
    StartGame();
    GameObject::FindObjectOfType<HomeStory>()->CloseDialog();
    Step(10);
    TapPath("MainCanvas/screens/main/menu/feature_icons/level_list/plate");
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "pack"; }, 120));
    Step(30);
    auto* shell = UIController::Instance();
    RectTransform* packs = shell->packListContainer.Get();
    float top = packs->AnchoredPosition().y;
    // Towards the player: further down the list, as far as a row or so.
    float down = WheelOver(packs, -3);
    EXPECT_GT(down, top + 100);
    EXPECT_LT(down, top + 1000);
    SaveScreenshot("pack_list_wheeled_down");
    EXPECT_NEAR(WheelOver(packs, 3), top, 1);
    // Past the top the list gives and springs back.
    EXPECT_NEAR(WheelOver(packs, 2), top, 1);

    auto* firstPack = packs->GetChild(0)->GetGameObject()->GetComponent<Lumora::PackItemUI>();
    ASSERT_NE(firstPack, nullptr);
    Tap(firstPack->categoryListContainer->GetChild(0)->GetGameObject());
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "level"; }, 120));
    Step(30);
    RectTransform* levels = shell->levelListContainer.Get();
    top = levels->AnchoredPosition().y;
    down = WheelOver(levels, -2);
    EXPECT_GT(down, top + 100);
    SaveScreenshot("level_list_wheeled_down");
    EXPECT_NEAR(WheelOver(levels, 2), top, 1);
}

}  // namespace
