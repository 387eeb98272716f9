#include "engine/net/http_headers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpHeaders, NamesMatchWhateverTheirCase) {
    HttpHeaders headers;
    headers.Set("Content-Type", "text/plain");
    EXPECT_EQ(headers.Get("content-type"), "text/plain");
    EXPECT_TRUE(headers.Has("CONTENT-TYPE"));
    EXPECT_FALSE(headers.Get("Content-Length").has_value());

    headers.Set("CONTENT-type", "image/png");
    ASSERT_EQ(headers.Fields().size(), 1u);
    EXPECT_EQ(headers.Get("Content-Type"), "image/png");
}

TEST(HttpHeaders, ParseLineReadsFieldsAndSkipsTheRest) {
    HttpHeaders headers;
    EXPECT_TRUE(headers.ParseLine("X-Thing:   spaced value \r\n"));
    EXPECT_TRUE(headers.ParseLine("Set-Cookie: a=1\r\n"));
    EXPECT_TRUE(headers.ParseLine("Set-Cookie: b=2\r\n"));
    EXPECT_TRUE(headers.ParseLine("Empty:\r\n"));
    EXPECT_FALSE(headers.ParseLine("\r\n"));
    EXPECT_FALSE(headers.ParseLine("no colon here\r\n"));
    EXPECT_FALSE(headers.ParseLine("Bad Name: x\r\n"));

    EXPECT_EQ(headers.Get("x-thing"), "spaced value");
    EXPECT_EQ(headers.Get("Set-Cookie"), "a=1");  // first of repeated fields
    EXPECT_EQ(headers.Fields().size(), 4u);
    EXPECT_EQ(headers.Get("Empty"), "");
}

// After a redirect only the final response's fields should remain.
TEST(HttpHeaders, StatusLineStartsAFreshResponse) {
    HttpHeaders headers;
    headers.ParseLine("HTTP/1.1 302 Found\r\n");
    headers.ParseLine("Location: /elsewhere\r\n");
    headers.ParseLine("HTTP/1.1 200 OK\r\n");
    headers.ParseLine("Content-Type: text/plain\r\n");

    EXPECT_FALSE(headers.Has("Location"));
    EXPECT_EQ(headers.Get("Content-Type"), "text/plain");
}

TEST(HttpHeaders, RejectsNamesAndValuesThatCouldInjectLines) {
    EXPECT_TRUE(HttpHeaders::IsValidName("X-Token"));
    EXPECT_FALSE(HttpHeaders::IsValidName(""));
    EXPECT_FALSE(HttpHeaders::IsValidName("X Token"));
    EXPECT_FALSE(HttpHeaders::IsValidName("X-A\r\nEvil"));
    EXPECT_FALSE(HttpHeaders::IsValidName("X:Y"));

    EXPECT_TRUE(HttpHeaders::IsValidValue("any text, even: colons"));
    EXPECT_TRUE(HttpHeaders::IsValidValue(""));
    EXPECT_FALSE(HttpHeaders::IsValidValue("one\r\nEvil: two"));
    EXPECT_FALSE(HttpHeaders::IsValidValue(std::string("nul\0byte", 8)));
}

}  // namespace
}  // namespace engine
