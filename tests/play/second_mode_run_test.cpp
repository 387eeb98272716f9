// The second mode played through the whole game: unlocked at its level from
// the main screen, its map, a level won by collecting the bees and one lost
// for want of moves, the hearts, and the way on to the next category.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_resume_window.h"
#include "secondmode/gc_lock_tip_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "shell/game_screen_dialog.h"
#include "secondmode/gc_settlement_dialog.h"
#include "secondmode/gc_map_hearts.h"
#include "engine/core/time.h"
#include "secondmode/gc_task_tip_dialog.h"
#include "secondmode/start_game_copy_dialog.h"
#include "guide/home_story.h"
#include "guide/tip_manager.h"
#include "secondmode/copy_level.h"
#include "puzzle/level_word.h"
#include "puzzle/word_board_cell.h"
#include "puzzle/ui_line.h"
#include "support/wait_until.h"
#include "support/wheel_drag.h"
#include "engine/app/input.h"

using namespace engine;

namespace {

// Drives the second mode as a player would, with taps, word drags and Escape, and checks both what
// is on screen and the data behind it. The helpers form a chain: a save is written, the game is
// started, the entry dialog is confirmed, the icon leads through the loading window to the map,
// and the task tip leads into the level. Each link expects the screen the one before it left.
// Progress is checked in two places, the running m_gameCopyData and the saved m_gameCopySaveData,
// and some tests quit and start again to see what was kept.
class SecondModeRun : public playtest::GameRun {
protected:
    // A player whose last completed main level is `level`.
    void SaveAtLevel(int level, int coins = 0) {
        // Callers write the save before they start the game, so that the start finds it.
        data_.Write("save.json", nlohmann::json{{"save",
                                                 {{"version", 2},
                                                  {"last_completed_level_number", level},
                                                  {"coins", coins}}}}
                                     .dump());
    }
    // Null counts as hidden, so a wait can poll an object that does not exist yet.
    static bool Shown(const Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(GameObject* go) { return go && go->ActiveInHierarchy(); }
    static GameCopyMain& Mode() { return *GameCopyMain::GetInstance(); }
    // An absent object and one without a Text both read as an empty string.
    static std::string TextOf(GameObject* go) {
        auto* text = go ? go->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    // The label is the first child of the icon's second child. Both child counts are checked
    // first, so an icon without that structure gives an empty string.
    static std::string IconText() {
        GameObject* icon = Mode().m_gameCopyIcon.Get();
        return icon && icon->ChildCount() > 1 && icon->Child(1)->ChildCount() ? TextOf(icon->Child(1)->Child(0)) : "";
    }
    void TearDown() override {
        // The clock is shared by the whole process. A test that pinned it must give it back, or
        // the next one would start at a frozen time.
        Clock::UseSystem();
        GameRun::TearDown();
    }
    // Frames with a pinned clock moving on with them, so the wall-clock bars fill.
    void TickFrames(int frames) {
        // The clock moves before the frame runs, so each frame already sees its own 16 ms. Ten
        // frames make 160 ms.
        for (int i = 0; i < frames; ++i) {
            Clock::Advance(16);
            Frame();
        }
    }
    // From the main screen: the icon, the loading window, the map.
    void OpenMapFromIcon() {
        ASSERT_TRUE(playtest::MainScreenUp());
        Tap(Mode().m_gameCopyIcon.Get());
        ASSERT_TRUE(Shown(Mode().m_gcLoadingDialog)) << "the icon opened no loading window";
        // Gives up after 600 frames, which is 9.6 seconds of the advanced clock. Step would not do
        // here, since it does not move a pinned clock on for the loading bar.
        for (int i = 0; i < 600 && !Mode().MapShown(); ++i) TickFrames(1);
        ASSERT_TRUE(Mode().MapShown()) << "the loading window never opened the map";
        TickFrames(5);
    }
    // The number sits two levels down, under the first child of the heart object. It is read only
    // while shown, so a hidden count gives an empty string rather than a stale number.
    static std::string HeartCountText() {
        GcMapDialog* map = GcMapDialog::GetInstance();
        GameObject* holder = map && map->m_heartObj ? map->m_heartObj->Child(0) : nullptr;
        return holder && holder->ChildCount() && Shown(holder->Child(0)) ? TextOf(holder->Child(0)) : "";
    }
    // Spells the words that uncover the bees, each once the bee before has landed.
    void WinTheLevel(const GcLevelDataEx& ex) {
        UserDataContainer* user = UserDataContainer::Instance();
        const std::vector<std::string> words = BeeWords(ex);
        // Every word spelled is counted as one move, so a level with more bee words than moves
        // fails here instead of halfway through the drags.
        ASSERT_LE(int(words.size()), ex.m_maxStep) << "the level cannot be won with its moves";
        for (const std::string& word : words) {
            ASSERT_TRUE(FramesUntil([&] { return !user->m_gameCopyData.m_isMoving; }, 600)) << "a bee never landed";
            DragWord(*GameController::Instance()->letterWheel, word);
        }
        // The last word only sets off the last bee. The win flag is waited for, so callers can go
        // straight on to the settlement.
        ASSERT_TRUE(FramesUntil([&] { return user->m_gameCopyData.m_levelWon; }, 300)) << "the level was not won";
    }
    // The settlement's show holds on the wall clock as well as in frames:
    // it is waited for by the wall clock, whatever the frames cost.
    bool CountUpEnded(const GcSettlementDialog& settlement) {
        // The continue button appearing is taken as the end of the count-up. Frames are run while
        // waiting, and after 60 seconds of real time the result is false.
        return testsupport::WaitUntil([&] { return Shown(settlement.m_btnContinueObj); }, [this] { Frame(); },
                                      std::chrono::seconds(60));
    }
    // As a player who has played the main mode up to the save's level: the
    // home story and the start coins are behind them.
    void StartAsAPlayer() {
        StartGame();
        UserDataContainer* user = UserDataContainer::Instance();
        user->m_firstSendCoinMark = false;
        // The story may not be there, for instance on a later start, and then there is nothing to
        // close.
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        Step(30);
    }
    // The mode unlocks on the main screen; OK, the icon, the loading window
    // and the map on place 1 with the task tip of level 1.
    void UnlockAndOpenMap() {
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_startGameCopyDialog); }, 300))
            << "the entry dialog did not open at the unlock level";
        GameObject* entry = Mode().m_startGameCopyDialog.Get();
        Tap(entry->FindChild("content/card/ok"));
        auto* dialog = entry->GetComponent<StartGameCopyDialog>();
        // The guide object turning visible is the sign that the bee has arrived. The icon and its
        // text are checked only after that.
        ASSERT_TRUE(FramesUntil([&] { return Shown(dialog->m_userGuideObj); }, 400)) << "the bee never reached the icon";
        EXPECT_TRUE(Shown(Mode().m_gameCopyIcon));
        EXPECT_EQ(IconText(), "1 / 5");
        // The hand comes later than the guide object, so some frames are let pass before it is
        // looked for.
        Step(70);
        EXPECT_TRUE(Shown(dialog->m_handObj)) << "no hand over the icon";
        Tap(Mode().m_gameCopyIcon.Get());
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcLoadingDialog); }, 30)) << "the icon opened no loading window";
        ASSERT_NO_FATAL_FAILURE(MapAfterLoading());
        EXPECT_FALSE(Shown(entry)) << "the entry dialog stays over the map";
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskTipDialog); }, 300)) << "the bee's flight opened no task tip";
        EXPECT_EQ(BeePlace(), 1);
        auto* tip = Mode().m_gcTaskTipDialog->GetComponent<GcTaskTipDialog>();
        EXPECT_EQ(tip->m_titleText->GetText(), "LEVEL 1-1");
        // Levels are indexed from 0, so index 0 is the level titled 1-1.
        const GcLevelDataEx* ex = Mode().LevelDataEx(0);
        ASSERT_NE(ex, nullptr);
        // The expected text is built from the level's own data: four collect items would give
        // "Collect 4 Bees".
        EXPECT_EQ(tip->m_taskContentText->GetText(), "Collect " + std::to_string(ex->m_collectItems.size()) + " Bees");
    }
    // A player at an unlock level confirms the entry dialog; its bee reaches the icon.
    void ConfirmTheEntry() {
        // Stops short of tapping the icon, unlike UnlockAndOpenMap. That gap is where tests put
        // another place or category into the save data before the map opens on it.
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_startGameCopyDialog); }, 300));
        Tap(Mode().m_startGameCopyDialog->FindChild("content/card/ok"));
        auto* entry = Mode().m_startGameCopyDialog->GetComponent<StartGameCopyDialog>();
        ASSERT_TRUE(FramesUntil([&] { return Shown(entry->m_userGuideObj); }, 400));
    }
    // The loading window fills its bar and gives way to the map.
    void MapAfterLoading() {
        // The component is fetched before the wait and read after it, when the window is already
        // hidden.
        auto* loading = Mode().m_gcLoadingDialog->GetComponent<GcResumeWindow>();
        // Both conditions are needed: the map can be up while the loading window still covers it,
        // and a tap would then not reach the map.
        ASSERT_TRUE(FramesUntil([] { return Mode().MapShown() && !Shown(Mode().m_gcLoadingDialog); }, 600))
            << "the loading window never opened the map";
        EXPECT_TRUE(loading->m_barFull);
    }
    // Play on the task tip: the play window, then the level with the task
    // banner, then the bees on their cells.
    void PlayFromTaskTip() {
        Tap(Mode().m_gcTaskTipDialog->FindChild("card/play"));
        ASSERT_TRUE(FramesUntil([] { return playtest::CurrentScreen() == "game"; }, 600)) << "no level screen";
        EXPECT_TRUE(Shown(Mode().m_gcTopBarObj));
        // The banner must be seen before it is waited away. Otherwise the next wait would end at
        // once for a banner that never came.
        EXPECT_TRUE(Shown(Mode().m_gcTaskShowDialog));
        ASSERT_TRUE(FramesUntil([] { return !Shown(Mode().m_gcTaskShowDialog); }, 400)) << "the banner never went";
        // These frames give the bees time to fly in, but not a promise that they have landed.
        // Tests still wait for m_isMoving to clear before they drag a word.
        Step(200);
    }
    // A player at the unlock level, on the map's first level.
    void PlayTheFirstMapLevel(int coins = 0) {
        SaveAtLevel(20, coins);
        // A failed ASSERT only returns from the helper it stands in. This wrapper makes the caller
        // stop too, so that later steps do not run on a screen that never opened.
        ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
        ASSERT_NO_FATAL_FAILURE(UnlockAndOpenMap());
        ASSERT_NO_FATAL_FAILURE(PlayFromTaskTip());
    }
    // The place (from 1) of the node under the map's bee; 0 off every node.
    static int BeePlace() {
        GcMapDialog* map = GcMapDialog::GetInstance();
        // No map and no bee give the same 0 as a bee between two nodes, so a wait on a place
        // simply keeps polling.
        if (!map || !map->m_beeObj) return 0;
        const Vec3 bee = map->m_beeObj->GetTransform()->Position();
        const int count = int(map->m_levelObjs.size());
        for (int k = 0; k < count; ++k) {
            if (!map->m_levelObjs[size_t(k)]) continue;
            const Vec3 node = map->m_levelObjs[size_t(k)]->GetTransform()->Position();
            // The nodes are stored from the end of the path to its start, hence count - k: with 10
            // nodes, element 9 is place 1 and element 0 is place 10. The bee must be within one
            // unit on both axes, so one in flight is on no place.
            if (std::abs(node.x - bee.x) < 1 && std::abs(node.y - bee.y) < 1) return count - k;
        }
        return 0;
    }
    // Words that uncover the bees' cells, in the order the bees come in.
    static std::vector<std::string> BeeWords(const GcLevelDataEx& ex) {
        std::vector<std::string> words;
        std::vector<bool> done(ex.m_collectItems.size(), false);
        // Holds the highest collect index let in so far. Starting at -1 admits only the items that
        // wait for no other bee.
        int released = -1;
        // Each round lets in at most one bee. Take items listed as C (collect 2, after 1), B (1,
        // after 0) and A (0, after -1). The first round skips C and B and takes A, which raises
        // released to 0. The second takes B, the third C, so the words come out in the order A, B,
        // C.
        for (size_t round = 0; round < ex.m_collectItems.size(); ++round) {
            for (size_t i = 0; i < ex.m_collectItems.size(); ++i) {
                const auto& item = ex.m_collectItems[i];
                if (done[i] || item.m_preItemIndex > released) continue;
                done[i] = true;
                released = std::max(released, item.m_collectIndex);
                int letter = 0;
                const LevelWord* word = ex.m_levelData->GetWordAtCell(item.m_cell.x, item.m_cell.y, letter);
                // Two bees on one word give that word once, because spelling it uncovers both
                // cells. The list can therefore be shorter than the list of bees.
                if (word && std::find(words.begin(), words.end(), word->Word()) == words.end())
                    words.push_back(word->Word());
                // The scan starts over from the first item, since the bee just let in may have
                // freed one listed earlier.
                break;
            }
        }
        return words;
    }
};

