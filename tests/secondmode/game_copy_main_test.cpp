// The controller around a level in play: moves and bees counted after each
// found word, the win before the loss, a run settled once, hearts taken and
// written at once.

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "foundation/game_constants.h"
#include "game_copy_main_fixture.h"

namespace {

using gctest::Bee;
using gctest::LevelJson;
using nlohmann::json;

class GcLevelTest : public gctest::GcTest {
protected:
    static int64_t Ms(const engine::LocalDateTime& t) { return engine::Clock::ToUtcMs(t, 0); }
};

TEST_F(GcLevelTest, SetsTheLevelUpOnAnEmptyBoard) {
    user_->m_gameCopyData.m_levelWon = true;  // left by the entry dialog
    user_->m_gameCopyData.m_moveCount = 5;
    user_->m_contnyWordNum = 4;
    StartLevel(LevelJson());
    ASSERT_TRUE(gc_->m_gcCurrentActiveLevel);
    EXPECT_TRUE(user_->m_isGameCopyLevel);
    EXPECT_FALSE(user_->m_gameCopyData.m_levelWon);
    EXPECT_EQ(user_->m_gameCopyData.m_moveCount, 0);
    EXPECT_EQ(user_->m_contnyWordNum, 0);
    EXPECT_EQ(user_->m_gcLevelBeeNum, 2);  // the level's own item count
    EXPECT_FALSE(gc_->m_gcMapDialog->ActiveSelf());
    EXPECT_TRUE(gc_->m_gcTopBarObj->ActiveSelf());
    EXPECT_TRUE(gc_->m_gcCurrentActiveLevel->m_gcLevelSaveData->GcLevelMark);
    EXPECT_EQ(gc_->m_gcMovesContentText->GetText(), "3");
    EXPECT_EQ(gc_->m_gcCollectContentText->GetText(), "0/2");
    EXPECT_FALSE(gc_->CheckBoardCellByIndex({1, 0}));
}

TEST_F(GcLevelTest, CountsMovesLeftAndBeesCollected) {
    StartLevel(LevelJson());
    FindWord();
    CollectBee();
    EXPECT_EQ(gc_->m_gcMovesContentText->GetText(), "2");
    EXPECT_EQ(gc_->m_gcCollectContentText->GetText(), "1/2");
    EXPECT_EQ(Ex().m_usedStep, 1);
    EXPECT_FALSE(gc_->LevelSettled());
    EXPECT_TRUE(BackEnabled());
}

TEST_F(GcLevelTest, TheLastBeeOnTheLastMoveWins) {
    StartLevel(LevelJson());
    CollectBee();
    FindWord();
    FindWord();
    // The third word uncovers the last bee: it flies, so the core does not
    // refresh; its landing does, with no move left.
    ++user_->m_gameCopyData.m_moveCount;
    CollectBee();
    EXPECT_TRUE(user_->m_gameCopyData.m_levelWon);
    EXPECT_TRUE(CoolShown());
    EXPECT_FALSE(BackEnabled());
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 3);
    EXPECT_EQ(gc_->m_gcMovesContentText->GetText(), "0");
}

TEST_F(GcLevelTest, TheWinSequenceStartsOncePerLevel) {
    StartLevel(LevelJson());
    CollectBee();
    CollectBee();
    ASSERT_TRUE(CoolShown());
    gc_->m_gcCoolTipDialog->SetActive(false);
    // Later words and landings after the win only redraw.
    FindWord();
    gc_->UpdateCollect();
    EXPECT_FALSE(CoolShown());
    EXPECT_EQ(gc_->m_gcMovesContentText->GetText(), "2");
    // The next level starts its own run.
    StartLevel(LevelJson());
    CollectBee();
    CollectBee();
    EXPECT_TRUE(CoolShown());
}

