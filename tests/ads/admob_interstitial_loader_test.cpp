/*
 * Checks which tier of ids a loader uses, how it walks through that tier, and when an ad is given
 * back to the network. Some tests go through the adapter, which keeps the show count that selects
 * the tier; others hold a loader of their own to read its state directly. Each test starts the
 * adapter before it asks for a load. The manager runs no frame step, so its fields still hold what
 * the loader reported when the test reads them.
 */
#include "ads/admob_interstitial_loader.h"

#include <memory>

#include "admob_fixture.h"
#include "foundation/game_constants.h"
#include "foundation/prefs_date_util.h"
#include "platform/ad_presenter.h"
#include "support/analytics_probe.h"
#include "support/fake_presenter.h"

namespace adstest {
namespace {

constexpr const char* kInter = "ADMOB_INTERSTITIAL_PLACEMENT";

// The tens digit is the tier and the last digit the position in it, so a recorded load shows both.
const std::vector<std::string> kTier1{UnitId(11), UnitId(12)};
const std::vector<std::string> kTier2{UnitId(21), UnitId(22)};
const std::vector<std::string> kTier3{UnitId(31), UnitId(32)};

class AdmobInterstitialLoaderTest : public AdmobTest {
protected:
    void SetUp() override {
        AdmobTest::SetUp();
        GiveIds({.tier1 = kTier1, .tier2 = kTier2, .tier3 = kTier3});
    }

    // The caller owns the loader, so a test can end its life by leaving a scope. Init gives it the
    // placement key before any request.
    static std::unique_ptr<AdmobInterstitialLoader> MakeLoader() {
        auto loader = std::make_unique<AdmobInterstitialLoader>();
        loader->Init(kInter);
        return loader;
    }

    // Loads through the adapter, shows and lets the ad close.
    void ShowOnce() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Adapter().RequestInterstitial(kInter));
        // These 122 frames cover a first id that gives no ad and the load of the second.
        StepSeconds(2.0);
        ASSERT_TRUE(Adapter().ShowInterstitial(kInter));
        Step(4);
    }
    // The manager's waterfall index serves as the failure count, as it moves by one for each
    // failure the loader reports.
    int FailuresHeard() const { return manager_->InterstitialIndex(); }
};

TEST_F(AdmobInterstitialLoaderTest, TierAtCreationAndAfterTheNextShow) {
    struct Case {
        int countAtCreation;
        const std::vector<std::string>* atCreation;
        const std::vector<std::string>* afterShow;
    };
    // The limits differ by one between the two columns. A loader created at count 3 or 10 still
    // takes the lower tier, but a show that brings the count to 3 or 10 moves it up. With 9
    // stored, the first load uses the second tier, the show makes 10, and the next load uses the
    // third.
    const Case cases[] = {
        {0, &kTier1, &kTier1}, {2, &kTier1, &kTier2}, {3, &kTier1, &kTier2},
        {9, &kTier2, &kTier3}, {10, &kTier2, &kTier3}, {11, &kTier3, &kTier3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.countAtCreation));
        engine::World::Reset();
        SetUp();
        // Written after SetUp, which clears the preferences, and before the adapter starts, as it
        // takes its count from the stored value.
        PrefsDateUtil::SetInt(GameConstants::PrefKeys::ADMOB_INTER_SHOW_COUNT, c.countAtCreation);
        StartAdapter();
        ASSERT_TRUE(Adapter().RequestInterstitial(kInter));
        EXPECT_EQ(LastLoad(), c.atCreation->front());
        StepSeconds(1.0);
        ASSERT_TRUE(Adapter().ShowInterstitial(kInter));
        Step(4);
        // The close starts no load by itself; the next one waits for a request.
        EXPECT_EQ(Sdk().LoadRequests().size(), 1u);
        ASSERT_TRUE(Adapter().RequestInterstitial(kInter));
        EXPECT_EQ(LastLoad(), c.afterShow->front());
    }
}

