// The request bodies and the reply records' reading rules.

#include "services/server_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/server_api_config.h"
#include "services/server_requests.h"

namespace servicestest {
namespace {

using Texts = std::vector<std::string>;

// A fresh record filled from the payload's JSON text.
template <class Record>
Record Parsed(const char* payload) {
    // A new record for each payload, so members the payload doesn't set show their defaults. Parse
    // takes a pointer because a null one stands for no payload at all.
    Record record;
    const ServerDictionary data = ServerDictionary::parse(payload);
    record.Parse(&data);
    return record;
}

TEST(ServerRequests, BodiesAreCompactWithTheirOneMember) {
    // The text holds quotes and a backslash, so the expected body shows each of them escaped once.
    UserChannelRequest channel(std::string("utm_source=\"a\"\\b"));
    EXPECT_EQ(channel.ToJson(), "null");  // no body before it is built
    channel.BuildBody();
    EXPECT_EQ(channel.ToJson(), R"({"referrer_str":"utm_source=\"a\"\\b"})");

    // An absent referrer still sends its member, with the value null, instead of an empty object.
    UserChannelRequest absent(std::nullopt);
    absent.BuildBody();
    EXPECT_EQ(absent.ToJson(), R"({"referrer_str":null})");

    AdsIdConfigRequest ads;
    ads.BuildBody();
    ads.BuildBody();  // a new body each time, not a second member
    EXPECT_EQ(ads.ToJson(), std::string(R"({"packageName":")") + AdsIdConfigRequest::kPackageName + "\"}");
}

// The base and the name are simply joined, with no slash put between them, so the base has to end
// in one. With an empty base only "getAdId" is left, which the address check refuses to send to.
TEST(ServerApiConfig, AddressesAreTheBaseFollowedByTheName) {
    ServerApiConfig::SetBaseAddress("https://203.0.113.5:18081/api/");
    EXPECT_EQ(ServerApiConfig::GET_USER_CHANNEL(), "https://203.0.113.5:18081/api/getUserChannel");
    EXPECT_EQ(ServerApiConfig::GET_VERIFY_STATUS(), "https://203.0.113.5:18081/api/getVerifyStatus");
    EXPECT_EQ(ServerApiConfig::GET_AD_SETTING(), "https://203.0.113.5:18081/api/getAdSetting");
    EXPECT_EQ(ServerApiConfig::GET_AD_ID(), "https://203.0.113.5:18081/api/getAdId");
    // Also resets the setting, which other tests in the process share.
    ServerApiConfig::SetBaseAddress("");
    EXPECT_EQ(ServerApiConfig::GET_AD_ID(), "getAdId");
}

TEST(ServerMessages, UserChannelReadsTheFlagFromItsText) {
    struct Case {
        const char* payload;
        bool error;
        bool adUser;
    } cases[] = {
        {R"({"isAdUser":true})", false, true},
        {R"({"isAdUser":"False"})", false, false},
        {R"({"isAdUser":" TRUE "})", false, true},
        {R"({"isAdUser":1})", true, false},
        {R"({"isAdUser":"yes"})", true, false},
        {R"({"isAdUser":null})", true, false},
        {R"({"other":true})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        const auto reply = Parsed<UserChannelMessage>(c.payload);
        EXPECT_EQ(reply.m_isError, c.error);
        EXPECT_EQ(reply.m_isAdUser, c.adUser);
    }
    UserChannelMessage none;
    none.Parse(nullptr);
    EXPECT_TRUE(none.m_isError);
}

// Any whole number other than 1 means off, without an error. In each error case the status reads
// true, so a caller has to look at m_isError before trusting it. 99999999999 is an error because
// it is beyond the 32-bit limit of 2147483647.
TEST(ServerMessages, VerifyStatusIsOnOnlyForOne) {
    struct Case {
        const char* payload;
        bool error;
        bool status;
    } cases[] = {
        {R"({"status":1})", false, true},      {R"({"status":"1"})", false, true},
        {R"({"status":0})", false, false},     {R"({"status":2})", false, false},
        {R"({"status":1.5})", true, true},     {R"({"status":"one"})", true, true},
        {R"({"status":99999999999})", true, true}, {R"({})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        const auto reply = Parsed<VerifyStatusMessage>(c.payload);
        EXPECT_EQ(reply.m_isError, c.error);
        EXPECT_EQ(reply.m_status, c.status);
    }
}

// A list that is missing stays absent, which a caller can tell from a list that is there but
// empty.
TEST(ServerMessages, AdsConfigSetsOnlyThePresentLists) {
    const auto reply = Parsed<AdsConfigMessage>(R"({"native":["n1","n2"]})");
    EXPECT_FALSE(reply.m_isError);
    EXPECT_EQ(reply.m_nativeIds, (Texts{"n1", "n2"}));
    EXPECT_FALSE(reply.m_interIds.has_value());
    EXPECT_FALSE(reply.m_rewardIds.has_value());

    // "inter" is fine by itself, but the number in "reward" spoils the reply, and no list is kept
    // from it.
    const auto bad = Parsed<AdsConfigMessage>(R"({"inter":["i1"],"reward":[1]})");
    EXPECT_TRUE(bad.m_isError);
    EXPECT_FALSE(bad.m_interIds.has_value());  // dropped whole
}

// What one payload should give. The tiers and the reward list are plain lists, so here a missing
// one reads as empty; only the open id and the app key can be absent.
struct AdIdCase {
    const char* name;
    const char* payload;
    bool error;
    std::optional<std::string> openAds;
    Texts inter1st, inter2nd, inter3rd, reward;
    std::optional<std::string> appKey;
};

TEST(ServerMessages, AdsIdConfigReadsNestedObjectsAndJsonInStrings) {
    // "admob" may be an object or a string holding the JSON text of one; both give the same
    // fields. Lists keep the server's order, so ["b","a"] is not sorted, and an open id sent as
    // the number 42 becomes the text "42". One bad part empties the whole record: with "inter":"x"
    // the valid open id "o" is gone too, and an "admob" that is an array also costs the app key
    // "k".
    const AdIdCase cases[] = {
        {"iron only", R"({"ironsoure":{"app_key":"key-1"}})", false, std::nullopt, {}, {}, {}, {}, "key-1"},
        {"second tier only", R"({"admob":{"inter":{"admob_2nd":["b","a"]}}})", false, std::nullopt, {}, {"b", "a"},
         {}, {}, std::nullopt},
        {"admob as a string", R"({"admob":"{\"open_ads\":\"o\",\"reward\":[\"r\"]}"})", false, "o", {}, {}, {}, {"r"},
         std::nullopt},
        {"everything",
         R"({"admob":{"open_ads":"o","inter":{"admob_1st":["1"],"admob_2nd":["2"],"admob_3rd":["3"]},"reward":["r"]},"ironsoure":{"app_key":"k"},"extra":5})",
         false, "o", {"1"}, {"2"}, {"3"}, {"r"}, "k"},
        {"open id as a number", R"({"admob":{"open_ads":42}})", false, "42", {}, {}, {}, {}, std::nullopt},
        {"nothing known", R"({"other":1})", false, std::nullopt, {}, {}, {}, {}, std::nullopt},
        {"admob not an object", R"({"admob":[1],"ironsoure":{"app_key":"k"}})", true, std::nullopt, {}, {}, {}, {},
         std::nullopt},
        {"inter not an object", R"({"admob":{"open_ads":"o","inter":"x"}})", true, std::nullopt, {}, {}, {}, {},
         std::nullopt},
        {"tier not texts", R"({"admob":{"inter":{"admob_1st":[{"a":1}]}}})", true, std::nullopt, {}, {}, {}, {},
         std::nullopt},
        {"iron not an object", R"({"ironsoure":"key"})", true, std::nullopt, {}, {}, {}, {}, std::nullopt},
    };
    for (const AdIdCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Parsed<AdsIdConfigMessage>(c.payload);
        // The fields are checked in error cases too, to show that nothing read before the fault
        // stays behind.
        EXPECT_EQ(reply.m_isError, c.error);
        EXPECT_EQ(reply.m_openAdsId, c.openAds);
        EXPECT_EQ(reply.m_inter1stIds, c.inter1st);
        EXPECT_EQ(reply.m_inter2ndIds, c.inter2nd);
        EXPECT_EQ(reply.m_inter3rdIds, c.inter3rd);
        EXPECT_EQ(reply.m_rewardIds, c.reward);
        EXPECT_EQ(reply.m_appKey, c.appKey);
    }
}

TEST(ServerMessages, DeepNestingIsRefusedNotRecursedInto) {
    // 100000 levels, balanced by as many closing brackets below, so the text is well-formed. An
    // array would be refused here anyway; the point is to get that answer without using up the
    // stack, as a reader that calls itself once per level could.
    std::string deep(100000, '[');
    AdsIdConfigMessage reply;
    // The brackets go in as a string, so they take the path for JSON inside a string.
    const ServerDictionary data = {{"admob", deep + std::string(100000, ']')}};
    reply.Parse(&data);
    EXPECT_TRUE(reply.m_isError);
}

}  // namespace
}  // namespace servicestest
