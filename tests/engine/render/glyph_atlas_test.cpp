// Glyph atlas: UTF-8 decoding, glyph pixels and their UVs, reuse, page
// growth and new pages, and glyphs too large for any page.

#include "engine/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

// Checks the two steps between a string and drawable text: DecodeUtf8 turns bytes into code
// points, and GlyphAtlas packs glyph bitmaps into page textures and reports their UVs. Acquire
// takes a list of keys, fills one AtlasGlyph per key in the same order and returns a single
// texture for the whole list. The tests call Flush before they read that texture's pixels.
// Placement is proved by rendering each glyph again through Font and comparing pixels, and small
// page sizes force growth, a second page and glyphs that do not fit.
TEST(Utf8, DecodesValidTextAndReplacesEachMalformedSequence) {
    struct Case {
        const char* name;
        // The embedded nul case passes a length of 3; built from the bare literal, the string
        // would end after the first letter.
        std::string bytes;
        // One U+FFFD replaces a run of bytes that could have begun a character: E2 82 cut short
        // gives one. E0 80 AF gives three, because 80 may not follow E0 and each byte then fails
        // alone.
        std::u32string expected;
    } cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"two three four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated at the end", "a\xE2\x82", U"a\uFFFD"},
        {"truncated before ascii", "\xE2\x82z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"never used byte", "\xFF" "a", U"\uFFFDa"},
        {"embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(Utf8, ReportsTheFirstByteOfEachCodePoint) {
    std::u32string codes;
    std::vector<uint32_t> offsets;
    // The two-byte character starts at 1, the stray byte at 3 and the last letter at 4. The
    // literal is split because b is a hex digit and would otherwise join the \x80 escape.
    DecodeUtf8("a\xC3\xA9\x80" "b", codes, &offsets);
    EXPECT_EQ(codes, U"a\u00E9\uFFFDb");
    EXPECT_EQ(offsets, (std::vector<uint32_t>{0, 1, 3, 4}));
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf");
        ASSERT_TRUE(loaded.Ok()) << loaded.Reason();
        font_ = loaded.Value();
    }
    // Repeated characters and spaces get keys too, so an index into the text also fits the keys
    // and the glyphs Acquire returns.
    static std::vector<GlyphKey> Keys(std::u32string_view text, int size, FontStyle style = FontStyle::Normal) {
        std::vector<GlyphKey> keys;
        for (char32_t c : text) keys.push_back({c, size, style});
        return keys;
    }
    // Pixel rectangle of a glyph's UVs on a texture, x and y from the bottom.
    struct PixelRect {
        // x1 and y1 lie one past the last pixel, so a width is x1 - x0.
        int x0, y0, x1, y1;
    };
    static PixelRect PixelsOf(const AtlasGlyph& g, const Texture& t) {
        // The UVs are left, bottom, right and top as fractions: 0.125 on a 64 pixel page is column
        // 8. Rounding keeps an edge that comes back as 7.9999 from landing on 7.
        return {int(std::lround(g.uv.x * t.Width())), int(std::lround(g.uv.y * t.Height())),
                int(std::lround(g.uv.z * t.Width())), int(std::lround(g.uv.w * t.Height()))};
    }
    // The texture holds exactly the glyph's bitmap inside its UVs.
    void ExpectGlyphPixels(const AtlasGlyph& g, const Texture& t, const GlyphKey& key) {
        auto bitmap = font_->RenderGlyph(key.codepoint, key.pixelSize, key.style);
        // A fatal failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(bitmap.Ok());
        PixelRect r = PixelsOf(g, t);
        ASSERT_EQ(r.x1 - r.x0, bitmap->width);
        ASSERT_EQ(r.y1 - r.y0, bitmap->height);
        for (int row = 0; row < bitmap->height; ++row)
            for (int col = 0; col < bitmap->width; ++col) {
                uint8_t alpha = bitmap->rgba[size_t(row * bitmap->width + col) * 4 + 3];
                // Bitmap rows count from the top and GetPixel from the bottom, so a glyph with y0
                // = 10 and height 5 has its rows 0 to 4 at y 14 down to 10.
                Color px = t.GetPixel(r.x0 + col, r.y1 - 1 - row);
                ASSERT_NEAR(px.a * 255, alpha, 0.5) << "at " << col << ", " << row;
            }
    }
    std::shared_ptr<Font> font_;
    testsupport::LogCapture log_;
};

TEST_F(GlyphAtlasTest, TextureHoldsEachGlyphInsideItsUVsWithClearPadding) {
    GlyphAtlas atlas(*font_);
    auto keys = Keys(U"Ag\u0416", 40);
    std::vector<AtlasGlyph> glyphs;
    auto texture = atlas.Acquire(keys, glyphs);
    atlas.Flush();
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(glyphs.size(), 3u);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectGlyphPixels(glyphs[i], *texture, keys[i]);
        PixelRect r = PixelsOf(glyphs[i], *texture);
        // Runs from one column left of the glyph to one right of it, corners included. Ink in
        // these rows could bleed into the glyph's edge under filtered sampling.
        for (int x = r.x0 - 1; x <= r.x1; ++x) {
            EXPECT_EQ(texture->GetPixel(x, r.y0 - 1).a, 0);
            EXPECT_EQ(texture->GetPixel(x, r.y1).a, 0);
        }
        EXPECT_EQ(glyphs[i].advance, font_->Glyph(keys[i].codepoint, 40, FontStyle::Normal).advance);
    }
}

