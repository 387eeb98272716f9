// The sky: a camera that clears with it shows the scene's sky material as a
// gradient; every other case keeps the camera's flat clear colour.

#include "engine/render/sky_gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

std::shared_ptr<Material> Sky(float horizon) {
    auto sky = std::make_shared<Material>(SkyGradient::kShaderName);
    sky->SetColor(SkyGradient::kTop, kBlue);
    sky->SetColor(SkyGradient::kHorizon, kWhite);
    sky->SetColor(SkyGradient::kBottom, kRed);
    sky->SetFloat(SkyGradient::kHorizonHeight, horizon);
    return sky;
}

// Within a few steps of 255 per channel: vertex colours blend from pixel
// centres, so the edge rows are a hair off the exact colour.
::testing::AssertionResult Near(Color32 got, Color want) {
    Color32 w = Color32::From(want);
    if (std::abs(got.r - w.r) <= 3 && std::abs(got.g - w.g) <= 3 && std::abs(got.b - w.b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Hex(got) << " is not near " << Hex(w);
}

class SkyTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera_ = MakeCamera("cam");
    }
    Camera* camera_ = nullptr;
};

TEST_F(SkyTest, ACameraClearingWithTheSkyShowsTheGradientFromBottomThroughHorizonToTop) {
    camera_->clearWithSky = true;
    RenderSettings::SetSkybox(Sky(0.25f));
    Step();
    Bitmap frame = Frame();
    auto at = [&](int x, int yFromBottom) { return frame.GetPixel(x, frame.Height() - 1 - yFromBottom); };
    EXPECT_TRUE(Near(at(270, 0), kRed));
    EXPECT_TRUE(Near(at(270, 240), kWhite)) << "the horizon a quarter up";
    EXPECT_TRUE(Near(at(270, 959), kBlue));
    // Half way from the horizon to the top: white and blue mixed.
    Color32 mid = at(270, 600);
    EXPECT_NEAR(mid.r, 128, 6);
    EXPECT_EQ(mid.b, 255);
    EXPECT_EQ(At(frame, 0, 600), At(frame, 539, 600)) << "level across";
}

TEST_F(SkyTest, WithoutTheClearModeOrASkyOrAShaderToDrawItTheClearColourStays) {
    struct Case {
        const char* name;
        bool clearWithSky;
        std::shared_ptr<Material> sky;
    };
    const Case cases[] = {
        {"camera clears flat", false, Sky(0.5f)},
        {"no sky material", true, nullptr},
        {"a shader with no drawer", true, std::make_shared<Material>("Test/NoSky")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera_->clearWithSky = c.clearWithSky;
        RenderSettings::SetSkybox(c.sky);
        Step();
        EXPECT_EQ(ScreenPixel(270, 10), Hex(kGrey));
        EXPECT_EQ(ScreenPixel(270, 950), Hex(kGrey));
    }
    EXPECT_EQ(log_.Count(LogLevel::Warning, "Test/NoSky"), 1) << "said once, not every frame";
}

TEST_F(SkyTest, OddHorizonsStayOnScreenAndAFreshWorldHasNoSky) {
    camera_->clearWithSky = true;
    const std::pair<float, const char*> horizons[] = {{-2.0f, "below"}, {3.0f, "above"}, {NAN, "not a number"}};
    for (auto [horizon, name] : horizons) {
        SCOPED_TRACE(name);
        RenderSettings::SetSkybox(Sky(horizon));
        Step();
        EXPECT_NE(ScreenPixel(270, 480), Hex(kGrey)) << "the sky still fills the screen";
    }
    World::Reset();
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

}  // namespace