// The checks are those inside UnlockAndOpenMap. Level 20 is the save level at which the entry
// dialog is expected to open by itself.
TEST_F(SecondModeRun, UnlocksAtItsLevelAndOpensTheMapOnPlaceOne) {
    SaveAtLevel(20);
    ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
    ASSERT_NO_FATAL_FAILURE(UnlockAndOpenMap());
    SaveScreenshot("second_mode_map");
}

TEST_F(SecondModeRun, ALevelWonByCollectingEveryBee) {
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstMapLevel());
    GcLevelDataEx* ex = Mode().LevelDataEx(0);
    GameController* game = GameController::Instance();
    UserDataContainer* user = UserDataContainer::Instance();
    const std::vector<std::string> words = BeeWords(*ex);
    // Requires one word for each bee. Only then can the number of words stand for the number of
    // bees collected, as it does after the win.
    ASSERT_EQ(words.size(), ex->m_collectItems.size());
    ASSERT_LE(int(words.size()), ex->m_maxStep);
    // No word has been spelled yet, so the counter must show the full allowance.
    EXPECT_EQ(Mode().m_gcMovesContentText->GetText(), std::to_string(ex->m_maxStep));
    SaveScreenshot("second_mode_level_bees");
    for (const std::string& word : words) {
        ASSERT_TRUE(FramesUntil([&] { return !user->m_gameCopyData.m_isMoving; }, 600)) << "a bee never landed";
        DragWord(*game->letterWheel, word);
    }
    ASSERT_TRUE(FramesUntil([&] { return user->m_gameCopyData.m_levelWon; }, 300)) << "the level was not won";
    EXPECT_EQ(ex->m_collectedNum, int(words.size()));
    EXPECT_TRUE(user->m_gameCopyData.m_levelWon);
    EXPECT_TRUE(Shown(Mode().m_gcCoolTipDialog)) << "no banner for the won level";

    // The settlement counts the award up, then offers Play On.
    auto* settlement = Mode().m_gcSettlementDialog->GetComponent<GcSettlementDialog>();
    ASSERT_TRUE(CountUpEnded(*settlement)) << "the count-up never ended";
    // The points are read before Play On is tapped, because the label runs ahead of the balance.
    // With 40 points and an award of 25 the label already says 65 while GamePoints stays 40, and
    // the tap makes it 65.
    const int pointsBefore = game->GamePoints;
    const int award = settlement->m_gainPoints;
    EXPECT_GT(award, 0);
    EXPECT_EQ(settlement->m_scoreText->GetText(), std::to_string(pointsBefore + award));
    SaveScreenshot("second_mode_settlement");
    Tap(settlement->m_btnContinueObj.Get());
    EXPECT_EQ(game->GamePoints, pointsBefore + award);
    ASSERT_TRUE(FramesUntil([] { return Mode().MapShown(); }, 300)) << "Play On did not return to the map";
    ASSERT_TRUE(FramesUntil([] { return BeePlace() == 2; }, 300)) << "the map's bee never reached place 2";
    // The saved place must follow the bee on the map, since it is what the restart below goes by.
    EXPECT_EQ(user->m_gameCopySaveData.m_copyLeveIndexLast, 2);

    QuitGame();
    StartGame();
    // The container is fetched again through Instance(), as the earlier pointer belongs to the run
    // that was quit.
    EXPECT_EQ(UserDataContainer::Instance()->m_gameCopySaveData.m_copyLeveIndexLast, 2);
    EXPECT_EQ(GameController::Instance()->GamePoints, pointsBefore + award);
    // Winning a level moves the place along the path, not the category, so the icon still counts
    // the first of five.
    EXPECT_EQ(IconText(), "1 / 5");
}

