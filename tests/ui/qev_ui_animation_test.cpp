// Qev::UIAnimation's own operation: SwapText fades a label out, changes its
// string at the middle and fades it back in to full opacity.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"
#include "ui/qev_ui_animation.h"

using engine::Color;
using engine::LogLevel;

namespace {

// Runs SwapText on a label in quarter-second frames and reads its alpha, string and animation
// components. A swap is two chained colour animations: the end of the fade-out sets the string and
// starts the fade-in. A swap made during a fade-out reuses that animation and adds its own step to
// the finish callback.
class SwapTextTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        label_ = engine::CreateUIObject("label")->AddComponent<engine::Text>();
        label_->SetText("old");
    }
    void Quarter(int n = 1) { Step(n, 0.25f); }
    int Animations() const {
        std::vector<Qev::UIAnimation*> all;
        label_->GetGameObject()->GetComponents<Qev::UIAnimation>(all);
        return static_cast<int>(all.size());
    }

    engine::Text* label_ = nullptr;
};

TEST_F(SwapTextTest, StringChangesAtTheMiddleAndTheLabelEndsOpaque) {
    label_->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    Qev::UIAnimation::SwapText(label_, "new", 1);
    // Ease-out halves of half a second each, starting from alpha 1.
    const float alphas[] = {0.125f, 0, 0.875f, 1};
    const char* texts[] = {"old", "new", "new", "new"};
    for (int frame = 0; frame < 4; ++frame) {
        Quarter();
        EXPECT_FLOAT_EQ(label_->GetColor().a, alphas[frame]) << "frame " << frame + 1;
        EXPECT_EQ(label_->GetText(), texts[frame]) << "frame " << frame + 1;
    }
    Color c = label_->GetColor();
    // The fade must touch the alpha alone, so red, green and blue are compared with the colour set
    // at the start.
    EXPECT_EQ((Color{c.r, c.g, c.b, 1}), (Color{0.2f, 0.4f, 0.6f, 1}));
    Quarter();
    EXPECT_EQ(Animations(), 0) << "both halves remove themselves";
}

TEST_F(SwapTextTest, SecondSwapTakesOverTheRunningFadeAndTheLaterStringStays) {
    Qev::UIAnimation::SwapText(label_, "first", 1);
    Quarter();
    Qev::UIAnimation::SwapText(label_, "second", 1);
    EXPECT_EQ(Animations(), 1) << "the running fade-out was reused";
    auto* fade = Qev::UIAnimation::GetAnimation(label_->GetGameObject(), Qev::UIAnimation::UIAnimationType::Color);
    EXPECT_EQ(fade->OnAnimationFinished().Count(), 2u) << "both replacement steps wait for its end";
    // The second swap restarted the half-second fade, so it ends after two quarters. Both steps
    // then run in order, and "second" is written last.
    Quarter(2);
    EXPECT_EQ(label_->GetText(), "second");
    Quarter(2);
    EXPECT_FLOAT_EQ(label_->GetColor().a, 1);
    EXPECT_EQ(label_->GetText(), "second");
}

TEST_F(SwapTextTest, LabelDestroyedMidwayIsLeftAlone) {
    Qev::UIAnimation::SwapText(label_, "new", 1);
    Quarter();
    engine::GameObject::Destroy(label_->GetGameObject());
    // These frames pass the moment when the string would change and the fade-in would start.
    Quarter(4);
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(SwapTextTest, MissingLabelIsReported) {
    Qev::UIAnimation::SwapText(nullptr, "x", 1);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[UIAnimation] SwapText needs a live Text"));
}

}  // namespace
