// The connector against the game's own test server: what goes on the wire,
// one listener call per exchange, and every way a reply can fail.

#include "services/http_connector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/application.h"
#include "server_fixture.h"
#include "services/server_requests.h"

namespace servicestest {
namespace {

using Answer = testsupport::TestServer::Answer;
using engine::LogLevel;

// A request with one text member, as small as a request gets.
class OneTextRequest : public HttpRequestMessage {
public:
    // The quotes inside the value have to arrive escaped, so the expected bytes show real JSON
    // encoding and not pasted text. The counter lets a test see when and how often the connector
    // asks for the body.
    void BuildBody() override {
        m_body = nlohmann::ordered_json::object();
        (*m_body)["name"] = "Dovik \"home\"";
        ++builds;
    }
    int builds = 0;
};

using HttpConnectorTest = ServerTest;

TEST_F(HttpConnectorTest, PostsTheCompactBodyAsJsonToTheRequestAddress) {
    auto request = std::make_shared<OneTextRequest>();
    connector_->PostMessage(ServerApiConfig::BASE_URL() + "getThing", 7, request, listener_);
    EXPECT_EQ(request->builds, 1);  // the body is built when posted
    ASSERT_TRUE(StepUntilCalls(1));

    // The listener has been called by now, so the server has already recorded the request and its
    // list can be read without further waiting.
    const auto seen = server_.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/api/getThing");
    EXPECT_EQ(seen[0].contentType, "application/json;charset=utf-8");
    EXPECT_EQ(seen[0].body, R"({"name":"Dovik \"home\""})");
}

TEST_F(HttpConnectorTest, ValidReplyDeliversThePayloadWithTheCallersId) {
    server_.SetPayload("getAdId", {{"isAdUser", true}, {"nested", {{"a", {1, 2}}}}});
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_TRUE(StepUntilCalls(1));
    const auto& call = listener_->calls[0];
    EXPECT_TRUE(call.succeeded);
    EXPECT_EQ(call.messageId, 11);
    // Comparing the dumped text checks the nesting, the value types and the member order in one
    // go, after the payload has been ciphered by the server and deciphered by the connector.
    EXPECT_EQ(call.data.dump(), R"({"isAdUser":true,"nested":{"a":[1,2]}})");
    EXPECT_EQ(Complaints(), 0);
}

TEST_F(HttpConnectorTest, MissingCodeReadsAsZero) {
    // A reply that has no code member is treated as if it said 0, which means success, and its
    // payload is still delivered. A code of 1 fails, as the NonZeroCode row below shows.
    server_.SetAnswer(Answer::MissingCode);
    server_.SetPayload("getAdId", {{"k", "v"}});
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_TRUE(listener_->calls[0].succeeded);
    EXPECT_EQ(listener_->calls[0].data["k"], "v");
}

TEST_F(HttpConnectorTest, TwoPostsInOneFrameAreTwoExchanges) {
    server_.SetPayload("getUserChannel", {{"which", "channel"}});
    server_.SetPayload("getAdId", {{"which", "ads"}});
    connector_->PostMessage(ServerApiConfig::GET_USER_CHANNEL(), 9, std::make_shared<UserChannelRequest>("r"),
                            listener_);
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_TRUE(StepUntilCalls(2));
    // A few more frames give a surplus listener call time to show up before the exact count is
    // checked.
    Step(3);
    ASSERT_EQ(listener_->calls.size(), 2u);
    // The two replies may come back in either order, so each payload is matched to its message id:
    // 9 must carry the channel and 11 the ads. Swapped payloads would fail here even with the
    // right number of calls.
    for (const auto& call : listener_->calls) {
        ASSERT_TRUE(call.succeeded);
        EXPECT_EQ(call.data["which"], call.messageId == 9 ? "channel" : "ads");
    }
    EXPECT_NE(listener_->calls[0].messageId, listener_->calls[1].messageId);
}

// One way a reply can go wrong and what the listener and the log must then show. A code of 0 is
// not an expected status; it means the row leaves the exact value open.
struct FailureCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    Answer answer;
    int code;            // -1, or the HTTP status for a transport failure
    const char* logged;  // a piece of the one line logged
};

