// The circular reveal on a camera: the values it hands its material each
// frame, the frame passed through without a material, and the picture it
// leaves: the scene inside the circle, black outside, a band between.

#include "effects/black_screen_spread.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/black_screen_spread_shader.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Runs BlackScreenSpread on a camera that sees one green sprite over the whole screen, so a
// pixel's colour tells how dark the effect made it: green where the scene shows, black where it is
// covered. The fixture tests set the component's fields, step a frame, and then read the
// material's values or the screen. Radius and distance are fractions of the screen diagonal, so
// 0.3 is about 330 pixels on a 540 x 960 screen. The shader's darkness formula is also checked by
// itself, without a scene.
class BlackScreenSpreadTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera_ = MakeCamera("cam");
        // Green over the whole 5.4 x 9.6 unit screen.
        MakeSprite("ground", SolidSprite(kGreen))->GetTransform()->SetLocalScale({6, 10, 1});
        spread_ = camera_->GetGameObject()->AddComponent<BlackScreenSpread>();
        spread_->shader = Shader::Find(BlackScreenSpreadShader::kShaderName);
        spread_->center = {0.5f, 0.5f};
    }
    // The pixel `fraction` of the diagonal straight up from the middle.
    Color32 AboveMiddle(float fraction) {
        Bitmap frame = Frame();
        // The diagonal is about 1101.5 pixels, so a fraction of 0.275 becomes 303 pixels.
        int up = int(std::lround(fraction * std::hypot(540.0f, 960.0f)));
        // Heights are measured from the bottom but GetPixel counts rows from the top, so the row
        // is flipped: 303 up from the middle is row 960 - 1 - 783 = 176. Fractions above about
        // 0.43 would leave the image.
        return frame.GetPixel(270, frame.Height() - 1 - (480 + up));
    }
    Camera* camera_ = nullptr;
    BlackScreenSpread* spread_ = nullptr;
};

TEST_F(BlackScreenSpreadTest, HandsTheCircleToItsMaterialEveryFrameWithSharpFromTheEdgeChoice) {
    struct Case {
        bool useEdgeBlur;
        float blur;
        float sharp;
    };
    // Without the edge blur "_Sharp" is 200 whatever blur holds; with it, "_Sharp" is blur itself.
    const Case cases[] = {{false, 10, 200}, {false, 3, 200}, {true, 10, 10}, {true, 25, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "useEdgeBlur " << c.useEdgeBlur << ", blur " << c.blur);
        spread_->useEdgeBlur = c.useEdgeBlur;
        spread_->blur = c.blur;
        // Changes from case to case (0.1, 0.03, 0.1, 0.25), so a value handed over only once would
        // be noticed.
        spread_->radius = c.blur / 100;
        spread_->center = {0.25f, 0.75f};
        Step();
        auto material = spread_->Material();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->GetFloat("_Sharp"), c.sharp);
        EXPECT_EQ(material->GetFloat("_Radius"), c.blur / 100);
        EXPECT_EQ(material->GetFloat("_Center_X"), 0.25f);
        EXPECT_EQ(material->GetFloat("_Center_Y"), 0.75f);
    }
    BlackScreenSpread fresh;
    EXPECT_EQ(fresh.blur, 10) << "the default blur is the soft edge";
}

TEST_F(BlackScreenSpreadTest, WithoutAMaterialTheFramePassesThroughUnchanged) {
    // The reference frame is taken with the component off, before any shader is swapped.
    spread_->SetEnabled(false);
    Step();
    const std::string middle = ScreenPixel(270, 480), corner = ScreenPixel(5, 5);
    const size_t drawCalls = FrameRenderer::LastDrawCalls();
    spread_->SetEnabled(true);
    spread_->radius = 0;  // would be all black through a material
    for (const char* shader : {"", "Test/NotHere"}) {
        SCOPED_TRACE(shader);
        spread_->shader = Shader::Find(shader);
        Step();
        EXPECT_EQ(spread_->Material(), nullptr);
        EXPECT_EQ(ScreenPixel(270, 480), middle);
        EXPECT_EQ(ScreenPixel(5, 5), corner);
        // An equal count shows that the frame was not drawn through an extra pass.
        EXPECT_EQ(FrameRenderer::LastDrawCalls(), drawCalls);
    }
}

