// TextOutline: the eight copies made at start, their offsets at the pixel
// size and doubled on large screens, their colour and settings taken from
// the text each frame, following a moving text, drawing beneath it, and an
// object without a text.

#include "effects/text_outline.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_mesh.h"
#include "support/ui_fixture.h"

using namespace engine;
using veltra::TextOutline;

namespace {

// These tests build a small scene with a camera and a text carrying a TextOutline, run frames with
// Step, and then inspect the eight child copies. Nothing is checked on the copies until a frame
// has run, because they are made and placed by the component, not by the fixture. Most checks
// compare child positions in screen pixels or settings against the source text, while one reads
// back drawn pixels. The fixture keeps raw pointers to the last text made and its renderer, so a
// test can change them between frames.
class TextOutlineTest : public testsupport::UITest {
protected:
    // The base SetUp runs before the font is loaded. A font that fails to load becomes null and
    // stops the test here, before its body could draw with it.
    void SetUp() override {
        UITest::SetUp();
        font_ = Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf").ValueOr(nullptr);
        ASSERT_NE(font_, nullptr);
    }
    // A camera of 100 pixels a unit on a 960 pixel tall screen, scaled
    // with the screen's height otherwise.
    Camera* MakeCamera() {
        GameObject* go = GameObject::Create("camera");
        go->GetTransform()->SetLocalPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 4.8f;
        cam->isMain = true;
        cam->backgroundColor = Color::Rgba8(40, 60, 90);
        return cam;
    }
    // The outline is added last, when the object already has its text and renderer. Layer 3,
    // "Labels" and the glow of 0.5 are looked for again on the copies. Each call points text_ and
    // renderer_ at the new object, so an earlier text is no longer reachable through them.
    TextOutline* MakeOutlinedText(const std::string& s, Vec3 position = {}) {
        GameObject* go = GameObject::Create("title");
        go->GetTransform()->SetLocalPosition(position);
        text_ = go->AddComponent<TextMesh>();
        text_->font = font_;
        text_->text = s;
        text_->fontSize = 20;
        text_->anchor = TextAnchor::MiddleCenter;
        renderer_ = go->AddComponent<MeshRenderer>();
        renderer_->material = std::make_shared<Material>("Text/Shaded");
        renderer_->material->SetFloat("_Glow", 0.5f);
        renderer_->sortingLayerID = 3;
        renderer_->sortingLayerName = "Labels";
        renderer_->sortingOrder = 4;
        return go->AddComponent<TextOutline>();
    }
    // Child i is taken to be the copy that GetOffset(i) places, so the position checks depend on
    // the children keeping the order in which they were made.
    static TextMesh* Copy(TextOutline* o, size_t i) {
        return o->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<TextMesh>();
    }

