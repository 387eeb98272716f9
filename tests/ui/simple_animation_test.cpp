// SimpleAnimation: spin, float and scale pulse, each frame of game time.

#include <vector>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"
#include "ui/simple_animation.h"

using engine::GameObject;
using engine::Mat4;
using engine::Vec3;

namespace {

// SetUp turns on the master switch and leaves the three effects to the tests, so a test enables
// just the effect it measures. The engine objects are held by raw pointer and are not freed here.
class SimpleAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        anim_ = GameObject::Create("spinner")->AddComponent<SimpleAnimation>();
        anim_->isAnimated = true;
        t_ = anim_->GetTransform();
    }
    // Samples z after each frame. Steps of 0.25 are exact in binary, so callers can compare the
    // floats with plain equality.
    std::vector<float> Zs(int frames, float dt = 0.25f) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            out.push_back(t_->LocalPosition().z);
        }
        return out;
    }

    SimpleAnimation* anim_ = nullptr;
    engine::Transform* t_ = nullptr;
};

TEST_F(SimpleAnimationTest, MasterSwitchOffMovesNothing) {
    anim_->isAnimated = false;
    // All three effects get a speed, so isAnimated alone is what keeps the object still.
    anim_->isRotating = anim_->isFloating = anim_->isScaling = true;
    anim_->rotationAngle = {0, 0, 90};
    anim_->rotationSpeed = 1;
    anim_->floatSpeed = 1;
    anim_->scaleSpeed = 1;
    anim_->endScale = {2, 2, 2};
    Step(4, 0.25f);
    EXPECT_EQ(t_->LocalEulerAngles(), Vec3{});
    EXPECT_EQ(t_->LocalPosition(), Vec3{});
    EXPECT_EQ(t_->LocalScale(), Vec3::One());
    EXPECT_EQ(anim_->FloatTimer(), 0) << "the timers pause too";
}

TEST_F(SimpleAnimationTest, SpinTurnsByAngleTimesSpeedPerSecond) {
    anim_->isRotating = true;
    anim_->rotationAngle = {0, 0, 90};
    anim_->rotationSpeed = 2;
    Step(3, 0.25f);
    // Three quarter-second frames give 0.75 s, and 90 * 2 * 0.75 = 135 degrees.
    EXPECT_FLOAT_EQ(t_->LocalEulerAngles().z, 135);
}

TEST_F(SimpleAnimationTest, SpinTurnsAboutTheObjectsOwnAxes) {
    struct Case {
        Vec3 start, anglePerSecond;
    };
    const Case cases[] = {
        {{0, 0, 90}, {90, 0, 0}},
        {{10, 20, 30}, {0, 40, 0}},
        {{0, 0, 0}, {180, 0, 0}},  // straight up: the angles lock
        {{0, 30, 0}, {20, 0, 60}},
    };
    for (const Case& c : cases) {
        t_->SetLocalEulerAngles(c.start);
        anim_->isRotating = true;
        anim_->rotationAngle = c.anglePerSecond;
        anim_->rotationSpeed = 1;
        Step(1, 0.5f);
        // The frame's turn stands on the right of the start rotation, which makes it a turn about
        // the object's own axes. In the first case that turn is 45 degrees about x. Matrices are
        // compared because different Euler angles can describe the same orientation.
        Mat4 expected = Mat4::RotateEuler(c.start) * Mat4::RotateEuler(c.anglePerSecond * 0.5f);
        Mat4 got = Mat4::RotateEuler(t_->LocalEulerAngles());
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row)
                EXPECT_NEAR(got.m[col][row], expected.m[col][row], 1e-5)
                    << c.anglePerSecond.x << "," << c.anglePerSecond.y << "," << c.anglePerSecond.z;
    }
}

TEST_F(SimpleAnimationTest, FloatSwingsOnePeriodEachSideOfItsStart) {
    anim_->isFloating = true;
    anim_->floatSpeed = 1;
    anim_->floatRate = 0.5f;
    // The first stretch up lasts two frames and the later ones four, so the swing stays centred on
    // the start: up to 2, down to -2, up again.
    EXPECT_EQ(Zs(10), (std::vector<float>{1, 2, 1, 0, -1, -2, -1, 0, 1, 2}));
}

TEST_F(SimpleAnimationTest, ZeroFloatRateFlipsEverySecondFrameAfterTheFirst) {
    anim_->isFloating = true;
    anim_->floatSpeed = 1;
    anim_->floatRate = 0;
    EXPECT_EQ(Zs(7), (std::vector<float>{1, 0, -1, 0, 1, 0, -1}));
}

TEST_F(SimpleAnimationTest, FloatStepIsPerFrameSoDistanceGrowsWithFrameRate) {
    anim_->isFloating = true;
    anim_->floatSpeed = 1;
    // A long rate keeps the direction from turning during the test, so the distance is simply the
    // number of frames times floatSpeed.
    anim_->floatRate = 100;
    Step(2, 0.5f);
    EXPECT_FLOAT_EQ(t_->LocalPosition().z, 2);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(t_->LocalPosition().z, 6) << "the same second at twice the frames goes twice as far";
}

TEST_F(SimpleAnimationTest, FloatFollowsTheTurnedZAxis) {
    // A quarter turn about y points the local z axis along the parent's x, so one step of 3 shows
    // up in x.
    t_->SetLocalEulerAngles({0, 90, 0});
    anim_->isFloating = true;
    anim_->floatSpeed = 3;
    anim_->floatRate = 100;
    Step(1, 0.25f);
    Vec3 p = t_->LocalPosition();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
}

TEST_F(SimpleAnimationTest, PulseEasesTowardOneEndThenTheOther) {
    anim_->isScaling = true;
    anim_->startScale = {1, 1, 1};
    anim_->endScale = {3, 3, 3};
    anim_->scaleSpeed = 2;  // half the remaining way per quarter second
    anim_->scaleRate = 0.5f;
    t_->SetLocalScale({1, 1, 1});
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.25f);
        xs.push_back(t_->LocalScale().x);
    }
    // The first two frames halve the way to 3 (1, 2, 2.5). The pulse then turns, and the next two
    // halve the way to 1 (1.75, 1.375).
    EXPECT_EQ(xs, (std::vector<float>{2, 2.5f, 1.75f, 1.375f}));
    EXPECT_TRUE(anim_->ScaleToEnd()) << "turned twice";
}

TEST_F(SimpleAnimationTest, FastPulseJumpsToItsTarget) {
    anim_->isScaling = true;
    anim_->endScale = {2, 4, 6};
    // 10 * 0.25 = 2.5 is more than the whole way. The step must stop at the target instead of
    // overshooting it.
    anim_->scaleSpeed = 10;
    anim_->scaleRate = 100;
    Step(1, 0.25f);
    EXPECT_EQ(t_->LocalScale(), (Vec3{2, 4, 6}));
}

}  // namespace
