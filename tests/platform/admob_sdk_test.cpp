// The first network's stand-in SDK: answers come on the frame loop after the
// script's delay, never inside the call; a shown ad follows its script and
// releases are counted.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/admob_interstitial_ad.h"
#include "platform/admob_rewarded_ad.h"
#include "platform/admob_sdk.h"
#include "support/engine_fixture.h"

namespace {

// Scripts a unit's answers, calls the SDK and steps the frame loop to see which callbacks run, how
// often and in what order. The SDK belongs to the current world, so the tests with several cases
// reset the world first and set the script after it. Loads, shows and the start all answer on
// later frames, which is why checks stand both before and after the steps.
const std::string kUnit = "ca-app-pub-1234567890123456/0000000001";

class AdmobSdkTest : public testsupport::EngineTest {
protected:
    // Looked up for each call and not kept, because World::Reset puts another SDK in place.
    AdmobSdk& Sdk() { return *AdmobSdk::Current(); }

    // Forty frames are two thirds of a second, which has to cover the script's delay: the callback
    // fills a local by reference. The result is null if no ad came in that time.
    std::shared_ptr<AdmobRewardedAd> LoadRewarded() {
        std::shared_ptr<AdmobRewardedAd> loaded;
        Sdk().LoadRewarded(kUnit, {}, [&](std::shared_ptr<AdmobRewardedAd> ad, const AdmobAdError*) { loaded = ad; });
        Step(40);
        return loaded;
    }
};

TEST_F(AdmobSdkTest, LoadsAnswerAfterTheirDelayOnTheFrameLoop) {
    struct Case {
        const char* name;
        AdScript script;
        bool ad;
        std::string error;
    };
    const Case cases[] = {
        {"loads", {}, true, ""},
        {"fails", {.load = AdLoadOutcome::Fails, .failMessage = "Bad unit."}, false, "Bad unit."},
        {"no ad", {.load = AdLoadOutcome::NoAd}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new SDK for each case starts its object counts from zero, so an ad left by the case
        // before cannot upset LiveObjects.
        engine::World::Reset();
        AdScript script = c.script;
        // Half a second is 30 frames: the check after 20 frames falls before the answer, the one
        // after 40 behind it.
        script.answerSeconds = 0.5;
        Sdk().Scripts().Set(kUnit, script);
        int answers = 0;
        bool gotAd = false;
        std::string error;
        Sdk().LoadInterstitial(kUnit, {}, [&](std::shared_ptr<AdmobInterstitialAd> ad, const AdmobAdError* e) {
            ++answers;
            gotAd = ad != nullptr;
            // The error may be null. "No ad" differs from a failure by having neither an ad nor a
            // message.
            if (e) error = e->message;
        });
        Step(20);  // a third of a second
        EXPECT_EQ(answers, 0);
        Step(20);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(gotAd, c.ad);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Sdk().LiveObjects(), c.ad ? 1 : 0);
    }
}

TEST_F(AdmobSdkTest, ANeverAnsweringUnitAndAFreshWorldLeaveCallbacksUnrun) {
    Sdk().Scripts().Set(kUnit, {.load = AdLoadOutcome::NeverAnswers});
    int answers = 0;
    auto count = [&](std::shared_ptr<AdmobInterstitialAd>, const AdmobAdError*) { ++answers; };
    Sdk().LoadInterstitial(kUnit, {}, count);
    Step(120);
    EXPECT_EQ(answers, 0);
    // Nothing pending means the answer is not merely late: no later frame has a call left to run.
    EXPECT_EQ(Sdk().PendingCount(), 0u);

    Sdk().Scripts().Clear();
    Sdk().LoadInterstitial(kUnit, {}, count);
    // No frame has run since the load was asked for, so its callback is still waiting and must go
    // with the old world.
    engine::World::Reset();
    Step(120);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(Sdk().LoadRequests().empty()) << "a fresh world has a fresh SDK";
}

TEST_F(AdmobSdkTest, AHeadlessShowFollowsTheRewardTimingOnLaterFrames) {
    struct Case {
        AdRewardTiming timing;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {AdRewardTiming::BeforeClose, {"opened", "reward", "closed"}},
        {AdRewardTiming::AfterClose, {"opened", "closed", "reward"}},
        {AdRewardTiming::Never, {"opened", "closed"}},
    };
    for (const Case& c : cases) {
        engine::World::Reset();
        Sdk().Scripts().Set(kUnit, {.reward = c.timing});
        std::shared_ptr<AdmobRewardedAd> ad = LoadRewarded();
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
        // The lambda takes the shared pointer by reference, so the ad does not own itself through
        // its own handler.
        ad->OnAdFullScreenContentClosed = [&] {
            events.push_back("closed");
            ad->Destroy();  // what a slot does; a late reward still arrives
        };
        ASSERT_TRUE(ad->CanShow());
        ad->Show([&](const AdmobReward&) { events.push_back("reward"); });
        EXPECT_TRUE(events.empty()) << "nothing inside Show";
        EXPECT_FALSE(ad->CanShow()) << "an ad shows once";
        Step(5);
        EXPECT_EQ(events, c.events);
        // One ad was loaded and destroyed once in this world: live goes from 1 to 0, released from
        // 0 to 1, whichever reward timing was used.
        EXPECT_EQ(Sdk().LiveObjects(), 0);
        EXPECT_EQ(Sdk().ReleasedObjects(), 1);
    }
}

TEST_F(AdmobSdkTest, AFailingShowReportsTheFailureAndAReleasedAdStaysSilent) {
    Sdk().Scripts().Set(kUnit, {.showFails = true});
    std::shared_ptr<AdmobRewardedAd> ad = LoadRewarded();
    ASSERT_TRUE(ad);
    int failures = 0, closes = 0;
    ad->OnAdFullScreenContentFailed = [&](const AdmobAdError&) { ++failures; };
    ad->OnAdFullScreenContentClosed = [&] { ++closes; };
    ad->Show({});
    Step(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(closes, 0);

    Sdk().Scripts().Clear();
    std::shared_ptr<AdmobRewardedAd> second = LoadRewarded();
    second->OnAdFullScreenContentClosed = [&] { ++closes; };
    second->Show({});
    // The show has begun but its events wait for a frame. Destroying the ad now drops them, unlike
    // a destroy inside the close callback, after which a late reward still comes.
    second->Destroy();
    Step(5);
    EXPECT_EQ(closes, 0);
}

TEST_F(AdmobSdkTest, TheStartAnswersLaterWithAStatusOrNone) {
    for (bool fails : {false, true}) {
        engine::World::Reset();
        // Set before Initialize, on the SDK the reset has just made. A failed start still answers
        // once, with a null status.
        Sdk().SetStartFails(fails);
        int answers = 0;
        bool hadStatus = false;
        Sdk().Initialize([&](const AdmobInitStatus* status) {
            ++answers;
            hadStatus = status != nullptr;
        });
        EXPECT_EQ(answers, 0);
        Step(30);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(hadStatus, !fails);
    }
}

}  // namespace
