#include "engine/net/url_parts.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(UrlParts, ReadsSchemeAndHostAsTheTransferWould) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
    } cases[] = {
        {"HTTPS://Example.org:8443/a?b#c", "https", "Example.org"},
        {"http://user:pw@127.0.0.1:80/x", "http", "127.0.0.1"},
        {"http://[::1]:8080/", "http", "[::1]"},
        {"file:///etc/hosts", "file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto parts = ParseUrl(c.url);
        ASSERT_TRUE(parts) << parts.Reason();
        EXPECT_EQ(parts->scheme, c.scheme);
        EXPECT_EQ(parts->host, c.host);
    }
}

TEST(UrlParts, RefusesWhatIsNoAddress) {
    for (const char* url : {"", "getAdId", "http://", "http://a b/", "http://host/\r\nX: 1"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(ParseUrl(url));
    }
}

TEST(UrlParts, LogFormLeavesOutTheUserAndPasswordOnly) {
    struct Case {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://user:hunter2@h.example/api/", "https://h.example/api/"},
        {"http://user@127.0.0.1:8080/x?y=1", "http://127.0.0.1:8080/x?y=1"},
        {"https://:hunter2@h.example", "https://h.example"},
        {"https://a@b:hunter2@h.example/", "https://h.example/"},
        {"user:hunter2@h.example/api", "h.example/api"},
        // An "@" past the host is no user name.
        {"https://h.example/mail@home?to=a@b#c@d", "https://h.example/mail@home?to=a@b#c@d"},
        {"file:///tmp/a@b.bin", "file:///tmp/a@b.bin"},
        {"https://h.example/", "https://h.example/"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WithoutUserInfo(c.url), c.shown);
    }
}

}  // namespace
}  // namespace engine::test
