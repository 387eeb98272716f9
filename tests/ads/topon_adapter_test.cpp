// The mediation network's adapter: the network answers on its own thread,
// the adapter queues those answers and the manager acts on them in its next
// frame on the main thread; the requests always accept, the show limit
// holds interstitials back, the banner flags follow loads and shows.

#include "ads/topon_ad_adapter.h"

#include <gtest/gtest.h>

#include "ads/ads_id_config.h"
#include "support/log_capture.h"
#include "ads_fixture.h"

namespace adstest {
namespace {

using P = AdPlacement;
using engine::LogLevel;

class TopOnAdapterTest : public AdsTest {};

TEST_F(TopOnAdapterTest, FailedLoadsWaitForTheManagersFrameAndThenStepItsWaterfalls) {
    Script(kTopOnInter, AdLoadOutcome::Fails);
    Script(kTopOnReward, AdLoadOutcome::Fails);
    StartAds();
    ASSERT_TRUE(WaitOffFrame([] { return AdsManager::QueuedReportCount() == 2; }));
    // Heard on the network's thread, nothing done yet.
    EXPECT_EQ(manager_->InterstitialIndex(), 0);
    EXPECT_EQ(manager_->RewardIndex(), 0);
    Step();
    EXPECT_EQ(AdsManager::QueuedReportCount(), 0u);
    EXPECT_EQ(manager_->InterstitialIndex(), 1);
    EXPECT_EQ(manager_->RewardIndex(), 1);
    // The walk from position 1 stops at this network, which always accepts.
    EXPECT_TRUE(manager_->IsRewardLoading());
}

TEST_F(TopOnAdapterTest, ShownAdsReachTheirListenersOnTheMainThreadInTheFrameAfterTheReports) {
    StartAds();
    ASSERT_TRUE(WaitOffFrame([] { return AdsManager::QueuedReportCount() == 2; }));
    Step();  // the two load reports
    ASSERT_TRUE(adapter_->IsRewardVideoReady() && adapter_->IsInterstitialReady());
    AdHeard* heard = MakeListener();

    ASSERT_TRUE(manager_->ShowRewardVideoAds(P::APD_SPIN_WHEEL, heard));
    EXPECT_TRUE(manager_->m_isFadeScreenShow);
    // The reward and the close, then the next video's load.
    ASSERT_TRUE(WaitOffFrame([] { return AdsManager::QueuedReportCount() == 3; }));
    EXPECT_FALSE(manager_->m_hasRewardResult);
    EXPECT_TRUE(heard->rewards.empty());
    Step();
    EXPECT_EQ(heard->rewards, (std::vector<P>{P::APD_SPIN_WHEEL}));
    EXPECT_FALSE(manager_->m_isFadeScreenShow);

    ASSERT_TRUE(manager_->ShowInterstitial(P::APD_SCENE_SWITCH_MANAGER, heard));
    ASSERT_TRUE(WaitOffFrame([] { return AdsManager::QueuedReportCount() == 2; }));
    EXPECT_FALSE(manager_->m_isInterstitialClosed);
    Step();
    EXPECT_EQ(heard->closes, (std::vector<P>{P::APD_SCENE_SWITCH_MANAGER}));
    EXPECT_EQ(heard->threads, (std::set<std::thread::id>{std::this_thread::get_id()}));
}

TEST_F(TopOnAdapterTest, RequestsAlwaysAcceptWithOrWithoutAReadyAd) {
    Script(kTopOnInter, AdLoadOutcome::NeverAnswers);
    StartAds();
    EXPECT_FALSE(adapter_->IsInterstitialReady());
    EXPECT_TRUE(adapter_->RequestInterstitial());
    ASSERT_TRUE(WaitOffFrame([&] { return adapter_->IsRewardVideoReady(); }));
    EXPECT_TRUE(adapter_->RequestRewardVideo());
}

TEST_F(TopOnAdapterTest, AReadyInterstitialIsRefusedWhileTheShowLimitIsSet) {
    StartAds();
    ASSERT_TRUE(WaitOffFrame([&] { return adapter_->IsInterstitialReady(); }));
    manager_->SetAdsShowLimit(true);
    EXPECT_FALSE(adapter_->ShowInterstitial());
    EXPECT_TRUE(adapter_->IsInterstitialReady());
    manager_->SetAdsShowLimit(false);
    EXPECT_TRUE(adapter_->ShowInterstitial());
    // Nothing is on screen any more once the close is in.
    ASSERT_TRUE(WaitOffFrame([] { return AdsManager::QueuedReportCount() >= 1; }));
}

TEST_F(TopOnAdapterTest, BannerFlagsFollowLoadsShowsAndFailures) {
    Script(kTopOnBanner, AdLoadOutcome::Fails, 1);
    StartAds();
    // Before any load: showing needs a loaded banner, resuming does not.
    adapter_->ShowBanner();
    EXPECT_FALSE(adapter_->m_bannerShowing);
    adapter_->ResumeBanner();
    EXPECT_TRUE(adapter_->m_bannerShowing);
    EXPECT_FALSE(adapter_->m_bannerLoaded);

    // A failed load clears both flags, the one of a banner on screen too.
    adapter_->RequestBanner();
    ASSERT_TRUE(WaitOffFrame([&] { return !adapter_->m_bannerShowing; }));
    EXPECT_FALSE(adapter_->m_bannerLoaded);

    adapter_->RequestBanner();
    ASSERT_TRUE(WaitOffFrame([&] { return adapter_->m_bannerLoaded.load(); }));
    const TopOnSdk::Extras extras{{std::string(TopOnSdk::kExtraBannerSize), "320x50"},
                                  {std::string(TopOnSdk::kExtraAdaptiveWidth), "320"},
                                  {std::string(TopOnSdk::kExtraAdaptiveOrientation),
                                   std::string(TopOnSdk::kOrientationCurrent)}};
    EXPECT_EQ(sdk_->BannerExtras(kTopOnBanner), extras);
    adapter_->ShowBanner();
    EXPECT_TRUE(adapter_->m_bannerShowing);
    EXPECT_TRUE(sdk_->IsBannerVisible(kTopOnBanner));
    adapter_->HideBanner();
    EXPECT_FALSE(adapter_->m_bannerShowing);
    EXPECT_FALSE(sdk_->IsBannerVisible(kTopOnBanner));
    adapter_->DestroyBanner();
    EXPECT_FALSE(adapter_->m_bannerLoaded);
    EXPECT_FALSE(sdk_->BannerExtras(kTopOnBanner).has_value());
}

TEST_F(TopOnAdapterTest, WithoutABannerIdEveryBannerOperationDoesNothing) {
    SetIds("", false);
    StartAds();
    adapter_->RequestBanner();
    adapter_->ResumeBanner();
    EXPECT_FALSE(adapter_->m_bannerShowing);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(adapter_->m_bannerLoaded);
}

TEST_F(TopOnAdapterTest, StartStartsTheNetworkAndRegistersTheSettingsPlacements) {
    SetIds(kTopOnBanner, true);
    manager_ = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    Step();
    EXPECT_TRUE(sdk_->IsStarted());
    EXPECT_FALSE(sdk_->IsDebugLogOn());
    EXPECT_EQ(sdk_->AutoLoadPlacements(AdFormat::Interstitial), (std::vector<std::string>{kTopOnInter}));
    EXPECT_EQ(sdk_->AutoLoadPlacements(AdFormat::Rewarded), (std::vector<std::string>{kTopOnReward}));
}

TEST_F(TopOnAdapterTest, InTheEditorShowsReportAtOnceAndTheNetworksLinesComeOnTheMainThread) {
    engine::Application::SetPlatformName("WindowsEditor");
    Script(kTopOnInter, AdLoadOutcome::Fails, 1);
    Script(kTopOnReward, AdLoadOutcome::NeverAnswers);
    StartAds();
    AdHeard* heard = MakeListener();

    // Ready without the network, reward reported before the close.
    ASSERT_TRUE(manager_->ShowRewardVideoAds(P::APD_DAILY_TASK, heard));
    EXPECT_EQ(manager_->m_rewardEarnedPlacement, P::APD_DAILY_TASK);
    EXPECT_EQ(manager_->m_rewardClosedPlacement, P::APD_DAILY_TASK);
    ASSERT_TRUE(adapter_->ShowInterstitial());
    EXPECT_TRUE(manager_->m_isInterstitialClosed);
    Step();
    EXPECT_EQ(heard->rewards, (std::vector<P>{P::APD_DAILY_TASK}));

    EXPECT_TRUE(adapter_->RequestInterstitial());
    EXPECT_TRUE(log_.Has(LogLevel::Info, "TopOn RequestInterstitialAds Called."));
    // The failed load's line is written in a frame, not on the network's thread.
    ASSERT_TRUE(StepUntil([&] { return log_.Has(LogLevel::Info, "TopOn load inter fail msg: No fill."); }));
}

TEST_F(TopOnAdapterTest, AGoneAdapterHearsNothingFromTheNetwork) {
    AdsIDConfig::GetInstance()->LoadDefaultIds();
    auto adapter = std::make_unique<TopOnAdAdapter>();
    adapter->Init();
    adapter.reset();
    // The network answers only now, to the handlers of the adapter gone.
    sdk_->Start(kAppId, kAppKey);
    ASSERT_TRUE(WaitOffFrame([&] { return sdk_->HasInterstitialReady(kTopOnInter) && sdk_->HasRewardedReady(kTopOnReward); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(AdsManager::QueuedReportCount(), 0u);
}

}  // namespace
}  // namespace adstest
