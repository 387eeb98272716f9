// The mediation network's stand-in: it loads by itself after its scripted
// delay, calls every handler on its own thread, shows on the main thread's
// panel when there is one (or by its script when there is none), and calls
// nothing once it is gone.

#include "platform/topon_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"
#include "support/driven_services.h"
#include "support/engine_fixture.h"
#include "support/fake_presenter.h"
#include "support/wait_until.h"

namespace {

using std::chrono::milliseconds;

// What the handlers heard, and on which threads.
class Heard {
public:
    // An event with an error text is noted as "name:text", such as "loadFailed:No fill."; without
    // one the name stands alone. The handler keeps a pointer to this object, which must outlive
    // the SDK that calls it.
    TopOnSdk::Handler Record(std::string name) {
        return [this, name](const TopOnAdEvent& event) {
            std::lock_guard lock(mutex_);
            events_.push_back(event.errorMessage.empty() ? name : name + ":" + event.errorMessage);
            threads_.insert(std::this_thread::get_id());
        };
    }
    // A copy made under the lock, since the SDK's thread may add events while the test compares.
    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Goes through Events() to count under the lock. The mutex is not recursive, so this must not
    // be called with the lock held.
    size_t Count() const { return Events().size(); }
    // A set, so many events from one thread make a single entry and a test can ask whether the
    // main thread was ever among them.
    std::set<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    // Clears the events but not the threads, so a later check for the main thread also covers what
    // came before the clear.
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::set<std::thread::id> threads_;
};

using HeldPanel = testsupport::FakePresenter;

constexpr const char* kInter = "b0000000000001";
constexpr const char* kReward = "b0000000000003";
constexpr const char* kBanner = "b0000000000002";

// Gives each test a started SDK with all handlers recording in one list. Units without a script of
// their own answer after 10 ms, and a failed automatic load is tried again after 10 ms. Rewarded
// and interstitial ads share the names "loaded", "loadFailed" and "closed", so those events do not
// tell the kind; banners have names of their own.
class TopOnSdkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk_ = std::make_shared<TopOnSdk>();
        AdScript quick;
        quick.answerSeconds = 0.01;
        sdk_->Scripts().SetDefault(quick);
        sdk_->SetAutoLoadRetry(milliseconds(10));
        // Filled by position: "closed" comes before "showFailed" here, while the rewarded list
        // below has "playFailed", "reward", "closed". Record returns one type for all of them, so
        // a swap would still compile and show up as wrong names.
        sdk_->SetInterstitialHandlers({heard_.Record("loaded"), heard_.Record("loadFailed"), heard_.Record("closed"),
                                       heard_.Record("showFailed")});
        sdk_->SetRewardedHandlers({heard_.Record("loaded"), heard_.Record("loadFailed"),
                                   heard_.Record("playFailed"), heard_.Record("reward"), heard_.Record("closed")});
        sdk_->SetBannerHandlers({heard_.Record("bannerLoaded"), heard_.Record("bannerFailed")});
        sdk_->Start("a0000000000000", "000000000000000000000000000000000");
    }
    void TearDown() override {
        // Lets the SDK go before the base fixture is torn down, so its thread is not calling
        // handlers while the world goes away.
        sdk_.reset();
        EngineTest::TearDown();
    }

    // Runs the main thread's hand-overs until `done`, for at most ten seconds.
    template <class F>
    bool RunUntil(F done) {
        return testsupport::WaitUntil(done, [] { engine::MainThreadDispatcher::RunPending(); });
    }
    // Waits for at least this many events since the last Clear. It also keeps the main-thread
    // queue moving, without which a panel could not open during the wait. Tests compare the exact
    // list afterwards.
    bool WaitForEvents(size_t count) {
        return RunUntil([&] { return heard_.Count() >= count; });
    }

    // Declared before sdk_ and so destroyed after it, as the handlers point here.
    Heard heard_;
    std::shared_ptr<TopOnSdk> sdk_;
};

TEST_F(TopOnSdkTest, AnAddedPlacementLoadsByItselfAndTellsOnTheSdksThread) {
    sdk_->AddRewardedAutoLoadPlacements({kReward});
    // Adding a placement starts a load and returns; the ad is ready once the 10 ms have passed.
    EXPECT_FALSE(sdk_->HasRewardedReady(kReward));
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(sdk_->HasRewardedReady(kReward));
    EXPECT_FALSE(sdk_->HasInterstitialReady(kReward));  // the kinds are separate
    ASSERT_EQ(heard_.Threads().size(), 1u);
    EXPECT_NE(*heard_.Threads().begin(), std::this_thread::get_id());
}

