// The ad manager and the facade in front of it, on the two stand-in
// networks: the game's placement rules, who is paid for a video and when,
// the waterfall from one network to the next, the banner and its keeper.

#include "ads/ads_manager.h"

#include <gtest/gtest.h>

#include "ads/listener_probe.h"

#include <vector>

#include "ads/ad_show_facade.h"
#include "platform/admob_sdk.h"
#include "platform/topon_sdk.h"
#include "support/ad_world.h"

namespace adstest {
namespace {

using P = AdPlacement;

using Paid = ListenerProbe;

// Adds short names for the facade, the listeners and the two script books. The books are looked up
// on each call and not kept, so a test that resets the world and runs SetUp again does not hold on
// to an old one.
class AdsManagerTest : public testsupport::AdWorldTest {
protected:
    Paid* Listener(const char* name) { return ListenerProbe::Make(name); }
    AdShowFacade* Facade() { return AdShowFacade::GetInstance(); }
    AdScriptBook& Admob() { return AdmobSdk::Current()->Scripts(); }
    AdScriptBook& TopOn() { return TopOnSdk::Current()->Scripts(); }
    static AdScript Failing() {
        AdScript script;
        script.load = AdLoadOutcome::Fails;
        return script;
    }
};

TEST_F(AdsManagerTest, InterstitialWaitsForTheSecondLevelAndTheGuidesEnd) {
    Start();
    Paid* scene = Listener("scene");
    AdListenerRegistry::RegisterInterstitialListener(P::APD_SCENE_SWITCH_MANAGER, scene);
    // An ad has to be ready first; otherwise the refusals below could come from a missing ad and
    // not from the placement rules.
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsInterstitialReady(); }));
    struct Case {
        int level;
        bool guide;
        // Levels 1 and 0 are too low, and level 4 is high enough but refused because of the guide.
        // Level 2 without a guide is the lowest that shows. It comes last because a successful
        // show uses up the ad and raises the fade.
        bool shows;
    } cases[] = {{1, false, false}, {0, false, false}, {4, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.guide ? ", guide" : ""));
        level_->Set(c.level);
        user_->m_showGuideMark = c.guide;
        EXPECT_EQ(Facade()->ShowInterstitial(P::APD_SCENE_SWITCH_MANAGER), c.shows);
    }
    // The fade stays up while the ad is on screen and comes down with its close, checked after the
    // wait below.
    EXPECT_TRUE(fade_->ActiveSelf());
    EXPECT_TRUE(user_->m_showMoveAdsMark);
    ASSERT_TRUE(FramesUntil([&] { return !scene->closes.empty(); }));
    EXPECT_EQ(scene->closes, (std::vector<P>{P::APD_SCENE_SWITCH_MANAGER}));
    EXPECT_FALSE(fade_->ActiveSelf());
}

TEST_F(AdsManagerTest, NoVideoReadyShowsTheNotReadyTipAndPaysNobody) {
    // Both networks have to fail: with one of them working, the waterfall would hand the video to
    // it and no tip would appear.
    Admob().Set(AdmobRewardId(), Failing());
    TopOn().Set(TopOnRewardId(), Failing());
    Start();
    Paid* hub = Listener("hub");
    AdListenerRegistry::RegisterRewardListener(P::APD_GET_GOLD_HOME_ADS, hub);
    EXPECT_FALSE(Facade()->ShowRewardVideo(P::APD_GET_GOLD_HOME_ADS));
    EXPECT_TRUE(TipShowing());
    EXPECT_FALSE(TipText().empty());
    // Leaves time for a late payment to arrive, so the empty list means that none came.
    Seconds(1.0f);
    EXPECT_TRUE(hub->rewards.empty());
    EXPECT_FALSE(fade_->ActiveSelf());
}