TEST_F(AdmobInterstitialLoaderTest, EveryIdOfTheTierFailsBeforeTheManagerHearsOneFailure) {
    // Each failure applies to one load, so the same ids can deliver in the second round.
    Scripts().Set(kTier1[0], Failing(), 1);
    Scripts().Set(kTier1[1], Failing(), 1);
    StartAdapter();
    ASSERT_TRUE(Adapter().RequestInterstitial(kInter));
    StepSeconds(2.0);
    EXPECT_EQ(Sdk().LoadRequests(), kTier1);
    // Two failed loads, one report: the loader tries the second id by itself and tells the manager
    // only when the tier is used up.
    EXPECT_EQ(FailuresHeard(), 1);
    EXPECT_FALSE(Adapter().IsInterstitialReady(kInter));

    ASSERT_TRUE(Adapter().RequestInterstitial(kInter));
    EXPECT_EQ(LastLoad(), kTier1[0]) << "the next round starts again at the first id";
    StepSeconds(1.0);
    EXPECT_TRUE(Adapter().IsInterstitialReady(kInter));
    EXPECT_EQ(FailuresHeard(), 1);
}

TEST_F(AdmobInterstitialLoaderTest, HighUserEventsOnlyForAnAdOfTheFirstId) {
    testsupport::AnalyticsProbe analytics;
    analytics.Install();
    Scripts().Set(kTier1[0], {.load = AdLoadOutcome::NoAd}, 1);
    StartAdapter();
    ShowOnce();  // the first id answered without an ad; the second one's ad is shown
    EXPECT_EQ(Sdk().LoadRequests(), kTier1);
    EXPECT_TRUE(analytics.Sent().empty());

    // One show so far, so the tier is unchanged, and the empty answer was set for one load only.
    // This time the first id delivers.
    ShowOnce();
    EXPECT_EQ(LastLoad(), kTier1[0]);
    EXPECT_EQ(analytics.Sent(), (std::vector<std::string>{"InterHigh", "HighUser"}));
}

TEST_F(AdmobInterstitialLoaderTest, ALoadedAdThatCanNoLongerShowIsReleasedByTheNextLoad) {
    Scripts().Set(kTier1[0], Failing(), 1);
    Scripts().Set(kTier1[1], {.canShow = false}, 1);
    StartAdapter();
    auto loader = MakeLoader();
    ASSERT_TRUE(loader->RequestInterstitial());
    StepSeconds(2.0);  // the first id failed, the second loaded an ad that cannot show
    EXPECT_FALSE(loader->IsInterstitialReady());
    // Not ready, yet still held: the ad has not gone back to the network.
    EXPECT_EQ(Sdk().LiveObjects(), 1);

    // The second id was the last, so this request starts nothing and only returns the position to
    // the start. The request after it loads the first id and releases the old ad.
    EXPECT_FALSE(loader->RequestInterstitial()) << "past the last id: nothing to take";
    EXPECT_EQ(Sdk().LoadRequests().size(), 2u);
    ASSERT_TRUE(loader->RequestInterstitial());
    EXPECT_EQ(LastLoad(), kTier1[0]);
    EXPECT_EQ(Sdk().LiveObjects(), 0) << "the stale ad went back to the network";
}

