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

}  // namespace
}  // namespace engine::test