TEST_F(BlackScreenSpreadTest, ShowsTheSceneInsideBlackOutsideAndASoftBandBetween) {
    spread_->radius = 0.3f;
    spread_->useEdgeBlur = true;  // "_Sharp" 10: a band 0.05 of the diagonal wide
    Step();
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kGreen)) << "the middle";
    EXPECT_EQ(Hex(AboveMiddle(0.2f)), Hex(kGreen)) << "inside the band";
    // The band lies inside the radius, from 0.25 to 0.3, so 0.275 has darkness 0.5. The wide
    // limits leave room for pixel rounding.
    Color32 band = AboveMiddle(0.275f);
    EXPECT_GT(band.g, 60) << "half way through the band";
    EXPECT_LT(band.g, 200) << "half way through the band";
    EXPECT_EQ(Hex(AboveMiddle(0.31f)), "000000ff") << "just outside";
    EXPECT_EQ(ScreenPixel(2, 2), "000000ff") << "a corner";
    EXPECT_EQ(ScreenPixel(537, 957), "000000ff") << "the other corner";

    spread_->useEdgeBlur = false;  // "_Sharp" 200: near hard
    Step();
    // At "_Sharp" 200 the band is only 0.0025 wide, from 0.2975 to 0.3, so 0.29 is still clear.
    EXPECT_EQ(Hex(AboveMiddle(0.29f)), Hex(kGreen));
    EXPECT_EQ(Hex(AboveMiddle(0.305f)), "000000ff");
}

TEST_F(BlackScreenSpreadTest, RadiusZeroIsAllBlackAndOnePlusTheBandOpensTheScreenFromAnyCentre) {
    spread_->radius = 0;
    Step();
    // With radius 0 even the centre, at distance 0, lies on the circle's edge and is fully dark.
    for (auto [x, y] : {std::pair{270, 480}, {2, 2}, {537, 957}}) EXPECT_EQ(ScreenPixel(x, y), "000000ff");
    spread_->useEdgeBlur = true;
    // Darkness ends at the radius minus the band. From a corner centre the opposite corner is one
    // whole diagonal away, so the radius must reach 1.05 at the default blur of 10.
    spread_->radius = 1 + BlackScreenSpreadShader::BandWidth(spread_->blur);
    for (Vec2 centre : {Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        SCOPED_TRACE(testing::Message() << centre.x << ", " << centre.y);
        spread_->center = centre;
        Step();
        for (auto [x, y] : {std::pair{270, 480}, {2, 2}, {537, 957}, {2, 957}, {537, 2}})
            EXPECT_EQ(ScreenPixel(x, y), Hex(kGreen)) << x << ", " << y;
    }
}

TEST(BlackScreenSpreadShader, DarknessRisesAcrossABandThatNarrowsAsSharpGrows) {
    struct Case {
        float distance, radius, sharp, darkness;
    };
    // Darkness is linear over a band 0.5 / sharp wide that ends at the radius. For 0.299, 0.3 and
    // 200 the band is 0.0025 wide and starts at 0.2975, so the result is 0.0015 / 0.0025 = 0.6.
    const Case cases[] = {
        {0.0f, 0.3f, 10, 0},      {0.25f, 0.3f, 10, 0},   {0.275f, 0.3f, 10, 0.5f}, {0.3f, 0.3f, 10, 1},
        {0.9f, 0.3f, 10, 1},      {0.299f, 0.3f, 200, 0.6f}, {0.29f, 0.3f, 200, 0},
        {0.0f, 0.0f, 10, 1},      {0.0f, 0.025f, 10, 0.5f},  // a circle smaller than its band
        {0.5f, 0.5f, 0, 1},       {0.0f, 0.5f, 0, 0.5f},        // sharpness 0 is held to 0.5
        {0.2f, 0.3f, NAN, 0},     {0.2999f, 0.3f, NAN, 0.96f},  // not a number: the hard edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", radius " << c.radius
                                        << ", sharp " << c.sharp);
        EXPECT_NEAR(BlackScreenSpreadShader::Darkness(c.distance, c.radius, c.sharp), c.darkness, 0.01f);
    }
    // The widths are 0.05 and 0.0025, a ratio of 20; 19 leaves room for float rounding.
    EXPECT_GT(BlackScreenSpreadShader::BandWidth(10), BlackScreenSpreadShader::BandWidth(200) * 19);
}

}  // namespace
