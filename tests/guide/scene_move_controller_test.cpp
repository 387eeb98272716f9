/*
 * Drives a SceneMoveController with pointer input, one frame at a time, and checks where the main
 * camera ends up. The fixture makes the camera first; MakeController then adds a scene box and
 * runs a frame, so the limits exist before a test presses. PressAndDrag, Release and Settle
 * usually follow in that order and share pointer_ and camera_: the drag leaves the pointer down,
 * the release may start a fling, and settling waits it out. Pointer positions are in pixels,
 * camera positions in world units.
 */
#include "guide/scene_move_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A 540 x 960 screen, an orthographic size of 5: 96 pixels make one world
// unit, and the view is 2.8125 units wide either side of the camera and 5
// high. The scene box is 40 x 30 round the origin, inset by 1: the camera
// keeps x within [-16.1875, 16.1875] and y within [-9, 9].
constexpr float kPixelsPerUnit = 96;
// Half the box, less the margin, less half the view: 20 - 1 - 2.8125 across and 15 - 1 - 5
// upwards.
constexpr float kLimitX = 16.1875f;
constexpr float kLimitY = 9;
const Vec2 kCentre{270, 480};

class SceneMoveControllerTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The input state is static and PressAndDrag leaves the pointer down, so it is cleared
        // before and after each test; a held press could otherwise run on into the next one.
        engine::Input::Reset();
        engine::GameObject* eye = engine::GameObject::Create("camera");
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->isMain = true;
        camera_->orthographicSize = 5;
        eye->GetTransform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        engine::Input::Reset();
        UITest::TearDown();
    }

    // The scene object: its box both takes the presses and bounds the view.
    SceneMoveController* MakeController(Vec2 boxSize = {40, 30}, Vec3 margin = {1, 1, 0}, Vec2 smooth = {2, 2}) {
        engine::GameObject* scene = engine::GameObject::Create("scene");
        auto* box = scene->AddComponent<engine::BoxCollider2D>();
        box->size = boxSize;
        auto* controller = scene->AddComponent<SceneMoveController>();
        controller->m_sceneBoxCollider2D = box;
        controller->m_margin = margin;
        controller->m_smooth = smooth;
        Frame();  // Start: the limits are taken
        return controller;
    }

    void Frame() {
        Step();
        // Closed after the step, so a press or move made before Frame() is still there when the
        // components update.
        engine::Input::EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until the fling has surely ended, noting where the camera went.
    void Settle(std::vector<Vec3>* path = nullptr) {
        // 90 frames are 1.5 s at 60 a second. The path takes every frame's position, so a brief
        // overshoot shows even when the camera ends in the right place.
        for (int i = 0; i < 90; ++i) {
            Frame();
            if (path) path->push_back(Camera());
        }
    }

    // Presses at the centre and drags by `step` pixels a frame for `frames`
    // frames; the pointer stays down.
    void PressAndDrag(Vec2 step, int frames) {
        pointer_ = kCentre;
        engine::Input::PressPointer(pointer_);
        // The press gets a frame of its own, so the first move is measured from kCentre: one step
        // of 96 pixels takes the pointer from x 270 to 366 and the camera from 0 to -1.
        Frame();
        for (int i = 0; i < frames; ++i) {
            pointer_ = pointer_ + step;
            engine::Input::MovePointer(pointer_);
            Frame();
        }
    }
    void Release() {
        engine::Input::ReleasePointer(pointer_);
        Frame();
    }

    Vec3 Camera() const { return camera_->GetTransform()->Position(); }
    void PlaceCamera(Vec2 at) { camera_->GetTransform()->SetPosition({at.x, at.y, -10}); }

    engine::Camera* camera_ = nullptr;
    // Kept between calls, so a test can drag on from where PressAndDrag stopped, and Release lets
    // go at the last point without adding a move.
    Vec2 pointer_;
};

TEST_F(SceneMoveControllerTest, FirstActiveInstanceIsTheInstance) {
    SceneMoveController* first = MakeController();
    MakeController();
    EXPECT_EQ(SceneMoveController::GetInstance(), first);
    // The second controller is still there, but it does not take over: once the first is gone
    // there is no instance.
    engine::GameObject::Destroy(first->GetGameObject());
    Frame();
    EXPECT_EQ(SceneMoveController::GetInstance(), nullptr) << "a destroyed instance is none";
}

