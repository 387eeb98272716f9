// Every message the game sends, from its sender in the user data through the
// real connector and the test server back to where its reply is applied.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/prefs/preference_store.h"
#include "foundation/game_constants.h"
#include "platform/phone_activity.h"
#include "server_fixture.h"
#include "services/network_manager.h"
#include "services/server_requests.h"
#include "support/analytics_probe.h"

namespace servicestest {
namespace {

using Answer = testsupport::TestServer::Answer;
using Keys = GameConstants::PrefKeys;
using engine::PreferenceStore;

// Stands in for the phone side. Whatever method name is passed, a bool call answers true and a
// string call answers the same referrer, so the body of the channel request can be compared letter
// by letter.
class ReferrerReady : public PhoneActivity {
public:
    engine::Result<bool> CallBool(std::string_view) override { return true; }
    engine::Result<std::string> CallString(std::string_view) override { return std::string("utm_source=shop"); }
    engine::Result<void> Call(std::string_view) override { return {}; }
};

// Runs the real senders and appliers (network manager, user data, ad manager) against the test
// server. Tests set the server's answer first, then step frames, because a request leaves and its
// reply is applied while the scene runs.
class ServerRoundTripTest : public ServerTest {
protected:
    // The base set-up comes first because it provides the connector handed to the network manager
    // below. Stored preferences are emptied before the components exist, so none of them can pick
    // up a value left by an earlier test.
    void SetUp() override {
        ServerTest::SetUp();
        PreferenceStore::ResetForTesting();
        PhoneActivity::SetCurrent(std::make_shared<ReferrerReady>());
        auto* network = engine::GameObject::Create("network")->AddComponent<NetworkManager>();
        network->m_httpConnector = connector_;
        user_ = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
        ads_ = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
        analytics_.Install();
    }
    void TearDown() override {
        ServerTest::TearDown();
        PreferenceStore::ResetForTesting();
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& seen : server_.Requests()) paths.push_back(seen.path);
        return paths;
    }
    // Frames until the server has seen `count` requests and a little after,
    // so their replies are in.
    bool ExchangesDone(size_t count) {
        // False means the wait ran out before the count was reached. More requests than asked for
        // also pass, so tests that care about the exact number compare it themselves.
        bool seen = StepUntil([&] { return server_.Requests().size() >= count; });
        // The condition is never true, so this steps frames for the full 100 ms.
        StepUntil([] { return false; }, std::chrono::milliseconds(100));
        return seen;
    }

    // As if the channel had never been asked for.
    void ForgetTheChannel() {
        // A channel answer leaves traces in three places: the stored keys, the user's channel data
        // and the ad limit. All three go back to their start values because the cases of a test
        // share one user and one ad manager.
        PreferenceStore::DeleteAll();
        user_->m_channelData = ChannelData{};
        ads_->SetAdsShowLimit(false);
    }

