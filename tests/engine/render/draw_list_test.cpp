// A screen-filling quad of a big texture: the rasteriser used to smear it
// along the diagonal (and read past the texture); every region must show
// its own colour.

#include <gtest/gtest.h>

#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

namespace {

using namespace engine;
using rendertest::Hex;

class DrawListTest : public rendertest::RenderTest {};

TEST_F(DrawListTest, ScreenFillingQuadOfALargeTextureShowsEachRegionInPlace) {
    // 1080 x 1920 in four flat quarters: red, green (bottom), blue, white (top).
    const int w = 1080, h = 1920;
    std::vector<uint8_t> px;
    px.reserve(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)  // top row first
        for (int x = 0; x < w; ++x) {
            bool right = x >= w / 2, top = y < h / 2;
            Color32 c = Color32::From(top ? (right ? rendertest::kWhite : rendertest::kBlue)
                                          : (right ? rendertest::kGreen : rendertest::kRed));
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* quad = CreateUIObject("quad", canvas);
    StretchToParent(RectOf(quad));
    quad->AddComponent<rendertest::TextureQuad>()->texture = Texture::FromPixels(w, h, std::move(px), "big");
    Step(2);
    Bitmap frame = Frame();
    ASSERT_FALSE(frame.Empty());
    const struct {
        int x, y;
        Color expected;
    } probes[] = {
        {20, 20, rendertest::kRed},     {520, 20, rendertest::kGreen},  {20, 940, rendertest::kBlue},
        {520, 940, rendertest::kWhite}, {260, 470, rendertest::kRed},   {280, 490, rendertest::kWhite},
        {500, 100, rendertest::kGreen}, {40, 860, rendertest::kBlue},   {420, 300, rendertest::kGreen},
    };
    for (const auto& p : probes) EXPECT_EQ(At(frame, p.x, p.y), Hex(p.expected)) << p.x << ", " << p.y;
}

// A large opaque picture drawn smaller is drawn from a scaled copy; new
// pixels must show at once, not the old copy.
TEST_F(DrawListTest, ScaledCopyOfALargePictureFollowsNewPixels) {
    auto solid = [](Color c) {
        Color32 c8 = Color32::From(c);
        std::vector<uint8_t> px;
        px.reserve(1024 * 1024 * 4);
        for (int i = 0; i < 1024 * 1024; ++i) px.insert(px.end(), {c8.r, c8.g, c8.b, 255});
        return px;
    };
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* quad = CreateUIObject("quad", canvas);
    RectOf(quad)->SetSizeDelta({400, 400});
    auto texture = Texture::FromPixels(1024, 1024, solid(rendertest::kRed), "big");
    quad->AddComponent<rendertest::TextureQuad>()->texture = texture;
    Step(2);
    EXPECT_EQ(ScreenPixel(270, 480), Hex(rendertest::kRed));
    texture->SetPixels(1024, 1024, solid(rendertest::kGreen));
    Step(1);
    EXPECT_EQ(ScreenPixel(270, 480), Hex(rendertest::kGreen));
    quad->GetComponent<rendertest::TextureQuad>()->SetColor(Color(1, 1, 1, 0.5f));  // now blended over black
    Step(1);
    EXPECT_NE(ScreenPixel(270, 480), Hex(rendertest::kGreen));
}

// Upright rectangles take the copy path: a mirrored picture must stay
// mirrored, and a tint with part alpha must still blend, opaque texture or not.
TEST_F(DrawListTest, UprightRectanglesKeepTheirMirroringTintAndBlending) {
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* backdrop = CreateUIObject("backdrop", canvas);
    StretchToParent(RectOf(backdrop));
    backdrop->AddComponent<rendertest::TextureQuad>()->texture = Texture::White();
    backdrop->GetComponent<rendertest::TextureQuad>()->SetColor(rendertest::kBlue);

    auto quad = [&](const char* name, Vec2 at, Rect uv, Color tint) {
        GameObject* go = CreateUIObject(name, canvas);
        RectOf(go)->SetAnchoredPosition(at);
        RectOf(go)->SetSizeDelta({160, 80});
        auto* image = go->AddComponent<RawImage>();
        image->SetTexture(QuadrantTexture());
        image->SetUVRect(uv);
        image->SetColor(tint);
    };
    // The quadrant block, the left half of its texture: red then green below.
    quad("plain", {-150, 200}, {0, 0, 0.5f, 1}, Color::White());
    quad("mirrored", {150, 200}, {0.5f, 0, -0.5f, 1}, Color::White());
    quad("half_red", {0, -200}, {0, 0, 0.5f, 1}, Color(1, 1, 1, 0.5f));
    Step(2);
    Bitmap frame = Frame();
    // Screen centre (270, 480); each quad 160 x 80 around its position.
    EXPECT_EQ(At(frame, 270 - 150 - 60, 480 + 200 - 20), Hex(rendertest::kRed));    // plain, lower left
    EXPECT_EQ(At(frame, 270 - 150 + 60, 480 + 200 - 20), Hex(rendertest::kGreen));  // plain, lower right
    EXPECT_EQ(At(frame, 270 + 150 - 60, 480 + 200 - 20), Hex(rendertest::kGreen));  // mirrored, lower left
    EXPECT_EQ(At(frame, 270 + 150 + 60, 480 + 200 - 20), Hex(rendertest::kRed));    // mirrored, lower right
    const std::string blended = At(frame, 270 - 60, 480 - 200 - 20);  // half red over blue
    EXPECT_NE(blended, Hex(rendertest::kRed));
    EXPECT_NE(blended, Hex(rendertest::kBlue));
}

// What an opaque full-screen picture covers is never drawn, nor is the
// clear under it, nor its picture decoded; once the cover lets light
// through, all of it is drawn again.
TEST_F(DrawListTest, AnOpaqueFullScreenPictureLeavesOutWhatLiesUnderIt) {
    int decodes = 0;
    auto under = Texture::FromSource(4, 4, [&decodes]() -> Result<std::vector<uint8_t>> {
        ++decodes;
        std::vector<uint8_t> px;
        for (int i = 0; i < 16; ++i) px.insert(px.end(), {255, 0, 0, 255});
        return px;
    }, "under");
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* below = CreateUIObject("below", canvas);
    RectOf(below)->SetSizeDelta({200, 200});
    below->AddComponent<rendertest::TextureQuad>()->texture = under;
    GameObject* cover = CreateUIObject("cover", canvas);
    StretchToParent(RectOf(cover));
    auto* coverQuad = cover->AddComponent<rendertest::TextureQuad>();
    coverQuad->texture = Texture::White();
    coverQuad->SetColor(rendertest::kBlue);

    Step(2);
    EXPECT_EQ(ScreenPixel(270, 480), Hex(rendertest::kBlue));
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(FrameRenderer::LastCopiedPixels(), 540u * 960u);  // the cover only: no clear
    EXPECT_EQ(FrameRenderer::LastBlendedPixels(), 0u);

    coverQuad->SetColor(Color(0, 0, 1, 0.5f));
    Step(1);
    EXPECT_EQ(decodes, 1);
    const std::string blended = ScreenPixel(270, 480);
    EXPECT_NE(blended, Hex(rendertest::kBlue));
    EXPECT_NE(blended, Hex(rendertest::kRed));
    EXPECT_GT(FrameRenderer::LastBlendedPixels(), 540u * 960u - 1);
}

// A picture whose colour has no alpha at all writes no pixel.
TEST_F(DrawListTest, AFullyTransparentPictureIsNotDrawn) {
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* quad = CreateUIObject("quad", canvas);
    StretchToParent(RectOf(quad));
    quad->AddComponent<rendertest::TextureQuad>()->texture = QuadrantTexture();
    quad->GetComponent<rendertest::TextureQuad>()->SetColor(Color(1, 1, 1, 0));
    Step(2);
    EXPECT_EQ(FrameRenderer::LastBlendedPixels(), 0u);
    EXPECT_EQ(FrameRenderer::LastCopiedPixels(), 540u * 960u);  // the clear
}

}  // namespace