TEST_F(SceneMoveControllerTest, PressOverUIDoesNotPan) {
    MakeController();
    engine::GameObject* canvas = engine::CreateUIObject("canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::CreateUIObject("panel", canvas);
    // Larger than the 540 x 960 screen, so the press at kCentre lands on the panel. If it did pan,
    // five moves of 48 and 30 pixels would shift the camera by 2.5 and 1.5625 units.
    engine::RectOf(panel)->SetSizeDelta({2000, 2000});
    panel->AddComponent<engine::Image>();

    PressAndDrag({48, 30}, 5);
    Release();
    Settle();
    EXPECT_EQ(Camera(), Vec3(0, 0, -10));
}

TEST_F(SceneMoveControllerTest, DraggingFollowsTheFinger) {
    MakeController();
    // The camera goes against the finger, which keeps the scene under it: 96 pixels right is x -1,
    // 48 pixels down is y +0.5.
    PressAndDrag({kPixelsPerUnit, -kPixelsPerUnit / 2}, 1);
    EXPECT_NEAR(Camera().x, -1, 1e-4);
    EXPECT_NEAR(Camera().y, 0.5f, 1e-4);
    pointer_ = pointer_ + Vec2{kPixelsPerUnit, -kPixelsPerUnit / 2};
    engine::Input::MovePointer(pointer_);
    Frame();
    EXPECT_NEAR(Camera().x, -2, 1e-4);
    EXPECT_NEAR(Camera().y, 1, 1e-4);
    EXPECT_EQ(Camera().z, -10) << "the pan never changes z";
    Frame();  // the finger rests: so does the scene
    EXPECT_NEAR(Camera().x, -2, 1e-4);
}

TEST_F(SceneMoveControllerTest, DraggingAgainstAnEdgeStaysOnTheLimit) {
    struct Case {
        Vec2 step;
        Vec2 expected;
    };
    const Case cases[] = {
        {{kPixelsPerUnit * 4, 0}, {-kLimitX, 0}},
        {{-kPixelsPerUnit * 4, 0}, {kLimitX, 0}},
        {{0, kPixelsPerUnit * 3}, {0, -kLimitY}},
        {{-kPixelsPerUnit * 4, -kPixelsPerUnit * 3}, {kLimitX, kLimitY}},
    };
    MakeController();
    for (const Case& c : cases) {
        PlaceCamera({0, 0});
        // Eight moves are more than enough: at 4 units a frame x meets 16.1875 on the fifth, at 3
        // a frame y meets 9 on the third. The pointer runs far off the screen meanwhile, and those
        // moves have to count too.
        PressAndDrag(c.step, 8);
        EXPECT_FLOAT_EQ(Camera().x, c.expected.x) << c.step.x << "," << c.step.y;
        EXPECT_FLOAT_EQ(Camera().y, c.expected.y) << c.step.x << "," << c.step.y;
        Release();
        // The fling has to be over before the next case places the camera, or it could carry the
        // camera away from the new start.
        Settle();
    }
}

TEST_F(SceneMoveControllerTest, FlingCarriesOnInsideTheBox) {
    struct Case {
        const char* name;
        Vec2 start;      // camera before the drag
        Vec2 step;       // pixels a frame
        Vec2 expected;   // where the fling ends
    };
    // One unit dragged, then 1.5 x the fling distance of 2 on, unless the
    // limit comes first.
    const Case cases[] = {
        {"middle, rightwards", {0, 0}, {kPixelsPerUnit, 0}, {-1 - 3, 0}},
        {"middle, up and left", {0, 0}, {-kPixelsPerUnit, kPixelsPerUnit}, {1 + 3, -1 - 3}},
        {"near the left edge", {-14, 0}, {kPixelsPerUnit, 0}, {-kLimitX, 0}},
        {"near the top edge", {0, 7.5f}, {0, -kPixelsPerUnit}, {0, kLimitY}},
        {"on the corner", {kLimitX, -kLimitY}, {-kPixelsPerUnit, kPixelsPerUnit}, {kLimitX, -kLimitY}},
    };
    MakeController();
    for (const Case& c : cases) {
        PlaceCamera(c.start);
        // Near the left edge the drag takes x from -14 to -15; 3 more would be -18, so the fling
        // stops at -16.1875. The diagonal case goes 3 units on each axis, not 3 along the slope.
        PressAndDrag(c.step, 1);
        Release();
        std::vector<Vec3> path;
        Settle(&path);
        for (const Vec3& at : path) {
            ASSERT_LE(std::abs(at.x), kLimitX + 1e-4f) << c.name;
            ASSERT_LE(std::abs(at.y), kLimitY + 1e-4f) << c.name;
        }
        EXPECT_NEAR(Camera().x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(Camera().y, c.expected.y, 1e-3) << c.name;
        EXPECT_EQ(Camera().z, -10) << c.name;
    }
}

TEST_F(SceneMoveControllerTest, FlingAfterComingToRestCarriesOnlyTheLastSmallStep) {
    struct Case {
        const char* name;
        float lastPixels;  // the last drag frame's move, under 0.01 units
    };
    const Case cases[] = {{"still", 0}, {"creeping right", 0.5f}, {"creeping left", -0.75f}};
    MakeController();
    for (const Case& c : cases) {
        PlaceCamera({0, 0});
        PressAndDrag({kPixelsPerUnit, 0}, 1);
        pointer_ = pointer_ + Vec2{c.lastPixels, 0};
        engine::Input::MovePointer(pointer_);
        Frame();
        // For 0.5 pixels the step is 0.0052 units: the camera stands at -1.0052 and the fling adds
        // 1.5 times the step, ending near -1.0130. A full fling would have ended at -4.
        float step = c.lastPixels / kPixelsPerUnit;
        ASSERT_NEAR(Camera().x, -1 - step, 1e-4) << c.name;
        Release();
        Settle();
        EXPECT_NEAR(Camera().x, -1 - step - 1.5f * step, 1e-4) << c.name;
        EXPECT_NEAR(Camera().y, 0, 1e-4) << c.name << ": y rested the whole time";
    }
}

TEST_F(SceneMoveControllerTest, ViewWiderThanTheBoxTakesOneOfTheCrossedLimits) {
    // A box 4 wide: the lower x limit is -2 + 2.8125, the upper one 2 - 2.8125.
    SceneMoveController* controller = MakeController({4, 30}, {0, 0, 0});
    engine::GameObject* target = engine::GameObject::Create("target");
    struct Case {
        float targetX;
        float expectedX;
    };
    // With the limits crossed, the lower one, 0.8125, is tried first: a target below it lands
    // there, even at 0.5. 0.9 is not below it but is above the upper limit, so it lands on
    // -0.8125.
    const Case cases[] = {{0, 0.8125f}, {0.5f, 0.8125f}, {0.9f, -0.8125f}, {-5, 0.8125f}, {5, -0.8125f}};
    for (const Case& c : cases) {
        target->GetTransform()->SetPosition({c.targetX, 0, 0});
        controller->MoveCameraToTarget(target, false);
        EXPECT_FLOAT_EQ(Camera().x, c.expectedX) << c.targetX;
    }
}

TEST_F(SceneMoveControllerTest, MoveCameraToTargetAtOnceOrOverASecondWithinTheLimits) {
    SceneMoveController* controller = MakeController();
    engine::GameObject* target = engine::GameObject::Create("target");
    target->GetTransform()->SetPosition({5, 3, 7});
    controller->MoveCameraToTarget(target, false);
    EXPECT_EQ(Camera(), Vec3(5, 3, -10)) << "centred, z kept";

    target->GetTransform()->SetPosition({100, -100, 0});
    controller->MoveCameraToTarget(target, false);
    EXPECT_EQ(Camera(), Vec3(kLimitX, -kLimitY, -10));

    PlaceCamera({0, 0});
    target->GetTransform()->SetPosition({-12, 100, 0});
    controller->MoveCameraToTarget(target, true);
    EXPECT_EQ(Camera(), Vec3(0, 0, -10)) << "the tween has not run yet";
    // y is near 4.5 here because the tween heads for the limited point (-12, 9). Heading for 100
    // and cutting off at the limit would already show 9.
    Frames(30);  // half way, where in-out quad is half done
    EXPECT_NEAR(Camera().x, -6, 0.3);
    EXPECT_NEAR(Camera().y, kLimitY / 2, 0.3);
    Frames(40);
    EXPECT_NEAR(Camera().x, -12, 1e-4);
    EXPECT_NEAR(Camera().y, kLimitY, 1e-4);
    EXPECT_EQ(Camera().z, -10);

    controller->MoveCameraToTarget(nullptr, true);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "MoveCameraToTarget")) << "a missing target is logged, not followed";
}

}  // namespace
