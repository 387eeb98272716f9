// Which addresses the connector will send to.

#include "services/server_address.h"

#include <gtest/gtest.h>

namespace servicestest {
namespace {

TEST(ServerAddress, HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool sendable;
    } cases[] = {
        {"https://203.0.113.5:18081/api/getAdId", true},
        {"HTTPS://game.example.org/api/", true},
        {"http://127.0.0.1:18081/api/getAdId", true},
        {"http://127.200.3.4/api/", true},
        {"http://localhost/api/", true},
        {"http://[::1]:8080/api/", true},
        {"http://203.0.113.5:18081/api/getAdId", false},
        {"http://128.0.0.1/api/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://user@203.0.113.5/", false},
        {"http://[::2]/", false},
        // Read as the transfer reads them: 127.0.0.1 and 128.0.0.1.
        {"http://0x7f000001/", true},
        {"http://2147483649/", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/", false},
        {"getAdId", false},
        {"", false},
        {"http://127.0.0.1/\r\nX: y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Only the verdict is compared; the cast turns the result object into true or false.
        EXPECT_EQ(static_cast<bool>(ServerAddress::CheckSendable(c.url)), c.sendable);
    }
}

}  // namespace
}  // namespace servicestest
