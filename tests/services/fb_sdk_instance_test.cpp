// The social glue: activation at creation and on every return, app events
// only once initialised, and the stored answers of login and share.

#include <string>
#include <vector>

#include "analytics_front_fixture.h"
#include "engine/core/world.h"
#include "foundation/game_settings.h"

namespace {

using servicestest::AnalyticsFrontTest;
using Names = std::vector<std::string>;
using std::chrono::milliseconds;

class FBSdkInstanceTest : public AnalyticsFrontTest {
protected:
    FBSdkInstance* CreateInitialised() {
        FBSdkInstance* fb = engine::GameObject::Create("social")->AddComponent<FBSdkInstance>();
        // Waiting for the activation, not just for the initialised state, gives the counting tests
        // a known start of exactly 1. EXPECT is used because ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(FramesUntil([this] { return social_->ActivationCount() == 1; }));
        return fb;
    }
    // The login or share answers on a later main-thread turn.
    void Answer() { Step(); }
};

TEST_F(FBSdkInstanceTest, EarlyEventsReachAnalyticsButNotTheSocialNetwork) {
    // The delay must be scripted before BuildFront, because the component asks for initialisation
    // as soon as it is created. Analytics answers its check without delay, so it is ready while
    // the social side is still waiting.
    social_->ScriptInitDelay(milliseconds(50));
    BuildFront();
    ASSERT_TRUE(FramesUntil([this] { return firebase_->GetInitSuccess(); }));
    AnalysisEventManager::Send("loadSource_complete");
    // Guards the premise: if the social side were already initialised here, the first name would
    // not have been an early one and the lists below would prove nothing.
    ASSERT_FALSE(social_->IsInitialized());
    ASSERT_TRUE(FramesUntil([this] { return social_->IsInitialized(); }));
    AnalysisEventManager::Send("click_startGame");
    EXPECT_EQ(analytics_->LoggedNames(), (Names{"loadSource_complete", "click_startGame"}));
    // The early name is dropped, not held back: it does not turn up after initialisation, whereas
    // analytics has both names in order.
    EXPECT_EQ(social_->AppEvents(), Names{"click_startGame"});
}

TEST_F(FBSdkInstanceTest, EveryReturnFromTheBackgroundActivatesAgainWithoutANewInitialisation) {
    CreateInitialised();
    EXPECT_EQ(social_->InitCount(), 1);
    // Going to the background adds nothing and coming back adds one. The count starts at 1, so
    // round 1 sees 1 and then 2, and round 3 ends at 4.
    for (int round = 1; round <= 3; ++round) {
        engine::World::Get().NotifyPause(true);
        EXPECT_EQ(social_->ActivationCount(), round);
        engine::World::Get().NotifyPause(false);
        EXPECT_EQ(social_->ActivationCount(), round + 1);
    }
    EXPECT_EQ(social_->InitCount(), 1);
}

TEST_F(FBSdkInstanceTest, AReturnWhileTheFirstInitialisationRunsAsksForItAgain) {
    social_->ScriptInitDelay(milliseconds(40));
    engine::GameObject::Create("social")->AddComponent<FBSdkInstance>();
    // No pause came before this, and no frame has been stepped. The count of 2 right after it
    // shows that creation asked for the first initialisation at once and that a return before it
    // has finished asks again instead of activating.
    engine::World::Get().NotifyPause(false);
    EXPECT_EQ(social_->InitCount(), 2);
    EXPECT_EQ(social_->ActivationCount(), 0);
    // Each initialisation's step marks the app activated, however it ended.
    ASSERT_TRUE(FramesUntil([this] { return social_->ActivationCount() == 2; }));
}

TEST_F(FBSdkInstanceTest, ALoginFailingAfterASuccessClearsTheIdAndKeepsTheNewError) {
    FBSdkInstance* fb = CreateInitialised();
    social_->ScriptLogin({}, "player-42");
    // The login script holds the error text, the cancelled flag and then the user id. The results
    // are read only after Answer, since the call itself just starts the login.
    fb->FBLogin();
    EXPECT_EQ(social_->LastPermissions(), Names{"public_profile"});
    Answer();
    EXPECT_EQ(fb->GetFBUserID(), "player-42");
    EXPECT_TRUE(fb->IsLoginSuccess());
    EXPECT_EQ(fb->GetErrorMsg(), "");

    social_->ScriptLogin({"token expired", false});
    fb->FBLogin();
    Answer();
    // The id from the earlier success must not outlive a failed login, or the game would go on
    // with a user who is no longer logged in.
    EXPECT_EQ(fb->GetFBUserID(), "");
    EXPECT_EQ(fb->GetErrorMsg(), "token expired");
    EXPECT_FALSE(fb->IsLoginSuccess());

    // A later success does not wipe the last error; a cancel without one
    // stores none.
    social_->ScriptLogin({}, "player-42");
    fb->FBLogin();
    Answer();
    EXPECT_EQ(fb->GetFBUserID(), "player-42");
    EXPECT_EQ(fb->GetErrorMsg(), "token expired");
    social_->ScriptLogin({std::nullopt, true});
    fb->FBLogin();
    Answer();
    EXPECT_EQ(fb->GetFBUserID(), "");
    EXPECT_EQ(fb->GetErrorMsg(), "");
}

struct ShareCase {
    const char* what;
    // Holds an optional error text followed by the cancelled flag.
    SocialResult result;
    bool succeeded;
};

class FBShareResults : public FBSdkInstanceTest, public testing::WithParamInterface<ShareCase> {};

TEST_P(FBShareResults, OnlyAShareWithoutCancelOrErrorCounts) {
    // The store's page address is a setting.
    GameSettings settings;
    settings.Apply(*GameSettings::Parse(R"({"social": {"storePageAddress": "https://store.test/app/"}})"));
    GameSettings::SetCurrent(settings);
    FBSdkInstance* fb = CreateInitialised();
    // One share succeeds first so that the flag is true; without that, the check that the next
    // share clears it would pass on a flag that was never set.
    social_->ScriptShare({});
    fb->FBShare("home.dovik.words", "Dovik's Home", "Come and play");
    Answer();
    ASSERT_TRUE(fb->IsShareSuccess());

    // The flag is cleared as the next share begins, whatever it brings.
    social_->ScriptShare(GetParam().result);
    fb->FBShare("home.dovik.words", "Dovik's Home", "Again");
    EXPECT_FALSE(fb->IsShareSuccess());
    Answer();
    EXPECT_EQ(fb->IsShareSuccess(), GetParam().succeeded) << GetParam().what;
    ASSERT_EQ(social_->Shares().size(), 2u);
    // The address is the configured page address with the first argument appended as it stands, so
    // the setting has to end in its own slash.
    EXPECT_EQ(social_->Shares()[1].url, "https://store.test/app/home.dovik.words");
    EXPECT_EQ(social_->Shares()[1].description, "Again");
}

// An error text that is present but empty counts as no error, so that row succeeds, while a cancel
// fails with or without a text.
INSTANTIATE_TEST_SUITE_P(Cases, FBShareResults,
                         testing::Values(ShareCase{"cancelled", {std::nullopt, true}, false},
                                         ShareCase{"cancelled with an error", {"closed", true}, false},
                                         ShareCase{"failed", {"no network", false}, false},
                                         ShareCase{"empty error text", {"", false}, true},
                                         ShareCase{"done", {std::nullopt, false}, true}));

TEST_F(FBSdkInstanceTest, BeforeInitialisationEveryCallIsQuietlyNothing) {
    social_->ScriptInitDelay(milliseconds(200));
    FBSdkInstance* fb = engine::GameObject::Create("social")->AddComponent<FBSdkInstance>();
    fb->SendEvent("early");
    fb->FBLogin();
    fb->FBShare("home.dovik.words", "t", "d");
    fb->LogPurchase(1.99, "USD", {{"product", "coins_1"}});
    // The frame gives any call that was wrongly let through a chance to answer before the lists
    // are checked. One frame is far shorter than the scripted 200 ms, so initialisation is still
    // pending.
    Answer();
    EXPECT_TRUE(social_->AppEvents().empty());
    EXPECT_TRUE(social_->LastPermissions().empty());
    EXPECT_TRUE(social_->Shares().empty());
    EXPECT_TRUE(social_->Purchases().empty());
    EXPECT_EQ(fb->GetFBUserID(), "");
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(FBSdkInstanceTest, PurchasesAreLoggedWithTheirValues) {
    FBSdkInstance* fb = CreateInitialised();
    fb->LogPurchase(4.99, "EUR", {{"product", "coins_3"}});
    ASSERT_EQ(social_->Purchases().size(), 1u);
    EXPECT_DOUBLE_EQ(social_->Purchases()[0].amount, 4.99);
    EXPECT_EQ(social_->Purchases()[0].currency, "EUR");
    EXPECT_EQ(social_->Purchases()[0].parameters, (SocialSdk::Parameters{{"product", "coins_3"}}));
}

TEST_F(FBSdkInstanceTest, ALoginAnsweredAfterTheComponentIsGoneTouchesNothing) {
    FBSdkInstance* fb = CreateInitialised();
    fb->FBLogin();
    // The login is still unanswered when its component is destroyed. The frames that follow let
    // the answer arrive, and it must not reach into the dead object; fb dangles from here on, so
    // only the static instance is read.
    engine::GameObject::DestroyImmediate(fb->GetGameObject());
    Step(3);
    EXPECT_EQ(FBSdkInstance::GetInstance(), nullptr);
}

}  // namespace
