// The level preview: the glyphs of a text set upright around a circle about
// the text's pivot, glyph 0 on top and the next ones going on to the left.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "screens/curve_text.h"
#include "support/ui_fixture.h"

using engine::Vec2;

namespace {

// Compares a text's mesh before and after the circle modifier is added, working on glyph
// rectangles instead of pixels. MakeText lays out a plain line, Quads turns its vertices into one
// centre and size per visible glyph, and ExpectCentres checks these against points worked out by
// hand. Positions are relative to the text's pivot, so where the text stands on the canvas does
// not matter. Flat values have to be read before the modifier gets its radius.
struct Quad {
    Vec2 centre, size;
};

class LevelPreviewTextTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas_ = engine::CreateUIObject("canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    engine::Text* MakeText(const std::string& letters, Vec2 at = {270, 480}) {
        engine::GameObject* go = engine::CreateUIObject("preview", canvas_);
        auto* rect = engine::RectOf(go);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta({120, 60});
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(letters);
        text->SetFontSize(40);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The letters are laid out on one line, as for a level wheel.
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
        return text;
    }
    static std::vector<Quad> Quads(engine::Text* text) {
        const std::vector<engine::UIVertex>& v = text->GetMesh().Vertices();
        std::vector<Quad> quads;
        // Four vertices make one glyph, and the first and third are opposite corners, enough for
        // centre and size. An empty mesh gives an empty list.
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            Vec2 lo{v[i].position.x, v[i].position.y}, hi{v[i + 2].position.x, v[i + 2].position.y};
            quads.push_back({{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, {hi.x - lo.x, hi.y - lo.y}});
        }
        return quads;
    }
    static void ExpectCentres(const std::vector<Quad>& quads, const std::vector<Vec2>& centres) {
        // Has to stop the helper on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(quads.size(), centres.size());
        for (size_t i = 0; i < quads.size(); ++i) {
            SCOPED_TRACE("glyph " + std::to_string(i));
            EXPECT_NEAR(quads[i].centre.x, centres[i].x, 1e-3);
            EXPECT_NEAR(quads[i].centre.y, centres[i].y, 1e-3);
        }
    }

    engine::GameObject* canvas_ = nullptr;
};

TEST_F(LevelPreviewTextTest, FourLettersSitAtTheQuarterPointsCounterclockwiseFromTheTop) {
    engine::Text* text = MakeText("WORD");
    const std::vector<Quad> flat = Quads(text);
    text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(100);
    const std::vector<Quad> curved = Quads(text);
    // Glyph i of n sits at angle i * 360 / n, at x = -r sin and y = r cos. For i = 1 of 4 that is
    // 90 degrees, so (-100, 0).
    ExpectCentres(curved, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}});
    ASSERT_EQ(flat.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // A glyph turned to follow the circle would swap width and height at 90 degrees, so equal
        // sizes show that it was only moved.
        EXPECT_NEAR(curved[i].size.x, flat[i].size.x, 1e-4) << "glyph " << i << " keeps its width";
        EXPECT_NEAR(curved[i].size.y, flat[i].size.y, 1e-4) << "glyph " << i << " keeps its height";
    }
}

