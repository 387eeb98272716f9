// The user state container's own jobs: the first-game mark, the 5-second
// channel check, server replies, and focus changes.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "data/base64.h"
#include "data_fixture.h"
#include "foundation/prefs_date_util.h"
#include "platform/phone_activity.h"
#include "services/analysis_event_manager.h"
#include "services/http_connector.h"
#include "services/network_manager.h"
#include "services/server_api_config.h"
#include "support/analytics_probe.h"
#include "support/test_server.h"
#include "support/wait_until.h"

using engine::GameObject;
using engine::PreferenceStore;
using EventType = GameConstants::GameEventType;
using Keys = GameConstants::PrefKeys;

namespace datatest {
namespace {

// Tests UserDataContainer from its outer edges: a scripted phone bridge, a local test server,
// server replies handed straight to OnMessage, and focus and quit events sent through the world.
// In the channel flow, frame steps run the container's timer, the bridge says whether the install
// referrer is ready, the referrer is posted to the server, and the reply is stored in the
// preferences and sets the ad limit. The fixture puts the bridge, the event bus and the ad manager
// in place before a test creates the container.
class ScriptedActivity : public PhoneActivity {
public:
    bool referrerReady = false;
    bool failBridge = false;
    // Holds quotes and a backslash followed by the letter n, not a line break, so a request body
    // put together without escaping would not parse back to the same text.
    std::string referrer = "utm_source=\"ads\"\\n";
    int asked = 0, started = 0;
    engine::Result<bool> CallBool(std::string_view) override {
        ++asked;
        // A failed call is not the same answer as false, which only means that the referrer is not
        // there yet.
        if (failBridge) return engine::Fail("bridge gone");
        return referrerReady;
    }
    engine::Result<std::string> CallString(std::string_view) override { return referrer; }
    engine::Result<void> Call(std::string_view method) override {
        // Other method names succeed without being counted.
        if (method == "StartLocalService") ++started;
        return {};
    }
};

class Foreground : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(Foreground)
    int count = 0;
    // Does not look at the event type, so the count means only what the listener was registered
    // for.
    void OnEvent(EventType, const GameEventManager::EventArgs&) override { ++count; }
};

class UserDataContainerTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        analytics_.Install();
        activity_ = std::make_shared<ScriptedActivity>();
        PhoneActivity::SetCurrent(activity_);
        GameObject::Create("bus")->AddComponent<GameEventManager>();
        ads_ = GameObject::Create("ads")->AddComponent<AdsManager>();
    }
    std::shared_ptr<ScriptedActivity> activity_;
    AdsManager* ads_ = nullptr;
    testsupport::AnalyticsProbe analytics_;
};

TEST_F(UserDataContainerTest, FirstGameMarkFollowsTheInstallDayAndStaysForTheRun) {
    UserDataContainer* c = StartGame();
    EXPECT_TRUE(c->m_gameSysSetting.m_isFirstGame);
    EXPECT_TRUE(PreferenceStore::HasKey(Keys::GAME_INSTALL_DAY));
    EXPECT_EQ(UserDataContainer::GetInstance(), c);
    Restart();
    // The install day stored by the first run is still in the preferences, so the second run is no
    // longer a first game.
    EXPECT_FALSE(CreateContainer()->m_gameSysSetting.m_isFirstGame);
}

TEST_F(UserDataContainerTest, ChannelIsAskedEveryFiveSecondsUntilTheReferrerIsThereThenOnce) {
    testsupport::TestServer server;
    ServerApiConfig::SetBaseAddress(server.BaseAddress());
    auto* network = GameObject::Create("network")->AddComponent<NetworkManager>();
    network->m_httpConnector = network->AddComponent<HttpConnector>();
    CreateContainer();
    // 299 frames of 1/60 s are about 4.98 s, just short of the check. Two more make 301 frames,
    // about 5.02 s, which leaves one frame to spare for rounding in the summed float.
    Step(299, 1.0f / 60);
    EXPECT_EQ(activity_->asked, 0);
    Step(2, 1.0f / 60);
    EXPECT_EQ(activity_->asked, 1);
    EXPECT_EQ(activity_->started, 1);
    Step(301, 1.0f / 60);
    EXPECT_EQ(activity_->asked, 2);
    activity_->referrerReady = true;
    // Covers three more intervals but expects one more question: once the referrer has been read,
    // the asking stops. The local service was started on the first attempt and is not started
    // again.
    Step(301 * 3, 1.0f / 60);
    EXPECT_EQ(activity_->asked, 3);
    EXPECT_EQ(activity_->started, 1);
    // The ad manager's start asks for the ad ids too; only the channel counts here.
    auto channelPosts = [&] {
        std::vector<testsupport::TestServer::Seen> posts;
        for (const auto& post : server.Requests())
            if (post.path == "/api/getUserChannel") posts.push_back(post);
        return posts;
    };
    // The request is sent in the background, so the test keeps stepping frames with short sleeps
    // until the post arrives or the limit of 2000 is reached.
    testsupport::TurnsUntil([&] { return !channelPosts().empty(); },
                            [&] {
                                Step(1, 1.0f / 60);
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            },
                            2000);
    // Two further intervals give a second post the chance to show up before the count is taken.
    Step(301 * 2, 1.0f / 60);
    const auto seen = channelPosts();
    // The address is static. It is cleared before the ASSERT, which would leave the test on
    // failure and hand the address on to later tests.
    ServerApiConfig::SetBaseAddress("");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/api/getUserChannel");
    // The referrer is written by the JSON library, quotes and backslashes escaped.
    EXPECT_EQ(nlohmann::json::parse(seen[0].body)["referrer_str"], activity_->referrer);
}