TEST_F(TopOnSdkTest, AFailedLoadIsToldAndTheSdkKeepsLoading) {
    AdScript fails;
    fails.load = AdLoadOutcome::Fails;
    fails.failMessage = "No fill.";
    fails.answerSeconds = 0.0;
    // The script serves two loads. The third falls back to the default and succeeds, which gives
    // two failures and then "loaded".
    sdk_->Scripts().Set(kInter, fails, 2);
    sdk_->AddInterstitialAutoLoadPlacements({kInter});
    ASSERT_TRUE(WaitForEvents(3));
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"loadFailed:No fill.", "loadFailed:No fill.", "loaded"}));
    EXPECT_TRUE(sdk_->HasInterstitialReady(kInter));
}

TEST_F(TopOnSdkTest, PlacementsAddedBeforeTheStartLoadWithIt) {
    // The fixture's SDK is already started, so this test needs one of its own. Both could record
    // in the same list, but the fixture's has no placements and stays quiet.
    auto later = std::make_shared<TopOnSdk>();
    AdScript quick;
    quick.answerSeconds = 0.0;
    later->Scripts().SetDefault(quick);
    later->SetInterstitialHandlers({heard_.Record("loaded"), {}, {}, {}});
    later->AddInterstitialAutoLoadPlacements({kInter});
    // With a delay of zero, a load that did not wait for the start would have been heard within
    // these 30 ms.
    std::this_thread::sleep_for(milliseconds(30));
    EXPECT_EQ(heard_.Count(), 0u);
    later->Start("", "key");  // refused: no app id
    // The refusal must also leave the placement list as it was, since the proper start below loads
    // from it.
    EXPECT_FALSE(later->IsStarted());
    later->Start("a0000000000000", "000000000000000000000000000000000");
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_TRUE(later->HasInterstitialReady(kInter));
}

TEST_F(TopOnSdkTest, HeadlessShowsPlayTheirScriptAndTheNextAdLoads) {
    struct Case {
        const char* name;
        AdFormat format;
        AdRewardTiming reward;
        bool showFails;
        std::vector<std::string> events;
    } cases[] = {
        {"reward first", AdFormat::Rewarded, AdRewardTiming::BeforeClose, false, {"reward", "closed"}},
        {"reward after the close", AdFormat::Rewarded, AdRewardTiming::AfterClose, false, {"closed", "reward"}},
        {"closed early", AdFormat::Rewarded, AdRewardTiming::Never, false, {"closed"}},
        {"video fails", AdFormat::Rewarded, AdRewardTiming::BeforeClose, true, {"playFailed:Cannot play."}},
        {"interstitial", AdFormat::Interstitial, AdRewardTiming::BeforeClose, false, {"closed"}},
        {"interstitial fails", AdFormat::Interstitial, AdRewardTiming::Never, true, {"showFailed:Cannot play."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own placement: &c - cases is the index, so the ids end in 10 to 15.
        // An ad loaded by an earlier case cannot be taken for this one.
        const std::string id = std::string("b00000000000") + std::to_string(10 + (&c - cases));
        AdScript script;
        script.answerSeconds = 0.0;
        script.reward = c.reward;
        script.showFails = c.showFails;
        script.failMessage = "Cannot play.";
        // Good for one load, and the ad from that load also plays by it. The load after the show
        // uses the default again, so it succeeds even in the cases that fail to show.
        sdk_->Scripts().Set(id, script, 1);
        heard_.Clear();
        const bool rewarded = c.format == AdFormat::Rewarded;
        if (rewarded)
            sdk_->AddRewardedAutoLoadPlacements({id});
        else
            sdk_->AddInterstitialAutoLoadPlacements({id});
        auto ready = [&] { return rewarded ? sdk_->HasRewardedReady(id) : sdk_->HasInterstitialReady(id); };
        ASSERT_TRUE(WaitForEvents(1));  // loaded
        // Leaves the first "loaded" out, so the list below begins with the show's own events.
        heard_.Clear();
        if (rewarded)
            sdk_->ShowRewarded(id);
        else
            sdk_->ShowInterstitial(id);
        // The show's events, then the next ad's load.
        ASSERT_TRUE(WaitForEvents(c.events.size() + 1));
        // The next load comes last in each case: a failed show uses up its ad too, and a reward
        // after the close still arrives before the new ad. "reward after the close" thus expects
        // closed, reward, loaded.
        std::vector<std::string> expected = c.events;
        expected.push_back("loaded");
        EXPECT_EQ(heard_.Events(), expected);
        EXPECT_TRUE(ready());
        EXPECT_EQ(heard_.Threads().count(std::this_thread::get_id()), 0u);
    }
}

TEST_F(TopOnSdkTest, AShowWithNothingReadyFailsAndLeavesTheLoadGoing) {
    AdScript slow;
    // Keeps the load under way while the show is asked for, so the show finds nothing ready.
    slow.answerSeconds = 0.2;
    sdk_->Scripts().Set(kReward, slow);
    sdk_->AddRewardedAutoLoadPlacements({kReward});
    sdk_->ShowRewarded(kReward);
    ASSERT_TRUE(WaitForEvents(2));
    // The failure comes first and the load that was already waiting ends as usual; a failed show
    // must not cancel it.
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"playFailed:No ad is ready for this placement.", "loaded"}));
}

