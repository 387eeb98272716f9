// The map's bee: where it sits, where it flies after a win, what the node
// under it does (a level node points the run-time record at it, a prize
// node opens the claim), the final prize, hearts running out, browsing the
// categories and the way back home.

#include <gtest/gtest.h>

#include "gc_map_fixture.h"

namespace gcmaptest {
namespace {

// Drives the map and reads the outcome from the user state, the bee and the dialogs. Hearts, place
// and the win flag are set before LoadData wherever a test needs them, because that call lays out
// the nodes, picks the bee's target and decides whether it flies. A flight takes two seconds, and
// so does moving on after a prize, so the tests step the clock to just before or just past that
// mark. A prize passes through two dialogs in turn: the claim, then the grant, whose GetPrize pays
// out and sets the progress marks.
TEST_F(GcMapTest, AtPlaceOneWithoutAWinTheBeeSitsOnTheFirstNodeAndActsAtOnce) {
    map_->LoadData();
    ASSERT_TRUE(map_->Shown());
    ASSERT_TRUE(map_->m_beeObj);
    GameObject* first = Node(1);
    EXPECT_EQ(map_->m_beeTargetObj.Get(), first);
    EXPECT_LT(Distance(BeeAt(), At(first)), 0.5f) << "no flight";
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 1);
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevel, 1);
    EXPECT_TRUE(ButtonOn(map_->m_beeObj));
    EXPECT_TRUE(ButtonOn(map_->m_backBtnObj));
    // The bee's node is reached through the bee; the others only say why they do not play.
    for (const auto& node : map_->m_levelObjs) EXPECT_EQ(ButtonOn(node), node.Get() != first) << node->Name();
}

TEST_F(GcMapTest, AfterAWinTheBeeFliesToTheNextNodeInTwoSecondsFacingItsWay) {
    struct Case {
        int place;
        bool beeMadeBefore;
    };
    // The three cases share one map, so their order matters: the first must find no bee and starts
    // from the start point, while the later ones start where the previous flight ended, for
    // instance from node 2 towards node 3.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.place);
        if (!c.beeMadeBefore) {
            ASSERT_FALSE(map_->m_beeObj);
        }
        const engine::Vec3 from = c.beeMadeBefore ? BeeAt() : At(map_->m_startPosObj.Get());
        SetPlace(1, c.place, c.place);
        user_->m_gameCopyData.m_levelWon = true;
        // Zero is no real place, so a later nonzero value proves that the node under the bee has
        // acted.
        user_->m_gameCopyData.m_copyLevelIndex = 0;
        map_->LoadData();
        GameObject* target = Node(c.place);
        ASSERT_EQ(map_->m_beeTargetObj.Get(), target);
        EXPECT_LT(Distance(BeeAt(), from), 0.5f) << "starts where it was, or at the start point when new";
        // A target to the right of the start turns the bee by 180 degrees about y; one to the
        // left, or straight above, leaves it at 0.
        EXPECT_EQ(map_->m_beeObj->GetTransform()->LocalEulerAngles().y, At(target).x > from.x ? 180 : 0);
        EXPECT_FALSE(ButtonOn(map_->m_backBtnObj)) << "no leaving mid-flight";
        EXPECT_FALSE(ButtonOn(map_->m_beeObj));
        Seconds(1.0f);
        EXPECT_GT(Distance(BeeAt(), At(target)), 1.0f) << "still on its way";
        EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 0);
        // With the second already run this makes 2.1 s, just past the two-second flight.
        Seconds(1.1f);
        EXPECT_LT(Distance(BeeAt(), At(target)), 0.5f);
        EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, c.place) << "the node acts on arrival";
        EXPECT_TRUE(ButtonOn(map_->m_beeObj));
        EXPECT_TRUE(ButtonOn(map_->m_backBtnObj));
    }
}

TEST_F(GcMapTest, APrizeNodeOpensTheClaimAndTheTakenPrizeMovesTheMapOn) {
    // Place 5 of category 1 is a prize node: 100 coins and a booster.
    SetPlace(1, 5, 5);
    map_->LoadData();
    ASSERT_TRUE(Level(map_->m_beeTargetObj.Get())->IsPrizeNode());
    GetPrizeDialog* claim = Claim();
    ASSERT_TRUE(Shown(claim->GetGameObject()));
    EXPECT_EQ(claim->m_prizeSource, static_cast<int>(GameConstants::PrizeSource::GAME_COPY));
    EXPECT_EQ(claim->m_prize1.m_id, 4);
    EXPECT_EQ(claim->m_prize1.m_count, 100);
    EXPECT_EQ(claim->m_prize2.m_id, 2);
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 5);

    // Balances are read before the claim so that the checks below measure the gain alone, whatever
    // the player started with.
    const int coins = game_->Coins();
    const int boosters = Boosters(2);
    // The claim only hands over to the grant dialog; the coins and the booster are checked after
    // GetPrize.
    claim->OnClickGet(false);
    ASSERT_TRUE(Shown(hub_->m_showPrizeDialog));
    Grant()->GetPrize();
    EXPECT_EQ(game_->Coins(), coins + 100);
    EXPECT_EQ(Boosters(2), boosters + 1);
    EXPECT_FALSE(user_->m_gameCopyGetPrizeMark);
    EXPECT_FALSE(user_->m_gameCopySaveData.m_gcCateCompleteMarks[0]) << "not the category's final prize";
    EXPECT_FALSE(map_->m_cateDoneMark);
    // 2 s later the place moves on and the map is laid out again: the bee
    // heads for the next place, a level node, and the prize is not offered again.
    const int opened = claim->OpenCount();
    // The place must still be 5 at 1.9 s and must be 6 at 2.1 s, which pins the delay to about two
    // seconds from both sides.
    Seconds(1.9f);
    EXPECT_EQ(user_->m_gameCopySaveData.m_copyLeveIndexLast, 5);
    Seconds(0.2f);
    EXPECT_EQ(user_->m_gameCopySaveData.m_copyLeveIndexLast, 6);
    EXPECT_FALSE(Level(map_->m_beeTargetObj.Get())->IsPrizeNode());
    EXPECT_EQ(claim->OpenCount(), opened);
}

