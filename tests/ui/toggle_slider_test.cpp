// The toggle slider: SetToggle stores, shows and reports every state; the
// IsOn setter stores only; pointer input on the switch changes nothing.

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_fixture.h"
#include "ui/toggle_slider.h"

using engine::LogLevel;

namespace {

// Puts one switch on the canvas, with its own Image as the status image, and records the reported
// states in order.
class ToggleSliderTest : public pointertest::PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        // Both sprites use the same white texture and would look alike, so ShowsOn and ShowsOff
        // tell them apart by pointer.
        on_ = engine::Sprite::FromTexture(engine::Texture::White());
        off_ = engine::Sprite::FromTexture(engine::Texture::White());
        switchObj_ = Box(Root(), "switch", {100, 100}, {200, 80});
        image_ = switchObj_->GetComponent<engine::Image>();
        slider_ = switchObj_->AddComponent<Qev::ToggleSlider>();
        slider_->onoffSprites = {on_, off_};
        slider_->statusImg = image_;
        slider_->SetOnValueChanged([this](bool on) { reports_.push_back(on); });
    }
    bool ShowsOn() const { return image_->GetSprite() == on_; }
    bool ShowsOff() const { return image_->GetSprite() == off_; }

    std::shared_ptr<engine::Sprite> on_, off_;
    engine::GameObject* switchObj_ = nullptr;
    engine::Image* image_ = nullptr;
    Qev::ToggleSlider* slider_ = nullptr;
    std::vector<bool> reports_;
};

TEST_F(ToggleSliderTest, StartsOffAndShowsTheOffLook) {
    // The off look is applied when the component starts, so a frame has to run before the image
    // can be checked.
    Frame();
    EXPECT_FALSE(slider_->IsOn());
    EXPECT_TRUE(ShowsOff());
    EXPECT_TRUE(reports_.empty()) << "starting reports nothing";
}

TEST_F(ToggleSliderTest, SetToggleShowsAndReportsEveryCallAlsoWithoutAChange) {
    Frame();
    slider_->SetToggle(true, false);
    EXPECT_TRUE(ShowsOn());
    // Clearing the image makes the second, identical call prove that it sets the sprite again.
    // Otherwise the sprite left by the first call would satisfy the check.
    image_->SetSprite(nullptr);
    slider_->SetToggle(true, false);
    EXPECT_TRUE(slider_->IsOn());
    EXPECT_TRUE(ShowsOn()) << "the on look is shown again";
    slider_->SetToggle(false, true);
    EXPECT_TRUE(ShowsOff());
    // The repeated true is reported as well: one entry per call, not one per change.
    EXPECT_EQ(reports_, (std::vector<bool>{true, true, false}));
}

TEST_F(ToggleSliderTest, ToggleFlipsTheState) {
    Frame();
    slider_->Toggle();
    EXPECT_TRUE(slider_->IsOn());
    EXPECT_TRUE(ShowsOn());
    slider_->Toggle();
    EXPECT_FALSE(slider_->IsOn());
    EXPECT_EQ(reports_, (std::vector<bool>{true, false}));
}

TEST_F(ToggleSliderTest, TheIsOnSetterLeavesTheLookUntilStartOrSetToggle) {
    Frame();
    slider_->SetIsOn(true);
    EXPECT_TRUE(ShowsOff());
    EXPECT_TRUE(reports_.empty());

    // A switch set before it starts shows that state when it starts.
    engine::GameObject* other = Box(Root(), "other", {300, 300}, {100, 40});
    // The object is inactive while the slider is added and set up, so the slider cannot start
    // before its state is stored. Activating it afterwards lets Start show the on look without a
    // SetToggle call.
    other->SetActive(false);
    auto* early = other->AddComponent<Qev::ToggleSlider>();
    early->onoffSprites = {on_, off_};
    early->statusImg = other->GetComponent<engine::Image>();
    early->SetIsOn(true);
    other->SetActive(true);
    Frame();
    EXPECT_EQ(other->GetComponent<engine::Image>()->GetSprite(), on_);
}

TEST_F(ToggleSliderTest, PressDragAndReleaseOnTheSwitchChangeNothing) {
    Frame();
    // The box begins at (100, 100) and is 200 by 80, so the tap and both ends of the drag lie
    // inside it.
    Tap({150, 140});
    Drag({120, 140}, {280, 140});
    EXPECT_FALSE(slider_->IsOn());
    EXPECT_TRUE(ShowsOff());
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ToggleSliderTest, DragsOnTheSwitchOrItsHandleReachNoEnclosingList) {
    // The canvas stands in for a scroll list around the settings.
    Root()->AddComponent<pointertest::Recorder>();
    Box(Root(), "plain", {100, 400}, {200, 80});
    engine::GameObject* handle = Box(Root(), "handle", {100, 600}, {80, 80});
    handle->AddComponent<Qev::ToggleSliderHandle>();
    Frame();
    Drag({120, 440}, {280, 440});
    // This control drag shows that events do climb to the canvas. Without it, a recorder that
    // never hears anything would pass the check below too.
    ASSERT_EQ(pointertest::Recorder::Count("begin:canvas"), 1) << "a drag elsewhere reaches the list";
    Drag({120, 140}, {280, 140});
    // The handle is 80 wide, so this drag starts on it and ends well outside. Leaving the handle
    // halfway must not pass the drag on to the canvas either.
    Drag({120, 640}, {280, 640});
    EXPECT_EQ(pointertest::Recorder::Count("begin:canvas"), 1);
    EXPECT_FALSE(slider_->IsOn());
}

TEST_F(ToggleSliderTest, MissingLooksKeepTheStateAndAreReportedOnce) {
    // One sprite is too few even for the on look it could supply. Starting and both SetToggle
    // calls each need a look, yet the warning appears once, while the state and the reports go on
    // as usual.
    slider_->onoffSprites = {on_};
    Frame();
    slider_->SetToggle(false, false);
    slider_->SetToggle(true, false);
    EXPECT_TRUE(slider_->IsOn());
    EXPECT_EQ(reports_, (std::vector<bool>{false, true}));
    EXPECT_EQ(log_.Count(LogLevel::Warning, "[ToggleSlider] switch needs a statusImg and two onoffSprites"), 1);
}

}  // namespace
