// The lucky card game as built for the main scene: the deal, the three
// videos and their prizes, videos that never pay, and what a new opening
// puts back.

#include <cmath>
#include <set>

#include "lucky_games_fixture.h"

namespace luckytest {
namespace {

TEST_F(LuckyGamesTest, DealGathersWhirlsAndSettlesBeforeTheCardsCanBePicked) {
    StartAds();
    hub_->ShowLuckyCardDialog();
    // The places are read straight after opening, before any frame has moved a card, so the end of
    // the test can ask for exactly the same x.
    std::vector<engine::Vec3> rest;
    for (const auto& c : card_->m_cardObjs) rest.push_back(c->GetTransform()->LocalPosition());
    EXPECT_EQ(card_->m_prizeDatas.size(), 3u);
    FramesFor(1.3f);
    EXPECT_NEAR(engine::Vec3::Distance(card_->m_cardObjs[0]->GetTransform()->Position(),
                                       card_->m_cardObjs[1]->GetTransform()->Position()),
                0, 0.5f)
        << "the outer cards gather on the middle one";
    // The whirl is awaited by its flag rather than by the clock, then given half a second, so the
    // positions below are taken while the cards are circling.
    ASSERT_TRUE(FramesUntil([&] { return card_->m_rotateMark; }, 3.0f));
    FramesFor(0.5f);
    const engine::Vec2 centre = card_->m_rotateCentre;
    for (const auto& c : card_->m_cardObjs) {
        engine::Vec3 p = c->GetTransform()->Position();
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), card_->m_rotateRadius, 0.5f) << "on the whirl's circle";
        EXPECT_FALSE(Usable(c)) << "no pick while dealing";
    }
    EXPECT_FALSE(Shown(card_->m_chooseTextObj));
    ASSERT_TRUE(FramesUntil([&] { return !card_->m_rotateMark; }, 3.0f));
    // The last frame of the whirl may step past a full turn, so 360 is a lower bound. The second
    // angle keeps its quarter-turn lead to the end, for example 452 against 362.
    EXPECT_GE(card_->m_angle1, 360.0f);
    EXPECT_NEAR(card_->m_angle2 - card_->m_angle1, 90.0f, 0.01f);
    EXPECT_TRUE(Shown(card_->m_chooseTextObj));
    for (size_t i = 0; i < rest.size(); ++i) {
        const auto& c = card_->m_cardObjs[i];
        EXPECT_EQ(c->GetTransform()->LocalPosition().x, rest[i].x) << "back in its place";
        EXPECT_TRUE(Usable(c));
        EXPECT_TRUE(c->GetTransform()->GetChild(2)->GetGameObject()->ActiveSelf()) << "choose mark";
        EXPECT_FALSE(c->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf()) << "face down";
    }
}

// The mark is set before each opening, and both controls are still hidden when the deal ends.
// Within 1.1 s exactly one of them appears. Closing at the end of a pass lets the second pass
// start from a shut dialog.
TEST_F(LuckyGamesTest, NextLevelMarkChoosesNextOverTheCloseIcon) {
    StartAds();
    for (bool nextLevel : {false, true}) {
        user_->m_nextLevelMark = nextLevel;
        OpenCardsDealt();
        EXPECT_FALSE(Shown(card_->m_closeObj));
        EXPECT_FALSE(Shown(card_->m_btnNextObj));
        FramesFor(1.1f);
        EXPECT_EQ(Shown(card_->m_btnNextObj), nextLevel) << "next level " << nextLevel;
        EXPECT_EQ(Shown(card_->m_closeObj), !nextLevel) << "next level " << nextLevel;
        card_->CloseDialog();
    }
}