TEST_F(SecondModeRun, ALevelClosedInPlayGoesOnAfterARestartWithItsWordAndItsBee) {
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstMapLevel());
    UserDataContainer* user = UserDataContainer::Instance();
    const std::vector<std::string> words = BeeWords(*Mode().LevelDataEx(0));
    // With a single bee word the first drag would win the level, and there would be nothing left
    // to take up again.
    ASSERT_GE(words.size(), 2u) << "the level has no bee left after the first";
    ASSERT_TRUE(FramesUntil([&] { return !user->m_gameCopyData.m_isMoving; }, 600)) << "a bee never landed";
    DragWord(*GameController::Instance()->letterWheel, words[0]);
    // The count alone is not enough: the bee must also have stopped moving, so that the texts
    // noted next are the settled ones.
    auto firstBeeHome = [&] { return Mode().LevelDataEx(0)->m_collectedNum == 1 && !user->m_gameCopyData.m_isMoving; };
    ASSERT_TRUE(FramesUntil(firstBeeHome, 600)) << "the first word's bee was never collected";
    // Both texts are copied as strings, so they outlast the quit and can be compared with the
    // labels of the next run.
    const std::string bees = Mode().m_gcCollectContentText->GetText();
    const std::string moves = Mode().m_gcMovesContentText->GetText();

    // Closing the window: the pause notice, then the quit.
    QuitGame();
    ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
    ASSERT_NO_FATAL_FAILURE(OpenMapFromIcon());
    ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskTipDialog); }, 300)) << "no task tip for the level";
    ASSERT_NO_FATAL_FAILURE(PlayFromTaskTip());
    // Everything held from before the quit is fetched anew, the container here and the level data
    // below.
    user = UserDataContainer::Instance();
    GcLevelDataEx* ex = Mode().LevelDataEx(0);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(Mode().m_gcCollectContentText->GetText(), bees);
    EXPECT_EQ(Mode().m_gcMovesContentText->GetText(), moves);
    EXPECT_EQ(ex->m_collectedNum, 1);
    const LevelWord* found = ex->m_levelData->FindWord(words[0]);
    ASSERT_NE(found, nullptr);
    // The found word is checked twice, in the level's save data and then on the board, because a
    // word could be restored in one and not shown in the other.
    EXPECT_TRUE(Mode().m_gcCurrentActiveLevel->m_gcLevelSaveData->IsFound(words[0]));
    for (WordBoardCell* cell : GameController::Instance()->wordBoardGrid->GetWordCells(*found))
        EXPECT_EQ(cell->CurrentState(), CellState::Found) << "a letter of " << words[0] << " is hidden again";
    SaveScreenshot("second_mode_level_taken_up_again");

    // The rest of the bees still come in and the level is won as ever.
    ASSERT_NO_FATAL_FAILURE(WinTheLevel(*ex));
    EXPECT_EQ(ex->m_collectedNum, int(ex->m_collectItems.size()));
}

