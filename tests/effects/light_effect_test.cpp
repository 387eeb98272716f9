/*
 * Drives a light component frame by frame and checks the angle it sets and the seconds it has
 * counted. Each test moves time through Seconds and reads the result through Angle, so the
 * expected degrees are scaled seconds times 90.
 */
#include "effects/light_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"

using engine::Vec3;

namespace {

class LightEffectTest : public testsupport::EngineTest {
protected:
    // Frames of a tenth of a second: exact in the sums below.
    void Seconds(float seconds) { Step(int(std::lround(seconds * 10)), 0.1f); }
    // Read as stored, not wrapped: four seconds are expected to give 360, not 0.
    float Angle() const { return light_->GetTransform()->LocalEulerAngles().z; }

    void SetUp() override {
        EngineTest::SetUp();
        go_ = engine::GameObject::Create("light");
        light_ = go_->AddComponent<LightEffect>();
    }

    engine::GameObject* go_ = nullptr;
    LightEffect* light_ = nullptr;
};

TEST_F(LightEffectTest, TurnsNinetyDegreesASecondOfGameTimeAboutZOnly) {
    struct Case {
        float seconds, timeScale, degrees;
    };
    // Two seconds at half scale count as one, hence 90 degrees; at scale 0 nothing is counted.
    const Case cases[] = {{1, 1, 90}, {4, 1, 360}, {2, 0.5f, 90}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at time scale " << c.timeScale);
        // One component serves the whole table, so its count goes back to zero before each case.
        light_->m_elapsed = 0;
        // The tilt about x and y must be gone afterwards, even at time scale 0, so the component
        // has to write the full rotation on a frame that adds no time.
        go_->GetTransform()->SetLocalEulerAngles({30, 40, 0});
        engine::Time::SetTimeScale(c.timeScale);
        Seconds(c.seconds);
        EXPECT_NEAR(Angle(), c.degrees, 0.01f);
        EXPECT_NEAR(light_->m_elapsed, c.degrees / 90, 0.001f);
        EXPECT_EQ(go_->GetTransform()->LocalEulerAngles().x, 0);
        EXPECT_EQ(go_->GetTransform()->LocalEulerAngles().y, 0);
    }
}

// Six seconds pass but two count: one before the pauses and one after, so the end is 180 degrees
// and not 540.
TEST_F(LightEffectTest, CountsOnlyWhileEnabledOnAnActiveObjectAndGoesOnFromWhereItStood) {
    Seconds(1);
    light_->SetEnabled(false);
    Seconds(2);
    EXPECT_NEAR(Angle(), 90, 0.01f);
    light_->SetEnabled(true);
    go_->SetActive(false);
    Seconds(2);
    EXPECT_NEAR(light_->m_elapsed, 1, 0.001f);
    go_->SetActive(true);
    Seconds(1);
    EXPECT_NEAR(Angle(), 180, 0.01f);
}

}  // namespace
