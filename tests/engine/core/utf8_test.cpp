// The strict UTF-8 check that the savers and the server decoders rely on.

#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Utf8Case {
    const char* what;
    std::string text;
    bool valid;
};

TEST(Utf8, AcceptsWellFormedTextAndRefusesEveryMalformedKind) {
    const Utf8Case cases[] = {
        {"empty", "", true},
        {"ASCII with a NUL", std::string("a\0b", 3), true},
        {"two, three and four bytes", "\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x90\x9D", true},
        {"last code point", "\xF4\x8F\xBF\xBF", true},
        {"stray continuation", "\x80", false},
        {"overlong two bytes", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short at the end", "ok\xE2\x9C", false},
        {"lead byte followed by ASCII", "\xC3(", false},
        {"never-used byte", "\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.what;
}

}  // namespace
}  // namespace engine
