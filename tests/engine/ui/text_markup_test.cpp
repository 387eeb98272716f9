// Rich-text tags: which ones are removed, which stay visible as text, and
// the style and colour each character gets.

#include "engine/ui/text_markup.h"

#include <gtest/gtest.h>

#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

// Keeps only the code points, dropping style, colour and size, so a test can compare the text left
// after parsing.
std::u32string Visible(std::string_view text, bool rich = true) {
    std::vector<StyledChar> chars;
    TextMarkup::Parse(text, rich, FontStyle::Normal, chars);
    std::u32string out;
    for (const StyledChar& c : chars) out.push_back(c.code);
    return out;
}

// A tag disappears only as a valid pair. If the opening tag is refused, for a bad value, a missing
// one or one it does not take, its closing tag stays visible too. An unclosed inner tag does not
// stop the outer pair from matching.
TEST(TextMarkup, RemovesMatchedTagsAndShowsMalformedOnesAsText) {
    struct Case {
        const char* text;
        std::u32string visible;
    } cases[] = {
        {"<b>bold</b> plain", U"bold plain"},
        {"<i>x</i><size=20>y</size>", U"xy"},
        {"<color=#FF0000>r</color><color=#00ff0080>g</color><color=red>b</color>", U"rgb"},
        {"<color=\"blue\">q</color>", U"q"},
        {"<b><i>x</i></b>", U"x"},
        {"<b>x<i>y</b>", U"x<i>y"},          // the inner tag is never closed
        {"<b>open", U"<b>open"},
        {"close</b>", U"close</b>"},
        {"<color=#12>x</color>", U"<color=#12>x</color>"},
        {"<color=#GGHHII>x</color>", U"<color=#GGHHII>x</color>"},
        {"<color=nocolor>x</color>", U"<color=nocolor>x</color>"},
        {"<size=abc>x</size>", U"<size=abc>x</size>"},
        {"<size=0>x</size>", U"<size=0>x</size>"},
        {"<size>x</size>", U"<size>x</size>"},
        {"<b=1>x</b>", U"<b=1>x</b>"},
        {"<foo>x</foo>", U"<foo>x</foo>"},
        {"a < b > c", U"a < b > c"},
        {"<<b>x</b>", U"<x"},
        {"<b>x</b", U"<b>x</b"},
        {"", U""},
    };
    for (const Case& c : cases) EXPECT_EQ(Visible(c.text), c.visible) << c.text;
    // With rich text off, even a well-formed pair is plain text.
    EXPECT_EQ(Visible("<b>x</b>", false), U"<b>x</b>");
}

TEST(TextMarkup, NestedTagsStyleEachCharacterAndKeepSourceOffsets) {
    std::vector<StyledChar> chars;
    TextMarkup::Parse("a<b>b<i><color=#00FF00>c</color><size=30>d</size></i></b>e", true, FontStyle::Normal, chars);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].style, FontStyle::Normal);
    EXPECT_EQ(chars[1].style, FontStyle::Bold);
    EXPECT_EQ(chars[2].style, FontStyle::BoldAndItalic);
    EXPECT_EQ(chars[2].color, Color(0, 1, 0));
    EXPECT_EQ(chars[3].color, Color::White());
    EXPECT_EQ(chars[3].size, 30);
    EXPECT_EQ(chars[4].style, FontStyle::Normal);
    // Size 0 means that no size tag applies, which is why a written <size=0> is not accepted as a
    // tag.
    EXPECT_EQ(chars[4].size, 0);
    EXPECT_EQ(chars[1].sourceIndex, 4u);
    // Offsets count the source with its tags: <i> takes 5 to 7 and the 15 characters of the colour
    // tag take 8 to 22, so c is at 23.
    EXPECT_EQ(chars[2].sourceIndex, 23u);
    // The base style carries through; tags add to it.
    TextMarkup::Parse("x<b>y</b>", true, FontStyle::Italic, chars);
    // `chars` still held the five entries of the first parse, so finding x at index 0 shows that
    // Parse() replaces the list instead of appending.
    EXPECT_EQ(chars[0].style, FontStyle::Italic);
    EXPECT_EQ(chars[1].style, FontStyle::BoldAndItalic);
}

TEST(TextMarkup, InnermostColourWinsAndOuterReturnsAfterIt) {
    std::vector<StyledChar> chars;
    TextMarkup::Parse("<color=red>a<color=#0000FF80>b</color>c</color>", true, FontStyle::Normal, chars);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].color, Color(1, 0, 0));
    // The inner colour replaces the outer one without mixing, alpha included: hex 80 is 128.
    EXPECT_EQ(chars[1].color, Color::Rgba8(0, 0, 255, 128));
    EXPECT_EQ(chars[2].color, Color(1, 0, 0));
}

TEST(TextMarkup, ParsesHexAndNamedColours) {
    // An empty `color` means the text must be refused. Hex needs the # and exactly six or eight
    // digits, so three or seven fail; names match in any letter case.
    struct Case {
        std::u32string text;
        std::optional<Color> color;
    } cases[] = {
        {U"#FF8000", Color::Rgba8(255, 128, 0)},
        {U"#ff800040", Color::Rgba8(255, 128, 0, 64)},
        {U"YELLOW", Color::Rgba8(255, 255, 0)},
        {U"lightblue", Color::Rgba8(173, 216, 230)},
        {U"#FFF", std::nullopt},
        {U"#FF80001", std::nullopt},
        {U"FF8000", std::nullopt},
        {U"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = TextMarkup::ParseColor(c.text);
        // The message gives the text's length, since a std::u32string cannot be written to the
        // stream directly.
        EXPECT_EQ(got.has_value(), c.color.has_value()) << uint32_t(c.text.size());
        // A failed EXPECT_EQ carries on, so both sides are checked before either optional is
        // dereferenced.
        if (got && c.color) {
            EXPECT_EQ(*got, *c.color);
        }
    }
}

TEST(TextMarkup, InvalidUtf8BecomesReplacementCharacters) {
    // FF can never start a UTF-8 sequence, and E2 82 is a three-byte sequence cut short. Each
    // gives one replacement character, so the two bytes of the cut sequence do not count
    // separately, and the tags around the bad byte still match.
    EXPECT_EQ(Visible("<b>\xFF</b>\xE2\x82"), U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
