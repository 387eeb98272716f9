// Render textures: a camera drawing into a texture every frame or on
// demand, the pixels read back and shown by a UI quad, canvases drawn
// through such a camera, captures of a camera's view and of the whole
// frame, and the failures around them.

#include "engine/render/render_texture.h"

#include "engine/app/backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class Solid : public Graphic {
    ENGINE_COMPONENT(Solid)
};

class RenderTextureTest : public RenderTest {
protected:
    // 64 x 32 pixels seeing 3.2 units of height: 10 pixels a unit, world
    // (0, 0) at texel (32, 16).
    Camera* MakeTargetCamera(std::shared_ptr<Texture> texture, Vec3 position = {0, 0, -10}) {
        Camera* cam = MakeCamera("texture camera", position, 5);
        cam->orthographicSize = 1.6f;
        cam->backgroundColor = kBlue;
        cam->targetTexture = std::move(texture);
        return cam;
    }
    static std::string Texel(const Texture& t, int x, int y) { return Hex(t.GetPixel(x, y)); }

    // An overlay canvas in screen pixels showing `texture` over `size`
    // pixels at the centre of the screen.
    TextureQuad* ShowOnScreen(std::shared_ptr<Texture> texture, Vec2 size) {
        GameObject* canvas = CreateUIObject("overlay");
        canvas->AddComponent<Canvas>();
        GameObject* go = CreateUIObject("quad", canvas);
        RectOf(go)->SetSizeDelta(size);
        auto* quad = go->AddComponent<TextureQuad>();
        quad->texture = std::move(texture);
        return quad;
    }
};

TEST_F(RenderTextureTest, EnabledTargetCameraDrawsIntoItsTextureBeforeTheScreen) {
    auto texture = RenderTexture::Create(64, 32, "view");
    MakeTargetCamera(texture);
    Camera* screen = MakeCamera("screen camera", {50, 0, -10}, -5);  // sees no sprite
    SpriteRenderer* sprite = MakeSprite("sprite", SolidSprite(kRed));
    ShowOnScreen(texture, {128, 64});
    Step();
    SaveScreenshot("render_texture_quad");
    EXPECT_EQ(Texel(*texture, 32, 16), Hex(kRed));
    EXPECT_EQ(Texel(*texture, 40, 16), Hex(kBlue));
    EXPECT_EQ(Texel(*texture, 2, 2), Hex(kBlue));
    Bitmap frame = Frame();
    EXPECT_EQ(At(frame, 270, 480), Hex(kRed));       // the quad, twice the texture's size
    EXPECT_EQ(At(frame, 270 + 30, 480), Hex(kBlue));
    EXPECT_EQ(At(frame, 270 + 70, 480), Hex(kGrey));  // the screen camera around it

    // The screen shows the texture of the same frame.
    sprite->GetTransform()->SetLocalPosition({2, 0, 0});
    Step();
    EXPECT_EQ(Texel(*texture, 52, 16), Hex(kRed));
    EXPECT_EQ(Texel(*texture, 32, 16), Hex(kBlue));
    frame = Frame();
    EXPECT_EQ(At(frame, 270 + 40, 480), Hex(kRed));
    EXPECT_EQ(At(frame, 270, 480), Hex(kBlue));
    (void)screen;
}

TEST_F(RenderTextureTest, CanvasThroughTargetCameraFillsTheTexture) {
    auto texture = RenderTexture::Create(64, 32);
    Camera* cam = MakeTargetCamera(texture);
    GameObject* canvasGo = CreateUIObject("canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // Scaled for the texture's width, not the screen's: half scale.
    canvasGo->AddComponent<CanvasScaler>()->referenceResolution = {128, 64};
    GameObject* corner = CreateUIObject("corner", canvasGo);
    RectOf(corner)->SetAnchors({1, 1}, {1, 1});
    RectOf(corner)->SetPivot({1, 1});
    RectOf(corner)->SetSizeDelta({16, 16});
    corner->AddComponent<Solid>()->SetColor(kGreen);
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(Texel(*texture, 63, 31), Hex(kGreen));
    EXPECT_EQ(Texel(*texture, 57, 25), Hex(kGreen));
    EXPECT_EQ(Texel(*texture, 54, 22), Hex(kBlue));
    EXPECT_EQ(ScreenPixel(535, 955), Hex(Color::Black()));  // nothing of it on screen
}

TEST_F(RenderTextureTest, CameraWithoutClearDrawsOverTheTexturesPixels) {
    auto texture = RenderTexture::Create(64, 32);
    std::vector<uint8_t> green;
    for (int i = 0; i < 64 * 32; ++i) green.insert(green.end(), {0, 255, 0, 255});
    texture->SetPixels(64, 32, green);
    Camera* cam = MakeTargetCamera(texture);
    cam->clearColor = false;
    cam->SetEnabled(false);
    MakeSprite("sprite", SolidSprite(kRed));
    ASSERT_TRUE(cam->Render().Ok());
    EXPECT_EQ(Texel(*texture, 32, 16), Hex(kRed));
    EXPECT_EQ(Texel(*texture, 2, 2), Hex(kGreen));
}

TEST_F(RenderTextureTest, DisabledCameraDrawsOnlyWhenAsked) {
    auto texture = RenderTexture::Create(64, 32);
    Camera* cam = MakeTargetCamera(texture);
    cam->backgroundColor = Color::Clear();
    cam->SetEnabled(false);
    MakeSprite("sprite", SolidSprite(kRed));
    Step();
    EXPECT_EQ(Texel(*texture, 32, 16), "00000000");
    ASSERT_TRUE(cam->Render().Ok());
    EXPECT_EQ(Texel(*texture, 32, 16), Hex(kRed));
    EXPECT_EQ(Texel(*texture, 2, 2), "00000000");  // a clear background stays see-through
    Step(2);
    EXPECT_EQ(Texel(*texture, 32, 16), Hex(kRed));
}

TEST_F(RenderTextureTest, ScreenCameraRenderDrawsOverTheCurrentFrame) {
    Camera* cam = MakeCamera("camera");
    cam->SetEnabled(false);
    MakeSprite("sprite", SolidSprite(kRed));
    Step();
    EXPECT_EQ(ScreenPixel(270, 480), Hex(Color::Black()));  // no camera drew
    cam->clearColor = false;
    ASSERT_TRUE(cam->Render().Ok());
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kRed));
    EXPECT_EQ(ScreenPixel(10, 10), Hex(Color::Black()));  // drawn over, not cleared
}

