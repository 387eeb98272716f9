// Text: alignment, line breaking, truncation, best fit, rich text, the
// per-glyph vertex layout mesh modifiers rely on, canvas scaling, bad input
// and a picture of it all on the screen.

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Builds Text components on a canvas with one shared font, then compares the generated mesh, line
// table and preferred sizes with numbers worked out from the font's own metrics. The fixture
// installs the font as the global default and adds a canvas without a scaler; its helpers build a
// text, read one vertex, measure a string and turn lines into source offsets. Reading the mesh or
// the cached generator after a setter gives the updated result, so the getters need no frame,
// while fitters, canvas scaling and screenshots need Step() first. The last test renders a grid of
// texts and searches the captured pixels.
std::shared_ptr<Font> TestFont() {
    static std::shared_ptr<Font> font = Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf").ValueOr(nullptr);
    return font;
}

// Adds nothing to Graphic; the screenshot test uses it as the coloured backing of each cell.
class Solid : public Graphic {
    ENGINE_COMPONENT(Solid)
};

// Lifts one glyph's quad, found where the text promises it: vertices 4i..4i+3.
class LiftGlyph : public MeshModifier {
    ENGINE_COMPONENT(LiftGlyph)
    int glyph = 0;
    // Stays -1 until the mesh is built, which tells "never called" apart from "called with an
    // empty mesh".
    int seenVertices = -1;
    void ModifyMesh(VertexHelper& vh) override {
        seenVertices = vh.CurrentVertCount();
        // With glyph = 2 this covers vertices 8 to 11. The second condition makes a glyph index
        // past the end of the mesh lift nothing instead of reading out of range.
        for (int v = 4 * glyph; v < 4 * glyph + 4 && v < vh.CurrentVertCount(); ++v) {
            UIVertex vert;
            vh.PopulateUIVertex(vert, v);
            vert.position.y += 100;
            // The vertex was edited in a local variable, so the mesh changes only when it is
            // written back here.
            vh.SetUIVertex(vert, v);
        }
    }
};

class TextTest : public testsupport::UITest {
protected:
    // The default font goes in before a test creates a Text. A failed ASSERT here makes GoogleTest
    // skip the test body, so tests may use font_ without checking it.
    void SetUp() override {
        UITest::SetUp();
        font_ = TestFont();
        ASSERT_NE(font_, nullptr);
        Font::SetDefault(font_);
        // No scaler: one canvas unit is one screen pixel, so positions are exact.
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
    }
    // The default font is global and would otherwise carry over into the next test. This runs even
    // when SetUp failed.
    void TearDown() override {
        Font::SetDefault(nullptr);
        UITest::TearDown();
    }

    // A null parent means the fixture's canvas. The text is owned by the object tree, so callers
    // keep a plain pointer and do not delete it.
    Text* MakeText(const std::string& text, int size, Vec2 box, GameObject* parent = nullptr, Vec2 at = {}) {
        GameObject* go = CreateUIObject("text", parent ? parent : canvas_);
        RectOf(go)->SetSizeDelta(box);
        RectOf(go)->SetAnchoredPosition(at);
        auto* t = go->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(size);
        return t;
    }
    // Asks for the mesh on each call, so it reflects setters called just before. The index is not
    // checked; tests assert the vertex count first where it could be short.
    static UIVertex Vertex(Text* t, int i) { return t->GetMesh().Vertices()[size_t(i)]; }
    // Measures through a temporary Text. PreferredWidth ignores wrapping, so the 1000-unit box
    // does not limit the result, and the probe is destroyed at once so that it does not stay on
    // the canvas.
    float Width(const std::string& s, int size) {
        Text* probe = MakeText(s, size, {1000, 1000});
        float w = probe->PreferredWidth();
        GameObject::DestroyImmediate(probe->GetGameObject());
        return w;
    }
    // Lines store character indices, while the tests want offsets into the source string, so each
    // start is looked up through its character. A line that starts after the last character, as
    // the second line of "end\n" does, gets the text's length, 4.
    std::vector<uint32_t> LineStarts(Text* t) {
        const TextGenerator& gen = t->CachedTextGenerator();
        std::vector<uint32_t> starts;
        for (const UILineInfo& line : gen.Lines())
            starts.push_back(line.startCharIdx < gen.CharacterCount()
                                 ? gen.Characters()[size_t(line.startCharIdx)].sourceIndex
                                 : uint32_t(t->GetText().size()));
        return starts;
    }

