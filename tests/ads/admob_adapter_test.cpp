/*
 * Drives the ad adapter from its start through loading, showing, reloading of ids and release, and
 * compares its answers with what the SDK recorded. The SDK answers on later frames, so the tests
 * step the world after a request before they look for its result. The manager from the fixture is
 * disabled except where a test enables it, so loads come mostly from explicit requests. Stored
 * preferences outlive a world reset but not SetUp, which matters for the show count.
 */
#include "ads/admob_ad_adapter.h"

#include "admob_fixture.h"
#include "foundation/game_constants.h"
#include "foundation/prefs_date_util.h"

namespace adstest {
namespace {

constexpr const char* kInter = "ADMOB_INTERSTITIAL_PLACEMENT";
constexpr const char* kReward = "ADMOB_REWARD_VIDEO_PLACEMENT";
constexpr std::string_view kShowCountKey = GameConstants::PrefKeys::ADMOB_INTER_SHOW_COUNT;

class AdmobAdapterTest : public AdmobTest {
protected:
    void SetUp() override {
        AdmobTest::SetUp();
        // The ids carry different numbers, so a recorded load tells which list it came from. The
        // third tier stays empty.
        GiveIds({.tier1 = {UnitId(1), UnitId(2)}, .tier2 = {UnitId(3)}, .reward = {UnitId(9)}, .openAd = UnitId(7)});
    }