TEST_F(SecondModeRun, LeavingALevelAsksFirstAndOnlyLeaveCostsAHeart) {
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstMapLevel());
    UserDataContainer* user = UserDataContainer::Instance();
    ASSERT_TRUE(FramesUntil([&] { return !user->m_gameCopyData.m_isMoving; }, 600)) << "a bee never landed";
    GameObject* back = Mode().m_backObj.Get();
    ASSERT_TRUE(Shown(back)) << "the level shows no back button";
    // Among the mode's dialogs, hidden until asked.
    GameObject* question = Mode().m_gcTakeOffHeartDialog->GetTransform()->Parent()->GetGameObject()->FindChild(
        "gc_leave_level");
    // Opens the question by the button or by Escape and checks its wording. The heart-loss dialog
    // must stay hidden, as its message speaks of moves that ran out.
    auto ask = [&](bool byKey) {
        if (byKey) PressBack();
        else Tap(back);
        ASSERT_TRUE(Shown(question)) << "leaving was not asked about";
        EXPECT_EQ(TextOf(question->FindChild("card/message")), "Leave the level? You will lose a heart");
        EXPECT_FALSE(Shown(Mode().m_gcTakeOffHeartDialog)) << "the out-of-moves dialog over a level with moves left";
    };
    struct Answer {
        const char* name;
        bool byKey;
    };
    // Two ways to ask and two ways to stay make four rounds. The hearts must read 3 after each, so
    // a cost hidden in any one pairing shows up under its trace.
    for (bool askByKey : {false, true}) {
        for (const Answer answer : {Answer{"Stay", false}, Answer{"Escape", true}}) {
            SCOPED_TRACE(std::string(askByKey ? "Escape" : "back button") + ", then " + answer.name);
            ASSERT_NO_FATAL_FAILURE(ask(askByKey));
            if (answer.byKey) PressBack();
            else Tap(question->FindChild("card/stay"));
            EXPECT_FALSE(Shown(question));
            EXPECT_EQ(playtest::CurrentScreen(), "game");
            EXPECT_FALSE(Mode().MapShown());
            EXPECT_TRUE(Shown(Mode().m_gcTopBarObj)) << "the level was left";
            EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 3) << "staying cost a heart";
        }
    }
    ASSERT_NO_FATAL_FAILURE(ask(false));
    SaveScreenshot("second_mode_leave_question");
    Tap(question->FindChild("card/leave"));
    EXPECT_FALSE(Shown(question));
    EXPECT_FALSE(Shown(Mode().m_gcTakeOffHeartDialog)) << "leaving said the moves ran out";
    ASSERT_TRUE(FramesUntil([] { return Mode().MapShown(); }, 300)) << "Leave did not lead to the map";
    EXPECT_FALSE(Shown(Mode().m_gcTopBarObj));
    // Three hearts less one for leaving. The saved number and the running count are separate
    // fields and must agree.
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 2);
    EXPECT_EQ(user->m_gameCopyData.m_heartCount, 2);

    // Left while the bee-target banner still shows: neither it nor its bees
    // come after the player onto the map.
    ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskTipDialog); }, 300)) << "no task tip after leaving";
    Tap(Mode().m_gcTaskTipDialog->FindChild("card/play"));
    // Waits only until the banner appears, where PlayFromTaskTip would wait until it has gone.
    // Leaving has to happen while it is still up.
    ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskShowDialog); }, 600)) << "no banner";
    ASSERT_NO_FATAL_FAILURE(ask(false));
    Tap(question->FindChild("card/leave"));
    ASSERT_TRUE(FramesUntil([] { return Mode().MapShown(); }, 300));
    EXPECT_FALSE(Shown(Mode().m_gcTaskShowDialog)) << "the banner stays over the map";
    // Long enough for bees that were still due to set off, so that their absence below is not just
    // a matter of looking too early.
    Step(300);
    EXPECT_FALSE(Shown(Mode().m_gcMoveDialog)) << "the left level's bees fly over the map";
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 1);
}