    std::shared_ptr<Font> font_;
    GameObject* canvas_ = nullptr;
};

TEST_F(TextTest, AlignmentPlacesTheFirstGlyph) {
    const int size = 40;
    const Vec2 box{400, 300};
    GlyphMetrics h = font_->Glyph('H', size, FontStyle::Normal);
    auto bitmap = font_->RenderGlyph('H', size, FontStyle::Normal);
    ASSERT_TRUE(bitmap.Ok());
    // The pen moves by the advance of 'H', then the kerning of the pair, then the advance of 'i'.
    // Alignment uses this advance width and not the width of the visible ink.
    float lineWidth = float(h.advance + font_->Kerning('H', 'i', size, FontStyle::Normal) +
                            font_->Glyph('i', size, FontStyle::Normal).advance);
    float ascent = float(font_->Ascent(size, FontStyle::Normal));
    float lineHeight = float(font_->LineHeight(size, FontStyle::Normal));
    // Pen start of the line and its top, in the rectangle centred at (0, 0).
    struct Case {
        TextAnchor anchor;
        float startX, top;
    } cases[] = {
        {TextAnchor::UpperLeft, -200, 150},
        {TextAnchor::UpperCenter, -lineWidth / 2, 150},
        {TextAnchor::UpperRight, 200 - lineWidth, 150},
        {TextAnchor::MiddleLeft, -200, lineHeight / 2},
        {TextAnchor::MiddleCenter, -lineWidth / 2, lineHeight / 2},
        {TextAnchor::MiddleRight, 200 - lineWidth, lineHeight / 2},
        {TextAnchor::LowerLeft, -200, -150 + lineHeight},
        {TextAnchor::LowerCenter, -lineWidth / 2, -150 + lineHeight},
        {TextAnchor::LowerRight, 200 - lineWidth, -150 + lineHeight},
    };
    Text* t = MakeText("Hi", size, box);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        t->SetAlignment(c.anchor);
        ASSERT_EQ(t->GetMesh().CurrentVertCount(), 8);
        // Vertex 1 is the top left corner of the first quad, because a quad runs bottom left, top
        // left, top right, bottom right.
        UIVertex topLeft = Vertex(t, 1);
        // Within a pixel: the line is snapped to whole pixels.
        EXPECT_NEAR(topLeft.position.x, c.startX + float(bitmap->left), 1.0f);
        // The baseline lies one ascent below the top of the line, and the bitmap's top is measured
        // up from the baseline. For UpperLeft the expected y is 150 - ascent + bitmap top.
        EXPECT_NEAR(topLeft.position.y, c.top - ascent + float(bitmap->top), 1.0f);
    }
}

// Line starts are offsets into the source string. In "ab mmmmmmmmm" the nine m's occupy 3 to 11,
// so with four to a line they start lines at 3, 7 and 11. In "a\n\nb" the empty middle line starts
// at 2, the second newline itself.
TEST_F(TextTest, LinesBreakAtSpacesNewlinesAndInsideWordsTooLongForTheWidth) {
    struct Case {
        std::string text;
        std::string fitting;  // the box is just wider than this
        std::vector<uint32_t> lineStarts;
    } cases[] = {
        {"one two three", "one two", {0, 8}},
        {"one two   three", "one two", {0, 10}},       // the spaces stay behind
        {"one\ntwo", "one two three", {0, 4}},
        {"a\n\nb", "one two three", {0, 2, 3}},
        {"end\n", "one two three", {0, 4}},           // a final newline opens a line
        {"mmmmmmmmmmmm", "mmmm", {0, 4, 8}},
        {"ab mmmmmmmmm", "mmmm", {0, 3, 7, 11}},      // the long word first moves down, then breaks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The extra unit keeps rounding from pushing the fitting string onto a second line, and is
        // too narrow to admit another letter.
        Text* t = MakeText(c.text, 30, {Width(c.fitting, 30) + 1, 1000});
        EXPECT_EQ(LineStarts(t), c.lineStarts);
        for (const UILineInfo& line : t->CachedTextGenerator().Lines())
            EXPECT_LE(line.width, t->GetRectTransform()->GetRect().width);
        // Without wrapping only newlines break lines, so the count is the newlines plus one: 3 for
        // "a\n\nb", 2 for "end\n".
        t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        EXPECT_EQ(t->CachedTextGenerator().LineCount(),
                  int(std::count(c.text.begin(), c.text.end(), '\n')) + 1);
    }
}

