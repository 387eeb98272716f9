// Fonts: loading and its failures, metrics per size and style, missing
// characters, glyph bitmaps and the default font.

#include "engine/render/font.h"

#include <gtest/gtest.h>

#include "engine/assets/paths.h"
#include "support/temp_folder.h"
#include "support/log_capture.h"

namespace engine {
namespace {

// Exercises Font against the DejaVuSans file in the assets folder, from loading through metrics to
// rendered bitmaps. One Font is loaded on first use and shared by the fixture's tests, so any
// state it keeps, such as open faces, carries over from test to test in one process. Warnings are
// counted in a log capture that each test gets fresh. The last test also changes the assets root
// and the default font, which are process-wide, and resets both at its end.
const std::string kFontPath = DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf";

// The static is initialised by the first call only, so the file is read once. A failed load leaves
// null in it, and later callers get that null too.
std::shared_ptr<Font> SharedFont() {
    static std::shared_ptr<Font> font = [] {
        auto loaded = Font::Load(kFontPath);
        EXPECT_TRUE(loaded.Ok()) << loaded.Reason();
        return loaded.Ok() ? loaded.Value() : nullptr;
    }();
    return font;
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = SharedFont();
        // A fatal failure in SetUp keeps the test body from running, so the bodies use font_
        // without a null check.
        ASSERT_NE(font_, nullptr);
    }
    std::shared_ptr<Font> font_;
    testsupport::LogCapture log_;
};

TEST_F(FontTest, LoadFailsWithAReasonForMissingEmptyAndGarbageFiles) {
    testsupport::TempFolder dir;
    dir.Write("empty.ttf", "");
    dir.Write("garbage.ttf", std::string(4096, '\x5a'));
    struct Case {
        std::string path, logged;
    } cases[] = {
        {dir / "absent.ttf", "absent.ttf"},
        {dir / "empty.ttf", "empty"},
        {dir / "garbage.ttf", "garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Drops the warnings of the case before, so the count of 1 below belongs to this file
        // alone.
        log_.Clear();
        auto loaded = Font::Load(c.path);
        EXPECT_FALSE(loaded.Ok());
        if (!loaded.Ok()) {
            EXPECT_NE(loaded.Reason().find(c.logged), std::string::npos) << loaded.Reason();
        }
        EXPECT_EQ(log_.Count(LogLevel::Warning, {c.logged}), 1);
    }
}

TEST_F(FontTest, MetricsScaleWithSizeAndStylesStaySeparate) {
    // Interleaved sizes and styles: a cache keyed wrongly would mix them up.
    int ascent40 = font_->Ascent(40, FontStyle::Normal);
    int normalW = font_->Glyph('W', 40, FontStyle::Normal).advance;
    int boldW = font_->Glyph('W', 40, FontStyle::Bold).advance;
    int italicW = font_->Glyph('W', 40, FontStyle::Italic).advance;
    int normalW80 = font_->Glyph('W', 80, FontStyle::Normal).advance;
    EXPECT_GT(boldW, normalW);
    EXPECT_EQ(italicW, normalW);  // slanted, not wider
    // Advances are whole pixels, so doubling the size doubles them only up to rounding: an advance
    // of 39 at size 40 allows 76 to 80 at size 80.
    EXPECT_NEAR(normalW80, 2 * normalW, 2);
    EXPECT_NEAR(font_->Ascent(80, FontStyle::Normal), 2 * ascent40, 2);
    EXPECT_EQ(font_->Glyph('W', 40, FontStyle::Normal).advance, normalW);
    // Descent is negative, so subtracting it adds: an ascent of 38 and a descent of -10 make a
    // line of 48.
    EXPECT_EQ(font_->LineHeight(40, FontStyle::Normal), ascent40 - font_->Descent(40, FontStyle::Normal));
    EXPECT_LT(font_->Descent(40, FontStyle::Normal), 0);
    EXPECT_LT(font_->Kerning('A', 'V', 40, FontStyle::Normal), 0);
}

TEST_F(FontTest, MetricsSurviveClosingFacesPastTheOpenLimit) {
    int first = font_->Glyph('g', 12, FontStyle::Normal).advance;
    int firstAscent = font_->Ascent(12, FontStyle::Normal);
    // Sizes 13 to 59 in bold are 47 more size and style pairs, past the 32 faces that may stay
    // open, so size 12 has to answer the same even if its face was closed.
    for (int size = 13; size < 60; ++size) font_->Glyph('g', size, FontStyle::Bold);
    EXPECT_LE(font_->OpenFaceCount(), 32u);
    EXPECT_EQ(font_->Glyph('g', 12, FontStyle::Normal).advance, first);
    EXPECT_EQ(font_->Ascent(12, FontStyle::Normal), firstAscent);
}

TEST_F(FontTest, SizesOutsideTheRangeAreClamped) {
    EXPECT_EQ(font_->Glyph('A', 0, FontStyle::Normal).advance, font_->Glyph('A', 1, FontStyle::Normal).advance);
    EXPECT_EQ(font_->Ascent(100000, FontStyle::Normal), font_->Ascent(Font::kMaxPixelSize, FontStyle::Normal));
}

TEST_F(FontTest, MissingCharacterDrawsTheBoxAndWarnsOncePerCharacter) {
    EXPECT_FALSE(font_->HasGlyph(U'\u4E2D'));
    GlyphMetrics m = font_->Glyph(U'\u4E2D', 30, FontStyle::Normal);
    EXPECT_FALSE(m.provided);
    EXPECT_GT(m.advance, 0);  // the box has a width
    // Another size and style of the same character must not warn again. The font is shared, so
    // using these characters in another test could spend their one warning before this capture
    // starts.
    font_->Glyph(U'\u4E2D', 31, FontStyle::Bold);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "U+4E2D"), 1);
    font_->Glyph(U'\u4E2E', 30, FontStyle::Normal);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "U+4E2E"), 1);
    auto box = font_->RenderGlyph(U'\u4E2D', 30, FontStyle::Normal);
    ASSERT_TRUE(box.Ok());
    EXPECT_GT(box->width, 0);
    EXPECT_TRUE(font_->HasGlyph(U'\u0416'));
}

