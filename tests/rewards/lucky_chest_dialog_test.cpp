// The lucky chest as built for the main scene: the chests' arrival, five
// videos for five prizes, the close icon through videos that pay and that
// do not, and what a new opening puts back.

#include "lucky_games_fixture.h"

namespace luckytest {
namespace {

TEST_F(LuckyGamesTest, ChestsArriveAndCanBeChosenFromThreeSeconds) {
    StartAds();
    // The second pass also shows that closing and reopening plays the arrival from its start,
    // since the chests must be inert again.
    for (bool nextLevel : {true, false}) {
        SCOPED_TRACE(nextLevel ? "on the way to the next level" : "without the next-level mark");
        user_->m_nextLevelMark = nextLevel;
        hub_->ShowLuckyChestDialog();
        EXPECT_EQ(chest_->m_prizeDatas.size(), 5u);
        // The two waits bracket the 3 s mark: at 2.9 s nothing can be chosen, at 3.1 s everything
        // can.
        FramesFor(2.9f);
        for (const auto& c : chest_->m_chestObjs) EXPECT_FALSE(Usable(c)) << "inert while arriving";
        EXPECT_FALSE(Shown(chest_->m_chooseTextObj));
        FramesFor(0.2f);
        for (size_t i = 0; i < chest_->m_chestObjs.size(); ++i) {
            const auto& c = chest_->m_chestObjs[i];
            EXPECT_TRUE(Usable(c));
            // Only the first four chests have a target to travel to. They are compared in world
            // positions, with half a unit of slack, while the fifth is checked against its own
            // local height.
            if (i < 4) {
                engine::Vec3 at = c->GetTransform()->Position();
                engine::Vec3 target = chest_->m_triangleTargets[i]->Position();
                EXPECT_NEAR(at.x, target.x, 0.5f);
                EXPECT_NEAR(at.y, target.y, 0.5f);
            } else {
                EXPECT_EQ(c->GetTransform()->LocalPosition().y, -100) << "the last chest stays";
            }
        }
        EXPECT_TRUE(Shown(chest_->m_chooseTextObj));
        EXPECT_FALSE(Shown(chest_->m_btnNextObj) || Shown(chest_->m_closeObj));
        // The controls come later than the chests: neither is there at 3.1 s, and by 4.1 s the
        // mark has decided which one shows.
        FramesFor(1.0f);
        EXPECT_EQ(Shown(chest_->m_btnNextObj), nextLevel);
        EXPECT_EQ(Shown(chest_->m_closeObj), !nextLevel);
        chest_->CloseDialog();
    }
}

TEST_F(LuckyGamesTest, FiveWatchedVideosGrantTheFiveDrawnPrizesOnceEach) {
    StartAds();
    OpenChestsReady();
    const auto drawn = Sorted(chest_->m_prizeDatas);
    for (int pick : {4, 0, 3, 1, 2}) {
        Tap(chest_->m_chestObjs[pick].Get());
        WatchVideo();
        // Each paid video must move one prize from the list to the player by the time WatchVideo
        // returns. After the first pick four are left, so 5 - 4 = 1 grant is expected.
        EXPECT_EQ(grants_.size(), static_cast<size_t>(5 - chest_->m_prizeDatas.size()));
        EXPECT_FALSE(Usable(chest_->m_chestObjs[pick])) << "chosen once";
        EXPECT_EQ(chest_->m_chestObjs[pick]->GetTransform()->LocalScale().x, 1.5f) << "opened";
        NextVideoReady();
    }
    ASSERT_EQ(grants_.size(), 5u);
    std::vector<DataStruct::PropsData> granted;
    for (const Grant& g : grants_) {
        granted.push_back(g.prize);
        EXPECT_FALSE(g.second);
    }
    EXPECT_EQ(Sorted(granted), drawn);
    chest_->OnClickClose();
    EXPECT_FALSE(Logged("luckyChest-close-showIntertitial-success") || Logged("luckyChest-close-showIntertitial-error"));
    EXPECT_TRUE(Logged("luckyChest-close"));
}

TEST_F(LuckyGamesTest, CloseIconIsLockedOnlyWhileAVideoRunsOrItsPrizeJustShowed) {
    StartAds();
    // With the mark set the Next button would take the close icon's place, and there would be no
    // icon to test.
    user_->m_nextLevelMark = false;
    OpenChestsReady();
    FramesFor(1.1f);
    ASSERT_TRUE(Shown(chest_->m_closeObj));
    EXPECT_TRUE(Interactable(chest_->m_closeObj));

    Tap(chest_->m_chestObjs[0].Get());
    EXPECT_FALSE(Interactable(chest_->m_closeObj)) << "video running";
    CloseVideoEarly();
    StepAndNote();
    EXPECT_TRUE(Interactable(chest_->m_closeObj)) << "video closed unpaid";
    EXPECT_TRUE(grants_.empty());
    // Unlike a card, a chest is used up by its tap even when the video does not pay. The next tap
    // therefore goes to another chest.
    EXPECT_FALSE(Usable(chest_->m_chestObjs[0])) << "its chest stays shut for this opening";
    NextVideoReady();

    Tap(chest_->m_chestObjs[1].Get());
    EXPECT_FALSE(Interactable(chest_->m_closeObj));
    WatchVideo();
    EXPECT_EQ(grants_.size(), 1u);
    // Again two waits around a limit: 1.3 s after the video the icon is still locked, and 0.3 s
    // later the 1.5 s are over.
    FramesFor(1.3f);
    EXPECT_FALSE(Interactable(chest_->m_closeObj)) << "prize just shown";
    FramesFor(0.3f);
    EXPECT_TRUE(Interactable(chest_->m_closeObj)) << "1.5 s after the prize";
    NextVideoReady();

    // A video running when the dialog goes: the next opening starts unlocked.
    Tap(chest_->m_chestObjs[2].Get());
    EXPECT_FALSE(Interactable(chest_->m_closeObj));
    chest_->GetGameObject()->SetActive(false);  // as the level-complete popup's play-next does
    // The video from the last tap is still on screen during this whole opening, so the unlocking
    // cannot come from its end.
    OpenChestsReady();
    EXPECT_TRUE(Interactable(chest_->m_closeObj));
    for (const auto& c : chest_->m_chestObjs) {
        EXPECT_TRUE(Usable(c)) << c->Name();
        EXPECT_EQ(c->GetTransform()->LocalScale().x, 1.0f) << c->Name();
        // Chest 4 is never tapped in this test, so its picture is the shut one and serves as the
        // reference for the others.
        EXPECT_EQ(c->GetComponent<engine::Image>()->GetSprite(), chest_->m_chestObjs[4]->GetComponent<engine::Image>()->GetSprite())
            << c->Name() << " shut again";
    }
    // The old video ends only now, and its late result must not lock the icon of the new opening.
    CloseVideoEarly();
    EXPECT_TRUE(Interactable(chest_->m_closeObj));
}

TEST_F(LuckyGamesTest, ClosingWithoutAWatchedVideoAsksForAnInterstitial) {
    StartAds();
    OpenChestsReady();
    Tap(chest_->m_chestObjs[0].Get());
    CloseVideoEarly();
    // A tap and a video that was started are not enough to skip the interstitial. Only a video
    // watched to its end does that.
    chest_->OnClickClose();
    EXPECT_TRUE(Logged("luckyChest-close-showIntertitial-success") || Logged("luckyChest-close-showIntertitial-error"));
    EXPECT_FALSE(chest_->GetGameObject()->ActiveSelf());
}

TEST_F(LuckyGamesTest, NoVideoReadyOrAnotherPlacementOpensNoChest) {
    StartAds(false);
    OpenChestsReady();
    Tap(chest_->m_chestObjs[0].Get());
    EXPECT_TRUE(Usable(chest_->m_chestObjs[0])) << "the click did nothing";
    // The result is handed over directly, carrying the card game's placement. The chest must log
    // an error and keep all five prizes.
    chest_->OnRewardVideoComplete(AdPlacement::APD_LUCKY_CARD_PRIZE_ADS);
    EXPECT_TRUE(Logged("luckyChest_ads_error"));
    // Grants are noted only while frames are stepped, so without this frame the list would be
    // empty whatever the dialog had done.
    StepAndNote();
    EXPECT_TRUE(grants_.empty());
    EXPECT_EQ(chest_->m_prizeDatas.size(), 5u);
}

// Next leaves the game and goes on through the hub's home story step, which
// (for a player the hub does not send straight on) opens the home story.
TEST_F(LuckyGamesTest, NextClosesTheGameAndGoesOnToTheHomeStory) {
    StartAds();
    user_->m_nextLevelMark = true;
    user_->m_isCommonStatus = false;
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<GameObject*()> next;
        GameObject* dialog;
        const char* closeLine;
    };
    // The openings and the Next buttons are lambdas, so they run inside the loop. The dialogs
    // already exist and are taken here as plain pointers.
    const Case cases[] = {
        {"card", [&] { OpenCardsDealt(); }, [&] { return card_->m_btnNextObj.Get(); }, card_->GetGameObject(),
         "luckyCard-close"},
        {"chest", [&] { OpenChestsReady(); }, [&] { return chest_->m_btnNextObj.Get(); }, chest_->GetGameObject(),
         "luckyChest-close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the home story open. Unless it is hidden again, the second case
        // would pass without its Next button doing anything.
        hub_->m_homeStoryDialog->SetActive(false);
        c.open();
        FramesFor(1.1f);
        ASSERT_TRUE(Shown(c.next()));
        Tap(c.next());
        EXPECT_FALSE(c.dialog->ActiveSelf());
        EXPECT_TRUE(Logged(c.closeLine));
        EXPECT_TRUE(hub_->m_homeStoryDialog->ActiveSelf()) << "the home story opens";
    }
}

TEST_F(LuckyGamesTest, ChestLooksRight) {
    StartAds();
    OpenChestsReady();
    Tap(chest_->m_chestObjs[1].Get());
    WatchVideo();
    // The grant dialog would otherwise lie over the chests in the picture.
    prizeDialog_->GetGameObject()->SetActive(false);
    FramesFor(1.6f);  // the close icon is free again
    SaveScreenshot("lucky_chest");
}

}  // namespace
}  // namespace luckytest
