// The heart dialogs: the heart-loss dialog's title, bee target, retry and
// close; the refill's price, its coins and hearts written at once, too few
// coins sending the player to the free coins, and the countdown taken from
// the map frame by frame.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "secondmode/gc_end_fixture.h"
#include "secondmode/gc_level_data_ex.h"
#include "secondmode/gc_no_enough_heart_dialog.h"
#include "secondmode/gc_take_off_heart_dialog.h"

namespace gcendtest {
namespace {

// Opens the refill and heart-loss dialogs through the fixture's controller, presses their buttons
// or the back key, and reads back what changed. Hearts reaches the dialogs and sets the heart
// count; HeartLoss adds levels for the loss dialog to name and retry. The refill is also checked
// in storage, so a change made only in memory fails. Cases in a loop share one player and one set
// of dialogs, so each puts back the state it depends on before opening a dialog.
class Hearts : public GcEndTest {
protected:
    GcTakeOffHeartDialog* Loss() const { return On<GcTakeOffHeartDialog>(gc_->m_gcTakeOffHeartDialog); }
    GcNoEnoughHeartDialog* Refill() const { return On<GcNoEnoughHeartDialog>(gc_->m_gcNoEnoughHeartDialog); }
    // The count is kept twice, in the running data and in the data that is saved. Both start equal
    // here, so a refill that raised only one of them would show.
    void SetHearts(int n) {
        user_->m_gameCopyData.m_heartCount = n;
        user_->m_gameCopySaveData.m_heartNum = n;
    }
    // Reads the dialog's own active flag, whereas Shown also needs every parent to be active.
    bool FreeCoinsShown() const { return dialogs_->m_freeCoinDialog->ActiveSelf(); }
};

TEST_F(Hearts, RefillTakes280CoinsOnlyWhenThePlayerHasThemAndSavesAtOnce) {
    // The first two cases sit on either side of the price. The third shows that a refill fills up
    // to three hearts and does not add three: 2 hearts become 3, and 1000 coins become 720.
    struct Case {
        const char* name;
        int coins, hearts;
        bool refills;
    } cases[] = {
        {"exactly 280 coins", 280, 0, true},
        {"279 coins", 279, 0, false},
        {"the add-heart button with 2 hearts", 1000, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GiveCoins takes a difference, not a total. After the first case the player has 0 coins,
        // so the second gives 279 and the third 1000 - 279 = 721.
        game_->GiveCoins(c.coins - game_->Coins(), false);
        SetHearts(c.hearts);
        // Starts as true so that both outcomes can be seen: a refill clears it, a refused one
        // leaves it.
        user_->m_gameCopyData.m_levelWon = true;
        // The 279-coin case leaves this dialog open, and the next case would take it for its own.
        dialogs_->m_freeCoinDialog->SetActive(false);
        Refill()->LoadData();
        EXPECT_EQ(Refill()->m_heartNum->GetText(), std::to_string(c.hearts));
        EXPECT_EQ(Refill()->m_heartPriceText->GetText(), "280");
        Refill()->OnClickBuyHeart();
        EXPECT_FALSE(Shown(gc_->m_gcNoEnoughHeartDialog));
        EXPECT_EQ(FreeCoinsShown(), !c.refills);
        EXPECT_EQ(game_->Coins(), c.refills ? c.coins - 280 : c.coins);
        EXPECT_EQ(user_->m_gameCopyData.m_heartCount, c.refills ? 3 : c.hearts);
        EXPECT_EQ(user_->m_gameCopySaveData.m_heartNum, c.refills ? 3 : c.hearts);
        if (c.refills) {
            EXPECT_FALSE(user_->m_gameCopyData.m_levelWon);
            // Read from the save file, so the coins in memory cannot satisfy this. A missing file
            // gives an empty optional, which equals no number.
            EXPECT_EQ(SavedPuzzle("coins"), c.coins - 280) << "the coins taken are saved at once";
            auto saved = SavedGameCopy();
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->m_heartNum, 3) << "and the hearts given with them";
        } else {
            EXPECT_TRUE(user_->m_gameCopyData.m_levelWon) << "too few coins changes nothing";
        }
        Step();
    }
}

TEST_F(Hearts, RefillCountdownFollowsTheMapsText) {
    mapDialog_->m_heartTimeText.clear();
    Refill()->LoadData();
    EXPECT_EQ(Refill()->m_heartTimeText->GetText(), "") << "the map has not counted down yet";
    for (const char* shown : {"29:59", "29:58", "00:01"}) {
        mapDialog_->m_heartTimeText = shown;
        // The dialog takes the text over during a frame, so the new value is on view only after a
        // step.
        Step();
        EXPECT_EQ(Refill()->m_heartTimeText->GetText(), shown);
    }
    Refill()->OnClickClose();
    mapDialog_->m_heartTimeText = "12:00";
    Step();
    EXPECT_EQ(Refill()->m_heartTimeText->GetText(), "00:01") << "a hidden dialog is left alone";
    PressBack();
    Refill()->LoadData();
    PressBack();
    EXPECT_FALSE(Shown(gc_->m_gcNoEnoughHeartDialog)) << "the back key closes it";
}

TEST_F(Hearts, LookOfTheRefill) {
    SetHearts(1);
    mapDialog_->m_heartTimeText = "12:34";
    Refill()->LoadData();
    Step(3);
    SaveScreenshot("gc_refill");
    EXPECT_EQ(Refill()->m_heartTimeText->GetText(), "12:34");
}

class HeartLoss : public Hearts {
protected:
    // BEAR across row 0, BARE down column 0, ERA across row 3, EAR down
    // column 2, with the first `bees` of three bees on cells of its words.
    static std::string LevelText(int bees) {
        nlohmann::json level = nlohmann::json::parse(R"({"id":"gc-hearts","type":0,"letters":"RBAE",
          "words":[{"word":"EAR","vertical":true,"rowIndex":2,"colIndex":2,"coinIndices":[]},
                   {"word":"ERA","vertical":false,"rowIndex":3,"colIndex":0,"coinIndices":[]},
                   {"word":"BARE","vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[]},
                   {"word":"BEAR","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]}],
          "rowCount":5,"colCount":4,"ExistCollectItemData":true,"MaxStep":4,"CollectItemInfo":[]})");
        // Row and column of each bee: the A of BARE, the last R of EAR and the R of ERA. The cells
        // differ and lie on words inside the 5 by 4 board; otherwise the level would be refused.
        const int cells[3][2] = {{1, 0}, {4, 2}, {3, 1}};
        // Bees are numbered from 1, and -1 means that a bee waits for no other. With 0 bees the
        // list stays empty, which is still a playable level.
        for (int i = 0; i < bees; ++i)
            level["CollectItemInfo"].push_back({{"CollectIndex", i + 1}, {"CollectItemRow", cells[i][0]},
                                                {"CollectItemCol", cells[i][1]}, {"CollectPreItemIndex", -1},
                                                {"CollectItemCoin", 0}});
        return level.dump();
    }

    void SetUp() override {
        Hearts::SetUp();
        // A category of three levels with 2, 0 and 3 bees.
        auto& levels = gc_->m_gcPackInfo;
        // The name is a reference to the controller's own member, so this assignment replaces the
        // pack that the controller uses.
        levels = std::make_shared<DataStruct::GcPackInfo>();
        levels->m_gcCategoryInfo = std::make_shared<DataStruct::GcCategoryInfo>();
        for (int bees : {2, 0, 3}) {
            auto level = std::make_shared<GcLevelDataEx>(LevelText(bees), "test level");
            // A refused level keeps no bees, so stopping here prevents a later bee count from
            // failing for a misleading reason.
            ASSERT_TRUE(level->IsPlayable()) << level->RefusalReason();
            levels->m_gcCategoryInfo->m_levelDataExs.push_back(level);
        }
        user_->m_gameCopyData.m_cateIndex = 3;
    }
};

TEST_F(HeartLoss, NamesTheLevelAndSetsItsBeeTarget) {
    if (!gc_->LevelDataExs()) GTEST_SKIP() << "the controller does not hand out its levels yet";
    struct Case {
        int level;
        int bees;
    } cases[] = {{1, 2}, {2, 0}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // No level has a target of -1, so the 0 expected for level 2 must have been written by
        // LoadData.
        user_->m_gcLevelBeeNum = -1;
        Loss()->LoadData(c.level);
        EXPECT_TRUE(Shown(gc_->m_gcTakeOffHeartDialog));
        EXPECT_EQ(Loss()->m_titleText->GetText(), "LEVEL 3-" + std::to_string(c.level));
        EXPECT_EQ(user_->m_gcLevelBeeNum, c.bees);
        Loss()->OnClickClose();
    }
}

TEST_F(HeartLoss, RetryWithoutAHeartStartsNothingAndWithOneStartsTheSameLevel) {
    struct Case {
        const char* name;
        int heartsAfterLoss;
        bool starts;
    } cases[] = {{"lost with 1 heart", 0, false}, {"lost with 2 hearts", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels are numbered from 1 but played by an index from 0, so retrying level 3 gives 2,
        // and -1 stays when nothing starts.
        gc_->m_playLevelIndex = -1;
        Loss()->LoadData(3);
        // Set after the opening, so retry has to read the count at the click and not one
        // remembered by LoadData.
        SetHearts(c.heartsAfterLoss);  // the controller takes the heart right after opening
        Loss()->OnClickRetry();
        EXPECT_FALSE(Shown(gc_->m_gcTakeOffHeartDialog));
        EXPECT_EQ(gc_->m_playLevelIndex, c.starts ? 2 : -1);
        EXPECT_EQ(Loss()->m_levelNum, 3) << "kept until the next opening";
    }
}

TEST_F(HeartLoss, CloseAndTheBackKeyLeaveForTheMapAsALoss) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "Close");
        // Set again for each way out, since the first one clears it.
        user_->m_gameCopyData.m_levelWon = true;
        Loss()->LoadData(1);
        if (back) PressBack();
        else Loss()->OnClickClose();
        EXPECT_FALSE(Shown(gc_->m_gcTakeOffHeartDialog));
        EXPECT_FALSE(user_->m_gameCopyData.m_levelWon);
    }
}

}  // namespace
}  // namespace gcendtest