TEST_F(TextTest, ZeroWidthWrapsOneGlyphPerLine) {
    Text* t = MakeText("abc de", 30, {0, 1000});
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    // A line takes at least one glyph even if it does not fit, otherwise layout could not advance.
    // The space at 3 stays behind at the break and opens no line, so the starts jump from 2 to 4.
    EXPECT_EQ(LineStarts(t), (std::vector<uint32_t>{0, 1, 2, 4, 5}));
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 5 * 4);
}

TEST_F(TextTest, TruncateDropsLinesThatCrossTheBottom) {
    float lineHeight = float(font_->LineHeight(30, FontStyle::Normal));
    // Two and a half line heights hold two whole lines; the third would cross the bottom edge.
    // Truncation removes it from the line table as well as from the mesh.
    Text* t = MakeText("a\nb\nc\nd", 30, {300, lineHeight * 2.5f});
    EXPECT_EQ(t->CachedTextGenerator().LineCount(), 2);
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 2 * 4);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->CachedTextGenerator().LineCount(), 4);
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 4 * 4);
    // A box lower than one line shows nothing rather than a cut line.
    t->SetVerticalOverflow(VerticalWrapMode::Truncate);
    t->GetRectTransform()->SetSizeDelta({300, lineHeight - 2});
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 0);
}

TEST_F(TextTest, LineSpacingAndWidthDecidePreferredHeight) {
    Text* t = MakeText("hello world", 30, {1000, 100});
    float ascent = float(font_->Ascent(30, FontStyle::Normal));
    // Descent is measured from the baseline as a negative number, so it is negated to get a
    // height.
    float descent = float(-font_->Descent(30, FontStyle::Normal));
    float lineHeight = float(font_->LineHeight(30, FontStyle::Normal));
    EXPECT_FLOAT_EQ(t->PreferredWidth(), Width("hello world", 30));
    EXPECT_FLOAT_EQ(t->PreferredHeight(), ascent + descent);
    // Wide enough for the wider of the two words but not for both, so the text wraps into exactly
    // two lines.
    t->GetRectTransform()->SetSizeDelta({std::max(Width("hello", 30), Width("world", 30)) + 1, 100});
    EXPECT_FLOAT_EQ(t->PreferredHeight(), ascent + lineHeight + descent);
    t->SetLineSpacing(1.5f);
    // Spacing scales the step between baselines only. Two lines have one such step, so ascent and
    // descent enter unscaled.
    EXPECT_FLOAT_EQ(t->PreferredHeight(), ascent + 1.5f * lineHeight + descent);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), Width("hello world", 30));  // unwrapped
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    const Vec2 box{260, 90};
    Text* t = MakeText("Find every word hidden in the letters", 30, box);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(4);
    t->SetResizeTextMaxSize(120);
    int used = t->CachedTextGenerator().FontSizeUsedForBestFit();
    // Lays the same text out at one fixed size. Best fit has to be off or it would override
    // fontSize, and the separate generator leaves the text's cached result alone.
    auto heightAt = [&](int size) {
        TextGenerationSettings s = t->GetGenerationSettings(t->GetRectTransform()->GetRect());
        s.resizeTextForBestFit = false;
        s.fontSize = size;
        TextGenerator probe;
        return probe.GetPreferredHeight(t->GetText(), s);
    };
    EXPECT_GT(used, 4);
    EXPECT_LT(used, 120);
    EXPECT_LE(heightAt(used), box.y);
    // Together with the check above this pins the choice down: the chosen size fits the 90-unit
    // height and the next size up does not.
    EXPECT_GT(heightAt(used + 1), box.y);
    // Every glyph is drawn, none truncated.
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 31 * 4);

    // Nothing fits: the minimum is used. Reversed limits are put in order.
    t->SetText(std::string(400, 'W'));
    // A minimum of 12 with a maximum of 6 is read as the range 6 to 12, so the expected size is 6,
    // the smaller of the two, and not the value set as the minimum.
    t->SetResizeTextMinSize(12);
    t->SetResizeTextMaxSize(6);
    EXPECT_EQ(t->CachedTextGenerator().FontSizeUsedForBestFit(), 6);
}

