// Base64 against the published vectors, and every form the strict decoder
// refuses, so a lenient decoder underneath never lets one through.

#include "data/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace datatest {
namespace {

struct Vector {
    std::string bytes;
    const char* text;
};

TEST(Base64, PublishedVectorsEncodeAndDecode) {
    const Vector vectors[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE\x80", 4), "AP/+gA=="},  // NUL and high bytes, '+' and '/'
    };
    for (const auto& v : vectors) {
        EXPECT_EQ(Base64::Encode(v.bytes), v.text);
        auto decoded = Base64::Decode(v.text);
        ASSERT_TRUE(decoded) << v.text << ": " << decoded.Reason();
        EXPECT_EQ(*decoded, v.bytes) << v.text;
    }
}

TEST(Base64, LongInputRoundTripsAcrossSlices) {
    // Longer than one of the slices the library is fed, and not a whole
    // number of them, with a padded end.
    std::string bytes;
    for (int i = 0; i < 3 * 70000 + 1; ++i) bytes += static_cast<char>(i * 7 % 256);
    std::string text = Base64::Encode(bytes);
    ASSERT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.substr(text.size() - 2), "==");
    EXPECT_EQ(text.find('\n'), std::string::npos) << "no line breaks";
    auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded) << decoded.Reason();
    EXPECT_EQ(*decoded, bytes);
}

TEST(Base64, RefusesEveryMalformedText) {
    const std::string kLength = "the Base64 text's length is not a multiple of 4";
    const std::string kAlphabet = "the Base64 text holds a character outside its alphabet";
    struct Refusal {
        std::string text;
        const std::string& reason;
    };
    const Refusal refusals[] = {
        {"Zm9", kLength},
        {"Zm9vY", kLength},
        {"Zm9v\n", kLength},
        {"Zm9v\nZm9v", kLength},
        {"Zm9\nZm9v", kAlphabet},    // a line break where the length still fits
        {"Zm9vYmFy\r\n", kLength},
        {" Zm9", kAlphabet},         // blanks in front or behind
        {"Zm9 ", kAlphabet},
        {"Zm-v", kAlphabet},         // the URL-safe alphabet is not ours
        {"Zm_v", kAlphabet},
        {std::string("Zm\0v", 4), kAlphabet},
        {"Zm9v\xC3\xA9==", kAlphabet},
        {"Z===", kAlphabet},         // too much padding
        {"====", kAlphabet},
        {"Zm=v", kAlphabet},         // padding before the end of the group
        {"Zg==Zm9v", kAlphabet},     // padding before the last group
        {"Zm8=Zg==", kAlphabet},
    };
    for (const auto& r : refusals) {
        auto decoded = Base64::Decode(r.text);
        ASSERT_FALSE(decoded) << '"' << r.text << "\" decoded";
        EXPECT_EQ(decoded.Reason(), r.reason) << '"' << r.text << '"';
    }
}

}  // namespace
}  // namespace datatest
