// Word judging and level completion of the game controller.

#include <gtest/gtest.h>

#include "puzzle/game_controller.h"
#include "puzzle_fixture.h"
#include "secondmode/game_copy_main.h"
#include "services/analysis_event_manager.h"

using namespace puzzletest;
using Json = nlohmann::json;

// Each test spells words into a running game and checks what the judging changed: the level's
// record, the streak and error counters, coins, points, events and the saved file.
class GameControllerJudging : public PuzzleTest {
protected:
    void PlayListLevel() {
        StartGame({{{ListLevel("L1", "TACE", {"CAT", "ACE", "ACT"})}}});
        // Without the word list an extra word is judged wrong, so the steps that count TEA and ATE
        // need it before the first word.
        WaitForWordList();
        controller_->StartLevel(1);
    }

    // Must run before StartGame, since the save is read when the controller is created. Version 2
    // makes the controller take the last completed level as written; an older save has it worked
    // out from the levels' flags.
    void WriteSave(int last, int coins, int points) {
        data_.Write("save.json", Json{{"save", {{"version", 2}, {"coins", coins}, {"game_points", points},
                                                {"last_completed_level_number", last}}}}.dump());
    }

    // The category ends with level 5; levels 1 to 4 are completed.
    void WriteSaveAndStart(const Category& category) {
        // The payout test adds its rewards to these 100 coins and 40 points. With 4 as the last
        // completed level, level 5 counts as a first completion.
        WriteSave(4, 100, 40);
        StartGame({{category}});
        WaitForWordList();
        controller_->StartLevel(5);
    }
};

TEST_F(GameControllerJudging, EachOutcomeInOrderKeepsItsCounters) {
    PlayListLevel();
    // Each row holds the totals after its word, not the changes, so the rows depend on their
    // order.
    struct Step {
        const char* word;
        std::vector<std::string> found;
        int extras;
        int streak;
        int errors;
    };
    // A newly found word, on the board or extra, adds one to the streak; a wrong or repeated word
    // sets it to 0. Over the seven rows it runs 1, 2, 0, 1, 0, 0, 1. Only the wrong word raises
    // the error count; a repeat breaks the streak without being an error.
    const Step steps[] = {
        {"CAT", {"CAT"}, 0, 1, 0},                // a board word
        {"TEA", {"CAT", "TEA"}, 1, 2, 0},         // an extra word of the list
        {"XQZ", {"CAT", "TEA"}, 1, 0, 1},         // wrong
        {"ATE", {"CAT", "TEA", "ATE"}, 2, 1, 0},  // another extra word
        {"cat", {"CAT", "TEA", "ATE"}, 2, 0, 0},  // found before, in another case
        {"TEA", {"CAT", "TEA", "ATE"}, 2, 0, 0},  // an extra word found before
        {"ACE", {"CAT", "TEA", "ATE", "ACE"}, 2, 1, 0},
    };
    for (const Step& step : steps) {
        Spell(step.word);
        // Names the word in a failure message, as all rows share the same expectations.
        SCOPED_TRACE(step.word);
        EXPECT_EQ(Record().FoundWords, step.found);
        EXPECT_EQ(Record().ExtraWordCount, step.extras);
        EXPECT_EQ(user_->m_contnyWordNum, step.streak);
        EXPECT_EQ(hub_->m_wordErrorNummer, step.errors);
    }
    // ACT was never spelled, so the level is still open.
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 0);
}

TEST_F(GameControllerJudging, ExtraWordsCountOnlyOnceTheWordListArrived) {
    StartGame({{{ListLevel("L1", "TACE", {"CAT", "ACE"})}}});
    controller_->StartLevel(1);
    Spell("TEA");
    EXPECT_EQ(Record().ExtraWordCount, 0);
    // With no list to look in, TEA cannot be told from a wrong word and counts as an error.
    EXPECT_EQ(hub_->m_wordErrorNummer, 1);
    WaitForWordList();
    Spell("TEA");
    // The earlier refusal is not remembered, so the same word still counts once the list is there.
    EXPECT_EQ(Record().ExtraWordCount, 1);
}

