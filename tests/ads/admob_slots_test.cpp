/*
 * Drives the rewarded, app-open and banner slots against a scripted SDK and checks what reaches
 * the ad manager, how many loads were asked for and how many ad objects are still alive. The
 * rewarded and app-open tests mostly go through the adapter, while the banner tests and the editor
 * run hold a slot directly. A script has to be set before the load it shapes, and the scripted
 * answers arrive while StepSeconds or Step runs frames. Tests that loop over cases rebuild the
 * world for each case, so their counts start from zero.
 */
#include <memory>

#include "admob_fixture.h"
#include "ads/admob_app_open_slot.h"
#include "ads/admob_banner_slot.h"
#include "ads/admob_rewarded_slot.h"
#include "data/user_data_container.h"
#include "support/fake_presenter.h"
#include "foundation/debug_log_util.h"
#include "foundation/game_constants.h"

namespace adstest {
namespace {

using testsupport::FakePresenter;

constexpr const char* kReward = "ADMOB_REWARD_VIDEO_PLACEMENT";
constexpr AdPlacement kPlacement = AdPlacement::APD_GET_GOLD_RANDOM_ADS;
constexpr int64_t kHourMs = 60LL * 60 * 1000;

class AdmobSlotsTest : public AdmobTest {
protected:
    void SetUp() override {
        AdmobTest::SetUp();
        // Tests script and recognise loads by these ids: unit 9 is the rewarded video, unit 7 the
        // app-open ad.
        GiveIds({.reward = {UnitId(9)}, .openAd = UnitId(7)});
    }

    // A rewarded video loaded through the adapter and shown for kPlacement.
    void ShowRewarded() {
        ASSERT_TRUE(Adapter().RequestRewardVideo(kReward));
        StepSeconds(1.0);
        ASSERT_TRUE(Adapter().IsRewardVideoReady(kReward));
        // The show below goes straight to the adapter, so the placement is written into the
        // manager by hand. It is the value the tests later expect in the earned and closed
        // placements.
        manager_->m_rewardPlacement = kPlacement;
        ASSERT_TRUE(Adapter().ShowRewardVideo(kReward));
    }

