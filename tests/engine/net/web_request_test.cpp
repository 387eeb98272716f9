#include "engine/net/web_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/web_test_fixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using State = AsyncOperation::State;

std::vector<std::uint8_t> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

using WebRequestTest = WebTestFixture;

TEST_F(WebRequestTest, GetReturnsBodyStatusAndHeaders) {
    auto request = WebRequest::Get(server_.Url("/hello-there"));
    std::vector<State> ends;
    request->OnCompleted([&](AsyncOperation& op) { ends.push_back(op.GetState()); });
    request->Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Succeeded);
    EXPECT_EQ(ends, std::vector<State>{State::Succeeded});
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "GET /hello-there");
    EXPECT_EQ(request->ResponseHeader("x-test-header"), "yes");
    EXPECT_FALSE(request->ResponseHeader("X-Not-Sent").has_value());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->Url(), server_.Url("/hello-there"));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(WebRequestTest, PostSendsBinaryBodyHeaderAndContentType) {
    // Large enough that curl would otherwise wait for a 100-continue, and
    // with NUL bytes that a C-string copy would cut short.
    std::string body(200 * 1024, 'a');
    body[10] = '\0';
    body[body.size() - 1] = '\0';
    auto request = WebRequest::Post(server_.Url("/echo"), body, "application/octet-stream");
    request->SetHeader("X-Token", "secret-42").Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    ASSERT_EQ(request->GetState(), State::Succeeded) << request->Error();
    EXPECT_EQ(request->Bytes(), ToBytes(body));
    EXPECT_EQ(request->ResponseHeader("X-Echo-Token"), "secret-42");
    EXPECT_EQ(request->ResponseHeader("X-Echo-Content-Type"), "application/octet-stream");
}

TEST_F(WebRequestTest, PostDefaultsToJsonAndLaterHeaderReplacesIt) {
    auto json = WebRequest::Post(server_.Url("/echo"), R"({"level":3})");
    auto form = WebRequest::Post(server_.Url("/echo"), "a=1");
    form->SetHeader("content-type", "application/x-www-form-urlencoded");
    json->Send();
    form->Send();

    ASSERT_TRUE(PumpUntil([&] { return json->IsDone() && form->IsDone(); }));
    EXPECT_EQ(json->Text(), R"({"level":3})");
    EXPECT_EQ(json->ResponseHeader("X-Echo-Content-Type"), "application/json");
    EXPECT_EQ(form->ResponseHeader("X-Echo-Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(WebRequestTest, GetTextureKeepsTheBodyAsExactBytes) {
    auto request = WebRequest::GetTexture(server_.Url("/binary"));
    request->Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    ASSERT_EQ(request->GetState(), State::Succeeded) << request->Error();
    EXPECT_EQ(request->GetKind(), WebRequest::Kind::Texture);
    std::vector<std::uint8_t> expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 256; ++i) expected.push_back(static_cast<std::uint8_t>(i));
    }
    EXPECT_EQ(request->Bytes(), expected);
    EXPECT_EQ(request->Text().size(), expected.size());
    EXPECT_EQ(request->ResponseHeader("X-Seen-Accept"), "image/*");
}

TEST_F(WebRequestTest, RedirectIsFollowedAndHeadersComeFromTheFinalReply) {
    auto request = WebRequest::Get(server_.Url("/redirect"));
    request->Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Succeeded);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "GET /hello");
    EXPECT_FALSE(request->ResponseHeader("Location").has_value());
}

TEST_F(WebRequestTest, RedirectLeftUnfollowedIsTheResult) {
    auto request = WebRequest::Get(server_.Url("/redirect"));
    request->SetFollowRedirects(false).Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Succeeded);
    EXPECT_EQ(request->ResponseCode(), 302);
    EXPECT_TRUE(request->ResponseHeader("Location").has_value());
    EXPECT_EQ(server_.RequestsSeen(), 1);
}