    UserDataContainer* user_ = nullptr;
    AdsManager* ads_ = nullptr;
    testsupport::AnalyticsProbe analytics_;
};

TEST_F(ServerRoundTripTest, AdManagerStartAsksForTheAdIdsAndTheyAreApplied) {
    const std::string open = "ca-app-pub-1111111111111111/2222222201";
    const std::string inter1a = "ca-app-pub-1111111111111111/2222222211";
    const std::string inter1b = "ca-app-pub-1111111111111111/2222222212";
    const std::string inter3 = "ca-app-pub-1111111111111111/2222222231";
    const std::string reward = "ca-app-pub-1111111111111111/2222222241";
    // The payload must be in place before the first step, since that step already sends the
    // request. The first interstitial tier gets two ids and the third gets one, which shows that
    // lists keep their order and that tiers are not mixed up.
    server_.SetPayload("getAdId", {{"admob",
                                    {{"open_ads", open},
                                     {"inter", {{"admob_1st", {inter1a, inter1b}}, {"admob_3rd", {inter3}}}},
                                     {"reward", {reward}}}},
                                   {"ironsoure", {{"app_key", "iron-key"}}}});
    Step();  // the ad manager starts
    ASSERT_TRUE(ExchangesDone(1));
    ASSERT_EQ(Paths(), (std::vector<std::string>{"/api/getAdId"}));
    EXPECT_EQ(server_.Requests()[0].body, std::string(R"({"packageName":")") + AdsIdConfigRequest::kPackageName + "\"}");

    AdsIDConfig* ids = AdsIDConfig::GetInstance();
    EXPECT_EQ(ids->GetAdUnitId(AdsIDConfig::ADMOB_OPEN_SCREEN_PLACEMENT), open);
    EXPECT_EQ(*ids->GetInterstitialTierIds(AdsIDConfig::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN),
              (std::vector<std::string>{inter1a, inter1b}));
    EXPECT_EQ(*ids->GetInterstitialTierIds(AdsIDConfig::ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN),
              (std::vector<std::string>{inter3}));
    EXPECT_EQ(ids->GetAdUnitId(AdsIDConfig::ADMOB_REWARD_VIDEO_PLACEMENT), reward);
}

TEST_F(ServerRoundTripTest, ChannelAnswerSetsTheFlagsAndIsStored) {
    // The limit is the opposite of the flag: an answer of false turns the limit on, stores 0 and
    // sends User_0, while true leaves the limit off, stores 1 and sends User_1.
    struct Case {
        bool adUser;
        bool showLimit;
        int stored;
        const char* event;
    } cases[] = {{false, true, 0, "User_0"}, {true, false, 1, "User_1"}};
    Step();  // the ad manager's own request goes first
    ASSERT_TRUE(ExchangesDone(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        ForgetTheChannel();
        // Events, banner asks and requests pile up over the cases, so each case measures its own
        // growth from here.
        const size_t events = analytics_.Sent().size();
        const int banners = ads_->BannerAsks();
        const size_t before = server_.Requests().size();
        server_.SetPayload("getUserChannel", {{"isAdUser", c.adUser}});

        user_->LoadChannelInfo();
        ASSERT_TRUE(ExchangesDone(before + 1));
        EXPECT_EQ(server_.Requests().back().body, R"({"referrer_str":"utm_source=shop"})");
        EXPECT_EQ(user_->m_channelData.m_isAdsUser, c.adUser);
        EXPECT_EQ(user_->m_channelData.m_installReferrer, "utm_source=shop");
        EXPECT_EQ(ads_->GetAdsShowLimit(), c.showLimit);
        // The default of -1 tells a missing key from a stored 0, which is a real value for the
        // flag below.
        EXPECT_EQ(PreferenceStore::GetInt(Keys::CHECK_CHANNEL_COMPLETE, -1), 1);
        EXPECT_EQ(PreferenceStore::GetInt(Keys::IS_ADS_USER_FOR_ANDROID, -1), c.stored);
        ASSERT_EQ(analytics_.Sent().size(), events + 1);
        EXPECT_EQ(analytics_.Sent().back(), c.event);
        EXPECT_EQ(ads_->BannerAsks(), banners + 1);
    }
}

// Covers refusals at different depths: no such page, a reply that can't be decrypted, a wrong
// success word, a reply that never ends, and a well-formed reply whose flag is the number 1
// instead of a bool.
TEST_F(ServerRoundTripTest, FailedChannelExchangeChangesNothingAndIsNotRepeated) {
    struct Case {
        const char* name;
        Answer answer;
        ServerDictionary payload;
    } cases[] = {
        {"404", Answer::NotFound, {{"isAdUser", true}}},
        {"bad padding", Answer::BadPadding, {{"isAdUser", true}}},
        {"capital Success", Answer::CapitalSuccess, {{"isAdUser", true}}},
        {"never finishes", Answer::NeverFinishes, {{"isAdUser", true}}},
        {"unreadable flag", Answer::Valid, {{"isAdUser", 1}}},
    };
    Step();  // the ad manager's own request goes first
    ASSERT_TRUE(ExchangesDone(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetTheChannel();
        server_.SetAnswer(c.answer);
        server_.SetPayload("getUserChannel", c.payload);
        const size_t before = server_.Requests().size();
        const int banners = ads_->BannerAsks();
        // Emptied for each case, so the single complaint expected at the end belongs to this
        // exchange.
        log_.Clear();

        user_->LoadChannelInfo();
        ASSERT_TRUE(ExchangesDone(before + 1));
        // The server has seen this request but never completes the reply, so the short wait above
        // is not enough. The extra 700 ms lets the exchange end as a failure before the checks.
        if (c.answer == Answer::NeverFinishes) StepUntil([] { return false; }, std::chrono::milliseconds(700));
        user_->LoadChannelInfo();  // known for this run: not asked again
        Step(3);

        EXPECT_EQ(server_.Requests().size(), before + 1);
        // The mark in memory is set even after a failure and holds back the second call, while the
        // stored key checked below stays absent. The next case can ask again because
        // ForgetTheChannel replaces the channel data.
        EXPECT_TRUE(user_->m_channelData.m_channelCheckMark);
        EXPECT_FALSE(user_->m_channelData.m_isAdsUser);
        EXPECT_FALSE(ads_->GetAdsShowLimit());
        EXPECT_FALSE(PreferenceStore::HasKey(Keys::CHECK_CHANNEL_COMPLETE));
        EXPECT_FALSE(PreferenceStore::HasKey(Keys::IS_ADS_USER_FOR_ANDROID));
        // The probe is not cleared between cases, so this also covers the cases before.
        EXPECT_TRUE(analytics_.Sent().empty());
        EXPECT_EQ(ads_->BannerAsks(), banners);
        EXPECT_EQ(Complaints(), 1);  // one line says why
    }
}

TEST_F(ServerRoundTripTest, FailedAdIdExchangeKeepsTheConfiguredIds) {
    // Set before the first step, because the ad manager sends its request as it starts.
    server_.SetAnswer(Answer::ShortCipher);
    Step();
    ASSERT_TRUE(ExchangesDone(1));
    // No settings in this world: the ids stay the (empty) configured ones.
    EXPECT_EQ(AdsIDConfig::GetInstance()->GetAdUnitId(AdsIDConfig::ADMOB_OPEN_SCREEN_PLACEMENT), std::nullopt);
    EXPECT_TRUE(AdsIDConfig::GetInstance()->GetInterstitialTierIds(AdsIDConfig::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN)->empty());
}

}  // namespace
}  // namespace servicestest