TEST_F(RenderTextureTest, ReadPixelsShowsOneCameraAndCaptureScreenTheWholeFrame) {
    Camera* cam = MakeCamera("camera");
    MakeSprite("sprite", SolidSprite(kRed));
    GameObject* overlay = CreateUIObject("overlay");
    overlay->AddComponent<Canvas>();
    GameObject* badge = CreateUIObject("badge", overlay);
    RectOf(badge)->SetSizeDelta({20, 20});
    badge->AddComponent<Solid>()->SetColor(kBlue);
    Step();

    auto view = RenderTexture::ReadPixels(*cam);
    ASSERT_TRUE(view.Ok()) << view.Reason();
    EXPECT_EQ(view->Width(), 540);
    EXPECT_EQ(At(*view, 270, 480), Hex(kRed));  // no overlay in a camera's view
    EXPECT_EQ(At(*view, 10, 10), Hex(kGrey));

    auto whole = RenderTexture::CaptureScreen();
    ASSERT_TRUE(whole.Ok()) << whole.Reason();
    EXPECT_EQ(At(*whole, 270, 480), Hex(kBlue));
    EXPECT_EQ(At(*whole, 270 + 40, 480), Hex(kRed));
    std::string path = std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/capture_screen.png";
    ASSERT_TRUE(whole->SavePng(path).Ok());
    auto loaded = Bitmap::LoadFile(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.Reason();
    EXPECT_EQ(At(*loaded, 270, 480), Hex(kBlue));
    auto texture = RenderTexture::ToTexture(*whole, "capture");
    EXPECT_EQ(Texel(*texture, 270, 480), Hex(kBlue));

    // Captures leave the screen alone and keep no targets.
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kBlue));
    EXPECT_EQ(RenderTexture::TargetCount(), 0u);
}

TEST_F(RenderTextureTest, TargetFollowsTheTexturesSizeAndLifetime) {
    auto first = RenderTexture::Create(64, 32);
    Camera* cam = MakeTargetCamera(first);
    MakeSprite("sprite", SolidSprite(kRed));
    Step();
    EXPECT_EQ(RenderTexture::TargetCount(), 1u);

    // Half the pixels for the same view: 5 pixels a unit.
    first->SetPixels(32, 16, std::vector<uint8_t>(32 * 16 * 4, 0));
    Step();
    EXPECT_EQ(Texel(*first, 16, 8), Hex(kRed));
    EXPECT_EQ(Texel(*first, 20, 8), Hex(kBlue));
    EXPECT_EQ(RenderTexture::TargetCount(), 1u);

    cam->targetTexture = RenderTexture::Create(16, 16);
    first.reset();  // the old texture's target goes with it
    Step();
    EXPECT_EQ(RenderTexture::TargetCount(), 1u);
    Texture::ReleaseAllUploads();
    EXPECT_EQ(RenderTexture::TargetCount(), 0u);
    Step();
    EXPECT_EQ(Texel(*cam->targetTexture, 8, 8), Hex(kRed));
}

TEST_F(RenderTextureTest, FailuresAreReportedAndLoggedWithTheCamera) {
    Camera* cam = MakeTargetCamera(Texture::White());
    auto white = cam->Render();
    ASSERT_FALSE(white.Ok());
    EXPECT_NE(white.Reason().find("shared white texture"), std::string::npos);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "Camera \"texture camera\" targets the shared white texture"));
    EXPECT_EQ(Hex(Texture::White()->GetPixel(0, 0)), Hex(kWhite));

    // In the frame loop a failing camera is logged once, then skipped.
    log_.Clear();
    Step(3);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "it is skipped"), 1);

    cam->targetTexture = RenderTexture::Create(8, 8);
    Backend::SetCurrent(nullptr);
    EXPECT_FALSE(cam->Render().Ok());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "has no renderer to draw with"));
    EXPECT_FALSE(RenderTexture::ReadPixels(*MakeCamera("screen camera")).Ok());
    EXPECT_FALSE(RenderTexture::CaptureScreen().Ok());
    Backend::SetCurrent(backend_.get());

    auto tiny = RenderTexture::Create(0, -3, "tiny");
    EXPECT_EQ(tiny->Width(), 1);
    EXPECT_EQ(tiny->Height(), 1);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "Render texture \"tiny\" was asked for 0 x -3 pixels"));
}

}  // namespace