TEST_F(AdsManagerTest, VideoPaysOnceOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        AdRewardTiming reward;
        bool showFails;
        // Payments expected per show. The two reward timings both give 1, so neither order may
        // lose the reward or pay it twice.
        size_t paid;
    } cases[] = {
        {"reward before close", AdRewardTiming::BeforeClose, false, 1},
        {"reward after close", AdRewardTiming::AfterClose, false, 1},
        {"closed early", AdRewardTiming::Never, false, 0},
        {"show fails", AdRewardTiming::BeforeClose, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world, because GoogleTest does not run SetUp between loop turns
        // and the script must be in place before Start.
        engine::World::Reset();
        SetUp();
        AdScript script;
        script.reward = c.reward;
        script.showFails = c.showFails;
        Admob().Set(AdmobRewardId(), script);
        Start();
        Paid* hub = Listener("hub");
        AdListenerRegistry::RegisterRewardListener(P::APD_GET_GOLD_HOME_ADS, hub);
        ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
        EXPECT_TRUE(Facade()->ShowRewardVideo(P::APD_GET_GOLD_HOME_ADS));
        EXPECT_TRUE(fade_->ActiveSelf());
        // Long enough for the show, its close and a reward that comes after the close.
        Seconds(2.0f);
        EXPECT_EQ(hub->rewards.size(), c.paid);
        // The fade has to come down after a failed or abandoned video as well, or the game would
        // stay covered.
        EXPECT_FALSE(fade_->ActiveSelf());
        // The next video is already on its way.
        EXPECT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    }
}

TEST_F(AdsManagerTest, EachOfTwoDialogsOnOnePlacementIsPaidForItsOwnVideo) {
    Start();
    Paid* taskClaim = Listener("task claim");
    Paid* startGift = Listener("start gift");
    // Both dialogs register for the same placement, so the placement alone cannot tell whom to
    // pay.
    AdListenerRegistry::RegisterRewardListener(P::APD_DAILY_TASK, taskClaim);
    AdListenerRegistry::RegisterRewardListener(P::APD_DAILY_TASK, startGift);
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    // The second argument names the dialog that asked, and the reward goes to it alone.
    ASSERT_TRUE(Facade()->ShowRewardVideo(P::APD_DAILY_TASK, taskClaim));
    Seconds(1.0f);
    EXPECT_EQ(taskClaim->rewards.size(), 1u);
    EXPECT_TRUE(startGift->rewards.empty());

    ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    ASSERT_TRUE(Facade()->ShowRewardVideo(P::APD_DAILY_TASK, startGift));
    Seconds(1.0f);
    // Still 1 from the first video: the second one paid the other dialog and left this count
    // alone.
    EXPECT_EQ(taskClaim->rewards.size(), 1u);
    EXPECT_EQ(startGift->rewards.size(), 1u);
}

TEST_F(AdsManagerTest, ListenerGoneBeforeTheRewardIsNeverCalled) {
    Start();
    Paid* wheel = Listener("wheel");
    AdListenerRegistry::RegisterRewardListener(P::APD_SPIN_WHEEL, wheel);
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    ASSERT_TRUE(Facade()->ShowRewardVideo(P::APD_SPIN_WHEEL));
    // Destroyed at once and not at the end of a frame, so the listener is gone before the frames
    // that bring the reward.
    engine::GameObject::DestroyImmediate(wheel->GetGameObject());
    Seconds(1.0f);  // would crash on a dangling listener
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "has no living listener"));
    // The end of the video is handled even when there is nobody left to pay.
    EXPECT_FALSE(fade_->ActiveSelf());
}

TEST_F(AdsManagerTest, FailedFirstNetworkHandsTheVideoToTheMediationNetwork) {
    // The second network keeps its normal script, so the waterfall has somewhere to go.
    Admob().Set(AdmobRewardId(), Failing());
    Start();
    Paid* hub = Listener("hub");
    AdListenerRegistry::RegisterRewardListener(P::APD_GET_GOLD_HOME_ADS, hub);
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    // Index 1 proves that the ready video belongs to the second key and is not a retry of the
    // first.
    EXPECT_EQ(ads_->RewardIndex(), 1);
    ASSERT_TRUE(Facade()->ShowRewardVideo(P::APD_GET_GOLD_HOME_ADS));
    ASSERT_TRUE(FramesUntil([&] { return !hub->rewards.empty(); }));
    EXPECT_EQ(hub->rewards, (std::vector<P>{P::APD_GET_GOLD_HOME_ADS}));
}

TEST_F(AdsManagerTest, RewardWithNoVideoOnScreenIsDropped) {
    Start();
    Paid* hub = Listener("hub");
    AdListenerRegistry::RegisterRewardListener(P::APD_GET_GOLD_HOME_ADS, hub);
    // The reward is sent both ways, as a direct call and as a queued report that is handled when
    // frames run. Neither may pay, since no show is open.
    ads_->OnRewardedUserEarnedReward();
    AdsManager::QueueReport(AdsManager::Report::RewardEarned);
    Seconds(0.5f);
    EXPECT_TRUE(hub->rewards.empty());
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "no video on screen"));
}