TEST_F(FontTest, RenderedGlyphSitsWhereItsMetricsSay) {
    for (char32_t c : {U'A', U'j', U'g', U'_', U'\u0416'}) {
        SCOPED_TRACE(uint32_t(c));
        GlyphMetrics m = font_->Glyph(c, 40, FontStyle::Normal);
        auto bitmap = font_->RenderGlyph(c, 40, FontStyle::Normal);
        ASSERT_TRUE(bitmap.Ok()) << bitmap.Reason();
        const GlyphBitmap& b = *bitmap;
        // The ink box agrees with the outline box to a pixel of antialiasing.
        EXPECT_NEAR(b.left, m.minX, 1);
        // Top is measured upwards from the baseline and height downwards from top: 22 and 31 put
        // the bottom edge at -9.
        EXPECT_NEAR(b.top, m.maxY, 1);
        EXPECT_NEAR(b.left + b.width, m.maxX, 1);
        EXPECT_NEAR(b.top - b.height, m.minY, 1);
        ASSERT_EQ(b.rgba.size(), size_t(b.width * b.height * 4));
        int opaque = 0;
        for (size_t i = 0; i < b.rgba.size(); i += 4) {
            // Red is full even where there is no ink; the shape is in the alpha byte, three
            // further on.
            EXPECT_EQ(b.rgba[i], 255);
            opaque += b.rgba[i + 3] == 255;
        }
        EXPECT_GT(opaque, 0);
    }
    // A character without ink succeeds with an empty bitmap, so width 0 is not an error.
    auto space = font_->RenderGlyph(' ', 40, FontStyle::Normal);
    ASSERT_TRUE(space.Ok());
    EXPECT_EQ(space->width, 0);
    EXPECT_TRUE(space->rgba.empty());
}

TEST_F(FontTest, DefaultLoadsFromTheAssetsAndWarnsOnceWhenMissing) {
    Paths::SetAssetsRoot(DOVIK_ASSETS_DIR);
    // Forgets the current default, so the next Default() loads from the root just set.
    Font::SetDefault(nullptr);
    std::shared_ptr<Font> loaded = Font::Default();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Font::Default(), loaded);
    EXPECT_EQ(loaded->Name(), "DejaVuSans");

    testsupport::TempFolder empty;
    Paths::SetAssetsRoot(empty.Path());
    Font::SetDefault(nullptr);
    EXPECT_EQ(Font::Default(), nullptr);
    EXPECT_EQ(Font::Default(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "default font is missing"), 1);

    // A font set by hand is returned although the assets root still points at the empty folder.
    Font::SetDefault(font_);
    EXPECT_EQ(Font::Default(), font_);
    Paths::ResetForTesting();
    Font::SetDefault(nullptr);
}

}  // namespace
}  // namespace engine
