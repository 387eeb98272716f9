// The toolkit demo driven through the real pointer path: a tap presses the
// button once, a drag scrolls the list, which settles within its bounds.

#include "engine/app/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform_utility.h"
#include "support/ui_demo.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

class UIDemoTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::Reset();
        testsupport::BuildUIDemo(demo_);
        Frame(2);
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Input::EndFrame();
        }
    }
    Vec2 CentreOf(GameObject* go) {
        Vec2 p;
        EXPECT_TRUE(EventSystem::ScreenCenterOf(go, p));
        return p;
    }
    testsupport::UIDemo demo_;
};

TEST_F(UIDemoTest, TapPressesTheButtonOnce) {
    Vec2 p = CentreOf(demo_.button->GetGameObject());
    Input::PressPointer(p);
    Frame();
    Input::ReleasePointer(p);
    Frame();
    EXPECT_EQ(demo_.clicks, 1);
    EXPECT_EQ(demo_.buttonLabel->GetText(), "Pressed 1");
}

TEST_F(UIDemoTest, DragScrollsTheListAndItSettlesInsideItsBounds) {
    Vec2 start = CentreOf(demo_.list->GetGameObject());
    EXPECT_NEAR(demo_.list->VerticalNormalizedPosition(), 1.0f, 1e-3);  // at the top
    Input::PressPointer(start);
    Frame();
    for (int i = 1; i <= 6; ++i) {
        Input::MovePointer(start + Vec2{0, 40.0f * i});  // the finger pushes the rows up
        Frame();
    }
    Input::ReleasePointer(start + Vec2{0, 240});
    Frame();
    float released = demo_.list->VerticalNormalizedPosition();
    EXPECT_LT(released, 1.0f);
    EXPECT_EQ(demo_.clicks, 0);
    Frame(240);  // inertia runs out
    float settled = demo_.list->VerticalNormalizedPosition();
    EXPECT_LT(settled, released);  // it kept gliding
    EXPECT_GE(settled, 0.0f);
    EXPECT_LE(settled, 1.0f);
    EXPECT_NEAR(demo_.list->Velocity().y, 0.0f, 1.0f);
    SaveScreenshot("ui_demo");
}

}  // namespace