TEST_F(UserDataContainerTest, StoredChannelAnswerCountsAsCompleteWithoutAsking) {
    struct Case {
        int complete, adsUser;
        bool limit;
    } cases[] = {{0, -1, true}, {1, 0, true}, {1, 1, false}};
    // A stored 0 counts as complete just as 1 does, so it is the presence of an answer that ends
    // the asking. Only an ads user value of 1 lifts the ad limit; -1 and 0 keep it.
    for (const Case& k : cases) {
        PreferenceStore::SetInt(Keys::CHECK_CHANNEL_COMPLETE, k.complete);
        PreferenceStore::SetInt(Keys::IS_ADS_USER_FOR_ANDROID, k.adsUser);
        UserDataContainer* c = CreateContainer();
        c->LoadChannelInfo();
        EXPECT_TRUE(c->m_channelData.m_channelCheckMark);
        EXPECT_EQ(ads_->GetAdsShowLimit(), k.limit);
        EXPECT_EQ(activity_->asked, 0);
    }
}

TEST_F(UserDataContainerTest, ChannelReplyIsStoredAndAnErrorReplyIsAskedAgainNextRun) {
    UserDataContainer* c = CreateContainer();
    // The reply to request 9 has four effects: both preference keys are set, the ad limit is
    // lifted, and the user group goes to analytics.
    c->OnMessage(9, {{"isAdUser", true}});
    EXPECT_EQ(PreferenceStore::GetInt(Keys::CHECK_CHANNEL_COMPLETE, -1), 1);
    EXPECT_EQ(PreferenceStore::GetInt(Keys::IS_ADS_USER_FOR_ANDROID, -1), 1);
    EXPECT_FALSE(ads_->GetAdsShowLimit());
    EXPECT_EQ(analytics_.Sent(), (std::vector<std::string>{"User_1"}));

    // Clears the stored answer, so the check below shows that neither error path writes the key.
    // Without the key, the next run asks again.
    PreferenceStore::DeleteAll();
    c->OnMessage(9, nullptr);  // a reply without data is an error
    c->OnErrorMessage(9, 500);
    EXPECT_FALSE(PreferenceStore::HasKey(Keys::CHECK_CHANNEL_COMPLETE));
    EXPECT_EQ(analytics_.Sent().size(), 1u);
}

TEST_F(UserDataContainerTest, BridgeFailureEndsTheAttemptAndTheNextTickTriesAgain) {
    UserDataContainer* c = CreateContainer();
    activity_->failBridge = true;
    // Called directly in place of waiting for the timer. The failure must leave the check mark
    // unset, as a set mark would end the asking for good.
    c->LoadChannelInfo();
    EXPECT_FALSE(c->m_channelData.m_channelCheckMark);
    activity_->failBridge = false;
    activity_->referrerReady = true;
    c->LoadChannelInfo();
    EXPECT_TRUE(c->m_channelData.m_channelCheckMark);
    EXPECT_EQ(c->m_channelData.m_installReferrer, activity_->referrer);
}