TEST_F(SecondModeRun, TheMapsArrowsNodesAndAddHeartDoWhatTheyShow) {
    SaveAtLevel(40);
    ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
    ASSERT_NO_FATAL_FAILURE(ConfirmTheEntry());
    // A player on place 3 of the second map; the third opens at level 60.
    UserDataContainer* user = UserDataContainer::Instance();
    // Set after the entry is confirmed and before the icon is tapped, so the map opens on these
    // values.
    user->m_gameCopySaveData.m_cateIndexLast = 2;
    user->m_gameCopySaveData.m_copyLeveIndexLast = 3;
    Tap(Mode().m_gameCopyIcon.Get());
    ASSERT_NO_FATAL_FAILURE(MapAfterLoading());
    ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskTipDialog); }, 400)) << "no task tip on place 3";
    // The tip opens by itself when the map does. It is closed first, since it lies over the nodes
    // and arrows tested here.
    PressBack();
    ASSERT_FALSE(Shown(Mode().m_gcTaskTipDialog));
    GcMapDialog* map = GcMapDialog::GetInstance();
    GameObject* left = Mode().m_gcMapDialog->FindChild("left");
    GameObject* right = Mode().m_gcMapDialog->FindChild("right");
    // Places count from 1 at the start of the path, while the list runs from its end. With 10
    // nodes place 3 is element 7. A place outside 1 to the list's size must not be passed.
    auto node = [map](int place) { return map->m_levelObjs[map->m_levelObjs.size() - size_t(place)].Get(); };
    auto mark = [&](int place, const char* name) { return Shown(node(place)->FindChild(name)); };
    auto tint = [&](int place) { return node(place)->GetComponent<Image>()->GetColor(); };
    // Runs 30 frames before looking, so a card that opens with a delay is caught as well.
    auto noCardOpens = [&] {
        Step(30);
        return !Shown(Mode().m_gcTaskTipDialog) && !Shown(Mode().m_gcNoEnoughHeartDialog);
    };

    // Behind the bee the nodes are ticked, ahead of it dimmed under a lock.
    for (int place : {1, 2}) {
        EXPECT_TRUE(mark(place, "done")) << "place " << place;
        EXPECT_FALSE(mark(place, "lock")) << "place " << place;
    }
    EXPECT_FALSE(mark(3, "done") || mark(3, "lock")) << "the bee's node";
    EXPECT_TRUE(mark(4, "lock"));
    EXPECT_FALSE(mark(4, "done"));
    // The tint is compared in both directions: the locked node must differ from a finished one,
    // and the bee's own node must not.
    EXPECT_NE(tint(4), tint(1)) << "a locked node looks like a finished one";
    EXPECT_EQ(tint(3), tint(1));
    SaveScreenshot("second_mode_map_nodes");

    // A tap on either says why it does not play.
    TipManager* tips = TipManager::GetInstance();
    ASSERT_NE(tips, nullptr);
    for (const auto& [place, says] : {std::pair{1, "Finished"}, std::pair{4, "Locked"}}) {
        // The tip from the previous tap must have gone. Otherwise its text could still be showing
        // when the next node is checked.
        ASSERT_TRUE(FramesUntil([&] { return !Shown(tips->m_tipsText->GetGameObject()); }, 300));
        Tap(node(place));
        EXPECT_TRUE(Shown(tips->m_tipsText->GetGameObject())) << "place " << place << " said nothing";
        EXPECT_EQ(tips->m_tipsText->GetText(), says);
        EXPECT_TRUE(noCardOpens()) << "place " << place;
    }

    // "<" turns to the first map, which has none before it.
    ASSERT_TRUE(Shown(left) && Shown(right));
    Tap(left);
    // m_cateIndex follows the map in view, so it goes to 1 here and back to 2 with the other
    // arrow.
    EXPECT_EQ(user->m_gameCopyData.m_cateIndex, 1);
    EXPECT_EQ(TextOf(map->m_catetipObj->Child(0)), "1 / 5");
    EXPECT_TRUE(noCardOpens()) << "\"<\" opened a card";
    EXPECT_FALSE(Shown(left)) << "\"<\" shows on the first map";
    // ">" turns back, the bee on its node and quiet until tapped.
    Tap(right);
    EXPECT_EQ(user->m_gameCopyData.m_cateIndex, 2);
    EXPECT_EQ(TextOf(map->m_catetipObj->Child(0)), "2 / 5");
    EXPECT_TRUE(noCardOpens()) << "\">\" opened a card";
    // The bee's place belongs to the second map and must be the same after the turn away and back.
    EXPECT_EQ(BeePlace(), 3);
    // ">" on the last open map says what opens the next.
    Tap(right);
    ASSERT_TRUE(Shown(map->m_lockTipDialog)) << "\">\" did not say the next map is locked";
    EXPECT_EQ(map->m_lockTipDialog->GetComponent<GcLockTipDialog>()->m_tipText->GetText(),
              "Unlock new map when pass level 60.");
    EXPECT_FALSE(Shown(Mode().m_gcTaskTipDialog));
    // Escape must close the note alone. The map below it stays open, on the same category.
    PressBack();
    EXPECT_FALSE(Shown(map->m_lockTipDialog));
    EXPECT_TRUE(Mode().MapShown()) << "closing the note left the map";
    EXPECT_EQ(user->m_gameCopyData.m_cateIndex, 2);
    // The bee still opens its level.
    Tap(map->m_beeObj.Get());
    EXPECT_TRUE(Shown(Mode().m_gcTaskTipDialog)) << "the bee opened no task tip";
    PressBack();

    // "+" only beside hearts that are not full, and there it offers the refill.
    GameObject* add = map->m_heartObj->Child(2);
    EXPECT_FALSE(Shown(add)) << "\"+\" beside full hearts";
    // Hearts are lowered by hand in both the saved and the running count, and the timer starts
    // now, so no half hour has passed that could give one back.
    user->m_gameCopySaveData.m_heartNum = 2;
    user->m_gameCopySaveData.m_heartTimeStart = Clock::LocalNow();
    user->m_gameCopyData.m_heartCount = 2;
    // The hearts were changed behind the map's back, so it is turned away and back before the "+"
    // is looked for.
    Tap(left);
    Tap(right);
    ASSERT_TRUE(Shown(add)) << "no \"+\" beside two hearts";
    Tap(add);
    EXPECT_TRUE(Shown(Mode().m_gcNoEnoughHeartDialog));
}