TEST_F(GcMapTest, APrizeTakenAfterTheMapClosedLeavesTheMapClosed) {
    SetPlace(1, 5, 5);
    map_->LoadData();
    Claim()->OnClickGet(false);
    // The map closes between the claim and the payout, so the delayed step that would lay it out
    // again falls due on a closed map.
    map_->CloseDialog();
    Grant()->GetPrize();
    const int opened = Claim()->OpenCount();
    // Waits past the two-second delay; a map that reopened or offered the prize again would show
    // up in the two checks that follow.
    Seconds(2.2f);
    EXPECT_FALSE(map_->Shown());
    EXPECT_EQ(Claim()->OpenCount(), opened);
    EXPECT_FALSE(user_->m_gameCopyGetPrizeMark);
}

TEST_F(GcMapTest, TheFinalPrizeFinishesTheCategoryOnlyOnceItIsTaken) {
    const int count = 10;
    SetPlace(1, 8, count);
    map_->LoadData();
    // m_levelObjs runs from the last place back to the first: of ten places, entry 0 is place 10
    // and entry 1 is place 9, so the bee comes from the ninth node to the final one.
    EXPECT_EQ(map_->m_beeFromObj.Get(), map_->m_levelObjs[1].Get());
    EXPECT_EQ(map_->m_beeTargetObj.Get(), map_->m_levelObjs[0].Get());
    Seconds(2.1f);
    GetPrizeDialog* claim = Claim();
    ASSERT_TRUE(Shown(claim->GetGameObject()));
    EXPECT_EQ(claim->m_prize1.m_count, 300);
    EXPECT_FALSE(ButtonOn(map_->m_beeObj)) << "a prize node keeps the bee's button off";

    // Left without taking it: nothing is finished and the prize comes back.
    claim->OnClickClose();
    // Showing the final prize must not mark the category complete; the mark is set once GetPrize
    // has run. Otherwise a player who closed the claim would lose the prize.
    EXPECT_FALSE(user_->m_gameCopySaveData.m_gcCateCompleteMarks[0]);
    map_->LoadData();
    Seconds(2.1f);
    ASSERT_TRUE(Shown(claim->GetGameObject()));

    claim->OnClickGet(false);
    Grant()->GetPrize();
    EXPECT_TRUE(user_->m_gameCopySaveData.m_gcCateCompleteMarks[0]);
    EXPECT_TRUE(map_->m_cateDoneMark);
    // 2 s later the finished category leads on: the unlock tip when the next
    // one may start, else the lock tip naming its level, without the bee.
    game_->SetLastCompletedLevelNumber(0);
    int openLevel = 0;
    // The call also fills openLevel, the level the lock tip names. Its result chooses which
    // outcome is expected, so the test holds whether or not the next category may start.
    const bool nextOpen = gc_->CheckStartNextCateInfo(openLevel);
    // Counted before the wait, so another opening of the claim during the delay would raise the
    // number.
    const int claims = claim->OpenCount();
    Seconds(2.1f);
    EXPECT_EQ(claim->OpenCount(), claims) << "the prize is not offered again";
    EXPECT_EQ(Shown(map_->m_lockTipDialog), !nextOpen);
    if (!nextOpen) {
        EXPECT_EQ(LockTip()->m_tipText->GetText(), "Unlock new map when pass level " + std::to_string(openLevel) + ".");
        EXPECT_FALSE(map_->m_parentObj->ActiveSelf());
    }
}

TEST_F(GcMapTest, WithNoHeartsTheBeeWaitsWithItsButtonOn) {
    SetHearts(0, MinutesAgo(1));
    SetPlace(1, 3, 3);
    user_->m_gameCopyData.m_levelWon = true;
    // Both conditions for a flight after a win are present here, so the lack of hearts is what
    // keeps the bee at the start point.
    user_->m_gameCopyData.m_copyLevelIndex = 0;
    map_->LoadData();
    ASSERT_TRUE(map_->m_beeObj);
    EXPECT_LT(Distance(BeeAt(), At(map_->m_startPosObj.Get())), 0.5f) << "no flight";
    EXPECT_TRUE(ButtonOn(map_->m_beeObj));
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 0);
    // The bee's button acts on its node.
    map_->m_beeObj->GetComponent<engine::Button>()->onClick.Invoke();
    // The button acts on node 3 although the bee never flew there: the target is already set while
    // the bee waits.
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 3);
}