class HttpConnectorFailureTest : public ServerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpConnectorFailureTest, EndsInOneErrorCallAndOneLineWithoutKeyOrPayload) {
    const FailureCase& c = GetParam();
    server_.SetAnswer(c.answer);
    // Planted in the payload so that the log can be searched for it afterwards; a failure message
    // that quoted the reply's data would be caught.
    const std::string secret = "payload-text-that-must-not-be-logged";
    server_.SetPayload("getAdId", {{"secret", secret}});
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_TRUE(StepUntilCalls(1));
    // Extra frames after the first call, so that a second report of the same failure would be
    // counted.
    Step(3);

    ASSERT_EQ(listener_->calls.size(), 1u);
    EXPECT_FALSE(listener_->calls[0].succeeded);
    EXPECT_EQ(listener_->calls[0].messageId, 11);
    // NeverFinishes and TooLarge take the other branch. They only have to differ from -1, the
    // value that marks a reply which arrived but could not be used.
    if (c.code != 0) {
        EXPECT_EQ(listener_->calls[0].code, c.code);
    } else {
        EXPECT_NE(listener_->calls[0].code, -1);  // a transport failure carries the status
    }
    EXPECT_EQ(Complaints(), 1);
    // Together with the total of one complaint, this shows that the single line logged is the one
    // naming this failure.
    EXPECT_EQ(log_.Count(LogLevel::Warning, c.logged), 1);
    // Entries of all levels are searched, not just the warnings, so a leak in an ordinary trace
    // line fails as well.
    for (const auto& entry : log_.Entries()) {
        EXPECT_EQ(entry.text.find(testsupport::TestServer::kKey), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("hunter2"), std::string::npos) << entry.text;
    }
}

// The rows fall into two groups: replies that arrive but cannot be used give -1, while transport
// failures carry a status, as with 404. The three cipher rows share one message, so the log does
// not tell a bad encoding from bad padding. A redirect is reported as a failure with its 302 and
// is not followed.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpConnectorFailureTest,
    ::testing::Values(FailureCase{"NotFound", Answer::NotFound, 404, "HTTP 404"},
                      FailureCase{"EmptyBody", Answer::EmptyBody, -1, "the reply body is empty"},
                      FailureCase{"CapitalSuccess", Answer::CapitalSuccess, -1, "not \"success\""},
                      FailureCase{"NonZeroCode", Answer::NonZeroCode, -1, "answered code 1"},
                      FailureCase{"BadBase64", Answer::BadBase64, -1, "does not decipher"},
                      FailureCase{"ShortCipher", Answer::ShortCipher, -1, "does not decipher"},
                      FailureCase{"BadPadding", Answer::BadPadding, -1, "does not decipher"},
                      FailureCase{"NullPayload", Answer::NullPayload, -1, "deciphered data is null"},
                      FailureCase{"NeverFinishes", Answer::NeverFinishes, 0, "timed out"},
                      FailureCase{"TooLarge", Answer::TooLarge, 0, "larger than the limit"},
                      FailureCase{"Redirect", Answer::Redirect, 302,
                                  "the server redirected (302) to https://mirror.example/api/getAdId"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(HttpConnectorTest, WrongKeyIsRefusedLikeAnyBadCipher) {
    // The key is a static that is read when the reply is deciphered. Changing it makes an
    // otherwise good reply undecipherable, and the listener hears the same -1 as in the cipher
    // rows above.
    ServerMessageModels::RESPONSE_DATA_KEY = "AnotherKey012345";
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_FALSE(listener_->calls[0].succeeded);
    EXPECT_EQ(listener_->calls[0].code, -1);
}

TEST_F(HttpConnectorTest, TransportFailureWritesStatusAndBodyInTheEditor) {
    engine::Application::SetPlatformName("OSXEditor");
    server_.SetAnswer(Answer::NotFound);
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_TRUE(StepUntilCalls(1));
    // With an editor platform name the failure also leaves an error entry made of the status, a
    // line break and the reply's body.
    EXPECT_EQ(log_.Count(LogLevel::Error, "404\nno such thing"), 1);
}

TEST_F(HttpConnectorTest, RefusedAddressesSendNothingAndFailAtOnce) {
    // The rows fail for different reasons: a scheme other than http, a plain http host that is not
    // loopback, a host name that merely begins with the loopback address, and localhost placed
    // before the @ sign, where it is a user name and the real host comes after it. The ftp row
    // uses the test server's own port, so the scheme alone must stop it.
    const std::string refused[] = {
        "file:///etc/passwd",
        "ftp://127.0.0.1:" + std::to_string(server_.Port()) + "/api/getAdId",
        "http://192.0.2.7:18081/api/getAdId",
        "http://127.0.0.1.example.org/api/getAdId",
        "http://localhost@198.51.100.1/api/getAdId",
        "gopher://localhost/",
    };
    int id = 0;
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        // Cleared on each round so that the count of one warning belongs to this address alone.
        log_.Clear();
        connector_->PostMessage(url, ++id, std::make_shared<AdsIdConfigRequest>(), listener_);
        // Refused before anything is sent: the failure is there when PostMessage returns.
        ASSERT_EQ(listener_->calls.size(), static_cast<size_t>(id));
        EXPECT_FALSE(listener_->calls.back().succeeded);
        EXPECT_EQ(listener_->calls.back().code, -1);
        EXPECT_EQ(log_.Count(LogLevel::Warning, "was not sent"), 1);
    }
    // Gives a request that slipped out time to reach the server before its list is expected to be
    // empty.
    Step(5);
    EXPECT_TRUE(server_.Requests().empty());
}

// The host is compared without regard to case, so the upper-case spelling passes the same check as
// the numeric address.
TEST_F(HttpConnectorTest, LoopbackSpellingsAreSent) {
    const std::string port = std::to_string(server_.Port());
    const std::string accepted[] = {"http://127.0.0.1:" + port + "/api/getAdId",
                                    "http://LOCALHOST:" + port + "/api/getAdId"};
    for (const std::string& url : accepted) {
        connector_->PostMessage(url, 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    }
    ASSERT_TRUE(StepUntilCalls(2));
    EXPECT_EQ(server_.Requests().size(), 2u);
}

TEST_F(HttpConnectorTest, EmptyBaseAddressSendsNothing) {
    // An empty base means there is no server to talk to. The listener still gets its failure
    // before PostMessage returns, but nothing is logged, unlike a refused address, which leaves a
    // warning.
    ServerApiConfig::SetBaseAddress("");
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    ASSERT_EQ(listener_->calls.size(), 1u);
    EXPECT_FALSE(listener_->calls[0].succeeded);
    EXPECT_EQ(Complaints(), 0);
    Step(5);
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(HttpConnectorTest, WithoutAListenerNobodyIsCalledAndABadReplyIsNotEvenRead) {
    // This answer would produce a complaint if it were deciphered, so a silent log is the evidence
    // that it was left unread.
    server_.SetAnswer(Answer::BadPadding);
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !server_.Requests().empty(); }));
    Step(20);
    // With no listener there is no call to wait for. The real pause lets the reply travel over the
    // socket, and the frames after it let the connector handle it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Step(20);
    EXPECT_TRUE(listener_->calls.empty());
    EXPECT_EQ(Complaints(), 0);  // an unread reply cannot be refused
}