TEST_F(SecondModeRun, TheSelectionItsPreviewAndTheFoundTilesTakeAColourOfTheMainModesPacks) {
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstMapLevel());
    UserDataContainer* user = UserDataContainer::Instance();
    ASSERT_TRUE(FramesUntil([&] { return !user->m_gameCopyData.m_isMoving; }, 600)) << "a bee never landed";
    GameController* game = GameController::Instance();
    // Alpha is set to 1 on both sides of the comparison, so a translucent line or pill still
    // matches its pack's colour.
    auto rgb = [](Color c) { return Color(c.r, c.g, c.b, 1); };
    std::vector<Color> packColours;
    for (const auto& pack : game->PackInfos())
        if (pack) packColours.push_back(rgb(pack->color));
    // With no pack colours every later check would fail as a wrong colour. This names the real
    // cause instead.
    ASSERT_FALSE(packColours.empty());
    auto ofTheGame = [&](Color c) {
        return std::find(packColours.begin(), packColours.end(), rgb(c)) != packColours.end();
    };
    const std::string word = BeeWords(*Mode().LevelDataEx(0))[0];
    const std::vector<Vec2> points = testsupport::WheelPointsFor(*game->letterWheel, word);
    // One wheel point for each letter. Fewer would mean the wheel cannot spell the word.
    ASSERT_EQ(points.size(), word.size());

    // Mid-swipe: the finger's line and the preview pill.
    Input::PressPointer(points[0]);
    Frame();
    for (size_t i = 1; i < points.size(); ++i) {
        Input::MovePointer(points[i]);
        Frame();
    }
    SaveScreenshot("second_mode_selection");
    EXPECT_TRUE(ofTheGame(game->letterWheel->uiLine->GetColor())) << "the finger's line";
    EXPECT_TRUE(ofTheGame(game->selectedLetters->backgroundImage->GetColor())) << "the preview pill";
    Input::ReleasePointer(points.back());
    Frame();
    const LevelWord* found = Mode().LevelDataEx(0)->m_levelData->FindWord(word);
    ASSERT_NE(found, nullptr);
    // The tiles only say something if the word was accepted, so that is settled before their
    // colours are read.
    ASSERT_TRUE(Mode().m_gcCurrentActiveLevel->m_gcLevelSaveData->IsFound(word));
    // Gives the tiles time to reach their final look after the release.
    Step(60);
    SaveScreenshot("second_mode_found_tiles");
    for (WordBoardCell* cell : game->wordBoardGrid->GetWordCells(*found))
        EXPECT_TRUE(ofTheGame(cell->letterBackground->GetColor())) << "a found tile";
}

TEST_F(SecondModeRun, EscapeOnTheSettlementClosesItWithoutTheAward) {
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstMapLevel());
    ASSERT_NO_FATAL_FAILURE(WinTheLevel(*Mode().LevelDataEx(0)));
    auto* settlement = Mode().m_gcSettlementDialog->GetComponent<GcSettlementDialog>();
    ASSERT_TRUE(CountUpEnded(*settlement)) << "the count-up never ended";
    GameController* game = GameController::Instance();
    const int pointsBefore = game->GamePoints;
    // An award of 0 would leave the points unchanged either way and the check after Escape would
    // prove nothing.
    ASSERT_GT(settlement->m_gainPoints, 0);
    PressBack();
    EXPECT_FALSE(Shown(Mode().m_gcSettlementDialog)) << "Escape left the settlement open";
    EXPECT_EQ(game->GamePoints, pointsBefore) << "a closed settlement paid its award";
    EXPECT_TRUE(FramesUntil([] { return Mode().MapShown(); }, 300)) << "closing the settlement did not return to the map";
}