TEST_F(TopOnSdkTest, APanelOpensOnTheMainThreadAndItsAnswersComeBackOnTheSdksThread) {
    // With a presenter set, the show goes to the panel and not by its script. This one gives no
    // answer by itself: Watch and Close play the player.
    auto panel = std::make_shared<HeldPanel>();
    AdPresenter::SetCurrent(panel);
    sdk_->AddRewardedAutoLoadPlacements({kReward});
    ASSERT_TRUE(WaitForEvents(1));  // loaded
    heard_.Clear();
    sdk_->ShowRewarded(kReward);
    // The SDK's thread takes the show and posts the panel to the main thread, so the panel opens
    // while this loop runs the hand-overs.
    ASSERT_TRUE(RunUntil([&] { return panel->presenting; }));
    EXPECT_EQ(panel->presentThread, std::this_thread::get_id());
    EXPECT_EQ(panel->last.format, AdFormat::Rewarded);
    EXPECT_EQ(panel->last.unitId, kReward);
    EXPECT_FALSE(sdk_->HasRewardedReady(kReward));  // on screen
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_EQ(heard_.Count(), 0u);  // nothing until the player answers
    panel->Watch();
    panel->Watch();  // paid once
    panel->Close();
    ASSERT_TRUE(WaitForEvents(3));
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"reward", "closed", "loaded"}));
    // Watch and Close were called on this thread, yet the handlers must not have run on it.
    EXPECT_EQ(heard_.Threads().count(std::this_thread::get_id()), 0u);

    // Closed before the countdown's end: no reward.
    heard_.Clear();
    // An ad is ready again because the wait above included the next "loaded".
    sdk_->ShowRewarded(kReward);
    ASSERT_TRUE(RunUntil([&] { return panel->presenting; }));
    panel->Close();
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"closed", "loaded"}));

    // A panel that cannot open: the show fails, the ad is used up.
    heard_.Clear();
    // The panel turns the show down on the main thread. The SDK reports that as a failed play with
    // no "closed", then loads the next ad.
    panel->refuse = true;
    sdk_->ShowRewarded(kReward);
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"playFailed:Another ad is on screen.", "loaded"}));
}

TEST_F(TopOnSdkTest, ABannerIsOnScreenWhileLoadedAndShownUntilHiddenOrRemoved) {
    auto panel = std::make_shared<HeldPanel>();
    AdPresenter::SetCurrent(panel);
    const TopOnSdk::Extras extras{{std::string(TopOnSdk::kExtraBannerSize), "320x50"}};
    // The wish to be visible is kept for a banner that has not loaded yet, so the load below
    // brings it on screen with no further call.
    sdk_->ShowBannerAgain(kBanner);  // asked to be up before it has loaded
    sdk_->LoadBanner(kBanner, extras);
    EXPECT_EQ(sdk_->BannerExtras(kBanner), extras);
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"bannerLoaded"}));
    ASSERT_TRUE(RunUntil([&] { return panel->banner == kBanner; }));
    EXPECT_TRUE(sdk_->IsBannerVisible(kBanner));

    // Hiding keeps the loaded banner: ShowBanner brings it back without another load, and the
    // event count is still 1 further down.
    sdk_->HideBanner(kBanner);
    ASSERT_TRUE(RunUntil([&] { return panel->banner.empty(); }));
    sdk_->ShowBanner(kBanner, TopOnSdk::BannerPosition::Bottom);
    ASSERT_TRUE(RunUntil([&] { return panel->banner == kBanner; }));

    // Removed while a new load is on its way: the load ends quietly.
    AdScript slow;
    // Leaves 50 ms in which to remove the banner before its load ends. The sleep of 100 ms goes
    // past that, so a load that was not dropped would have raised the count to 2.
    slow.answerSeconds = 0.05;
    sdk_->Scripts().Set(kBanner, slow);
    sdk_->LoadBanner(kBanner, extras);
    sdk_->RemoveBanner(kBanner);
    ASSERT_TRUE(RunUntil([&] { return panel->banner.empty(); }));
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_EQ(heard_.Count(), 1u);
    // Removal forgets the extras altogether: the result is no value, not an empty map.
    EXPECT_FALSE(sdk_->BannerExtras(kBanner).has_value());

    AdScript fails;
    fails.load = AdLoadOutcome::Fails;
    fails.failMessage = "Timeout.";
    fails.answerSeconds = 0.0;
    sdk_->Scripts().Set(kBanner, fails);
    // A removed banner can be loaded again under the same id. The failure is the second event of
    // the test, after the first "bannerLoaded".
    sdk_->LoadBanner(kBanner, extras);
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(heard_.Events().back(), "bannerFailed:Timeout.");
}