TEST_F(GlyphAtlasTest, KnownGlyphsAreReusedAndInklessOnesTakeNoSpace) {
    GlyphAtlas atlas(*font_);
    std::vector<AtlasGlyph> glyphs;
    auto first = atlas.Acquire(Keys(U"ab a", 30), glyphs);
    size_t renders = atlas.RenderCount();
    EXPECT_EQ(renders, 3u);  // 'a' once, and the space
    EXPECT_EQ(glyphs[2].width, 0);
    EXPECT_GT(glyphs[2].advance, 0);
    auto again = atlas.Acquire(Keys(U"ba", 30), glyphs);
    EXPECT_EQ(again, first);
    EXPECT_EQ(atlas.RenderCount(), renders);
    // Another size or style is another glyph.
    atlas.Acquire(Keys(U"a", 31), glyphs);
    atlas.Acquire(Keys(U"a", 30, FontStyle::Bold), glyphs);
    // Size 31 and bold each add one render, taking 3 to 5.
    EXPECT_EQ(atlas.RenderCount(), renders + 2);
}

TEST_F(GlyphAtlasTest, GrowingPageLeavesOldTextureIntactAndPacksWithoutOverlap) {
    // The page starts at 64 pixels and may grow to 512.
    GlyphAtlas atlas(*font_, 64, 512);
    std::vector<AtlasGlyph> before;
    auto oldTexture = atlas.Acquire(Keys(U"A", 40), before);
    // The A at the end is already on the page, so it must come back with UVs for the grown texture
    // as well.
    auto alphabet = Keys(U"BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789A", 40);
    std::vector<AtlasGlyph> glyphs;
    auto texture = atlas.Acquire(alphabet, glyphs);
    atlas.Flush();
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_GT(atlas.PageSize(0), 64);
    // Text laid out earlier still holds the old texture and its UVs, and the same fractions would
    // point at other pixels on a larger page. Growth therefore has to make a new texture.
    EXPECT_NE(texture, oldTexture);
    EXPECT_EQ(oldTexture->Width(), 64);
    ExpectGlyphPixels(before[0], *oldTexture, {U'A', 40});
    for (size_t i = 0; i < alphabet.size(); ++i) ExpectGlyphPixels(glyphs[i], *texture, alphabet[i]);
    for (size_t i = 0; i < glyphs.size(); ++i)
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            PixelRect a = PixelsOf(glyphs[i], *texture), b = PixelsOf(glyphs[j], *texture);
            // Sharing an edge counts as apart: columns 3 to 10 and 10 to 17 have no pixel in
            // common.
            bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
        }
}

TEST_F(GlyphAtlasTest, FullPageStartsANewOneThatHoldsTheWholeText) {
    // The start size equals the limit, so this page cannot grow and overflow has to open another.
    GlyphAtlas atlas(*font_, 128, 128);
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<AtlasGlyph> glyphs;
    std::vector<GlyphKey> previous, text;
    std::shared_ptr<Texture> previousTexture, texture;
    // Texts of six new letters each (the last one repeated from the first
    // page) until one no longer fits the first page.
    for (size_t start = 0; start + 6 <= letters.size() && atlas.PageCount() < 2; start += 6) {
        previous = text, previousTexture = texture;
        // The A is on the first page already. When the text moves to the second page it must be
        // placed there again, since one Acquire returns one texture.
        text = Keys(letters.substr(start, 6) + U"A", 36);
        texture = atlas.Acquire(text, glyphs);
    }
    atlas.Flush();
    // The checks below need text to be the one that overflowed and previous the last that fitted.
    ASSERT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(texture, atlas.PageTexture(1));
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_TRUE(glyphs[i].placed);
        ExpectGlyphPixels(glyphs[i], *texture, text[i]);
    }
    // The text before is still whole on the first page.
    size_t renders = atlas.RenderCount();
    EXPECT_EQ(atlas.Acquire(previous, glyphs), atlas.PageTexture(0));
    EXPECT_EQ(atlas.RenderCount(), renders);
}

TEST_F(GlyphAtlasTest, GlyphLargerThanAPageIsLeftOutWithOneWarning) {
    GlyphAtlas atlas(*font_, 32, 32);
    std::vector<AtlasGlyph> glyphs;
    atlas.Acquire(Keys(U"WiW", 200), glyphs);
    atlas.Acquire(Keys(U"W", 200), glyphs);
    EXPECT_FALSE(glyphs[0].placed);
    // Three keys hold two different glyphs, and the second Acquire repeats one of them, so two
    // warnings are right.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "larger than an atlas page"), 2);  // once per glyph
    // A glyph that no page can hold must not open new pages.
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST_F(GlyphAtlasTest, TextTooBigForOnePageKeepsWhatFitsAndWarns) {
    GlyphAtlas atlas(*font_, 64, 64);
    std::vector<AtlasGlyph> glyphs;
    auto keys = Keys(U"ABCDEFGHIJKLMNOP", 30);
    atlas.Acquire(keys, glyphs);
    // Glyphs without room still get an entry, and placed tells which can be drawn.
    ASSERT_EQ(glyphs.size(), keys.size());
    EXPECT_TRUE(glyphs.front().placed);
    EXPECT_FALSE(glyphs.back().placed);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "do not fit one atlas page"), 1);
    // More pages would not help, as an empty page of this size is already too small for the text.
    EXPECT_LE(atlas.PageCount(), 2);
}

}  // namespace
}  // namespace engine
