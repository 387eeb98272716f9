// Frames drawn on demand, as headless runs draw them: each frame's list is
// built, but the pixels come only when something reads them, and then they
// are the same pixels an every-frame renderer would have drawn.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>

#include "engine/app/backend.h"
#include "engine/render/font.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

using namespace engine;

namespace rendertest {
namespace {

class DrawOnDemandTest : public RenderTest {
protected:
    void TearDown() override {
        FrameRenderer::SetDrawOnDemand(false);
        FrameRenderer::SetSkipStillFrames(false);
        RenderTest::TearDown();
    }
    // A sprite scene with a line of text over it.
    void BuildScene() { sprite_ = MakeSpriteUnderLabel().first; }
    // The pixel the backend holds now, read past the on-demand drawing.
    static std::string RawPixel(int x, int yFromBottom) {
        SDL_Renderer* renderer = Backend::Current()->Renderer();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Rect one{x, h - 1 - yFromBottom, 1, 1};
        uint8_t px[4] = {};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, px, 4), 0) << SDL_GetError();
        return Hex(Color32{px[0], px[1], px[2], px[3]});
    }

    SpriteRenderer* sprite_ = nullptr;
};

TEST_F(DrawOnDemandTest, AFrameIsBuiltButDrawnOnlyWhenItIsRead) {
    BuildScene();
    Step();
    const Bitmap everyFrame = Frame();
    ASSERT_EQ(At(everyFrame, 270 - 25, 480 - 25), Hex(kRed));

    // A fresh surface: whatever an undrawn frame leaves there is not the scene.
    OpenBackend(540, 960);
    FrameRenderer::SetDrawOnDemand(true);
    Step(3);
    EXPECT_NE(RawPixel(270 - 25, 480 - 25), Hex(kRed)) << "an undrawn frame reached the pixels";
    const Bitmap onDemand = Frame();
    EXPECT_EQ(onDemand.Pixels(), everyFrame.Pixels()) << "the frame read on demand differs from the one drawn";
}

TEST_F(DrawOnDemandTest, EachReadShowsTheLatestFrame) {
    FrameRenderer::SetDrawOnDemand(true);
    BuildScene();
    Step();
    EXPECT_EQ(ScreenPixel(270 - 25, 480 - 25), Hex(kRed));
    sprite_->GetTransform()->SetLocalPosition({-1, 0, 0});  // a unit left: 100 pixels
    Step();
    const Bitmap moved = Frame();
    EXPECT_EQ(At(moved, 170 - 25, 480 - 25), Hex(kRed));
    EXPECT_EQ(At(moved, 270 - 25, 480 - 25), Hex(kGrey));
    EXPECT_EQ(Frame().Pixels(), moved.Pixels()) << "a second read of the same frame drew something else";
}

TEST_F(DrawOnDemandTest, UndrawnFramesStillBuildTheirMeshes) {
    FrameRenderer::SetDrawOnDemand(true);
    MakeCamera("camera");
    SpriteRenderer* nan = MakeSprite("nan", SolidSprite(kBlue));
    nan->GetTransform()->SetLocalPosition({std::nanf(""), 0, 0});
    Step(2);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "SpriteRenderer \"nan\" has a position that is not a number"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "could not be uploaded"), 0) << "a list without a renderer uploaded";
}

// The window's way: a frame that would draw what the screen shows already
// is left out, and every change that reaches the pixels draws again.
TEST_F(DrawOnDemandTest, AStillFrameIsLeftOutAndEveryVisibleChangeDrawsAgain) {
    FrameRenderer::SetSkipStillFrames(true);
    BuildScene();
    Step();
    EXPECT_TRUE(FrameRenderer::LastFrameDrawn());
    const Bitmap first = Frame();
    Step();
    EXPECT_FALSE(FrameRenderer::LastFrameDrawn()) << "an unchanged frame was drawn again";
    EXPECT_EQ(Frame().Pixels(), first.Pixels()) << "a read after a left-out frame shows something else";

    auto quad = CreateUIObject("quad", GameObject::Find("canvas"));
    auto* shown = quad->AddComponent<TextureQuad>();
    shown->texture = QuadrantTexture();
    RectOf(quad)->SetSizeDelta({64, 32});
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a new graphic", [] {}},
        {"a move", [&] { sprite_->GetTransform()->SetLocalPosition({-1, 0, 0}); }},
        {"a colour", [&] { shown->SetColor({1, 1, 1, 0.5f}); }},
        {"the pixels of a picture shown", [&] {
             shown->texture->SetPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 255));
         }},
        {"the clear colour", [] { Camera::AllByDepth().front()->backgroundColor = kBlue; }},
        {"a redraw asked for", [] { FrameRenderer::RequestRedraw(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        Step();
        EXPECT_TRUE(FrameRenderer::LastFrameDrawn());
        Step();
        EXPECT_FALSE(FrameRenderer::LastFrameDrawn());
    }
    const Bitmap last = Frame();
    EXPECT_EQ(At(last, 170 - 25, 480 - 25), Hex(kRed));
    EXPECT_EQ(At(last, 5, 5), Hex(kBlue));

    // A camera drawing into a texture is read back only when drawn: no
    // frame can be called still while one runs.
    MakeCamera("into a texture")->targetTexture = RenderTexture::Create(32, 32, "target");
    Step(2);
    EXPECT_TRUE(FrameRenderer::LastFrameDrawn());
}

}  // namespace
}  // namespace rendertest
