// The player's place in the mode: the place on the path advanced after a
// win, the next category, and saved places that point past the tables.

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "game_copy_main_fixture.h"

namespace {

// Checks how the controller moves the player through the mode, using two records side by side.
// m_gameCopySaveData holds the furthest place reached, and m_gameCopyData holds the place being
// played. Each test sets one or both by hand, calls one step on the controller and compares them
// afterwards, so no level has to be played. The limits come from the category rows that the base
// fixture fills in.
class GcProgressTest : public gctest::GcTest {
protected:
    // The map lays out category `category` at place `place`.
    void OnMap(int category, int place) {
        user_->m_gameCopyData.m_cateIndex = category;
        user_->m_gameCopyData.m_copyLevelIndex = place;
        // UpdateLevelIndex is called without loading the map, so the row and the cleared mark are
        // set here. The category must be in the table, since at() throws for an unknown one.
        gc_->m_categoryItem = user_->m_categoryItemTable.at(category);
        gc_->m_hasUpdateLevelMark = false;
    }
    DataStruct::GameCopySaveData& Save() { return user_->m_gameCopySaveData; }
};

TEST_F(GcProgressTest, UpdateLevelIndexAdvancesOncePerMapVisit) {
    Save().m_copyLeveIndexLast = 4;
    OnMap(1, 4);
    gc_->UpdateLevelIndex();
    // The first call leaves m_hasUpdateLevelMark set, so this one changes nothing: 4 goes to 5 and
    // stays there until the mark is cleared.
    gc_->UpdateLevelIndex();  // a second win in the same visit
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 5);
    EXPECT_EQ(Save().m_copyLeveIndexLast, 5);
    gc_->m_hasUpdateLevelMark = false;  // the map laid out again
    gc_->UpdateLevelIndex();
    EXPECT_EQ(Save().m_copyLeveIndexLast, 6);
}

TEST_F(GcProgressTest, AReplayedNodeNeverMovesTheSavedPlaceBack) {
    Save().m_copyLeveIndexLast = 7;
    OnMap(1, 2);
    // The played place goes from 2 to 3, but the saved place only follows when it would grow, so 7
    // stays.
    gc_->UpdateLevelIndex();
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 3);
    EXPECT_EQ(Save().m_copyLeveIndexLast, 7);
}

TEST_F(GcProgressTest, TheLastPlaceStaysTheLast) {
    Save().m_copyLeveIndexLast = 10;  // category 1 has 10 places
    OnMap(1, 10);
    gc_->UpdateLevelIndex();
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 10);
    EXPECT_EQ(Save().m_copyLeveIndexLast, 10);
}

// The level needed is the one in the row after the reached category: from category 1 it is row 2's
// 40, so 39 is refused and 40 is enough. A refusal still reports the level needed. After category
// 5 there is no further row, so the output keeps its -1.
TEST_F(GcProgressTest, TheNextCategoryOpensAtItsRowsOpenLevel) {
    struct Case {
        int reached;
        int lastCompleted;
        bool opens;
        int openLevel;  // -1: left as it was
    } cases[] = {
        {1, 39, false, 40}, {1, 40, true, 40}, {2, 60, true, 60}, {4, 99, false, 100}, {5, 1000, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.reached) + ", level " + std::to_string(c.lastCompleted));
        Save().m_cateIndexLast = c.reached;
        game_->SetLastCompletedLevelNumber(c.lastCompleted);
        int openLevel = -1;
        EXPECT_EQ(gc_->CheckStartNextCateInfo(openLevel), c.opens);
        EXPECT_EQ(openLevel, c.openLevel);
    }
}

TEST_F(GcProgressTest, StartNextCategoryBeginsItAtItsFirstPlace) {
    Save().m_cateIndexLast = 2;
    Save().m_copyLeveIndexLast = 12;
    Save().m_gcCateCompleteMarks[0] = Save().m_gcCateCompleteMarks[1] = true;
    user_->m_gameCopyData.m_copyLevel = 9;
    gc_->StartNextCategory();
    EXPECT_EQ(Save().m_cateIndexLast, 3);
    EXPECT_EQ(Save().m_copyLeveIndexLast, 1);
    EXPECT_EQ(Save().m_copyLevelLast, 1);
    EXPECT_EQ(user_->m_gameCopyData.m_cateIndex, 3);
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 1);
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevel, 1);
    EXPECT_TRUE(Save().m_gcCateCompleteMarks[1]) << "earlier marks stay";
}

TEST_F(GcProgressTest, ThereIsNoCategoryAfterTheFifth) {
    Save().m_cateIndexLast = 5;
    Save().m_copyLeveIndexLast = 18;
    gc_->StartNextCategory();
    EXPECT_EQ(Save().m_cateIndexLast, 5);
    EXPECT_EQ(Save().m_copyLeveIndexLast, 18);
}

// The category is brought into 1 to 5 and the place into that category's own range. Place 40 in
// category 2 becomes 12, while 15 in category 4 is exactly the last place and is left alone.
TEST_F(GcProgressTest, ASavedPlacePastTheTablesIsClamped) {
    struct Case {
        int category, place;
        int wantCategory, wantPlace;
        bool changed;
    } cases[] = {
        {9, 3, 5, 3, true}, {0, 1, 1, 1, true}, {2, 40, 2, 12, true}, {3, 0, 3, 1, true}, {4, 15, 4, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.place));
        testsupport::LogCapture log;
        DataStruct::GameCopySaveData save;
        save.m_cateIndexLast = c.category;
        save.m_copyLeveIndexLast = c.place;
        EXPECT_EQ(ClampGcSaveProgress(save, user_->m_categoryItemTable), c.changed);
        EXPECT_EQ(save.m_cateIndexLast, c.wantCategory);
        EXPECT_EQ(save.m_copyLeveIndexLast, c.wantPlace);
        // The capture is made anew for each case, so a warning from an earlier case cannot count
        // here.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[GameCopyMain]") > 0, c.changed);
    }
}

TEST_F(GcProgressTest, TheIconShowsTheReachedCategory) {
    engine::GameObject* icon = engine::CreateUIObject("icon");
    engine::CreateUIObject("picture", icon);
    engine::GameObject* holder = engine::CreateUIObject("holder", icon);
    auto* text = engine::CreateUIObject("text", holder)->AddComponent<engine::Text>();
    engine::GameObject* hand = Hidden("hand", icon);
    gc_->m_gameCopyIcon = icon;
    Save().m_cateIndexLast = 3;
    gc_->LoadGcIconText();
    EXPECT_EQ(text->GetText(), "3 / 5");
    gc_->ShowGcIconHand();
    EXPECT_TRUE(hand->ActiveSelf());
    // Opening the map hides the hand and copies the saved category, 3, into the current record.
    gc_->ShowGcMapDialog();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(user_->m_gameCopyData.m_cateIndex, 3);
}

}  // namespace