TEST_F(TextTest, RichTextColoursMultiplyTheGraphicColourAndTagsDrawNothing) {
    Text* t = MakeText("<color=#FF0000>R</color>G<color=#0000FF80>B</color> <b>x</b>", 30, {400, 100});
    t->SetColor(Color(1, 1, 1, 0.5f));
    const VertexHelper& mesh = t->GetMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4 * 4);
    // Alpha is a product as well: the graphic's 0.5 gives 128 of 255, and the tag's 0x80 times 0.5
    // gives 64. R, G, B and x are the four drawn glyphs.
    Color32 expected[] = {{255, 0, 0, 128}, {255, 255, 255, 128}, {0, 0, 255, 64}, {255, 255, 255, 128}};
    for (int q = 0; q < 4; ++q)
        for (int v = 0; v < 4; ++v) EXPECT_EQ(Vertex(t, 4 * q + v).color, expected[q]) << q;

    t->SetSupportRichText(false);
    // Keeps the long literal string on one line. Wrapped into the 400-unit box it could grow
    // taller than 100, and truncation would then lower the count.
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 4 * 59);  // every tag character drawn, the space not
    t->SetSupportRichText(true);
    t->SetText("<color=#12>x</color>");
    // A colour of two hex digits is not a valid tag, so the opening tag (11 characters), the x and
    // the closing tag (8) are all drawn as text, 20 in total.
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 4 * 20);
}

TEST_F(TextTest, BoldAndSizeTagsChangeTheirGlyphs) {
    Text* t = MakeText("<b>W</b>W<size=60>W</size>", 30, {600, 200});
    ASSERT_EQ(t->GetMesh().CurrentVertCount(), 12);
    // Vertex 2 is the top right corner of a quad and vertex 0 the bottom left, so their x
    // difference is the width of quad q.
    auto width = [&](int q) { return Vertex(t, 4 * q + 2).position.x - Vertex(t, 4 * q).position.x; };
    auto height = [&](int q) { return Vertex(t, 4 * q + 1).position.y - Vertex(t, 4 * q).position.y; };
    EXPECT_GT(width(0), width(1));
    // Size 60 is twice the text's own 30, so the third W should be about twice as tall as the
    // second.
    EXPECT_NEAR(height(2), 2 * height(1), 2);
    // Sized glyphs share the baseline: their bottoms line up.
    EXPECT_NEAR(Vertex(t, 8).position.y, Vertex(t, 4).position.y, 1);
}

TEST_F(TextTest, EachVisibleGlyphIsOneQuadInReadingOrder) {
    Text* t = MakeText("A B  C\nD", 30, {400, 200});
    const VertexHelper& mesh = t->GetMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4 * 4);
    ASSERT_EQ(mesh.CurrentIndexCount(), 4 * 6);
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        std::vector<int> tri(mesh.Indices().begin() + 6 * q, mesh.Indices().begin() + 6 * q + 6);
        // The two triangles share the diagonal from bottom left to top right. For q = 1 the
        // indices are 4, 5, 6, 6, 7, 4.
        EXPECT_EQ(tri, (std::vector<int>{4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 2, 4 * q + 3, 4 * q}));
        UIVertex bl = Vertex(t, 4 * q), tl = Vertex(t, 4 * q + 1), tr = Vertex(t, 4 * q + 2), br = Vertex(t, 4 * q + 3);
        EXPECT_EQ(bl.position.x, tl.position.x);
        EXPECT_EQ(tr.position.x, br.position.x);
        EXPECT_EQ(bl.position.y, br.position.y);
        EXPECT_EQ(tl.position.y, tr.position.y);
        EXPECT_GT(tr.position.x, tl.position.x);
        EXPECT_GT(tl.position.y, bl.position.y);
        EXPECT_GT(tl.uv0.y, bl.uv0.y);  // v counts from the bottom
        EXPECT_GT(tr.uv0.x, tl.uv0.x);
    }
    EXPECT_LT(Vertex(t, 0).position.x, Vertex(t, 4).position.x);
    EXPECT_LT(Vertex(t, 4).position.x, Vertex(t, 8).position.x);
    EXPECT_LT(Vertex(t, 12).position.y, Vertex(t, 8).position.y);  // 'D' on the next line
    // Characters know their quads; spaces and the newline have none.
    const TextGenerator& gen = t->CachedTextGenerator();
    std::vector<int> quads;
    for (const UICharInfo& c : gen.Characters()) quads.push_back(c.quad);
    // Quad numbers count drawn glyphs only, so they differ from character indices: 'C' is
    // character 5 but quad 2. Code that goes from a character to its vertices has to use this
    // field.
    EXPECT_EQ(quads, (std::vector<int>{0, -1, 1, -1, -1, 2, -1, 3}));
    EXPECT_EQ(t->MainTexture(), gen.GetTexture());
    EXPECT_NE(t->MainTexture(), nullptr);
}

