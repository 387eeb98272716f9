// From a reply body to the payload: the envelope's form and the cipher.

#include "services/server_reply_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "services/http_response_envelope.h"
#include "support/test_server.h"

namespace servicestest {
namespace {

using testsupport::TestServer;

// The result can be put between quotes as it is, since Base64 has no character that JSON must
// escape.
std::string Data(const std::string& plain) { return TestServer::Encipher(plain); }

TEST(HttpResponseEnvelope, NamesMatchIgnoringCaseAndMissingMembersReadEmpty) {
    auto read = HttpResponseEnvelope::Read(R"({"CODE":3,"Msg":"m","dAtA":"d","other":[1]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->code, 3);
    EXPECT_EQ(read->msg, "m");
    EXPECT_EQ(read->data, "d");

    // A missing code reads as 0, the same as success. The envelope alone therefore doesn't prove a
    // good reply; the reader's check of msg is what stops "{}".
    auto empty = HttpResponseEnvelope::Read("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->code, 0);
    EXPECT_FALSE(empty->msg.has_value());
    EXPECT_FALSE(empty->data.has_value());
}

// 4294967296 is 2 to the 32nd and would become 0, the success code, if cut to 32 bits. "code" next
// to "Code" is refused because, with case ignored, the two are the same name with different
// values.
TEST(HttpResponseEnvelope, OtherFormsAreRefused) {
    const char* refused[] = {
        "[1,2]",  "\"text\"", "{", R"({"code":"0"})", R"({"code":1.5})", R"({"code":4294967296})",
        R"({"msg":1})", R"({"data":{"a":1}})", R"({"code":0,"Code":1})", "{\"msg\":\"\xff\"}",
    };
    for (const char* body : refused) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(HttpResponseEnvelope::Read(body));
    }
}

TEST(ServerReplyReader, GivesThePayloadOfAGoodReply) {
    const std::string body = R"({"code":0,"msg":"success","data":")" + Data(R"({"b":1,"a":"x"})") + "\"}";
    auto payload = ServerReplyReader::Read(body, TestServer::kKey);
    ASSERT_TRUE(payload);
    // "b" stays before "a"; a dictionary that sorts its keys would swap them.
    EXPECT_EQ(payload->dump(), R"({"b":1,"a":"x"})");  // the server's order
}

TEST(ServerReplyReader, RefusesEachBadStepWithItsReason) {
    auto envelope = [](const std::string& data) { return R"({"code":0,"msg":"success","data":")" + data + "\"}"; };
    struct Case {
        std::string body;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"not json", "not a JSON object"},
        {R"({"code":2,"msg":"success"})", "code 2"},
        {R"({"code":0,"msg":"SUCCESS","data":"x"})", "not \"success\""},
        {R"({"code":0,"msg":"success"})", "does not decipher"},
        {envelope(""), "does not decipher"},
        {envelope("@@@@"), "does not decipher"},
        {envelope(Data("[1,2]")), "not a JSON object"},
        {envelope(Data("{\"a\":")), "not JSON"},
        {envelope(Data("null")), "is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        auto payload = ServerReplyReader::Read(c.body, TestServer::kKey);
        // Stops here if a payload came back, since the next line needs the reason of a refusal.
        ASSERT_FALSE(payload);
        EXPECT_NE(payload.Reason().find(c.reason), std::string::npos) << payload.Reason();
    }
}

}  // namespace
}  // namespace servicestest