TEST_F(LuckyGamesTest, ThreeWatchedVideosGrantTheThreeDrawnPrizesOnceEach) {
    StartAds();
    OpenCardsDealt();
    // Copied before the first tap, because the dialog's own list is empty once all three prizes
    // are handed out.
    const auto drawn = Sorted(card_->m_prizeDatas);
    std::set<int> picked;
    for (int pick : {1, 0, 2}) {
        Tap(card_->m_cardObjs[pick].Get());
        EXPECT_FALSE(Interactable(card_->m_closeObj)) << "locked while the video runs";
        // This reads only the interactable flag, not Usable, because the neighbour may be an
        // opened card whose button is disabled anyway. Picks 1, 0, 2 look at cards 2, 1, 0, and
        // the last two of those are already open.
        EXPECT_FALSE(Interactable(card_->m_cardObjs[(pick + 1) % 3]));
        WatchVideo();
        // The prize can come well after the video has closed, so it is waited for. The set of
        // picks grows only at the end of a pass, so the three passes wait for 1, 2 and 3 grants.
        ASSERT_TRUE(FramesUntil([&] { return grants_.size() == picked.size() + 1; }, 4.0f)) << "card " << pick;
        EXPECT_EQ(card_->m_cardObjs[pick]->GetComponent<engine::Image>()->GetSprite(), card_->m_cardSprites[0])
            << "the face shows";
        EXPECT_TRUE(card_->m_cardObjs[pick]->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(grants_.back().second) << "one prize a card";
        // The lock is lifted from the opened card as well. What keeps it from being picked again
        // is its disabled button, so the two checks look at different flags.
        ASSERT_TRUE(FramesUntil([&] { return Interactable(card_->m_cardObjs[pick]); }, 2.0f)) << "unlocked";
        EXPECT_FALSE(Usable(card_->m_cardObjs[pick])) << "an opened card stays off";
        picked.insert(pick);
        // With no video loaded the next tap would leave its card closed, so each pass ends by
        // waiting for one.
        NextVideoReady();
    }
    std::vector<DataStruct::PropsData> granted;
    for (const Grant& g : grants_) granted.push_back(g.prize);
    EXPECT_EQ(Sorted(granted), drawn);
    EXPECT_TRUE(card_->m_prizeDatas.empty());
    EXPECT_TRUE(card_->m_isWatchedAds);
    card_->OnClickClose();
    EXPECT_FALSE(Logged("luckyCard-close-showIntertitial-success") || Logged("luckyCard-close-showIntertitial-error"))
        << "no interstitial after a watched video";
    EXPECT_TRUE(Logged("luckyCard-close"));
}

// A video that never pays: no prize, and the game is playable again.
class UnpaidCardVideo : public LuckyGamesTest {
protected:
    // Both unpaid endings must leave the same state, so they share these checks. The prize count
    // is taken before the tap, since the point is that the attempt uses none up.
    void Run(bool showFails) {
        StartAds(true, showFails);
        OpenCardsDealt();
        const size_t prizes = card_->m_prizeDatas.size();
        Tap(card_->m_cardObjs[0].Get());
        EXPECT_FALSE(Interactable(card_->m_closeObj));
        // A video that fails to show leaves nothing to close, and CloseVideoEarly insists on one
        // being on screen. That case therefore waits only for the ad manager's fade screen to go.
        if (showFails) ASSERT_TRUE(FramesUntil([&] { return !ads_->m_isFadeScreenShow; }));
        else CloseVideoEarly();
        StepAndNote();
        EXPECT_TRUE(grants_.empty());
        EXPECT_EQ(card_->m_prizeDatas.size(), prizes);
        for (const auto& c : card_->m_cardObjs) EXPECT_TRUE(Usable(c)) << c->Name() << " can be picked";
        EXPECT_TRUE(card_->m_cardObjs[0]->GetTransform()->GetChild(2)->GetGameObject()->ActiveSelf()) << "still face down";
        // The cards must be free at once, while the close icon is given another 1.2 s before it is
        // checked.
        FramesFor(1.2f);
        EXPECT_TRUE(Interactable(card_->m_closeObj));
        EXPECT_FALSE(card_->m_isWatchedAds);
        card_->OnClickClose();
        // Either line proves that the interstitial was asked for, so the test does not depend on
        // whether one could be shown.
        EXPECT_TRUE(Logged("luckyCard-close-showIntertitial-success") || Logged("luckyCard-close-showIntertitial-error"))
            << "closing without a watched video asks for an interstitial";
    }
};

TEST_F(UnpaidCardVideo, ClosedEarly) { Run(false); }
TEST_F(UnpaidCardVideo, FailingToShow) { Run(true); }

TEST_F(LuckyGamesTest, NoVideoReadyLeavesTheCardClosedAndSelectable) {
    StartAds(false);
    OpenCardsDealt();
    Tap(card_->m_cardObjs[2].Get());
    EXPECT_FALSE(presenter_->presenting);
    for (const auto& c : card_->m_cardObjs) EXPECT_TRUE(Usable(c));
    EXPECT_TRUE(Interactable(card_->m_closeObj));
    EXPECT_EQ(card_->m_prizeDatas.size(), 3u);
}

TEST_F(LuckyGamesTest, ReopeningPutsBackTheButtonsTheRestWidthAndTheRestPlaces) {
    StartAds();
    OpenCardsDealt();
    const float rest = Width(card_->m_cardObjs[0]);
    std::vector<engine::Vec3> places;
    for (const auto& c : card_->m_cardObjs) places.push_back(c->GetTransform()->LocalPosition());
    // Card 1 flips to its end (its last width overshoots), then card 2 is
    // picked and the dialog goes mid-flip, buttons locked.
    Tap(card_->m_cardObjs[0].Get());
    WatchVideo();
    ASSERT_TRUE(FramesUntil([&] { return grants_.size() == 1; }, 4.0f));
    NextVideoReady();
    // The first flip has to finish and the controls have to unlock, or the tap on the second card
    // would be ignored.
    FramesFor(1.6f);
    Tap(card_->m_cardObjs[1].Get());
    WatchVideo();
    FramesFor(0.2f);
    // Proves that the flip really is under way when the dialog is hidden. With the card at full
    // width the checks after reopening would pass without testing anything.
    ASSERT_LT(Width(card_->m_cardObjs[1]), rest);
    // Hidden from outside, as the level-complete popup's play-next does.
    card_->GetGameObject()->SetActive(false);
    // ... and is opened again in the middle of a whirl, and closed.
    hub_->ShowLuckyCardDialog();
    ASSERT_TRUE(FramesUntil([&] { return card_->m_rotateMark; }, 4.0f));
    FramesFor(0.3f);
    card_->CloseDialog();

    // No frame runs between this opening and the checks below, so the opening itself must do the
    // resetting. The stored width must be the one from before the flips, not that of the card left
    // narrow.
    hub_->ShowLuckyCardDialog();
    EXPECT_EQ(card_->m_cardWidth, rest);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& c = card_->m_cardObjs[i];
        EXPECT_EQ(Width(c), rest) << c->Name();
        EXPECT_EQ(c->GetTransform()->LocalPosition().x, places[i].x) << c->Name();
        EXPECT_EQ(c->GetTransform()->LocalPosition().y, places[i].y) << c->Name();
        EXPECT_EQ(c->GetComponent<engine::Image>()->GetSprite(), card_->m_cardSprites[1]) << "face down";
    }
    // The dialog is opened once more while already open, and the deal must still run to its end
    // with three prizes ready.
    OpenCardsDealt();
    FramesFor(1.1f);
    for (const auto& c : card_->m_cardObjs) EXPECT_TRUE(Usable(c)) << c->Name();
    EXPECT_TRUE(Interactable(card_->m_closeObj));
    EXPECT_EQ(card_->m_prizeDatas.size(), 3u);
    EXPECT_EQ(Width(card_->m_cardObjs[1]), rest) << "the cut-short flip does not go on";
}

TEST_F(LuckyGamesTest, CardGameLooksRight) {
    StartAds();
    OpenCardsDealt();
    // Gives the control that follows the deal time to appear, so that it is in the picture.
    FramesFor(1.1f);
    Tap(card_->m_cardObjs[1].Get());
    WatchVideo();
    ASSERT_TRUE(FramesUntil([&] { return grants_.size() == 1; }, 4.0f));
    // The grant dialog here is a bare stand-in; the game's own look is the point.
    prizeDialog_->GetGameObject()->SetActive(false);
    FramesFor(1.6f);  // the controls are free again
    SaveScreenshot("lucky_card");
}

}  // namespace
}  // namespace luckytest