TEST_F(GcMapTest, BrowsingStaysWithinTheReachedCategoriesAndShowsEarlierOnesUnderTheCurtain) {
    // Category 2 is the furthest reached, so browsing may move between 1 and 2, and both ends are
    // tried.
    SetPlace(2, 1, 1);
    map_->LoadData();
    EXPECT_FALSE(map_->m_curtainObj->ActiveSelf());
    EXPECT_EQ(TextOf(map_->m_catetipObj->Child(0)), "2 / 5");
    EXPECT_EQ(map_->m_levelObjs.size(), 12u);
    map_->OnClickBtnRight();
    EXPECT_EQ(user_->m_gameCopyData.m_cateIndex, 2) << "no further than reached";

    // The object and its position are kept to show that browsing neither replaces the bee nor
    // moves it.
    engine::GameObject* bee = map_->m_beeObj.Get();
    const engine::Vec3 beeAt = BeeAt();
    map_->OnClickBtnLeft();
    EXPECT_EQ(user_->m_gameCopyData.m_cateIndex, 1);
    EXPECT_TRUE(map_->m_curtainObj->ActiveSelf());
    EXPECT_FALSE(map_->m_curtainObj->Child(0)->ActiveSelf()) << "a passed category shows no lock";
    EXPECT_EQ(TextOf(map_->m_catetipObj->Child(0)), "1 / 5");
    EXPECT_EQ(map_->m_levelObjs.size(), 10u);
    EXPECT_TRUE(map_->m_categortyObjs->Child(0)->ActiveSelf());
    EXPECT_FALSE(map_->m_categortyObjs->Child(1)->ActiveSelf());
    EXPECT_EQ(map_->m_beeObj.Get(), bee);
    EXPECT_LT(Distance(BeeAt(), beeAt), 0.5f) << "no bee action under the curtain";
    map_->OnClickBtnLeft();
    EXPECT_EQ(user_->m_gameCopyData.m_cateIndex, 1) << "no category before the first";

    map_->OnClickBtnRight();
    EXPECT_FALSE(map_->m_curtainObj->ActiveSelf());
    // Returning to the reached category lifts the curtain and rebuilds the list with the 12 nodes
    // of category 2, in place of the 10 of category 1.
    EXPECT_EQ(map_->m_levelObjs.size(), 12u);
}

TEST_F(GcMapTest, BackAndTheBackKeyLeaveTheModeButNotWhileTheBeeFlies) {
    user_->m_isGameCopyLevel = true;
    // A level start hides the main screen's settings icon.
    gc_->m_settngIconObj = GameObject::Create("settings icon");
    gc_->m_settngIconObj->SetActive(false);
    map_->LoadData();
    PressBack();
    EXPECT_FALSE(map_->Shown());
    EXPECT_FALSE(user_->m_isGameCopyLevel);
    EXPECT_TRUE(gc_->m_settngIconObj->ActiveSelf()) << "the main screen gets its settings back";
    EXPECT_TRUE(ButtonOn(map_->m_backBtnObj)) << "ready for the next visit";

    SetPlace(1, 2, 2);
    // The win flag makes the bee fly to place 2, and the back key is ignored until that flight is
    // over.
    user_->m_gameCopyData.m_levelWon = true;
    map_->LoadData();
    ASSERT_TRUE(map_->Shown());
    PressBack();
    EXPECT_TRUE(map_->Shown()) << "mid-flight";
    Seconds(2.1f);
    PressBack();
    EXPECT_FALSE(map_->Shown());
}

TEST_F(GcMapTest, TheHeartPanelShowsMaxOrTheCountdown) {
    map_->LoadData();
    // The panel is read by child order: the heart count sits inside child 0, the time or "Max"
    // label is child 1 and the add button child 2.
    engine::GameObject* count = map_->m_heartObj->Child(0)->Child(0);
    engine::GameObject* add = map_->m_heartObj->Child(2);
    EXPECT_FALSE(count->ActiveSelf());
    EXPECT_EQ(TextOf(map_->m_heartObj->Child(1)), "Max");
    EXPECT_FALSE(add->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(map_->m_heartTimerOn);

    // Ten minutes gone with 20:00 left means a heart takes 30 minutes; one second later both the
    // stored text and the label must read 19:59.
    SetHearts(2, MinutesAgo(10));
    map_->LoadData();
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_EQ(TextOf(count), "2");
    EXPECT_EQ(TextOf(map_->m_heartObj->Child(1)), "20:00");
    EXPECT_TRUE(add->GetComponent<engine::Button>()->interactable);
    Seconds(1.0f);
    EXPECT_EQ(map_->m_heartTimeText, "19:59");
    EXPECT_EQ(TextOf(map_->m_heartObj->Child(1)), "19:59");
}

}  // namespace
}  // namespace gcmaptest