TEST_F(AdmobInterstitialLoaderTest, ClosedAndFailedShowsAreReleasedAndReportedAsCloses) {
    struct Case {
        const char* name;
        AdScript script;
    };
    const Case cases[] = {{"closed", {}}, {"show failed", {.showFails = true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWith(c.script);
        auto loader = MakeLoader();
        ASSERT_TRUE(loader->RequestInterstitial());
        StepSeconds(1.0);
        // True even in the failing case, because the failure comes on a later frame and then takes
        // the same path as a close.
        ASSERT_TRUE(loader->ShowInterstitial());
        EXPECT_FALSE(manager_->m_isInterstitialClosed) << "the close comes on a later frame";
        Step(4);
        EXPECT_TRUE(manager_->m_isInterstitialClosed);
        EXPECT_EQ(Sdk().LiveObjects(), 0);
        EXPECT_FALSE(loader->IsInterstitialReady());
        EXPECT_TRUE(loader->RequestInterstitial()) << "a closed loader loads again";
    }
}

TEST_F(AdmobInterstitialLoaderTest, TheNextLoadDuringAShowLeavesTheAdOnScreenToCloseAndKeepsItsOwnAd) {
    // A level start shows its ad and at once asks for the next; the player
    // closes the first before or after the next has come in.
    struct Case {
        const char* name;
        bool closeBeforeTheNextLoads;
    };
    for (const Case& c : {Case{"closed before the next loads", true}, Case{"closed after the next loaded", false}}) {
        SCOPED_TRACE(c.name);
        RestartWith({});
        // Leaves the moment of the close to the test instead of to a number of frames.
        auto presenter = std::make_shared<testsupport::FakePresenter>();
        AdPresenter::SetCurrent(presenter);
        auto loader = MakeLoader();
        ASSERT_TRUE(loader->RequestInterstitial());
        StepSeconds(1.0);
        ASSERT_TRUE(loader->ShowInterstitial());
        ASSERT_TRUE(presenter->IsPresenting());
        EXPECT_TRUE(loader->RequestInterstitial()) << "the next ad loads while this one shows";
        EXPECT_EQ(Sdk().ReleasedObjects(), 0) << "the ad on screen went back to the network";

        if (c.closeBeforeTheNextLoads) presenter->Close();
        // The next ad comes in during these frames in both cases; only the close moves from before
        // them to after them.
        StepSeconds(1.0);
        if (!c.closeBeforeTheNextLoads) presenter->Close();
        Step(2);
        EXPECT_TRUE(manager_->m_isInterstitialClosed) << "the manager never heard the close";
        EXPECT_TRUE(loader->IsInterstitialReady()) << "the close took the next ad with it";
        // One release in total: two would mean the close had also dropped the ad that is waiting.
        EXPECT_EQ(Sdk().ReleasedObjects(), 1) << "the closed ad goes back, the next stays";
        EXPECT_FALSE(loader->RequestInterstitial()) << "an ad is ready: nothing more to load";
    }
}

TEST_F(AdmobInterstitialLoaderTest, ATierWithoutIdsLoadsNothingNotEvenTheLastId) {
    // Only the first tier has ids; three shows move the loader to the empty second.
    engine::World::Reset();
    // Calls the base SetUp, since this class's own would give ids to all three tiers.
    AdmobTest::SetUp();
    GiveIds({.tier1 = {UnitId(11)}});
    // The show below raises the count from 2 to 3, the point where the second tier begins.
    PrefsDateUtil::SetInt(GameConstants::PrefKeys::ADMOB_INTER_SHOW_COUNT, 2);
    StartAdapter();
    ShowOnce();
    EXPECT_EQ(Adapter().GetInterShowCount(), 3);
    EXPECT_FALSE(Adapter().RequestInterstitial(kInter));
    // Still the one load from before the show: the loader does not fall back to an id of the first
    // tier.
    EXPECT_EQ(Sdk().LoadRequests().size(), 1u);
}

TEST_F(AdmobInterstitialLoaderTest, ASecondRequestWhileLoadingStartsNothing) {
    StartAdapter();
    auto loader = MakeLoader();
    ASSERT_TRUE(loader->RequestInterstitial());
    EXPECT_FALSE(loader->RequestInterstitial());
    EXPECT_EQ(Sdk().LoadRequests().size(), 1u);
}

TEST_F(AdmobInterstitialLoaderTest, AnswerAfterTheLoaderIsGoneReachesNobody) {
    StartAdapter();
    {
        // Destroyed at the end of this block with its load pending, so the answer arrives in the
        // frames below without an owner.
        auto loader = MakeLoader();
        ASSERT_TRUE(loader->RequestInterstitial());
    }
    StepSeconds(1.0);
    EXPECT_EQ(FailuresHeard(), 0);
}

}  // namespace
}  // namespace adstest