TEST_F(GcLevelTest, RunningOutOfMovesTakesOneHeartAndSavesIt) {
    const auto before = engine::PreferenceStore::GetString(std::string(GameConstants::PrefKeys::GAME_CORE_DATA), "");
    StartLevel(LevelJson());
    for (int i = 0; i < 3; ++i) FindWord();
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 2);
    EXPECT_EQ(user_->m_gameCopySaveData.m_heartNum, 2);
    EXPECT_FALSE(BackEnabled());
    EXPECT_FALSE(CoolShown());
    // Written at the loss, not at the next pause.
    EXPECT_NE(engine::PreferenceStore::GetString(std::string(GameConstants::PrefKeys::GAME_CORE_DATA), ""), before);
    // A bee landing after the loss neither wins nor takes another heart.
    CollectBee();
    CollectBee();
    FindWord();
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 2);
    EXPECT_FALSE(CoolShown());
}

TEST_F(GcLevelTest, TheRegainTimerStartsOnlyFromThreeHearts) {
    StartLevel(LevelJson());
    for (int i = 0; i < 3; ++i) FindWord();
    const int64_t started = Ms(user_->m_gameCopySaveData.m_heartTimeStart);
    EXPECT_EQ(started, Ms(engine::Clock::LocalNow()));
    SetDay(hubtest::kStartDay + 1);
    StartLevel(LevelJson());
    for (int i = 0; i < 3; ++i) FindWord();
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 1);
    EXPECT_EQ(Ms(user_->m_gameCopySaveData.m_heartTimeStart), started);
}

TEST_F(GcLevelTest, EdgeLevelsSettleAtSetUp) {
    json noBees = LevelJson();
    noBees["CollectItemInfo"] = json::array();
    StartLevel(noBees);
    EXPECT_TRUE(user_->m_gameCopyData.m_levelWon) << "a target of 0 is reached at once";
    EXPECT_TRUE(CoolShown());

    gc_->m_gcCoolTipDialog->SetActive(false);
    json noMoves = LevelJson();
    noMoves["MaxStep"] = 0;
    StartLevel(noMoves);
    EXPECT_FALSE(user_->m_gameCopyData.m_levelWon);
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 2) << "no moves and a bee: lost at once";
}

TEST_F(GcLevelTest, RefusedLevelsAreNeverStarted) {
    json twoOnOne = LevelJson();
    twoOnOne["CollectItemInfo"][1] = Bee(2, 1, 0, 1);
    UseLevels({twoOnOne});
    gc_->m_gcMapDialog->SetActive(true);
    gc_->StartGcLevel(1);
    gc_->StartGcLevel(2);  // past the list
    gc_->m_playLevelIndex = 0;
    gc_->LoadGcLevel();
    EXPECT_FALSE(gc_->m_gcCurrentActiveLevel);
    EXPECT_FALSE(user_->m_isGameCopyLevel);
    EXPECT_TRUE(gc_->m_gcMapDialog->ActiveSelf());
}

TEST_F(GcLevelTest, CloseGcGameLeavesTheLevelForTheMap) {
    StartLevel(LevelJson());
    for (int i = 0; i < 3; ++i) FindWord();
    ASSERT_FALSE(BackEnabled());
    gc_->CloseGcGame();
    EXPECT_FALSE(gc_->m_gcTopBarObj->ActiveSelf());
    EXPECT_TRUE(BackEnabled()) << "the shared back button works again";
}

TEST_F(GcLevelTest, AWordFoundWhileABeeFliesWaitsForItsLanding) {
    json level = LevelJson();
    level["MaxStep"] = 1;
    level["CollectItemInfo"] = json::array({Bee(1, 1, 0, -1)});
    StartLevel(level);
    // The word uncovers the bee's cell; its flight to the top bar begins.
    user_->m_gameCopyData.m_isMoving = true;
    game_->HandleWordSelected("BARE");
    EXPECT_EQ(user_->m_gameCopyData.m_moveCount, 1);
    EXPECT_TRUE(gc_->CheckBoardCellByIndex({1, 0}));
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 3) << "no loss while the bee is in the air";
    EXPECT_FALSE(gc_->LevelSettled());
    user_->m_gameCopyData.m_isMoving = false;
    CollectBee();
    EXPECT_TRUE(user_->m_gameCopyData.m_levelWon);
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 3);
}

}  // namespace
