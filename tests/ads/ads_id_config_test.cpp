// The ad ids: the settings file's ids at start, the server's reply over
// them list by list, and ids of the wrong form never used.

#include "ads/ads_id_config.h"

#include <gtest/gtest.h>

#include "foundation/game_settings.h"
#include "services/server_messages.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace adstest {
namespace {

using C = AdsIDConfig;

// Builds an id of the form the config accepts, padding the number to ten digits: Unit(41) has two
// digits, gets eight zeros and ends in "/0000000041". A non-negative 32-bit number has at most ten
// digits, so the subtraction cannot drop below zero.
std::string Unit(int n) {
    std::string digits = std::to_string(n);
    return "ca-app-pub-1234567890123456/" + std::string(10 - digits.size(), '0') + digits;
}

// Starts each test from a known set of settings ids. The numbers tell where an id came from: those
// below 100 are from the settings, those above 100 from a reply.
class AdsIdConfigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSettings settings;
        GameSettings::FileValues file;
        file.values = {{std::string(GameSettings::kAdmobOpenScreenId), Unit(1)},
                       {std::string(GameSettings::kAdmobInterstitial1st), Unit(11) + "," + Unit(12)},
                       {std::string(GameSettings::kAdmobInterstitial2nd), Unit(21) + "," + Unit(22)},
                       {std::string(GameSettings::kAdmobInterstitial3rd), Unit(31) + "," + Unit(32)},
                       {std::string(GameSettings::kAdmobRewardId), Unit(41)},
                       {std::string(GameSettings::kTopOnInterstitialId), "b0000000000001"},
                       {std::string(GameSettings::kTopOnBannerId), "b0000000000002"},
                       {std::string(GameSettings::kTopOnRewardId), "b0000000000003"}};
        settings.Apply(file);
        // Must come before LoadDefaultIds, which takes its ids from the current settings.
        GameSettings::SetCurrent(settings);
        ids_ = C::GetInstance();
        ids_->LoadDefaultIds();
    }
    // Returns a copy, so a later reply cannot change what a test compares. The key has to be one
    // of the tier keys, because for another key the lookup gives null and this would dereference
    // it.
    std::vector<std::string> Tier(std::string_view key) const { return *ids_->GetInterstitialTierIds(key); }

    AdsIDConfig* ids_ = nullptr;
};

TEST_F(AdsIdConfigTest, SettingsGiveTheStartingIdsOfEveryKey) {
    struct Case {
        std::string_view key;
        // Optional because an absent id and an empty one are different answers; an empty string
        // here means the key was answered with no id in it.
        std::optional<std::string> id;
    } cases[] = {
        {C::ADMOB_OPEN_SCREEN_PLACEMENT, Unit(1)},
        {C::ADMOB_REWARD_VIDEO_PLACEMENT, Unit(41)},
        {C::TOP_ON_INTERSTITIAL_PLACEMENT, "b0000000000001"},
        {C::TOP_ON_BANNER_PLACEMENT, "b0000000000002"},
        {C::TOP_ON_REWARD_VIDEO_PLACEMENT, "b0000000000003"},
        // No banner or interstitial unit of the first network is built in;
        // its interstitials come by tier.
        {C::ADMOB_BANNER_PLACEMENT, ""},
        {C::ADMOB_INTERSTITIAL_PLACEMENT, ""},
        {C::MAX_BANNER_NAME, ""},
        {C::TOP_ON_OPENADS_PLACEMENT, ""},
        {"admob_reward_video_placement", ""},  // keys are exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ids_->GetAdUnitId(c.key), c.id);
    }
    EXPECT_EQ(Tier(C::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN), (std::vector<std::string>{Unit(11), Unit(12)}));
    EXPECT_EQ(Tier(C::ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN), (std::vector<std::string>{Unit(31), Unit(32)}));
    // A key that is not a tier gives null, not an empty list, so callers have to check before they
    // dereference.
    EXPECT_EQ(ids_->GetInterstitialTierIds(C::ADMOB_INTERSTITIAL_PLACEMENT), nullptr);
}

TEST_F(AdsIdConfigTest, ReplyReplacesOnlyTheListsItCarriesWithIdsOfTheRightForm) {
    testsupport::LogCapture log;
    AdsIdConfigMessage reply;
    // The bad entry is dropped and the good ones keep their order, leaving 111 and 112.
    reply.m_inter1stIds = {Unit(111), "not-an-id", Unit(112)};
    reply.m_inter2ndIds = {};               // empty: the settings' list stays
    reply.m_inter3rdIds = {"ca-app-pub-1"};  // nothing usable: stays too
    reply.m_rewardIds = {Unit(141), Unit(142)};
    ids_->ApplyServerAdIds(reply);

    EXPECT_EQ(Tier(C::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN), (std::vector<std::string>{Unit(111), Unit(112)}));
    EXPECT_EQ(Tier(C::ADMOB_INTERSTITIAL_2ND_PLACEMENT_MAIN), (std::vector<std::string>{Unit(21), Unit(22)}));
    EXPECT_EQ(Tier(C::ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN), (std::vector<std::string>{Unit(31), Unit(32)}));
    EXPECT_EQ(ids_->GetAdUnitId(C::ADMOB_REWARD_VIDEO_PLACEMENT), Unit(141));  // only the first
    EXPECT_EQ(ids_->GetAdUnitId(C::ADMOB_OPEN_SCREEN_PLACEMENT), Unit(1));     // the reply had none
    EXPECT_EQ(ids_->GetAdUnitId(C::TOP_ON_REWARD_VIDEO_PLACEMENT), "b0000000000003");
    // One bad id in the first list and one in the third make 2, told in a single warning for the
    // whole reply and not one per list.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "2 ids that are not ad-unit ids"), 1);
}

TEST_F(AdsIdConfigTest, ListHandedOutSurvivesTheReplyThatReplacesIt) {
    // Stands for a caller still walking the list when a reply arrives. The reply has to put a new
    // list in place and leave this one alive and unchanged: the holder still reads 11 and 12 while
    // a new lookup gives 111.
    auto held = ids_->GetInterstitialTierIds(C::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN);
    AdsIdConfigMessage reply;
    reply.m_inter1stIds = {Unit(111)};
    reply.m_openAdsId = Unit(101);
    ids_->ApplyServerAdIds(reply);
    EXPECT_EQ(*held, (std::vector<std::string>{Unit(11), Unit(12)}));
    EXPECT_EQ(Tier(C::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN), (std::vector<std::string>{Unit(111)}));
    EXPECT_EQ(ids_->GetAdUnitId(C::ADMOB_OPEN_SCREEN_PLACEMENT), Unit(101));
}

TEST_F(AdsIdConfigTest, WithoutSettingsEveryKeyIsEmptyAndTheAppOpenIdAbsent) {
    // Replaces the settings made in SetUp. Loading again has to clear the ids taken from them, not
    // just add new ones.
    GameSettings::SetCurrent(GameSettings());
    ids_->LoadDefaultIds();
    // The app-open key is the one checked here that answers with no value at all; the reward key
    // gives an empty string, so a test for emptiness alone does not cover both.
    EXPECT_EQ(ids_->GetAdUnitId(C::ADMOB_OPEN_SCREEN_PLACEMENT), std::nullopt);
    EXPECT_EQ(ids_->GetAdUnitId(C::ADMOB_REWARD_VIDEO_PLACEMENT), "");
    EXPECT_TRUE(Tier(C::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN).empty());
    EXPECT_EQ(C::TOP_ON_APP_ID(), "");
}

}  // namespace
}  // namespace adstest