    // Has to run after the world reset in a looped test, so that the counter and its registration
    // belong to the world being checked.
    EventCounter* CountOpenScreenCloses() {
        auto* counter = engine::GameObject::Create("counter")->AddComponent<EventCounter>();
        GameEventManager::Register(GameConstants::GameEventType::ERT_OPEN_SCREEN_ADS_CLOSED, counter);
        return counter;
    }
};

TEST_F(AdmobSlotsTest, RewardedReportsTheRewardOfEachShowOnce) {
    struct Case {
        const char* name;
        AdScript script;
        // Whether the earned placement is expected to be set; the close is expected in every case.
        bool paid;
    };
    const Case cases[] = {
        {"reward then close", {.reward = AdRewardTiming::BeforeClose}, true},
        {"reward after the close", {.reward = AdRewardTiming::AfterClose}, true},
        {"closed early", {.reward = AdRewardTiming::Never}, false},
        {"show failed", {.showFails = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start per case: otherwise the exact load count of 2 and the earned placement
        // left by a paid case would spoil the next one.
        RestartWith(c.script);
        ShowRewarded();
        Step(6);
        // A failed show must report a close too, or the manager would keep waiting for the end of
        // a video that never ran.
        EXPECT_EQ(manager_->m_rewardClosedPlacement, kPlacement);
        EXPECT_EQ(manager_->m_rewardEarnedPlacement, c.paid ? kPlacement : AdPlacement::ATD_NONE);
        // The shown ad is released; the manager's close asked for the next one.
        EXPECT_EQ(Sdk().LoadRequests().size(), 2u);
        // The second load has been requested by now but has not yet produced an ad, so the count
        // is 0 and not 1.
        EXPECT_EQ(Sdk().LiveObjects(), 0);
    }
}

TEST_F(AdmobSlotsTest, RewardedOnThePanelPaysOnWatchedAndClosesOnClose) {
    // With a presenter set, the show stays open until the test calls Watch and Close, so the two
    // reports can be checked one at a time.
    auto presenter = std::make_shared<FakePresenter>();
    AdPresenter::SetCurrent(presenter);
    StartAdapter();
    ShowRewarded();
    ASSERT_TRUE(presenter->IsPresenting());
    EXPECT_EQ(presenter->last.format, AdFormat::Rewarded);
    EXPECT_EQ(presenter->last.unitId, UnitId(9));
    presenter->Watch();
    EXPECT_EQ(manager_->m_rewardEarnedPlacement, kPlacement);
    // Watching to the end pays but does not close; the closed placement stays unset until the
    // panel goes away.
    EXPECT_EQ(manager_->m_rewardClosedPlacement, AdPlacement::ATD_NONE);
    presenter->Close();
    EXPECT_EQ(manager_->m_rewardClosedPlacement, kPlacement);

    // A late second reward of the closed show pays nobody.
    manager_->m_rewardEarnedPlacement = AdPlacement::ATD_NONE;
    // The earned placement still held kPlacement from the first Watch, so it was cleared by hand;
    // without that a second payment would go unseen.
    presenter->Watch();
    EXPECT_EQ(manager_->m_rewardEarnedPlacement, AdPlacement::ATD_NONE);
}

TEST_F(AdmobSlotsTest, RewardedInAnEditorRunReportsRewardThenCloseAtOnce) {
    engine::Application::SetPlatformName(std::string(DebugLogUtil::kWindowsEditor));
    // The slot is used without StartAdapter and without a single frame: both reports have to come
    // from inside ShowRewardVideo.
    AdmobRewardedSlot slot;
    slot.Init(kReward, UnitId(9));
    manager_->m_rewardPlacement = kPlacement;
    // Ready directly after Init, with no load asked for, as the empty request list at the end
    // confirms.
    EXPECT_TRUE(slot.IsRewardVideoReady());
    EXPECT_TRUE(slot.ShowRewardVideo());
    EXPECT_EQ(manager_->m_rewardEarnedPlacement, kPlacement);
    EXPECT_EQ(manager_->m_rewardClosedPlacement, kPlacement);
    EXPECT_TRUE(Sdk().LoadRequests().empty());
}

TEST_F(AdmobSlotsTest, RewardedLoadFailureTellsTheManagerOfThisKey) {
    // The count of 1 limits the failure to one load; later loads of this id follow the default
    // script.
    Scripts().Set(UnitId(9), Failing(), 1);
    StartAdapter();
    ASSERT_TRUE(Adapter().RequestRewardVideo(kReward));
    StepSeconds(1.0);
    // Index 1 shows that the manager took the failure as belonging to its current reward key and
    // moved on to the next one.
    EXPECT_EQ(manager_->RewardIndex(), 1);
    EXPECT_FALSE(Adapter().IsRewardVideoReady(kReward));
}

TEST_F(AdmobSlotsTest, AppOpenAdExpiresFourHoursAfterItsLoad) {
    // The ad's age is read from this clock, so the test sets it to a fixed time and moves it by
    // hours without running frames.
    engine::Clock::Set(1'700'000'000'000);
    StartAdapter();
    ASSERT_TRUE(Adapter().RequestAppOpenAd());
    StepSeconds(1.0);
    // 4 * 3,600,000 - 1000 = 14,399,000 ms: the ad still counts. The further 1000 ms below bring
    // the advance to 14,400,000 ms, the full four hours, and the ad is refused.
    engine::Clock::Advance(4 * kHourMs - 1000);
    EXPECT_TRUE(Adapter().IsAppOpenAdAvailable());

    engine::Clock::Advance(1000);
    EXPECT_FALSE(Adapter().IsAppOpenAdAvailable());
    EXPECT_FALSE(Adapter().ShowAppOpenAd());
    EXPECT_EQ(Sdk().LoadRequests().size(), 2u) << "an expired ad starts a fresh load";
    EXPECT_EQ(Sdk().LiveObjects(), 0) << "the expired ad is released";
    // The replacement load needs frames to answer before a show can succeed.
    StepSeconds(1.0);
    EXPECT_TRUE(Adapter().ShowAppOpenAd());
}

TEST_F(AdmobSlotsTest, AppOpenCloseAnnouncesOnceAndLoadsAgainFailedShowOnlyAnnounces) {
    struct Case {
        const char* name;
        AdScript script;
        // Counts the first load too: 2 is that load plus one more after the close, 1 means the
        // failed show asked for nothing.
        size_t loadsAfter;
    };
    const Case cases[] = {{"closed", {}, 2u}, {"show failed", {.showFails = true}, 1u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, not once per loop turn, so each case resets the
        // world and runs SetUp itself. Objects made before the reset must not be used after it.
        engine::World::Reset();
        SetUp();
        // Carries the flag checked below: raised by the manager's show and lowered again by the
        // close or the failed show.
        auto* user = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
        EventCounter* closes = CountOpenScreenCloses();
        Scripts().SetDefault(c.script);
        StartAdapter();
        ASSERT_TRUE(Adapter().RequestAppOpenAd());
        StepSeconds(1.0);
        // Shown through the manager and not the adapter, because the flag on the user data is part
        // of what is checked.
        ASSERT_TRUE(manager_->ShowOpenScreenAds());
        EXPECT_TRUE(user->m_adsSetting.m_adsRetureGame);
        EXPECT_FALSE(Adapter().ShowAppOpenAd()) << "already on screen";
        EXPECT_EQ(Sdk().LoadRequests().size(), 1u) << "no load while on screen";
        Step(6);
        EXPECT_EQ(closes->count, 1);
        EXPECT_FALSE(user->m_adsSetting.m_adsRetureGame);
        EXPECT_EQ(Sdk().LoadRequests().size(), c.loadsAfter);
        EXPECT_EQ(Sdk().LiveObjects(), 0);
    }
}

TEST_F(AdmobSlotsTest, AppOpenLoadErrorKeepsLoadingSetAndTheNextRequestLoadsAgain) {
    Scripts().Set(UnitId(7), Failing(), 1);
    StartAdapter();
    ASSERT_TRUE(Adapter().RequestAppOpenAd());
    StepSeconds(1.0);
    EXPECT_FALSE(Adapter().IsAppOpenAdAvailable());
    // A failed load must not block the next request. The script failed once, so this load
    // succeeds.
    ASSERT_TRUE(Adapter().RequestAppOpenAd());
    StepSeconds(1.0);
    EXPECT_TRUE(Adapter().IsAppOpenAdAvailable());
}

class AdmobBannerSlotTest : public AdmobTest {
protected:
    // The presenter is in place before the slot is used, so the visibility of the banner strip can
    // be read from it.
    void SetUp() override {
        AdmobTest::SetUp();
        presenter_ = std::make_shared<FakePresenter>();
        AdPresenter::SetCurrent(presenter_);
        ASSERT_TRUE(slot_.Init(UnitId(5)));
    }
    void TearDown() override {
        // The slot is a member and outlives TearDown, so its view is released here, while the
        // world under it still stands.
        slot_.DestroyBanner();
        AdmobTest::TearDown();
    }
    std::shared_ptr<FakePresenter> presenter_;
    AdmobBannerSlot slot_;
};

TEST_F(AdmobBannerSlotTest, ShowBeforeTheLoadDoesNothingResumeShowsTheView) {
    slot_.RequestBanner();
    EXPECT_FALSE(presenter_->IsBannerVisible()) << "loaded hidden";
    slot_.ShowBanner();
    EXPECT_FALSE(slot_.IsShowing());
    EXPECT_FALSE(presenter_->IsBannerVisible());
    // Unlike ShowBanner, ResumeBanner shows a view whose load has not answered yet.
    slot_.ResumeBanner();
    EXPECT_TRUE(slot_.IsShowing());
    EXPECT_TRUE(presenter_->IsBannerVisible());

    StepSeconds(1.0);
    EXPECT_TRUE(slot_.IsLoaded());
    // The banner was showing just before; the arriving load hides it again, so ShowBanner has to
    // be called after the load.
    EXPECT_FALSE(slot_.IsShowing()) << "a load leaves the banner hidden";
    slot_.ShowBanner();
    EXPECT_TRUE(presenter_->IsBannerVisible());
    slot_.HideBanner();
    EXPECT_FALSE(presenter_->IsBannerVisible());
}

TEST_F(AdmobBannerSlotTest, RequestsWhileLoadingOrLoadedDoNothingAFailureOrDestroyAllowsANewLoad) {
    Scripts().Set(UnitId(5), Failing(), 1);
    slot_.RequestBanner();
    // The first load is still running, so this second request is dropped and the count stays at 1.
    slot_.RequestBanner();
    EXPECT_EQ(Sdk().LoadRequests().size(), 1u);
    StepSeconds(1.0);
    EXPECT_FALSE(slot_.IsLoaded());

    // The new request replaces the failed view. Had the old one been kept, two objects would be
    // alive.
    slot_.RequestBanner();
    EXPECT_EQ(Sdk().LiveObjects(), 1) << "the failed view is released";
    StepSeconds(1.0);
    // Already loaded, so nothing is sent: the two loads counted are the failed one and its
    // successor.
    slot_.RequestBanner();
    EXPECT_EQ(Sdk().LoadRequests().size(), 2u);

    slot_.DestroyBanner();
    EXPECT_EQ(Sdk().LiveObjects(), 0);
    slot_.RequestBanner();
    EXPECT_EQ(Sdk().LoadRequests().size(), 3u);
    // Destroyed while loading: the abandoned load does not block the next one.
    slot_.DestroyBanner();
    slot_.RequestBanner();
    EXPECT_EQ(Sdk().LoadRequests().size(), 4u);
}

// Needs no fixture, since Init turns the id down before anything is loaded.
TEST(AdmobBannerSlotInit, AnEmptyIdIsRefused) {
    AdmobBannerSlot slot;
    EXPECT_FALSE(slot.Init(""));
}

}  // namespace
}  // namespace adstest
