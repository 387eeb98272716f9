// The screen back button: invisible on the home screen, fading in and out
// as the player leaves and returns, and going Back when tapped.

#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screen_fixture.h"
#include "ui/screen_back_button.h"

using namespace screentest;

namespace {

// Adds a real button to the screen fixture. The fade of 0.5 s takes five frames, so two frames
// leave it partway and five complete it.
class ScreenBackButtonTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        buttonObj_ = engine::CreateUIObject("back", canvas_);
        engine::RectTransform* rt = engine::RectOf(buttonObj_);
        // Anchors and pivot in the top left corner make the 100 x 100 button cover the spot that
        // Tap() presses, 50 in from the left and 50 down from the top. Moving or resizing it means
        // changing Tap() too.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({100, 100});
        buttonObj_->AddComponent<engine::Image>();
        buttonObj_->AddComponent<engine::Button>();
        back_ = buttonObj_->AddComponent<Qev::ScreenBackButton>();
        back_->fadeDuration = 0.5f;
    }
    float ButtonAlpha() const { return engine::CanvasGroup::AlphaFor(buttonObj_); }
    // Press and release each get a frame of their own, so the button sees the pointer go down
    // before it comes up.
    void Tap() {
        engine::Vec2 p{50, static_cast<float>(engine::Application::ScreenHeight()) - 50};
        engine::Input::PressPointer(p);
        Frames(1);
        engine::Input::ReleasePointer(p);
        Frames(1);
    }

    engine::GameObject* buttonObj_ = nullptr;
    Qev::ScreenBackButton* back_ = nullptr;
};

TEST_F(ScreenBackButtonTest, FadesInAwayFromHomeAndOutOnTheWayBack) {
    Start();
    EXPECT_FLOAT_EQ(ButtonAlpha(), 0);
    manager_->Show("pack");
    Frames(2);
    EXPECT_GT(ButtonAlpha(), 0);
    EXPECT_LT(ButtonAlpha(), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(ButtonAlpha(), 1);
    manager_->Show("game");
    Frames(5);
    EXPECT_FLOAT_EQ(ButtonAlpha(), 1) << "a switch between other screens changes nothing";
    manager_->Home();
    Frames(5);
    EXPECT_FLOAT_EQ(ButtonAlpha(), 0);
}

TEST_F(ScreenBackButtonTest, TapGoesBack) {
    Start();
    manager_->Show("pack");
    manager_->Show("game");
    Frames(5);
    Tap();
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
}

TEST_F(ScreenBackButtonTest, DestroyedButtonNoLongerFollowsTheSwitches) {
    Start();
    // Counted after Start() and compared as a difference, because the fixture has a listener of
    // its own on this event.
    const size_t withButton = manager_->OnSwitchingScreens.ListenerCount();
    engine::GameObject::DestroyImmediate(buttonObj_);
    manager_->Show("pack");
    Frames(5);
    EXPECT_EQ(manager_->OnSwitchingScreens.ListenerCount(), withButton - 1) << "the button's listener is gone";
}

}  // namespace