TEST_F(LevelPreviewTextTest, OnlyPositionsChangeSoEachCornerKeepsItsPicture) {
    engine::Text* text = MakeText("AB");
    // A copy on purpose: a reference would show the changed mesh and the comparison would always
    // pass.
    const std::vector<engine::UIVertex> before = text->GetMesh().Vertices();
    text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(50);
    const std::vector<engine::UIVertex>& after = text->GetMesh().Vertices();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_EQ(after[i].uv0.x, before[i].uv0.x);
        EXPECT_EQ(after[i].uv0.y, before[i].uv0.y);
        EXPECT_EQ(after[i].color.r, before[i].color.r);
        EXPECT_EQ(after[i].color.a, before[i].color.a);
        EXPECT_EQ(after[i].position.z, before[i].position.z);
    }
    // Two triangles per glyph, and the second glyph's indices are the first's plus 4.
    EXPECT_EQ(text->GetMesh().Indices(), std::vector<int>({0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST_F(LevelPreviewTextTest, SmallCases) {
    struct Case {
        const char* letters;
        float radius;
        std::vector<Vec2> centres;
    };
    // Covers no letters, one letter, a zero radius that puts all glyphs on the pivot, and six
    // letters 60 degrees apart: glyph 1 at radius 60 is at -60 sin 60 = -51.9615 and 60 cos 60 =
    // 30.
    const std::vector<Case> cases = {
        {"", 80, {}},
        {"A", 80, {{0, 80}}},
        {"ABC", 0, {{0, 0}, {0, 0}, {0, 0}}},
        {"ABCDEF", 60, {{0, 60}, {-51.9615f, 30}, {-51.9615f, -30}, {0, -60}, {51.9615f, -30}, {51.9615f, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.letters + "\"");
        engine::Text* text = MakeText(c.letters);
        text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(c.radius);
        ExpectCentres(Quads(text), c.centres);
        engine::GameObject::DestroyImmediate(text->GetGameObject());
    }
}

TEST_F(LevelPreviewTextTest, RebuildsKeepTheCircle) {
    engine::Text* text = MakeText("LOVE");
    auto* preview = text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>();
    preview->SetRadius(100);
    Step();
    const float widthAt40 = Quads(text)[0].size.x;
    // Colour and font size both make the text build its mesh anew, which would bring back the
    // straight line if the circle were not applied again.
    text->SetColor({1, 0, 0, 1});
    text->SetFontSize(20);
    Step();
    const std::vector<Quad> quads = Quads(text);
    ExpectCentres(quads, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}});
    EXPECT_LT(quads[0].size.x, widthAt40) << "the new size is used";
    EXPECT_EQ(text->GetMesh().Vertices()[0].color.g, 0) << "the new colour is used";
    preview->SetRadius(40);
    // Read with no Step in between, so a new radius has to show in the mesh at once.
    ExpectCentres(Quads(text), {{0, 40}, {-40, 0}, {0, -40}, {40, 0}});
    text->SetText("NEW");
    // Three letters stand 120 degrees apart: 40 sin 120 = 34.641 and 40 cos 120 = -20.
    ExpectCentres(Quads(text), {{0, 40}, {-34.641f, -20}, {34.641f, -20}});
}

TEST_F(LevelPreviewTextTest, ABlankCountsTowardsTheStepButHasNoGlyph) {
    engine::Text* text = MakeText("A BC");
    text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(100);
    // Four characters give steps of 90 degrees, but B takes the place right after A. The gap is
    // thus at the end, at (100, 0), and not where the blank stands in the text.
    ExpectCentres(Quads(text), {{0, 100}, {-100, 0}, {0, -100}});
}

TEST_F(LevelPreviewTextTest, NotANumberRadiusLeavesTheLayoutAndSaysSo) {
    engine::Text* text = MakeText("AB");
    const std::vector<Quad> flat = Quads(text);
    text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(NAN);
    const std::vector<Quad> after = Quads(text);
    ASSERT_EQ(after.size(), flat.size());
    // Exact equality also catches a NaN that slipped into the mesh, as NaN equals nothing.
    EXPECT_EQ(after[1].centre.x, flat[1].centre.x);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "[LevelPreviewText] preview has a radius that is not a number"));
}

TEST_F(LevelPreviewTextTest, DisablingTheModifierGivesTheTextBack) {
    engine::Text* text = MakeText("AB");
    const std::vector<Quad> flat = Quads(text);
    auto* preview = text->GetGameObject()->AddComponent<Lumora::LevelPreviewText>();
    preview->SetRadius(100);
    preview->SetEnabled(false);
    // The first of two centred letters lies left of the pivot when flat but at x = 0 on the
    // circle, so this one value tells the two layouts apart.
    EXPECT_EQ(Quads(text)[0].centre.x, flat[0].centre.x);
}

TEST_F(LevelPreviewTextTest, ScreenshotShowsLettersOnAnArc) {
    engine::GameObject* paper = engine::CreateUIObject("paper", canvas_);
    engine::StretchToParent(engine::RectOf(paper));
    paper->AddComponent<engine::Image>()->SetColor({0.96f, 0.92f, 0.84f, 1});
    engine::Text* six = MakeText("GARDEN", {270, 620});
    six->SetColor({0.35f, 0.2f, 0.1f, 1});
    six->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(110);
    engine::Text* four = MakeText("HOME", {270, 280});
    four->SetFontSize(30);
    four->SetColor({0.1f, 0.4f, 0.25f, 1});
    four->GetGameObject()->AddComponent<Lumora::LevelPreviewText>()->SetRadius(70);
    Step();
    // Only checks that a picture was saved; the look of the arc is left to the eye.
    EXPECT_FALSE(SaveScreenshot("curve_text").empty());
}

}  // namespace