TEST_F(WebRequestTest, FileUrlReadsALocalFile) {
    std::string contents("level data\0with a nul", 21);
    auto request = WebRequest::Get(FileUrl(TempFile("web-file", contents)));
    request->Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    ASSERT_EQ(request->GetState(), State::Succeeded) << request->Error();
    EXPECT_EQ(request->Bytes(), ToBytes(contents));
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, ZeroTimeoutWaitsForASlowReply) {
    auto request = WebRequest::Get(server_.Url("/slow?ms=400"));
    request->SetTimeout(0).Send();

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Succeeded) << request->Error();
    EXPECT_EQ(request->Text(), "slow");
}

// What the loopback socket buffers may hold beyond what curl took in.
constexpr long long kSocketSlack = 32ll * 1024 * 1024;

// Each way a request can fail, too large or unreadable replies included:
// Failed, never Succeeded, a reason naming the address, and a warning.
struct FailureCase {
    const char* name;
    std::function<std::string(WebTestFixture&, TestHttpServer&)> url;
    double timeout;
    const char* reason;
    long code;
    const char* body;
    std::uint64_t maxBytes = WebRequest::kDefaultMaxBytes;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WebRequestFailureTest : public WebTestFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailureTest, EndsFailedWithReasonAndWarning) {
    const FailureCase& c = GetParam();
    const std::string url = c.url(*this, server_);
    auto request = WebRequest::Get(url);
    request->SetTimeout(c.timeout).SetMaxBytes(c.maxBytes).Send();

    ASSERT_TRUE(PumpUntilDone(*request)) << "the request did not end";
    EXPECT_EQ(request->GetState(), State::Failed);
    EXPECT_THAT(request->Error(), HasSubstr(url));
    EXPECT_THAT(request->Error(), HasSubstr(c.reason));
    EXPECT_EQ(request->ResponseCode(), c.code);
    EXPECT_EQ(request->Text(), c.body);
    // An endless reply was cut off near the cap, not read on.
    EXPECT_LT(server_.BytesStreamed(), static_cast<long long>(c.maxBytes) + kSocketSlack);
    auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(url));
    EXPECT_THAT(warnings[0], HasSubstr(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    WebRequest, WebRequestFailureTest,
    ::testing::Values(
        FailureCase{"HttpErrorKeepsItsBody", [](WebTestFixture&, TestHttpServer& s) { return s.Url("/missing"); },
                    0, "HTTP 404", 404, "no such page"},
        FailureCase{"Timeout", [](WebTestFixture&, TestHttpServer& s) { return s.Url("/slow?ms=3000"); }, 0.2,
                    "timed out", 0, ""},
        FailureCase{"ConnectionRefused",
                    [](WebTestFixture&, TestHttpServer&) {
                        return "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/x";
                    },
                    0, "connect", 0, ""},
        FailureCase{"MissingFile",
                    [](WebTestFixture&, TestHttpServer&) {
                        return FileUrl((std::filesystem::temp_directory_path() / "no-such-web-file.bin").string());
                    },
                    0, "file", 0, ""},
        FailureCase{"UnsupportedScheme",
                    [](WebTestFixture&, TestHttpServer&) {
                        return "ftp://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/x";
                    },
                    0, "ftp", 0, ""},
        FailureCase{"EndlessRedirects", [](WebTestFixture&, TestHttpServer& s) { return s.Url("/loop"); }, 0,
                    "redirects", 302, ""},
        // A web reply must never be able to read a local file through a redirect.
        FailureCase{"RedirectToFileRefused",
                    [](WebTestFixture& f, TestHttpServer& s) {
                        s.SetRedirectTarget(FileUrl(f.TempFile("web-secret", "private")));
                        return s.Url("/redirect-away");
                    },
                    0, "file", 302, ""},
        FailureCase{"EndlessBody", [](WebTestFixture&, TestHttpServer& s) { return s.Url("/endless"); }, 0,
                    "larger than the limit of 1048576 bytes", 200, "", 1024 * 1024},
        FailureCase{"EndlessBodyUnderTheDefaultCap",
                    [](WebTestFixture&, TestHttpServer& s) { return s.Url("/endless"); }, 0,
                    "larger than the limit", 200, ""},
        FailureCase{"AnnouncedLengthOverTheCap",
                    [](WebTestFixture&, TestHttpServer& s) { return s.Url("/endless-sized"); }, 0,
                    "larger than the limit of 1048576 bytes", 200, "", 1024 * 1024},
        FailureCase{"EndlessHeaders", [](WebTestFixture&, TestHttpServer& s) { return s.Url("/endless-headers"); },
                    0, "headers are larger than the limit", 200, ""},
        FailureCase{"OneByteOverTheCap", [](WebTestFixture&, TestHttpServer& s) { return s.Url("/binary"); }, 0,
                    "larger than the limit of 511 bytes", 200, "", 511},
        FailureCase{"NamedPipe", [](WebTestFixture& f, TestHttpServer&) { return FileUrl(f.Fifo()); }, 0,
                    "is not a regular file", 0, ""},
        FailureCase{"EndlessDevice", [](WebTestFixture&, TestHttpServer&) { return FileUrl("/dev/zero"); }, 0,
                    "/dev/zero is not a regular file", 0, ""},
        FailureCase{"LinkToADevice", [](WebTestFixture& f, TestHttpServer&) { return FileUrl(f.Link("/dev/zero")); },
                    0, "is not a regular file", 0, ""},
        FailureCase{"Folder", [](WebTestFixture& f, TestHttpServer&) { return FileUrl(f.Folder()); }, 0,
                    "is not a regular file", 0, ""},
        FailureCase{"FileOverTheCap",
                    [](WebTestFixture& f, TestHttpServer&) { return FileUrl(f.TempFile("web-big", "0123456789+")); },
                    0, "is 11 bytes, larger than the limit of 10 bytes", 0, "", 10},
        FailureCase{"HugeFile", [](WebTestFixture& f, TestHttpServer&) { return FileUrl(f.Sparse(1ull << 40)); },
                    0, "is 1099511627776 bytes, larger than the limit", 0, ""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, AUserNameAndPasswordInTheAddressNeverReachTheLog) {
    const std::string closed = "127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort());
    const std::string served = server_.Url("/missing").substr(std::string("http://").size());
    struct Case {
        std::string url;
        std::string shown;
    };
    const Case cases[] = {
        {"http://user:hunter2@" + served, "http://" + served},
        {"http://:hunter2@" + closed + "/x", "http://" + closed + "/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const size_t before = Warnings().size();
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(-1);  // misuse: a line naming the request
        request->Send();
        ASSERT_TRUE(PumpUntilDone(*request));
        EXPECT_EQ(request->GetState(), State::Failed);
        request->Send();  // once more: another such line
        EXPECT_THAT(request->Error(), HasSubstr(c.shown));
        EXPECT_EQ(request->Error().find("hunter2"), std::string::npos) << request->Error();
        auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), before + 3);
        for (size_t i = before; i < warnings.size(); ++i) {
            const std::string& line = warnings[i];
            EXPECT_THAT(line, HasSubstr(c.shown));
            EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        }
    }
}

TEST_F(WebRequestTest, MisuseIsReportedAndIgnored) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->SetHeader("X-A\r\nEvil", "1");
    request->SetHeader("X-B", "1\r\nEvil: 2");
    request->SetTimeout(-1);
    request->SetConnectTimeout(0);
    EXPECT_EQ(Warnings().size(), 4u);
    EXPECT_TRUE(request->RequestHeaders().Empty());
    EXPECT_EQ(request->Timeout(), 0.0);
    EXPECT_EQ(request->ConnectTimeout(), WebRequest::kDefaultConnectTimeout);

    request->Send();
    EXPECT_EQ(request->Text(), "");  // read too early
    request->SetHeader("X-Late", "1");
    request->SetTimeout(3);
    request->SetFollowRedirects(false);
    request->Send();
    EXPECT_EQ(Warnings().size(), 9u);
    EXPECT_TRUE(request->FollowsRedirects());
    EXPECT_FALSE(request->RequestHeaders().Has("X-Late"));
    EXPECT_EQ(request->Timeout(), 0.0);

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->Text(), "GET /hello");
    EXPECT_EQ(server_.RequestsSeen(), 1);
}

}  // namespace
}  // namespace engine::test