TEST_F(TextTest, MeshModifierFindsGlyphIAtFourI) {
    Text* t = MakeText("ab c", 30, {400, 100});
    auto* lift = t->GetGameObject()->AddComponent<LiftGlyph>();
    lift->glyph = 2;  // 'c'
    // Building the mesh is what runs the modifier, so this has to come before seenVertices is
    // read.
    const VertexHelper& mesh = t->GetMesh();
    EXPECT_EQ(lift->seenVertices, 12);
    // The generator keeps its own vertices, which the modifier does not touch, so they serve as
    // the unlifted positions.
    const std::vector<UIVertex>& before = t->CachedTextGenerator().Vertices();
    // Index 3 is 'c', since the space counts as a character although it has no quad.
    const UICharInfo& c = t->CachedTextGenerator().Characters()[3];
    ASSERT_EQ(c.quad, 2);
    for (int v = 0; v < 12; ++v) {
        float lifted = v >= 8 ? 100.0f : 0.0f;
        EXPECT_EQ(mesh.Vertices()[size_t(v)].position.y, before[size_t(v)].position.y + lifted) << v;
    }
    // The lifted quad is the one at 'c''s pen position.
    EXPECT_NEAR(mesh.Vertices()[8].position.x, c.cursorPos.x, 5);
}

TEST_F(TextTest, MissingGlyphDrawsABoxAndWarnsOnce) {
    Text* t = MakeText("\u4E2D\u4E2Dx", 30, {400, 100});
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 3 * 4);
    t->SetText("\u4E2D again");
    // Forces the new string to be laid out before the warnings are counted. The count then covers
    // a repeat inside one string and a repeat in a later one.
    t->GetMesh();
    EXPECT_EQ(log_.Count(LogLevel::Warning, "U+4E2D"), 1);
}

TEST_F(TextTest, EmptyTextDrawsAndMeasuresNothing) {
    Text* t = MakeText("", 30, {400, 100});
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 0);
    EXPECT_EQ(t->PreferredWidth(), 0);
    EXPECT_EQ(t->PreferredHeight(), 0);
    // Empty text has no line at all, unlike text ending in a newline, which gets an empty last
    // line.
    EXPECT_EQ(t->CachedTextGenerator().LineCount(), 0);
    EXPECT_EQ(t->MainTexture(), nullptr);
    // Runs a whole frame with the empty text in place, so warnings raised outside the getters are
    // counted as well.
    Step();
    EXPECT_EQ(log_.Count(LogLevel::Warning, ""), 0);
}

TEST_F(TextTest, BadSizesAndSpacingDrawWhatTheyCanWithoutCrashing) {
    Text* t = MakeText("abc", 0, {400, 100});
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 0);
    t->SetFontSize(-5);
    // The mesh is asked for at both 0 and -5, yet the warning is expected once.
    t->GetMesh();
    EXPECT_EQ(log_.Count(LogLevel::Warning, "set a size of 1 or more"), 1);
    t->SetFontSize(30);
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 12);

    t->SetText("a\nb");
    t->SetLineSpacing(std::nanf(""));
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 8);
    // Vertex 4 belongs to 'b' on the second line, the first position that depends on line spacing.
    // A NaN would not show in the first line.
    EXPECT_TRUE(std::isfinite(Vertex(t, 4).position.y));

    t->SetFontSize(100000);  // clamped to what an atlas page holds
    // Even the clamped size may be taller than the 100-unit box, and truncation would then hide
    // the two glyphs being counted.
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 8);

    t->SetFontSize(30);
    t->GetRectTransform()->SetSizeDelta({std::nanf(""), -50});
    t->GetMesh();
    Step();  // draws, or skips with the renderer's warning
}