    std::shared_ptr<Font> font_;
    TextMesh* text_ = nullptr;
    MeshRenderer* renderer_ = nullptr;
};

TEST_F(TextOutlineTest, OffsetsGoClockwiseFromUp) {
    // Indices wrap by the remainder of division by 8, which in C++ keeps the sign of the dividend:
    // 13 leaves 5, the lower left copy, and -8 leaves 0, but -1 leaves -1, which matches no copy
    // and gives a zero offset.
    const struct { int index; Vec3 offset; } cases[] = {
        {0, {0, 1, 0}},  {1, {1, 1, 0}},   {2, {1, 0, 0}},  {3, {1, -1, 0}}, {4, {0, -1, 0}},
        {5, {-1, -1, 0}}, {6, {-1, 0, 0}}, {7, {-1, 1, 0}}, {8, {0, 1, 0}},  {13, {-1, -1, 0}},
        {-1, {0, 0, 0}}, {-8, {0, 1, 0}},  // a remainder of 0 is the first copy's
    };
    for (const auto& c : cases) EXPECT_EQ(TextOutline::GetOffset(c.index), c.offset) << c.index;
}

TEST_F(TextOutlineTest, StartMakesEightOutlineChildrenWithTheTextsRendererSettings) {
    MakeCamera();
    TextOutline* outline = MakeOutlinedText("Hi");
    // One frame is needed for the component to start; before it the object has no children to
    // count.
    Step();
    ASSERT_EQ(outline->GetTransform()->ChildCount(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Transform* child = outline->GetTransform()->GetChild(i);
        EXPECT_EQ(child->GetGameObject()->Name(), "outline");
        EXPECT_EQ(child->LocalScale(), (Vec3{1, 1, 1}));
        ASSERT_NE(Copy(outline, i), nullptr);
        auto* r = child->GetGameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        // A material of its own with the text's settings.
        ASSERT_NE(r->material, nullptr);
        // The pointers must differ while shader and glow agree: a shared material would let a
        // change made for the outline show on the text too.
        EXPECT_NE(r->material, renderer_->material);
        EXPECT_EQ(r->material->ShaderName(), "Text/Shaded");
        EXPECT_EQ(r->material->GetFloat("_Glow"), 0.5f);
        EXPECT_FALSE(r->castShadows);
        EXPECT_FALSE(r->receiveShadows);
        EXPECT_EQ(r->sortingLayerID, 3);
        EXPECT_EQ(r->sortingLayerName, "Labels");
        // Beneath the text in its layer.
        EXPECT_TRUE(MeshRenderer::DrawsBefore(*r, *renderer_));
    }
    // Started once: more frames make no more copies.
    Step(3);
    EXPECT_EQ(outline->GetTransform()->ChildCount(), 8u);
}

TEST_F(TextOutlineTest, CopiesSitThePixelStepAwayDoubledOnLargeScreens) {
    // The last field is the expected distance in pixels along an axis. With resolutionDependant
    // set it is twice pixelSize once a side exceeds 1024, so 1080x2340 at 1.5 gives 3, while the
    // same screen without the flag stays at 1.5.
    struct Case {
        int width, height;
        bool resolutionDependant;
        float pixelSize;
        float step;
    } cases[] = {
        {540, 960, false, 1, 1},
        {540, 960, true, 1, 1},       // neither side above 1024
        {1080, 2340, true, 1, 2},
        {1080, 2340, true, 1.5f, 3},
        {1080, 2340, false, 1.5f, 1.5f},
        {1025, 600, true, 2, 4},      // the width alone is enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Each case needs its own screen size, so the old world is dropped before the backend is
        // opened again; the camera and text are then made anew in it.
        World::Reset();
        OpenBackend(c.width, c.height);
        Camera* camera = MakeCamera();
        TextOutline* outline = MakeOutlinedText("Hi", {0.37f, -1.2f, 2});
        // Both settings are in place before the first frame, so the single Step below already has
        // to use them.
        outline->resolutionDependant = c.resolutionDependant;
        outline->pixelSize = c.pixelSize;
        Step();
        const Vec3 text = camera->WorldToScreenPoint(outline->GetTransform()->Position());
        for (size_t i = 0; i < 8; ++i) {
            const Vec3 at = camera->WorldToScreenPoint(outline->GetTransform()->GetChild(i)->Position());
            // The offset is compared on the screen, not in world units. At 2340 pixels tall the
            // camera shows 243.75 pixels a unit, so a step of 3 pixels is about 0.0123 units, and
            // copy 1 must land 3 pixels right and 3 up.
            const Vec3 want = TextOutline::GetOffset(int(i)) * c.step;
            EXPECT_NEAR(at.x - text.x, want.x, 1e-3f) << i;
            EXPECT_NEAR(at.y - text.y, want.y, 1e-3f) << i;
            // Equal depth shows that a copy is shifted only across the screen, even for this text
            // at z 2.
            EXPECT_NEAR(at.z, text.z, 1e-5f) << i;
        }
    }
}

TEST_F(TextOutlineTest, CopiesTakeTheTextsSettingsAndAlphaSquaredEveryFrame) {
    MakeCamera();
    TextOutline* outline = MakeOutlinedText("Hi");
    outline->outlineColor = {0.9f, 0.2f, 0.1f, 1};
    Step();
    // With an opaque outline colour the copy's alpha is the text's alpha times itself: 0.5 gives
    // 0.25, while 1 and 0 stay as they are.
    const struct { float textAlpha, outlineAlpha; } alphas[] = {{1, 1}, {0.5f, 0.25f}, {0, 0}};
    for (const auto& a : alphas) {
        SCOPED_TRACE(a.textAlpha);
        // Every setting changed after start must reach every copy.
        text_->text = "Score\t" + std::to_string(int(a.textAlpha * 10));
        text_->color = {1, 1, 1, a.textAlpha};
        text_->anchor = TextAnchor::LowerRight;
        text_->alignment = TextAlignment::Center;
        // The size goes 2.5, 2, 1.5 over the three passes, and the string changes as well, so
        // copies updated in the first pass alone would fail in the second.
        text_->characterSize = 1.5f + a.textAlpha;
        text_->fontSize = 31;
        text_->fontStyle = FontStyle::BoldAndItalic;
        text_->richText = false;
        text_->tabSize = 7;
        text_->lineSpacing = 1.25f;
        text_->offsetZ = -0.3f;
        renderer_->sortingLayerID = 5;
        renderer_->sortingLayerName = "Front";
        Step();
        for (size_t i = 0; i < 8; ++i) {
            TextMesh* copy = Copy(outline, i);
            EXPECT_EQ(copy->text, text_->text);
            EXPECT_EQ(copy->anchor, text_->anchor);
            EXPECT_EQ(copy->alignment, text_->alignment);
            EXPECT_EQ(copy->characterSize, text_->characterSize);
            EXPECT_EQ(copy->font, text_->font);
            EXPECT_EQ(copy->fontSize, 31);
            EXPECT_EQ(copy->fontStyle, FontStyle::BoldAndItalic);
            EXPECT_FALSE(copy->richText);
            EXPECT_EQ(copy->tabSize, 7);
            EXPECT_EQ(copy->lineSpacing, 1.25f);
            EXPECT_EQ(copy->offsetZ, -0.3f);
            // Red, green and blue come from outlineColor, not from the white text; only the alpha
            // depends on the text.
            EXPECT_EQ(copy->color, (Color{0.9f, 0.2f, 0.1f, a.outlineAlpha}));
            auto* r = copy->GetComponent<MeshRenderer>();
            EXPECT_EQ(r->sortingLayerID, 5);
            EXPECT_EQ(r->sortingLayerName, "Front");
        }
    }
}

TEST_F(TextOutlineTest, CopiesFollowTheTextWhenItMovesAndTurns) {
    Camera* camera = MakeCamera();
    TextOutline* outline = MakeOutlinedText("Hi");
    outline->pixelSize = 2;
    Step();
    Transform* t = outline->GetTransform();
    t->SetPosition({-1.5f, 2.25f, 0});
    // An offset applied in the text's own axes would turn with it: the upper copy, 2 pixels away,
    // would drift a full pixel sideways at 30 degrees, far outside the tolerance.
    t->SetLocalEulerAngles({0, 0, 30});
    Step();
    const Vec3 text = camera->WorldToScreenPoint(t->Position());
    for (size_t i = 0; i < 8; ++i) {
        Transform* child = t->GetChild(i);
        const Vec3 at = camera->WorldToScreenPoint(child->Position());
        const Vec3 want = TextOutline::GetOffset(int(i)) * 2;
        // Screen offsets stay upright while the text turns; the copies turn with it.
        EXPECT_NEAR(at.x - text.x, want.x, 1e-3f) << i;
        EXPECT_NEAR(at.y - text.y, want.y, 1e-3f) << i;
        EXPECT_EQ(child->LocalEulerAngles(), (Vec3{0, 0, 0}));
    }
}

TEST_F(TextOutlineTest, OutlineDrawsAroundTheTextNotOverIt) {
    MakeCamera();
    TextOutline* outline = MakeOutlinedText("Outlined\nworld text");
    outline->pixelSize = 3;
    outline->outlineColor = {0.05f, 0.05f, 0.1f, 1};
    text_->color = Color::Rgba8(255, 214, 64);
    text_->fontSize = 14;
    text_->characterSize = 0.6f;
    text_->alignment = TextAlignment::Center;
    text_->fontStyle = FontStyle::Bold;
    // The text's own order sits below zero, so a copy left at zero would cover it.
    renderer_->sortingOrder = -1;
    Step(2);
    auto saved = Screenshot::Save(std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/text_outline.png");
    ASSERT_TRUE(saved.Ok()) << saved.Reason();
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok());
    // The first letter's left stem: text colour inside, outline just left of it.
    std::vector<UIVertex> mesh;
    // Built at 100 pixels a unit, the scale of the test camera, so the vertices match what was
    // drawn. The first two vertices give the left edge and the height range of the first letter.
    ASSERT_TRUE(text_->BuildLocalMesh(100, mesh));
    ASSERT_FALSE(mesh.empty());
    const float x0 = mesh[0].position.x, y0 = mesh[0].position.y, y1 = mesh[1].position.y;
    // The text sits at the world origin, which falls on pixel (270, 480). An edge at x -1.5
    // becomes column 120. Rows are counted from the top in the image, so a middle height of 0.5
    // becomes 960 - 1 - 530 = 429.
    const int left = int(270 + x0 * 100), midY = shot->Height() - 1 - int(480 + (y0 + y1) / 2 * 100);
    // Across the stem's left edge: outline colour, then the text's gold.
    bool sawOutline = false, sawText = false;
    for (int x = left - 4; x < left + 8; ++x) {
        Color32 c = shot->GetPixel(x, midY);
        // The dark outline is about 13 in red and green, while the background has 40 and 60, so
        // plain background never counts as outline. Gold counts only after outline was seen, which
        // checks the order from left to right as well.
        if (c.r < 40 && c.g < 40) sawOutline = true;
        if (sawOutline && c.r > 240 && c.g > 200 && c.b < 90) sawText = true;
    }
    EXPECT_TRUE(sawOutline);
    EXPECT_TRUE(sawText);
}

TEST_F(TextOutlineTest, WithoutATextItWarnsAndMakesNothing) {
    MakeCamera();
    GameObject* go = GameObject::Create("plain");
    go->AddComponent<TextOutline>();
    Step(2);
    EXPECT_EQ(go->GetTransform()->ChildCount(), 0u);
    // Two frames have run, so a count of one also shows that the warning is not repeated every
    // frame.
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"TextOutline \"plain\"", "TextMesh"}), 1);
}

}  // namespace