TEST_F(AdsManagerTest, RemoveAdsStopsInterstitialsAndTheBannerButNotVideos) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsBannerReady(); }));
    Facade()->ShowBanner(level_->LastCompletedLevelNumber());
    EXPECT_TRUE(ads_->IsBannerShow());
    // Takes effect inside the call: the banner is gone and the ads are no longer ready before
    // another frame has run.
    ads_->SetRemoveAdsFlag(true);
    EXPECT_FALSE(ads_->IsBannerShow());
    EXPECT_FALSE(ads_->IsBannerReady());
    EXPECT_FALSE(ads_->IsInterstitialReady());
    EXPECT_FALSE(Facade()->ShowInterstitial(P::ATD_NONE));
    Facade()->ShowBanner(level_->LastCompletedLevelNumber());
    EXPECT_FALSE(ads_->IsBannerShow());
    // Rewarded videos are the player's choice and stay available after ads are removed.
    EXPECT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    EXPECT_TRUE(Facade()->ShowRewardVideo(P::APD_GET_GOLD_HOME_ADS));
}

TEST_F(AdsManagerTest, ShowLimitStopsOnlyTheLimitedInterstitialLoads) {
    Start();
    ads_->SetAdsShowLimit(true);
    // Start may already have sent loads, so the test compares with the count at this point and not
    // with zero.
    const size_t before = AdmobSdk::Current()->LoadRequests().size();
    ads_->RequestInterstitialAds();
    EXPECT_EQ(AdmobSdk::Current()->LoadRequests().size(), before);
    // The same load without the limit check; the limit is still set, so becoming ready shows that
    // this path goes round it.
    ads_->RequestInterstitialAdsIgnoreLimit();
    Step(1, kFrame);
    EXPECT_TRUE(FramesUntil([&] { return ads_->IsInterstitialReady(); }));
}

TEST_F(AdsManagerTest, BannerWaitsForTheFirstLevelAndTheKeeperRespectsAHide) {
    Start();
    engine::GameObject* keeper = engine::GameObject::Create("keeper");
    // This component looks at the banner from time to time and can bring it back, which is why the
    // hide at the end is tested with it present.
    keeper->AddComponent<AdsControlUpdate>();
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsBannerReady(); }));
    // Cleared first, so that the refused ShowBanner(0) can be seen to leave the mark alone and
    // ShowBanner(1) to set it.
    user_->m_bannerShowMark = false;
    Facade()->ShowBanner(0);
    EXPECT_FALSE(ads_->IsBannerShow());
    EXPECT_FALSE(user_->m_bannerShowMark);
    level_->Set(1);
    Facade()->ShowBanner(1);
    EXPECT_TRUE(ads_->IsBannerShow());
    EXPECT_TRUE(user_->m_bannerShowMark);
    Facade()->HideBanner();
    Seconds(6.0f);  // past the keeper's check
    // The keeper has had its chance by now; a banner hidden on purpose must not be brought back.
    EXPECT_FALSE(ads_->IsBannerShow());
}

TEST_F(AdsManagerTest, GiftBoxAndGlowwormOffersFollowTheirLevels) {
    Start();
    // With a video ready, the refusals below can come from the levels alone.
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
    EXPECT_FALSE(Facade()->CanShowGiftBox(2));
    EXPECT_TRUE(Facade()->CanShowGiftBox(3));
    struct Case {
        // Both values have to reach their limit: 5/7 fails on the level, 6/6 on the level number,
        // and 6/7 passes.
        int level, levelNumber;
        bool offered;
    } cases[] = {{5, 7, false}, {6, 6, false}, {6, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.levelNumber);
        EXPECT_EQ(Facade()->CanOfferFreeGlowworm(c.level, c.levelNumber), c.offered);
        if (!c.offered) {
            EXPECT_FALSE(Facade()->ShowFreeGlowwormVideo(c.level, c.levelNumber, P::APD_GET_FREE_GLOWWORM_ADS));
        }
    }
    // An offer refused because of its level stays silent, unlike a video that is asked for when
    // none is ready.
    EXPECT_FALSE(TipShowing());
}

}  // namespace
}  // namespace adstest