TEST_F(SecondModeRun, ALevelLostTakesAHeartAndTheRefillBuysThemBack) {
    // The 300 coins cover one refill at 280 and leave 20.
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstMapLevel(300));
    GcLevelDataEx* ex = Mode().LevelDataEx(0);
    GameController* game = GameController::Instance();
    UserDataContainer* user = UserDataContainer::Instance();
    const std::vector<std::string> beeWords = BeeWords(*ex);
    // Ends up as the last word in the level that holds no bee. Spelling it uses a move and
    // collects nothing.
    std::string plain;
    for (const auto& word : ex->m_levelData->Words())
        if (std::find(beeWords.begin(), beeWords.end(), word->Word()) == beeWords.end()) plain = word->Word();
    ASSERT_FALSE(plain.empty()) << "every word of the level holds a bee";

    // The last move goes on a word without a bee; the player has too few
    // moves left to stage that by hand.
    auto loseTheLevel = [&] {
        ASSERT_TRUE(FramesUntil([] { return !Shown(Mode().m_gcTaskShowDialog); }, 400));
        ASSERT_TRUE(FramesUntil([&] { return !user->m_gameCopyData.m_isMoving; }, 600));
        // Leaves exactly one move: with an allowance of 12 the count is set to 11, and the next
        // word is the twelfth.
        user->m_gameCopyData.m_moveCount = ex->m_maxStep - 1;
        DragWord(*game->letterWheel, plain);
        EXPECT_EQ(ex->m_collectedNum, 0);
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTakeOffHeartDialog); }, 300)) << "no heart-loss dialog";
        EXPECT_EQ(TextOf(Mode().m_gcTakeOffHeartDialog->FindChild("card/message")), "Out of moves: a heart is lost");
    };
    ASSERT_NO_FATAL_FAILURE(loseTheLevel());
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 2);
    // Compares the timer's start with the present in either direction. Less than a minute apart
    // means it was set by this loss and is not an old value.
    EXPECT_LT(std::abs(gc_hearts::SpanMs(user->m_gameCopySaveData.m_heartTimeStart, Clock::LocalNow())), 60'000)
        << "the regain timer did not start";
    // The first loss took the hearts from 3 to 2, and the two retries take them to 1 and then 0.
    // Each retry must start the same level again with its moves back at zero.
    for (int hearts = 1; hearts >= 0; --hearts) {
        Tap(Mode().m_gcTakeOffHeartDialog->FindChild("card/retry"));
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskShowDialog); }, 600)) << "Retry did not start the level";
        EXPECT_EQ(Mode().m_playLevelIndex, 0);
        EXPECT_EQ(user->m_gameCopyData.m_moveCount, 0);
        ASSERT_NO_FATAL_FAILURE(loseTheLevel());
        EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, hearts);
    }

    // Without a heart, Retry leads to the refill on the map.
    Tap(Mode().m_gcTakeOffHeartDialog->FindChild("card/retry"));
    ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcNoEnoughHeartDialog); }, 300)) << "no refill offered";
    EXPECT_TRUE(Mode().MapShown());
    // Noted just before the purchase, so the difference is the price alone.
    const int coins = game->Coins();
    ASSERT_GE(coins, 280);
    Tap(Mode().m_gcNoEnoughHeartDialog->FindChild("card/buy"));
    // One purchase fills the hearts from 0 to the full 3, not by one.
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 3);
    EXPECT_EQ(game->Coins(), coins - 280);

    QuitGame();
    StartGame();
    // The purchase has to survive a restart on both sides, the hearts gained and the coins spent.
    EXPECT_EQ(UserDataContainer::Instance()->m_gameCopySaveData.m_heartNum, 3);
    EXPECT_EQ(GameController::Instance()->Coins(), coins - 280);
}

TEST_F(SecondModeRun, HeartsComeBackEveryHalfHourOnAndOffTheMapAndNeverGoWithTheClock) {
    SaveAtLevel(20);
    ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
    ASSERT_NO_FATAL_FAILURE(UnlockAndOpenMap());
    PressBack();
    EXPECT_FALSE(Shown(Mode().m_gcTaskTipDialog)) << "Escape left the task tip open";
    EXPECT_TRUE(Mode().MapShown()) << "Escape closed more than the top dialog";
    GcMapDialog* map = GcMapDialog::GetInstance();
    // The map is closed before the clock is changed, so the first half hour passes without the map
    // to count it.
    Tap(map->m_backBtnObj.Get());
    ASSERT_TRUE(FramesUntil([] { return !Mode().MapShown() && playtest::MainScreenUp(); }, 120))
        << "the map's back did not return to the main screen";

    // Out of hearts at t0, the clock pinned.
    UserDataContainer* user = UserDataContainer::Instance();
    // Taken from the running clock and then pinned. All later times are set relative to t0, so the
    // small advances made by TickFrames do not add up.
    const int64_t t0 = Clock::UtcNowMs();
    Clock::Set(t0);
    user->m_gameCopySaveData.m_heartNum = 0;
    user->m_gameCopySaveData.m_heartTimeStart = Clock::LocalNow();
    // The running count is emptied along with the saved one, so that neither can restore the
    // other.
    user->m_gameCopyData.m_heartCount = 0;
    constexpr int64_t kMinute = 60'000;

    // Half an hour with the map closed: one heart on opening it.
    Clock::Set(t0 + 30 * kMinute);
    // Opening the map moves the clock on by some seconds at most, far from the next half hour, so
    // the count must be exactly 1.
    ASSERT_NO_FATAL_FAILURE(OpenMapFromIcon());
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 1);
    EXPECT_EQ(HeartCountText(), "1");
    // An hour with it open: two.
    Clock::Set(t0 + 60 * kMinute);
    TickFrames(10);
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 2);
    EXPECT_EQ(HeartCountText(), "2");
    // The clock set back takes none.
    Clock::Set(t0 - 10 * kMinute);
    // The clock now stands before the moment the hearts ran out, so the elapsed span is negative.
    // Hearts already given back must not be taken away.
    TickFrames(10);
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 2);
    EXPECT_EQ(HeartCountText(), "2");
    // Half an hour on from there with the map closed: the third, and Max.
    if (Shown(Mode().m_gcTaskTipDialog)) PressBack();
    Tap(map->m_backBtnObj.Get());
    ASSERT_TRUE(FramesUntil([] { return !Mode().MapShown(); }, 120));
    // 20 minutes after t0 is 30 minutes after the set-back time of t0 - 10. The third heart shows
    // that the wait is counted from the set-back clock, not from the old start, which would hold
    // it back much longer.
    Clock::Set(t0 + 20 * kMinute);
    ASSERT_NO_FATAL_FAILURE(OpenMapFromIcon());
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 3);
    // With full hearts the map shows "Max" in the second child.
    EXPECT_EQ(TextOf(map->m_heartObj->Child(1)), "Max");
    // And set back again, still full.
    Clock::Set(t0 - 120 * kMinute);
    TickFrames(10);
    EXPECT_EQ(user->m_gameCopySaveData.m_heartNum, 3);
}

