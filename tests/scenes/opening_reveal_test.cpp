// The main scene's opening reveal on its own: how the circle grows, that it
// waits behind the loading panel, and that it ends switched off.

#include "scenes/opening_reveal.h"

#include <gtest/gtest.h>

#include "effects/black_screen_spread_shader.h"
#include "engine/core/game_object.h"
#include "scenes/splash_scene.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using scenes::OpeningReveal;

namespace {

// The growth curve is checked first as plain arithmetic; the component is then stepped with fixed
// time steps on a camera that also carries the spread effect. The tests steer it through one
// thing, whether an active loading panel stands in the scene, and read the result from the
// spread's radius and the two enabled flags.
TEST(OpeningRevealRadius, GrowsFromNothingToPastTheCornersEasingOut) {
    const float open = OpeningReveal::OpenRadius(10);
    EXPECT_GE(open - BlackScreenSpreadShader::BandWidth(10), 0.5f) << "the band's inner edge passes the corners";
    struct Case {
        float elapsed, radius;
    };
    // Halfway, at 0.3 of 0.6 s, the curve gives 1 - (1 - 0.5)^2 = 0.75 of the open radius; times
    // before the start or past the end are held to the two ends.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.3f, 0.75f * open}, {0.6f, open}, {5, open}};
    for (const Case& c : cases)
        EXPECT_NEAR(OpeningReveal::RadiusAt(c.elapsed, 0.6f, 10), c.radius, 1e-4f) << "at " << c.elapsed << " s";
    EXPECT_EQ(OpeningReveal::RadiusAt(0, 0, 10), open) << "no duration: open at once";
}

class OpeningRevealTest : public testsupport::EngineTest {
protected:
    // The cover is never handed to the reveal: the two names from the splash scene are the only
    // link.
    void Build(bool withCover) {
        if (withCover) {
            GameObject* canvas = GameObject::Create(scenes::kSplashCanvasName);
            cover_ = GameObject::Create(scenes::kLoadingPanelName, canvas);
        }
        GameObject* camera = GameObject::Create("Main Camera");
        spread_ = camera->AddComponent<BlackScreenSpread>();
        reveal_ = camera->AddComponent<OpeningReveal>();
        reveal_->spread = spread_;
        spread_->useEdgeBlur = true;
    }
    GameObject* cover_ = nullptr;
    BlackScreenSpread* spread_ = nullptr;
    OpeningReveal* reveal_ = nullptr;
};

TEST_F(OpeningRevealTest, WaitsDarkBehindTheLoadingPanelThenOpensAndSwitchesOff) {
    Build(true);
    // Three seconds, five times the 0.6 s opening, so a reveal that ignored the panel would be
    // over by now.
    Step(30, 0.1f);
    EXPECT_TRUE(spread_->Enabled());
    EXPECT_EQ(spread_->radius, 0) << "dark while the panel covers the scene";
    EXPECT_EQ(spread_->center, (engine::Vec2{0.5f, 0.5f}));
    cover_->SetActive(false);
    Step(3, 0.1f);
    EXPECT_NEAR(spread_->radius, OpeningReveal::RadiusAt(0.3f, 0.6f, 10), 1e-4f);
    EXPECT_TRUE(spread_->Enabled());
    Step(3, 0.1f);
    EXPECT_FALSE(spread_->Enabled()) << "a still screen pays for no pass";
    EXPECT_FALSE(reveal_->Enabled());
}

TEST_F(OpeningRevealTest, WithoutTheSplashTheSceneShowsAtOnce) {
    Build(false);
    Step();
    EXPECT_FALSE(spread_->Enabled());
    EXPECT_FALSE(reveal_->Enabled());
}

}  // namespace