TEST_F(GameControllerJudging, CrossingWordCompletedByAFoundWordIsFoundToo) {
    // The first level of the game: ON and TO run down, TON across.
    StartGame({{{GridLevel("G1", "NOT", 3, 3,
                           {{"ON", true, 0, 2}, {"TO", true, 1, 0}, {"TON", false, 1, 0, {1}}})}}});
    controller_->StartLevel(1);
    *Record().Cell(0, 2) = u'O';  // shown before, by a hint
    // TON fills row 1, and its last letter at (1, 2) is also the N of ON. With the O above already
    // shown, ON is complete without being spelled.
    Spell("TON");
    EXPECT_EQ(Record().FoundWords, (std::vector<std::string>{"TON", "ON"}));
    EXPECT_EQ(Record().CharacterGrid[1], (std::vector<char16_t>{u'T', u'O', u'N'}));
    // TO has its T from TON but still lacks the O at (2, 0), so the level stays open.
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 0);
    Spell("TO");
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 1);
}

TEST_F(GameControllerJudging, FirstCompletionPaysPointsCategoryPrizeAndExtraWords) {
    // Level 5 ends its category (prize 5); six letters; balance 100, points 40.
    Category category;
    for (int i = 1; i <= 4; ++i) category.push_back(SimpleLevel(i));
    category.push_back(ListLevel("L5", "TACEIS", {"CAT", "ICE"}));
    WriteSaveAndStart(category);
    // The extra words go first, because ICE completes the level and its payout counts those found
    // until then.
    Spell("TEA");
    Spell("ATE");
    Spell("CAT");
    Spell("ICE");
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 5);
    // The level with its six letters adds 12 points.
    EXPECT_EQ(controller_->GamePoints, 40 + 12);
    // The category prize of 5 is paid tenfold as 50, and the two extra words bring 10 each, which
    // makes 170.
    EXPECT_EQ(controller_->Coins(), 100 + 50 + 20);
    EXPECT_EQ(controller_->GetLevelSaveData("L5"), nullptr);
    // The count of completed words includes the extra ones: CAT and ICE on the board, TEA and ATE
    // beside it.
    EXPECT_EQ(user_->m_completedWordsNum, 4);
    EXPECT_EQ(user_->m_completedBonusWordsNum, 2);
    EXPECT_EQ(analytics_.Sent(), std::vector<std::string>{"Level_05"});
    EXPECT_TRUE(log_.Has(engine::LogLevel::Info, "[GameController] Level 5 complete"));
    // Written now, not at the next pause.
    const Json saved = SavedPuzzle();
    EXPECT_EQ(saved["coins"], 170);
    EXPECT_EQ(saved["last_completed_level_number"], 5);
    // The record of the finished level is gone from the file too, not just from memory.
    EXPECT_EQ(saved["levels"], Json::array());
}

TEST_F(GameControllerJudging, RepeatedCompletionPaysNothingButDropsTheRecord) {
    // The last completed level lies beyond the three that exist, so finishing level 3 is a repeat
    // and must not pull the number back to 3.
    WriteSave(10, 0, 0);
    StartGame({{{SimpleLevel(1), SimpleLevel(2), SimpleLevel(3)}}});
    WaitForWordList();
    controller_->StartLevel(3);
    Spell("ACT");
    Spell("CAT");
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 10);
    EXPECT_EQ(controller_->Coins(), 0);
    EXPECT_EQ(controller_->GamePoints, 0);
    EXPECT_EQ(controller_->GetLevelSaveData("L3"), nullptr);
    // No level event either: it belongs to the first completion.
    EXPECT_TRUE(analytics_.Sent().empty());
}

TEST_F(GameControllerJudging, LevelEventsUpToTenThenEveryFifthUpToFifty) {
    Category category;
    // Past 50 even a multiple of five (55) sends nothing.
    for (int i = 1; i <= 56; ++i) category.push_back(SimpleLevel(i));
    StartGame({{category}});
    for (int i = 1; i <= 56; ++i) {
        controller_->StartLevel(i);
        // CAT is the only board word of a simple level, so one word completes it.
        Spell("CAT");
    }
    std::vector<std::string> expected;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
        // Numbers below ten get a leading zero: 5 gives Level_05 and 15 gives Level_15.
        expected.push_back((n < 10 ? "Level_0" : "Level_") + std::to_string(n));
    }
    EXPECT_EQ(analytics_.Sent(), expected);
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 56);
}

