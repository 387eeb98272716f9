// Image effects on a camera: when they run in the frame, what a blit with
// and without a material leaves on the screen, and that a camera drawn
// later is not touched by an earlier camera's effect.

#include "engine/render/image_effect.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Attaches effects to a camera and reads the result back, to show that an effect runs after its
// own camera's drawing and before a later camera's. The name here ties a Material to
// DrawRightHalfRed: SetUp registers the drawer under it, BlitEffect hands the Material to Blit,
// and the drawer then adds red geometry over the camera's picture. Without a Material the blit is
// a plain copy.
constexpr const char* kRightHalfRed = "Test/RightHalfRed";

// Paints the right half of the viewport red.
void DrawRightHalfRed(const Material&, DrawList& list, Rect viewport) {
    Color32 red{255, 0, 0, 255};
    // On the 540 pixel wide screen the red runs from x 270 to 540.
    float x0 = viewport.x + viewport.width / 2, x1 = viewport.XMax(), y0 = viewport.y, y1 = viewport.YMax();
    list.UseTexture(nullptr);
    int a = list.AddVertex({x0, y0}, red, {});
    list.AddVertex({x1, y0}, red, {});
    list.AddVertex({x1, y1}, red, {});
    list.AddVertex({x0, y1}, red, {});
    // Two triangles share the diagonal. Indices count from a, because the list may already hold
    // other vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) list.AddIndex(a + i);
}

class BlitEffect : public ImageEffect {
    ENGINE_COMPONENT(BlitEffect)
    std::shared_ptr<Material> material;
    int runs = 0;
    void OnRenderImage(const CameraImage& source, CameraImage& target) override {
        ++runs;
        Blit(source, target, material.get());
    }
};

class ImageEffectTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Shader::RegisterDrawer(kRightHalfRed, DrawRightHalfRed);
        camera_ = MakeCamera("cam");
        // A green square a unit wide at the middle of the screen.
        MakeSprite("square", SolidSprite(kGreen));
    }
    void TearDown() override {
        // The drawer is registered by name outside the fixture, so it would outlive the test if it
        // were not removed.
        Shader::UnregisterDrawer(kRightHalfRed);
        RenderTest::TearDown();
    }
    BlitEffect* AddEffect(const char* shader) {
        auto* effect = camera_->GetGameObject()->AddComponent<BlitEffect>();
        // A null shader leaves the material null, which makes the effect a plain copy.
        if (shader) effect->material = std::make_shared<Material>(shader);
        return effect;
    }
    Camera* camera_ = nullptr;
};

TEST_F(ImageEffectTest, AMaterialDrawsOverWhatTheCameraDrewAndACopyLeavesItAsItWas) {
    Step();
    // The square covers x 220 to 320 and y 430 to 530. The first two points lie in it on either
    // side of the middle at 270, and the third is background.
    const std::string left = ScreenPixel(240, 480), right = ScreenPixel(300, 480), far = ScreenPixel(500, 900);
    const size_t drawCalls = FrameRenderer::LastDrawCalls();
    ASSERT_EQ(left, Hex(kGreen));
    ASSERT_EQ(far, Hex(kGrey));

    BlitEffect* copy = AddEffect(nullptr);
    Step();
    EXPECT_EQ(copy->runs, 1);
    EXPECT_EQ(ScreenPixel(300, 480), right);
    EXPECT_EQ(FrameRenderer::LastDrawCalls(), drawCalls) << "an unchanged copy must draw nothing";

    copy->material = std::make_shared<Material>(kRightHalfRed);
    Step();
    EXPECT_EQ(ScreenPixel(240, 480), left) << "the left half stays the camera's";
    EXPECT_EQ(ScreenPixel(300, 480), Hex(kRed)) << "over the sprite";
    EXPECT_EQ(ScreenPixel(500, 900), Hex(kRed)) << "over the clear colour";
}

TEST_F(ImageEffectTest, DisabledEffectsAndShadersWithoutADrawerLeaveTheFrame) {
    Step();
    const std::string right = ScreenPixel(300, 480);
    BlitEffect* off = AddEffect(kRightHalfRed);
    off->SetEnabled(false);
    BlitEffect* unknown = AddEffect("Test/NoSuchDrawer");
    Step();
    EXPECT_EQ(off->runs, 0);
    // The pixel is the same whether an effect is skipped or draws nothing; only the run counts
    // tell the two apart.
    EXPECT_EQ(unknown->runs, 1);
    EXPECT_EQ(ScreenPixel(300, 480), right);
}

TEST_F(ImageEffectTest, ALaterCameraDrawsOverAnEarlierCamerasEffect) {
    AddEffect(kRightHalfRed);
    Camera* top = MakeCamera("top", {0, 0, -10}, 1);
    // Clearing would paint grey over the red that the first camera's effect left.
    top->clearColor = false;
    // Both cameras draw it; the top one's drawing lands over the red.
    MakeSprite("blue", SolidSprite(kBlue), {2.2f, 0, 0});
    Step();
    // 2.2 units right of the middle is x 270 + 220 = 490, well inside the red half.
    EXPECT_EQ(ScreenPixel(490, 480), Hex(kBlue)) << "drawn after the first camera's effect";
    EXPECT_EQ(ScreenPixel(500, 900), Hex(kRed));
}

TEST_F(ImageEffectTest, ACameraDrawingIntoATextureHasItsEffectInTheTexture) {
    camera_->targetTexture = RenderTexture::Create(54, 96, "effect target");
    // 0.96 units over 96 pixels. The unit square then fills the whole texture, so green is
    // expected left of x 27 and red right of it.
    camera_->orthographicSize = 0.48f;  // 100 pixels a unit again
    AddEffect(kRightHalfRed);
    // Draws this camera straight away, without a Step.
    ASSERT_TRUE(RenderTexture::Render(*camera_).Ok());
    auto pixels = Bitmap::FromRgba(54, 96, camera_->targetTexture->Pixels());
    ASSERT_TRUE(pixels.Ok()) << pixels.Reason();
    EXPECT_EQ(At(*pixels, 10, 48), Hex(kGreen));
    EXPECT_EQ(At(*pixels, 44, 48), Hex(kRed));
}

}  // namespace