TEST_F(UserDataContainerTest, OtherRepliesApplyOnlyWithoutError) {
    UserDataContainer* c = CreateContainer();
    c->OnMessage(8, {{"status", 1}});
    // Status 1 leaves the ad limit on and the flag off, and status 0 sets the flag. The malformed
    // reply after it must not undo that.
    EXPECT_FALSE(c->m_isCommonStatus);
    EXPECT_TRUE(ads_->GetAdsShowLimit());
    c->OnMessage(8, {{"status", 0}});
    EXPECT_TRUE(c->m_isCommonStatus);
    c->OnMessage(8, {{"status", {1, 2}}});  // not an integer: the reply is dropped
    EXPECT_TRUE(c->m_isCommonStatus);
    const std::string reward = "ca-app-pub-1111111111111111/2222222241";
    c->OnMessage(11, {{"admob", {{"reward", {reward}}}}});
    EXPECT_EQ(AdsIDConfig::GetInstance()->GetAdUnitId(AdsIDConfig::ADMOB_REWARD_VIDEO_PLACEMENT), reward);
    c->OnMessage(11, {{"admob", {{"reward", {1, 2}}}}});  // not texts: the reply is dropped
    // The id from the last good reply stays in use, so a reply with wrong types neither clears nor
    // half replaces it.
    EXPECT_EQ(AdsIDConfig::GetInstance()->GetAdUnitId(AdsIDConfig::ADMOB_REWARD_VIDEO_PLACEMENT), reward);
}

TEST_F(UserDataContainerTest, FocusRegainAnnouncesTheForegroundUnlessComingBackFromStoreChatOrAd) {
    UserDataContainer* c = CreateContainer();
    auto* listener = GameObject::Create("hub")->AddComponent<Foreground>();
    GameEventManager::Register(EventType::ERT_APP_STATE_CHANGE_TO_FOREGROUND, listener);
    // A reference to the container's live settings: the flags set here are the ones the focus
    // handler reads and clears.
    auto& ads = c->m_adsSetting;

    // The return from the store is silent once, and the flag goes with it:
    // a store press that never reported back cannot silence every later one.
    ads.m_storeRetureGame = true;
    engine::World::Get().NotifyFocus(true);
    EXPECT_EQ(listener->count, 0);
    EXPECT_FALSE(ads.m_storeRetureGame);

    ads.m_chatInputRetureGame = true;
    engine::World::Get().NotifyFocus(true);
    EXPECT_FALSE(ads.m_chatInputRetureGame);
    EXPECT_EQ(listener->count, 0);

    ads.m_adsRetureGame = true;
    engine::World::Get().NotifyFocus(true);
    EXPECT_EQ(listener->count, 0);
    EXPECT_FALSE(ads.m_adsRetureGame);
    // All return flags are used up by now, so this is the first regain that gets announced.
    engine::World::Get().NotifyFocus(true);
    EXPECT_EQ(listener->count, 1);

    ads.m_firstGetSpeedRetureGame = 0;
    engine::World::Get().NotifyFocus(false);  // 0 becomes 1: the next regain is silent
    engine::World::Get().NotifyFocus(true);
    EXPECT_EQ(listener->count, 1);
}

TEST_F(UserDataContainerTest, FocusLossAndQuitWriteTheDayAndSave) {
    UserDataContainer* c = CreateContainer();
    CreateStorage();
    c->m_usedStarCount = 9;
    engine::World::Get().NotifyFocus(false);
    // The loss of focus writes both the day and the snapshot. The test then changes the day and
    // the star count, so the checks after the quit cannot pass on values left from here.
    EXPECT_EQ(PreferenceStore::GetString(Keys::TODAY_DATE), "20241101");
    EXPECT_EQ(DataStorageManager::GetInstance()->SaveData()->m_usedStarCount, 9);
    SetDay(2024, 11, 2);
    c->m_usedStarCount = 10;
    engine::World::Get().NotifyQuit();
    EXPECT_EQ(PreferenceStore::GetString(Keys::TODAY_DATE), "20241102");
    EXPECT_EQ(DataStorageManager::GetInstance()->SaveData()->m_usedStarCount, 10);
}

TEST_F(UserDataContainerTest, LoadingCompleteWritesTheDayOnlyWhenItChanged) {
    UserDataContainer* c = CreateContainer();
    // Without padding this text could mean 1 November or 11 January. It differs from the padded
    // form of today, so it is replaced.
    PreferenceStore::SetString(Keys::TODAY_DATE, "2024111");  // the old form of an earlier day
    c->FlushWhenLoadingComplete();
    EXPECT_EQ(PreferenceStore::GetString(Keys::TODAY_DATE), "20241101");
    PreferenceStore::SetString(Keys::TODAY_DATE, "20241101");
    c->FlushWhenLoadingComplete();
    EXPECT_TRUE(log_.Has(engine::LogLevel::Info, "UserDataContainer::FlushWhenLoadingComplete"));
}

}  // namespace
}  // namespace datatest