TEST_F(GameControllerJudging, PlayNextGoesOnAcrossCategoriesAndPacksPassingEmptyOnes) {
    // The way from L1 to L2 passes an empty category; from L2 to L3 it passes an empty pack and
    // then an empty category at the head of the next pack.
    StartGame({{{SimpleLevel(1)}, {}, {SimpleLevel(2)}}, {}, {{}, {SimpleLevel(3)}}});
    auto next = Qev::MakePopupData({std::string("play_next")});
    controller_->StartLevel(1);
    Spell("CAT");
    controller_->OnLevelCompletePopupClosed(false, next);
    EXPECT_EQ(Level().Id(), "L2");
    Spell("CAT");
    controller_->OnLevelCompletePopupClosed(false, next);
    EXPECT_EQ(Level().Id(), "L3");
    Spell("CAT");
    // The last level: home, and nothing else starts.
    controller_->OnLevelCompletePopupClosed(false, next);
    EXPECT_EQ(Level().Id(), "L3");
}

TEST_F(GameControllerJudging, OtherPopupAnswersStartNothing) {
    StartGame({{{SimpleLevel(1), SimpleLevel(2)}}});
    controller_->StartLevel(1);
    Spell("CAT");
    // Each of these four calls differs in one point from the call that moves on in the test above:
    // the flag, missing data, another answer, and a second value beside the right answer.
    controller_->OnLevelCompletePopupClosed(true, Qev::MakePopupData({std::string("play_next")}));
    controller_->OnLevelCompletePopupClosed(false, nullptr);
    controller_->OnLevelCompletePopupClosed(false, Qev::MakePopupData({std::string("re_play")}));
    controller_->OnLevelCompletePopupClosed(false, Qev::MakePopupData({std::string("play_next"), 1}));
    // With this mark set even the right answer starts nothing.
    user_->m_firstStartGcMark = true;
    controller_->OnLevelCompletePopupClosed(false, Qev::MakePopupData({std::string("play_next")}));
    EXPECT_EQ(Level().Id(), "L1");
}

TEST_F(GameControllerJudging, CompletionRoutineRunsToItsEnd) {
    StartGame({{{SimpleLevel(1)}}});
    // The manager has no popups registered, so asking it for level_complete ends in the logged
    // error. The test takes that error as proof that the routine got as far as opening the popup.
    engine::GameObject::Create("Popups")->AddComponent<Qev::PopupManager>();
    controller_->StartLevel(1);
    Spell("CAT");
    // 300 frames at 60 per second are five seconds of game time, which lets the timed steps of the
    // completion play out.
    Step(300, 1.0f / 60.0f);
    controller_->ShowCompletePanel(Qev::MakePopupData({}));
    Step(90, 1.0f / 60.0f);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "Popup with id level_complete does not exist"));
}

TEST_F(GameControllerJudging, SecondModeWordsWorkOnItsOwnLevel) {
    StartGame({{{SimpleLevel(1)}}});
    WaitForWordList();
    auto* mode = engine::GameObject::Create("SecondMode")->AddComponent<GameCopyMain>();
    auto gc = std::make_shared<DataStruct::GcActiveLevel>();
    // The second mode brings its own level data and its own record. The main game's level 1 is
    // never started here.
    gc->m_gcLevelData = std::make_shared<LevelData>(GridLevel("gc1", "ANT", 1, 3, {{"ANT", false, 0, 0}}));
    gc->m_gcLevelSaveData = std::make_shared<LevelSaveData>(*gc->m_gcLevelData);
    gc->m_gcLevelSaveData->GcLevelMark = true;
    mode->m_gcCurrentActiveLevel = gc;
    mode->m_categoryItem.m_levelIndexNum = 0;
    // This flag turns the judging to the second mode's level, so it has to be set before the first
    // word is spelled.
    user_->m_isGameCopyLevel = true;

    Spell("TEA");
    EXPECT_EQ(gc->m_gcLevelSaveData->ExtraWordCount, 1);
    Spell("ANT");
    EXPECT_EQ(gc->m_gcLevelSaveData->FoundWords, (std::vector<std::string>{"TEA", "ANT"}));
    EXPECT_EQ(user_->m_gameCopyData.m_moveCount, 1);
    // The paying second-mode completion: the extra word's coins.
    EXPECT_EQ(controller_->Coins(), 10);
    // The main game's progress must not move when a second-mode level is completed.
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 0);
}