TEST_F(HttpConnectorTest, ListenerDestroyedInFlightIsSkipped) {
    connector_->PostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    RecordingListener* gone = listener_;
    engine::GameObject::DestroyImmediate(gone->GetGameObject());
    // The old pointer dangles after the destruction, so it is replaced with a live listener. That
    // one must stay uncalled too: the reply is dropped, not handed to someone else.
    listener_ = engine::GameObject::Create("second")->AddComponent<RecordingListener>();
    ASSERT_TRUE(StepUntil([&] { return !server_.Requests().empty(); }));
    Step(30);
    EXPECT_TRUE(listener_->calls.empty());
}

class DisconnectHeard : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(DisconnectHeard)

public:
    void OnEvent(GameEventManager::EventType, const GameEventManager::EventArgs&) override { ++heard; }
    int heard = 0;
};

// The earlier receiver registers first and is displaced when the connector starts during the step,
// so the event sent afterwards no longer reaches it. Order matters here: sent before the step, the
// event would still have found the earlier receiver.
TEST_F(HttpConnectorTest, TakesOverTheDisconnectEventWhenItStarts) {
    auto* earlier = engine::GameObject::Create("earlier")->AddComponent<DisconnectHeard>();
    GameEventManager::Register(GameConstants::GameEventType::ERT_NETWORK_DISCONNECT, earlier);
    Step();  // the connector starts
    GameEventManager::Send(GameConstants::GameEventType::ERT_NETWORK_DISCONNECT);
    EXPECT_EQ(earlier->heard, 0);
    EXPECT_EQ(Complaints(), 0);
    EXPECT_TRUE(connector_->Initialize());
}

}  // namespace
}  // namespace servicestest
