/*
 * Checks the JSON text form of a PreferenceMap in both directions. Serialize writes one object per
 * key with a type and a value, and puts keys or strings that are not valid UTF-8 into base64
 * behind a "base64:" prefix. Parse fails as a whole on text that is not JSON, but lists single
 * entries it cannot use in skipped and keeps the rest.
 */
#include "engine/prefs/preference_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Other tools (support scripts, save editors) read this file, so its shape
// is part of the contract, not just whatever reads back.
TEST(PreferenceFile, WritesTypedEntries) {
    PreferenceMap values{{"level", 3}, {"volume", 0.5f}, {"name", std::string("Ann")}};
    auto json = nlohmann::json::parse(PreferenceFile::Serialize(values));
    EXPECT_EQ(json["level"], (nlohmann::json{{"type", "int"}, {"value", 3}}));
    // 0.5 is exact in binary, so the stored float equals the double written here.
    EXPECT_EQ(json["volume"], (nlohmann::json{{"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(json["name"], (nlohmann::json{{"type", "string"}, {"value", "Ann"}}));
    EXPECT_EQ(json.size(), 3u);
}

TEST(PreferenceFile, ReadableTextStaysReadable) {
    PreferenceMap values{{"ключ", std::string("line\nbreak \xE5\xAD\x97")}};
    auto json = nlohmann::json::parse(PreferenceFile::Serialize(values));
    EXPECT_EQ(json["ключ"]["value"], "line\nbreak \xE5\xAD\x97");
}

TEST(PreferenceFile, NonUtf8TextIsStoredAsMarkedBase64) {
    // The length is passed because the bytes include a nul, at which a plain C string would end.
    PreferenceMap values{{"\xFF", std::string("\xFE\x00", 2)}};
    auto json = nlohmann::json::parse(PreferenceFile::Serialize(values));
    ASSERT_TRUE(json.contains("base64:/w=="));
    EXPECT_EQ(json["base64:/w=="]["value"], "base64:/gA=");
}

TEST(PreferenceFile, ParsesHandWrittenFile) {
    auto parsed = PreferenceFile::Parse(R"({
        "a": {"type": "int", "value": -3},
        "b": {"type": "float", "value": -Infinity_is_not_json}
    })");
    // One bad token makes the whole text invalid JSON, so the good entry "a" is not rescued.
    EXPECT_FALSE(parsed.Ok());

    // JSON has no literal for infinity, hence the quoted form. A whole number is accepted for a
    // float, and the key "base64:aGk=" is read as "hi".
    parsed = PreferenceFile::Parse(R"({
        "a": {"type": "int", "value": -3, "note": "extra fields are fine"},
        "b": {"type": "float", "value": "-Infinity"},
        "c": {"type": "float", "value": 10},
        "base64:aGk=": {"type": "string", "value": "base64:"}
    })");
    ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
    EXPECT_TRUE(parsed->skipped.empty());
    EXPECT_EQ(std::get<int>(parsed->values.at("a")), -3);
    EXPECT_EQ(std::get<float>(parsed->values.at("b")), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(std::get<float>(parsed->values.at("c")), 10.0f);
    EXPECT_EQ(std::get<std::string>(parsed->values.at("hi")), "");
}

TEST(PreferenceFile, TwoSpellingsOfOneKeyKeepTheFirst) {
    // "base64:QQ==" and "A" are the same key; the sorted file order decides.
    auto parsed = PreferenceFile::Parse(R"({"A": {"type": "int", "value": 1},
                                             "base64:QQ==": {"type": "int", "value": 2}})");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(std::get<int>(parsed->values.at("A")), 1);
    // "A" sorts before "b", so the plain spelling wins. The loser is reported, and the parse still
    // succeeds.
    ASSERT_EQ(parsed->skipped.size(), 1u);
    EXPECT_NE(parsed->skipped[0].find("twice"), std::string::npos);
}

// Every byte sequence the strict JSON writer would refuse must be caught
// before it, or Serialize would throw.
TEST(PreferenceFile, EveryTwoByteKeyRoundTrips) {
    PreferenceMap values;
    for (int a = 0; a < 256; ++a) {
        // Steps of 5 give each first byte 52 partners, 13312 keys in all. Among them are ASCII,
        // continuation bytes such as 130 (0x82) and 255, which is never valid in UTF-8.
        for (int b = 0; b < 256; b += 5) {
            values.emplace(std::string{static_cast<char>(a), static_cast<char>(b)}, std::string{static_cast<char>(b)});
        }
    }
    // Longer sequences at the edges of UTF-8: overlong forms, a surrogate, and code points on both
    // sides of the U+10FFFF limit. Some are valid and some are not, and both kinds must come back
    // unchanged.
    for (const char* tricky : {"\xE0\x80\x80", "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xED\xBF\xBF", "\xEF\xBF\xBF",
                               "\xF4\x8F\xBF\xBF", "\xF5\x80\x80\x80"}) {
        values.emplace(tricky, std::string(tricky));
    }
    std::string text;
    ASSERT_NO_THROW(text = PreferenceFile::Serialize(values));
    auto parsed = PreferenceFile::Parse(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
    EXPECT_TRUE(parsed->skipped.empty());
    EXPECT_EQ(parsed->values, values);
}

}  // namespace
}  // namespace engine