TEST_F(TextTest, TextWithoutAnyFontDrawsNothing) {
    Font::SetDefault(nullptr);
    // Clearing the default is not enough, because a default font could still be found under the
    // asset root; pointing the root at a missing folder closes that route too.
    Paths::SetAssetsRoot("/nonexistent");
    Text* t = MakeText("abc", 30, {400, 100});
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 0);
    Step();
    EXPECT_EQ(log_.Count(LogLevel::Warning, "default font is missing"), 1);
    // The root is global state. Only EXPECT checks stand between the change and this line, so a
    // failed check cannot skip the restore.
    Paths::ResetForTesting();
    t->SetFont(font_);
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 12);
}

TEST_F(TextTest, ChangesRebuildTheMeshAndTheLayout) {
    Text* t = MakeText("ab", 30, {400, 100});
    auto* fitter = t->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 8);
    float narrow = t->GetRectTransform()->GetRect().width;
    t->SetText("abc");
    // The mesh is current as soon as it is asked for, but the rectangle keeps its old width until
    // the fitter runs in the next Step().
    EXPECT_EQ(t->GetMesh().CurrentVertCount(), 12);
    Step();
    EXPECT_GT(t->GetRectTransform()->GetRect().width, narrow);  // the fitter saw the change
    t->SetFontSize(60);
    float before = Vertex(t, 1).position.y - Vertex(t, 0).position.y;
    t->SetFontSize(30);
    EXPECT_LT(Vertex(t, 1).position.y - Vertex(t, 0).position.y, before);
}

TEST_F(TextTest, GlyphsRenderAtTheCanvasScaleButKeepCanvasUnits) {
    auto* scaler = canvas_->AddComponent<CanvasScaler>();
    // Glyphs are rasterised at font size times canvas scale: 80 x 0.5 = 40 pixels. The quad is
    // then sized in canvas units, so it is twice the height of the 40-pixel bitmap.
    scaler->referenceResolution = {1080, 1920};  // half scale on a 540-wide screen
    Text* t = MakeText("H", 80, {400, 200});
    Step();
    auto at40 = font_->RenderGlyph('H', 40, FontStyle::Normal);
    auto at80 = font_->RenderGlyph('H', 80, FontStyle::Normal);
    ASSERT_TRUE(at40.Ok() && at80.Ok());
    auto quadHeight = [&] { return Vertex(t, 1).position.y - Vertex(t, 0).position.y; };
    EXPECT_FLOAT_EQ(quadHeight(), 2.0f * float(at40->height));
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(t->MainTexture()->Name().rfind("glyphs DejaVuSans", 0), 0u);

    OpenBackend(1080, 1920);  // now one unit is one pixel
    // The scaler picks up the new screen size during a frame, so the quad must not be measured
    // before this.
    Step();
    EXPECT_FLOAT_EQ(quadHeight(), float(at80->height));
}

// The bright pixels of the screen inside a rectangle (screen pixels, y up).
struct Ink {
    int count = 0, yellow = 0;
    // The limits start reversed so that the first pixel found sets all four. x1 and y1 are
    // exclusive. With no ink they stay reversed, so check count before using them.
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
};
Ink FindInk(const Bitmap& shot, int left, int bottom, int width, int height) {
    Ink ink;
    for (int y = bottom; y < bottom + height; ++y)
        for (int x = left; x < left + width; ++x) {
            // Bitmap rows count from the top while y counts up from the bottom, hence the flip.
            Color32 c = shot.GetPixel(x, shot.Height() - 1 - y);
            // White and yellow both have high red and green. The cell backing, about (26, 31, 77),
            // fails the test and is skipped.
            if (c.r < 160 || c.g < 160) continue;
            ++ink.count;
            ink.yellow += c.b < 120;
            ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x + 1);
            ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y + 1);
        }
    return ink;
}