TEST_F(TopOnSdkTest, AGoneSdkCallsNoHandlerAndAFreshWorldHasAFreshOne) {
    AdScript slow;
    slow.answerSeconds = 0.05;
    sdk_->Scripts().Set(kInter, slow);
    sdk_->AddInterstitialAutoLoadPlacements({kInter});
    auto panel = std::make_shared<HeldPanel>();
    AdPresenter::SetCurrent(panel);
    sdk_.reset();  // joins the worker with the load still waiting
    // Twice the load's 50 ms, so a late answer would have come by now. Running the pending
    // hand-overs next also brings out anything left on the main thread's queue.
    std::this_thread::sleep_for(milliseconds(100));
    engine::MainThreadDispatcher::RunPending();
    EXPECT_EQ(heard_.Count(), 0u);

    // Holding the old instance keeps its address in use, so the comparison after the reset cannot
    // be fooled by a new SDK at the same place.
    std::shared_ptr<TopOnSdk> first = TopOnSdk::Current();
    first->Start("a0000000000000", "000000000000000000000000000000000");
    engine::World::Reset();
    EXPECT_NE(TopOnSdk::Current(), first);
    EXPECT_FALSE(TopOnSdk::Current()->IsStarted());
}

// Driven from the test, the same SDK answers on the main thread, on the
// frame its scripted delay ends and never before.
class DrivenTopOnSdkTest : public TopOnSdkTest {
protected:
    // A frame of 50 ms, so a delay of 0.1 seconds ends on exactly the second one.
    void Frame() { Step(1, 0.05f); }

    // Built with the fixture, so it is in force before SetUp makes the SDK, and TearDown lets the
    // SDK go before it ends.
    testsupport::DrivenServices driven_;
};

TEST_F(DrivenTopOnSdkTest, LoadsAndShowsAnswerOnTheMainThreadOnExactFrames) {
    auto panel = std::make_shared<HeldPanel>();
    AdPresenter::SetCurrent(panel);
    AdScript script;
    script.answerSeconds = 0.1;
    // Replaces the fixture's 10 ms, which would already be over within the first frame.
    sdk_->Scripts().SetDefault(script);
    sdk_->AddRewardedAutoLoadPlacements({kReward});
    Frame();
    EXPECT_EQ(heard_.Count(), 0u) << "due at 100 ms, not at 50";
    Frame();
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"loaded"}));

    heard_.Clear();
    sdk_->ShowRewarded(kReward);
    Frame();  // the SDK takes the show and hands the panel to the main thread
    EXPECT_FALSE(panel->presenting);
    // Work handed over in one frame runs in the next, so the panel takes two: one for the SDK and
    // one for the main thread.
    Frame();
    ASSERT_TRUE(panel->presenting);
    // Both answers are given between frames, so the next frame delivers them together and in this
    // order.
    panel->Watch();
    panel->Close();
    EXPECT_EQ(heard_.Count(), 0u) << "the answers go back through the SDK";
    Frame();
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"reward", "closed"}));
    // The close was handled in the frame before, and the next load counts from there: 50 ms after
    // it there is nothing new, at 100 ms "loaded" comes.
    Frame();
    EXPECT_EQ(heard_.Events().size(), 2u) << "the next load is due 100 ms after the close";
    Frame();
    EXPECT_EQ(heard_.Events(), (std::vector<std::string>{"reward", "closed", "loaded"}));
    // The reverse of the threaded tests: here the main thread is the one thread the handlers may
    // run on.
    EXPECT_EQ(heard_.Threads(), std::set<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