TEST_F(SecondModeRun, ThePrizeAtTheEndOfThePathPaysAndTheNextCategoryOpensAtItsLevel) {
    struct Case {
        int mainLevel;
        bool opens;
    };
    // The same path is played to its prize twice. At main level 40 the second category is open, at
    // 20 it is not, and only what follows the prize differs.
    for (const Case c : {Case{40, true}, Case{20, false}}) {
        SCOPED_TRACE("main level " + std::to_string(c.mainLevel));
        SaveAtLevel(c.mainLevel);
        ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
        ASSERT_NO_FATAL_FAILURE(ConfirmTheEntry());
        // The player has come along the path to its last level.
        UserDataContainer* user = UserDataContainer::Instance();
        // The path's length comes from the category, or is taken as 10 if that is not positive.
        // With 10 the prize is at place 10 and the last level at place 9.
        const int last = Mode().m_categoryItem.m_levelIndexNum > 0 ? Mode().m_categoryItem.m_levelIndexNum : 10;
        user->m_gameCopySaveData.m_copyLeveIndexLast = last - 1;
        // Level and place are counted apart: here level 8 stands at place 9 of a ten-place path.
        // The tip therefore says 1-8, and the level played has index 7.
        user->m_gameCopySaveData.m_copyLevelLast = 8;
        Tap(Mode().m_gameCopyIcon.Get());
        ASSERT_NO_FATAL_FAILURE(MapAfterLoading());
        ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcTaskTipDialog); }, 400)) << "no task tip on the last level";
        EXPECT_EQ(BeePlace(), last - 1);
        auto* tip = Mode().m_gcTaskTipDialog->GetComponent<GcTaskTipDialog>();
        EXPECT_EQ(tip->m_titleText->GetText(), "LEVEL 1-8");
        ASSERT_NO_FATAL_FAILURE(PlayFromTaskTip());
        GcLevelDataEx* ex = Mode().LevelDataEx(Mode().m_playLevelIndex);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(Mode().m_playLevelIndex, 7);
        ASSERT_NO_FATAL_FAILURE(WinTheLevel(*ex));
        auto* settlement = Mode().m_gcSettlementDialog->GetComponent<GcSettlementDialog>();
        ASSERT_TRUE(CountUpEnded(*settlement));
        // Noted before Play On, so the exact difference of 300 checked later also shows that the
        // settlement added no coins.
        const int coins = GameController::Instance()->Coins();
        Tap(settlement->m_btnContinueObj.Get());
        ASSERT_TRUE(FramesUntil([] { return Mode().MapShown(); }, 300));
        ASSERT_TRUE(FramesUntil([&] { return BeePlace() == last; }, 300)) << "the bee never reached the prize";
        // The claim pays through its grant.
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        auto* claim = hub->m_getPrizeDialog->GetComponent<GetPrizeDialog>();
        ASSERT_TRUE(FramesUntil([&] { return Shown(claim->m_btnGetObj); }, 400)) << "no claim on the prize node";
        Tap(claim->m_btnGetObj.Get());
        // The claim leads to a second dialog that shows the prize. The coins are checked only
        // after that one is confirmed.
        ASSERT_TRUE(FramesUntil([&] { return Shown(hub->m_showPrizeDialog); }, 300)) << "the claim showed no prize";
        Step(30);
        Tap(hub->m_showPrizeDialog->FindChild("card/ok"));
        EXPECT_EQ(GameController::Instance()->Coins(), coins + 300);
        // The marks are indexed from 0, so entry 0 is the first category.
        EXPECT_TRUE(user->m_gameCopySaveData.m_gcCateCompleteMarks[0]);
        if (c.opens) {
            // The next category's tip; Play loads it and the map opens on it.
            ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcUnClockTipDialog); }, 300)) << "no tip of the next map";
            Tap(Mode().m_gcUnClockTipDialog->FindChild("card/play"));
            ASSERT_TRUE(FramesUntil([] { return Shown(Mode().m_gcLoadingDialog); }, 60)) << "no loading window";
            ASSERT_NO_FATAL_FAILURE(MapAfterLoading());
            // The category kept in the save and the one loaded for the map must both have moved
            // on.
            EXPECT_EQ(user->m_gameCopySaveData.m_cateIndexLast, 2);
            EXPECT_EQ(Mode().m_categoryItem.m_id, 2);
            GcMapDialog* map = GcMapDialog::GetInstance();
            EXPECT_EQ(TextOf(map->m_catetipObj->Child(0)), "2 / 5");
            Step(200);
            // The tip for the new map's first level may or may not be open by now. If it is, its
            // title is checked and it is closed, so the back button can be tapped.
            if (Shown(Mode().m_gcTaskTipDialog)) {
                EXPECT_EQ(Mode().m_gcTaskTipDialog->GetComponent<GcTaskTipDialog>()->m_titleText->GetText(), "LEVEL 2-1");
                PressBack();
            }
            Tap(map->m_backBtnObj.Get());
            ASSERT_TRUE(FramesUntil([] { return playtest::MainScreenUp() && !Mode().MapShown(); }, 120));
            EXPECT_EQ(IconText(), "2 / 5");
        } else {
            GcMapDialog* map = GcMapDialog::GetInstance();
            ASSERT_TRUE(FramesUntil([&] { return Shown(map->m_lockTipDialog); }, 300)) << "no lock tip";
            EXPECT_EQ(map->m_lockTipDialog->GetComponent<GcLockTipDialog>()->m_tipText->GetText(),
                      "Unlock new map when pass level 40.");
            // The finished map has nothing left to play: the tip leaves for home.
            PressBack();
            EXPECT_FALSE(Shown(map->m_lockTipDialog)) << "Escape left the lock tip open";
            EXPECT_TRUE(FramesUntil([] { return playtest::MainScreenUp() && !Mode().MapShown(); }, 120));
            EXPECT_EQ(IconText(), "1 / 5");
            // The locked category must not be entered in the save, even though the first is marked
            // complete.
            EXPECT_EQ(user->m_gameCopySaveData.m_cateIndexLast, 1);
        }
        // Quitting comes first, so that whatever it writes is cleared too. The emptied folder and
        // the reset preferences let the next case begin without this one's progress.
        QuitGame();
        for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) std::filesystem::remove_all(entry);
        PreferenceStore::ResetForTesting();
    }
}

}  // namespace