TEST_F(TextTest, ScreenshotShowsTextsInEveryAlignment) {
    auto* scaler = canvas_->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};  // the game's canvas: 0.5 on this screen
    const TextAnchor anchors[] = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                  TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                  TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
    const int sizes[] = {48, 64, 80};
    const Vec2 cell{320, 520};
    for (int i = 0; i < 9; ++i) {
        int column = i % 3, row = i / 3;
        // Row 0 is the top row because y points up: i = 0 gives (-350, 600) and i = 8 gives (350,
        // -600).
        Vec2 at{float(column - 1) * 350, float(1 - row) * 600};
        GameObject* back = CreateUIObject("cell", canvas_);
        RectOf(back)->SetSizeDelta(cell);
        RectOf(back)->SetAnchoredPosition(at);
        back->AddComponent<Solid>()->SetColor(Color(0.1f, 0.12f, 0.3f));
        // The centre cell gets two lines, so vertical centring is also checked on a block of
        // lines.
        Text* t = MakeText(i == 4 ? "Word\nHome" : "Word", sizes[column], cell, canvas_, at);
        t->SetAlignment(anchors[i]);
        t->SetColor(i % 2 ? Color(1, 0.85f, 0.2f) : Color::White());
    }
    Text* rich = MakeText("<color=#FF4040>rich</color> <b>bold</b> <i>slant</i>", 56, {1000, 100}, canvas_, {0, -900});
    rich->SetAlignment(TextAnchor::MiddleCenter);
    Step();
    SaveScreenshot("text_alignments");
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok()) << shot.Reason();

    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        int column = i % 3, row = i / 3;
        // The cell on the screen: canvas units halved, centred at (270, 480).
        float cx = 270 + float(column - 1) * 175, cy = 480 + float(1 - row) * 300;
        // Half the 320 x 520 cell is 160 x 260 pixels. Cell 0 is centred at (95, 780), so its
        // corner is at (15, 650).
        int left = int(cx - 80), bottom = int(cy - 130), width = 160, height = 260;
        Ink ink = FindInk(*shot, left, bottom, width, height);
        // Stops here when there is no ink, because the limits below would then hold their starting
        // values.
        ASSERT_GT(ink.count, 50);
        float px = float(sizes[column]) / 2;  // the font size in pixels
        float inkMidX = float(ink.x0 + ink.x1) / 2, inkMidY = float(ink.y0 + ink.y1) / 2;
        if (column == 0) { EXPECT_NEAR(float(ink.x0), float(left), 3); }
        if (column == 1) { EXPECT_NEAR(inkMidX, cx, 3); }
        // The line ends at the last glyph's advance and not at its ink, and that gap grows with
        // the font size, so the tolerance does too.
        if (column == 2) { EXPECT_NEAR(float(ink.x1), float(left + width), 0.1f * px + 2); }
        // Above the ink sits the ascender room, below it the descender room.
        if (row == 0) { EXPECT_NEAR(float(bottom + height - ink.y1), 0.2f * px, 0.12f * px + 2); }
        if (row == 1) { EXPECT_NEAR(inkMidY, cy, 0.1f * px + 2); }
        if (row == 2) { EXPECT_NEAR(float(ink.y0 - bottom), 0.23f * px, 0.12f * px + 2); }
        // Odd cells are yellow, even ones white.
        if (i % 2) {
            EXPECT_GT(ink.yellow, ink.count / 2);
        } else {
            // Blended edges of white glyphs do not count as yellow: reaching 160 in red over the
            // dark backing takes about 59% white, which already puts blue near 180, above the
            // limit of 120.
            EXPECT_EQ(ink.yellow, 0);
        }
    }
    // The red run of the rich line is red.
    Ink red;
    // The rich line sits at canvas y -900, which is pixel 480 - 450 = 30, the middle of this band.
    for (int y = 10; y < 50; ++y)
        for (int x = 0; x < 540; ++x) {
            Color32 c = shot->GetPixel(x, shot->Height() - 1 - y);
            if (c.r > 200 && c.g < 110 && c.b < 110) ++red.count;
        }
    EXPECT_GT(red.count, 50);
}

}  // namespace