    // Loads and shows one interstitial through the adapter, to its close.
    bool LoadAndShowInterstitial() {
        Adapter().RequestInterstitial(kInter);
        // One second is 60 frames plus the two extra, 62 in all, which leaves the load time to
        // answer.
        StepSeconds(1.0);
        bool shown = Adapter().ShowInterstitial(kInter);
        Step(4);
        return shown;
    }
};

TEST_F(AdmobAdapterTest, EveryRequestIsRefusedBeforeTheStartAndAfterAFailedStart) {
    Adapter().Init("");
    // The start has not answered yet.
    EXPECT_FALSE(Adapter().RequestInterstitial(kInter));
    EXPECT_FALSE(Adapter().RequestRewardVideo(kReward));
    EXPECT_FALSE(Adapter().RequestAppOpenAd());
    Adapter().ReloadAdIds();
    // Neither the refused requests nor the reload of ids may leave a loader behind.
    EXPECT_EQ(Adapter().InterstitialLoaderCount(), 0u);

    engine::World::Reset();
    // Builds the manager, its waterfalls and the ids again after the reset. The start asked for in
    // the first half does not count towards the single one expected below.
    SetUp();
    StartAdapter(/*startFails=*/true);
    EXPECT_FALSE(Adapter().IsInitialized());
    StepSeconds(5.0);
    EXPECT_FALSE(Adapter().RequestInterstitial(kInter));
    EXPECT_FALSE(Adapter().RequestRewardVideo(kReward));
    EXPECT_FALSE(Adapter().ShowAppOpenAd());
    EXPECT_EQ(Sdk().StartCalls(), 1) << "a failed start is not retried";
    EXPECT_TRUE(Sdk().LoadRequests().empty());
}

TEST_F(AdmobAdapterTest, InitSetsTheOptionsBeforeStartingAndStartAnnouncesItself) {
    auto* counter = engine::GameObject::Create("counter")->AddComponent<EventCounter>();
    // Registered before Init, so the announcement cannot be missed and a too early one would show
    // in the count.
    GameEventManager::Register(GameConstants::GameEventType::ERT_ADMOB_ADS_INITIALIZE_COMPLETE, counter);
    Adapter().Init("device-1");
    EXPECT_TRUE(Sdk().PausesOnBackground());
    EXPECT_TRUE(Sdk().RaisesEventsOnMainThread());
    EXPECT_EQ(Sdk().RequestConfiguration().testDeviceIds, std::vector<std::string>{"device-1"});
    EXPECT_EQ(counter->count, 0) << "the start answers on a later frame";
    StepSeconds(0.5);
    EXPECT_TRUE(Adapter().IsInitialized());
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(Adapter().HasBannerSlot()) << "no banner id in the configuration";
}

TEST_F(AdmobAdapterTest, TheManagersStartStartsTheNetworkWhichThenLoadsTheManagersAds) {
    // Nothing here calls the adapter's Init; enabling the manager leads to it, so the device id
    // has to be in place first.
    manager_->m_admobTestDeviceID = "device-2";
    manager_->SetEnabled(true);
    StepSeconds(1.5);
    EXPECT_TRUE(Adapter().IsInitialized());
    EXPECT_EQ(Sdk().RequestConfiguration().testDeviceIds, std::vector<std::string>{"device-2"});
    EXPECT_TRUE(Adapter().IsAppOpenAdAvailable());
    EXPECT_TRUE(Adapter().IsRewardVideoReady(kReward));
}

TEST_F(AdmobAdapterTest, OneLoaderAndOneRewardedSlotPerKey) {
    manager_->SetWaterfalls({kInter, "ADMOB_INTERSTITIAL_OTHER"}, {kReward});
    StartAdapter();
    // Keeps the loads pending, so the repeated requests are refused because of a load under way
    // and not because an ad is ready.
    Scripts().SetDefault({.load = AdLoadOutcome::NeverAnswers});
    EXPECT_TRUE(Adapter().RequestInterstitial(kInter));
    EXPECT_FALSE(Adapter().RequestInterstitial(kInter)) << "still loading";
    EXPECT_EQ(Adapter().InterstitialLoaderCount(), 1u);
    EXPECT_TRUE(Adapter().RequestInterstitial("ADMOB_INTERSTITIAL_OTHER"));
    EXPECT_EQ(Adapter().InterstitialLoaderCount(), 2u);
    // An empty key is refused without making a loader, so the count stays at 2.
    EXPECT_FALSE(Adapter().RequestInterstitial(""));
    EXPECT_EQ(Adapter().InterstitialLoaderCount(), 2u);

    EXPECT_TRUE(Adapter().RequestRewardVideo(kReward));
    EXPECT_FALSE(Adapter().RequestRewardVideo(kReward));
    EXPECT_EQ(Adapter().RewardedSlotCount(), 1u);
    EXPECT_FALSE(Adapter().RequestRewardVideo("ADMOB_REWARD_WITHOUT_ID")) << "no unit id: no slot";
    EXPECT_EQ(Adapter().RewardedSlotCount(), 1u);
}

TEST_F(AdmobAdapterTest, ShowCountIsStoredAtEachShowAndOnlyForShows) {
    StartAdapter();
    EXPECT_FALSE(Adapter().ShowInterstitial(kInter)) << "nothing loaded";
    EXPECT_EQ(Adapter().GetInterShowCount(), 0);
    // Looks for the key itself, since reading 0 could also mean that the refused show had stored a
    // zero.
    EXPECT_FALSE(PrefsDateUtil::HasKey(kShowCountKey));

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(LoadAndShowInterstitial()) << "show " << i;
    EXPECT_EQ(Adapter().GetInterShowCount(), 3);
    EXPECT_EQ(PrefsDateUtil::GetInt(kShowCountKey, 0), 3);

    // Not ready: the count and the stored value stay.
    Scripts().SetDefault({.load = AdLoadOutcome::NeverAnswers});
    // The count is 3, which moves the loader to the second tier; SetUp gave it an id, so a load
    // really is pending when the show is refused.
    Adapter().RequestInterstitial(kInter);
    StepSeconds(1.0);
    EXPECT_FALSE(Adapter().ShowInterstitial(kInter));
    EXPECT_EQ(PrefsDateUtil::GetInt(kShowCountKey, 0), 3);

    // A new run starts from the stored count.
    engine::World::Reset();
    // SetUp is left out after this reset because it deletes all preferences, and the stored 3 with
    // them.
    Adapter().Init("");
    EXPECT_EQ(Adapter().GetInterShowCount(), 3);
}

TEST_F(AdmobAdapterTest, DestroyReleasesEveryAdAndLaterRequestsMakeNewLoaders) {
    StartAdapter();
    Adapter().RequestInterstitial(kInter);
    Adapter().RequestRewardVideo(kReward);
    Adapter().RequestAppOpenAd();
    StepSeconds(1.0);
    ASSERT_TRUE(Adapter().IsInterstitialReady(kInter));
    ASSERT_TRUE(Adapter().IsRewardVideoReady(kReward));
    ASSERT_TRUE(Adapter().IsAppOpenAdAvailable());
    // One interstitial, one rewarded video and one app open ad.
    EXPECT_EQ(Sdk().LiveObjects(), 3);

    Adapter().Destroy();
    EXPECT_EQ(Sdk().LiveObjects(), 0);
    EXPECT_EQ(Adapter().InterstitialLoaderCount(), 0u);
    EXPECT_EQ(Adapter().RewardedSlotCount(), 0u);
    EXPECT_FALSE(Adapter().IsAppOpenAdAvailable());
    // Destroy drops the ads and loaders but not the started state, so a request works without
    // another Init.
    EXPECT_TRUE(Adapter().RequestInterstitial(kInter));
    EXPECT_EQ(Adapter().InterstitialLoaderCount(), 1u);
}

TEST_F(AdmobAdapterTest, ReloadAdIdsGivesEveryRewardedSlotTheRewardIdForTheNextLoad) {
    StartAdapter();
    Adapter().RequestRewardVideo(kReward);
    StepSeconds(1.0);
    // Changing the configuration alone is not enough for an existing slot; ReloadAdIds below
    // passes the new id on.
    GiveIds({.reward = {UnitId(19)}, .openAd = UnitId(17)});
    Adapter().ReloadAdIds();
    EXPECT_TRUE(Adapter().IsRewardVideoReady(kReward)) << "the loaded ad stays";
    Adapter().ShowRewardVideo(kReward);
    Step(4);  // closed; the manager asks for the next video
    Adapter().ShowAppOpenAd();  // nothing loaded: starts a load
    std::vector<std::string> loads = Sdk().LoadRequests();
    ASSERT_GE(loads.size(), 3u);
    EXPECT_EQ(loads[0], UnitId(9));
    // Read from the end: the video asked for after the close comes second to last, the app open ad
    // last.
    EXPECT_EQ(loads[loads.size() - 2], UnitId(19));
    EXPECT_EQ(loads.back(), UnitId(17));
}

}  // namespace
}  // namespace adstest
