/*
 * Drives scripted pointer input through whole engine frames and compares the letters each Recorder
 * has collected; one test checks the collider's bounds directly. A test places boxes, changes the
 * pointer, then calls Frame so that the change is handled. Input and Application keep static
 * state, so it is reset around each test.
 */
#include "engine/physics/collider_pointer_events.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// Adds one letter per call, so a single string comparison checks both the order and the number of
// calls.
class Recorder : public Component, public IColliderPointerHandler {
    ENGINE_COMPONENT(Recorder)
    std::string calls;
    void OnMouseDown() override { calls += "D"; }
    void OnMouseDrag() override { calls += "d"; }
    void OnMouseUp() override { calls += "U"; }
};

// A 100 x 100 screen through a camera of size 5 at the origin: one world
// unit is 10 pixels and the centre pixel is (50, 50).
class ColliderPointerEventsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Application::SetScreenSize(100, 100);
        GameObject* eye = GameObject::Create("camera");
        eye->AddComponent<Camera>()->isMain = true;
        eye->GetTransform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        Input::Reset();
        Application::Reset();
        EngineTest::TearDown();
    }
    Recorder* MakeBox(Vec3 at, Vec2 size) {
        GameObject* go = GameObject::Create("box");
        go->GetTransform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->size = size;
        return go->AddComponent<Recorder>();
    }
    void Frame() {
        Step();
        // Comes after Step, so that pointer changes made before Frame are still there for Step to
        // handle.
        Input::EndFrame();
    }
};

TEST_F(ColliderPointerEventsTest, BoundsFollowPositionOffsetAndScale) {
    GameObject* go = GameObject::Create("box");
    go->GetTransform()->SetPosition({2, 3, 0});
    go->GetTransform()->SetLocalScale({-2, 1, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {4, 2};
    box->offset = {1, 1};
    // The centre is x = 2 + 1 * -2 = 0 and y = 3 + 1 = 4, the size 4 * 2 = 8 by 2. A negative
    // scale mirrors the offset, yet the minimum stays below the maximum.
    EXPECT_EQ(box->Bounds(), Rect::MinMax(-4, 3, 4, 5));
    EXPECT_TRUE(box->OverlapPoint({-3.9f, 4.9f}));
    EXPECT_FALSE(box->OverlapPoint({2, 2.9f}));
}

TEST_F(ColliderPointerEventsTest, PressedColliderGetsDragsAndTheReleaseAnywhere) {
    Recorder* inside = MakeBox({0, 0, 0}, {2, 2});
    Recorder* elsewhere = MakeBox({3, 0, 0}, {2, 2});
    Frame();

    // 0.2 units off the centre on each axis, inside the first box, which reaches 1 unit each way.
    Input::PressPointer({52, 48});
    Frame();
    Input::MovePointer({90, 90});  // off the box: the drag goes on
    Frame();
    Frame();
    Input::ReleasePointer({90, 90});
    Frame();
    Frame();
    EXPECT_EQ(inside->calls, "DddU");
    EXPECT_EQ(elsewhere->calls, "");

    // 4.5 units off the centre on both axes. The unchanged string below also shows that the
    // earlier press has not lingered.
    Input::PressPointer({5, 5});  // over no collider
    Frame();
    Input::ReleasePointer({5, 5});
    Frame();
    EXPECT_EQ(inside->calls, "DddU");
}

TEST_F(ColliderPointerEventsTest, NearestOfOverlappingCollidersTakesThePress) {
    // Both boxes cover the centre pixel. From the camera at z = -10 they are 15 and 11 units away,
    // and the farther one is made first, so being older does not win.
    Recorder* far = MakeBox({0, 0, 5}, {4, 4});
    Recorder* near = MakeBox({0, 0, 1}, {4, 4});
    Frame();
    // Press and release fall within one frame, and both still arrive, in order and without a drag.
    Input::PressPointer({50, 50});
    Input::ReleasePointer({50, 50});
    Frame();
    EXPECT_EQ(near->calls, "DU");
    EXPECT_EQ(far->calls, "");
}

}  // namespace
