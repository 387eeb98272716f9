// Sliders: the value rules, the fill and handle along each direction, and
// setting the value by pressing and dragging.

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "pointer_fixture.h"

using namespace engine;

namespace {

// A 500 x 40 slider with its corner at (20, 100): the track runs from x 20
// to 520, the handle is 40 units wide.
class SliderTest : public pointertest::PointerTest {
protected:
    // Both areas stretch over the whole slider, so the track is the full 500 units and a value v
    // lies at screen x = 20 + 500 * v. The listener is added last, and tests compare `changes_`
    // exactly, so setup must not leave entries in it.
    void SetUp() override {
        PointerTest::SetUp();
        GameObject* go = Box(Root(), "slider", {20, 100}, {500, 40});
        slider_ = go->AddComponent<Slider>();
        GameObject* fillArea = CreateUIObject("fillArea", go);
        StretchToParent(RectOf(fillArea));
        // No size of its own: the fill covers just the span between the anchors that the slider
        // sets.
        fill_ = Box(fillArea, "fill", {0, 0}, {0, 0});
        RectOf(fill_)->SetPivot({0.5f, 0.5f});
        // Presses over the fill pass through to the slider's own image behind it.
        fill_->GetComponent<Image>()->raycastTarget = false;
        GameObject* handleArea = CreateUIObject("handleArea", go);
        StretchToParent(RectOf(handleArea));
        handle_ = Box(handleArea, "handle", {0, 0}, {40, 0});
        // With the pivot in the middle, the handle's centre sits on the point for the value, which
        // HandleCenterX() relies on.
        RectOf(handle_)->SetPivot({0.5f, 0.5f});
        slider_->SetFillRect(RectOf(fill_));
        slider_->SetHandleRect(RectOf(handle_));
        slider_->onValueChanged.AddListener([this](float v) { changes_.push_back(v); });
        Frame();
    }
    float HandleCenterX() {
        Vec2 p;
        EXPECT_TRUE(EventSystem::ScreenCenterOf(handle_, p));
        return p.x;
    }

    Slider* slider_ = nullptr;
    GameObject* fill_ = nullptr;
    GameObject* handle_ = nullptr;
    // Values passed to onValueChanged, in order, so tests can check both what was reported and how
    // often.
    std::vector<float> changes_;
};

struct ValueCase {
    float min, max;
    bool whole;
    float input;
    float value, normalized;
};

class SliderValueTest : public SliderTest, public ::testing::WithParamInterface<ValueCase> {};

// The limits are set one at a time, so a minimum of 10 or 4 is briefly above the default maximum
// of 1. The final result must not suffer from that passing state.
TEST_P(SliderValueTest, ValueIsClampedRoundedAndNormalized) {
    const ValueCase& c = GetParam();
    slider_->SetMinValue(c.min);
    slider_->SetMaxValue(c.max);
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValue(c.input);
    EXPECT_FLOAT_EQ(slider_->Value(), c.value);
    EXPECT_FLOAT_EQ(slider_->NormalizedValue(), c.normalized);
}

// Normalized is (value - min) / (max - min): 5 in -10 to 10 gives 15 / 20 = 0.75, and 2 in the
// reversed range gives -8 / -10 = 0.8. Whole numbers round 2.6 to 3 before normalizing. The empty
// range would divide by zero and has to read 0.
INSTANTIATE_TEST_SUITE_P(Cases, SliderValueTest,
                         ::testing::Values(ValueCase{0, 1, false, 0.25f, 0.25f, 0.25f},
                                           ValueCase{0, 1, false, 3, 1, 1}, ValueCase{0, 1, false, -3, 0, 0},
                                           ValueCase{0, 10, true, 2.6f, 3, 0.3f},
                                           ValueCase{-10, 10, false, 5, 5, 0.75f},
                                           ValueCase{4, 4, false, 9, 4, 0},      // empty range
                                           ValueCase{10, 0, false, 2, 2, 0.8f}));  // reversed range

TEST_F(SliderTest, NormalizedValueSetsTheValueAndNotifiesOnlyOnChange) {
    slider_->SetMaxValue(200);
    slider_->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider_->Value(), 100);
    slider_->SetValue(100);
    slider_->SetValueWithoutNotify(150);
    // One entry only: 0.5 of 200 reported 100, setting 100 again changed nothing, and 150 was set
    // silently although the value did move.
    EXPECT_EQ(changes_, (std::vector<float>{100}));
    EXPECT_FLOAT_EQ(slider_->NormalizedValue(), 0.75f);
}

struct DirectionCase {
    Slider::Direction direction;
    Vec2 fillMin, fillMax, handleMin, handleMax;
};

class SliderDirectionTest : public SliderTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SliderDirectionTest, FillAndHandleFollowTheValue) {
    const DirectionCase& c = GetParam();
    slider_->SetDirection(c.direction);
    slider_->SetValue(0.25f);
    EXPECT_EQ(RectOf(fill_)->AnchorMin(), c.fillMin);
    EXPECT_EQ(RectOf(fill_)->AnchorMax(), c.fillMax);
    EXPECT_EQ(RectOf(handle_)->AnchorMin(), c.handleMin);
    EXPECT_EQ(RectOf(handle_)->AnchorMax(), c.handleMax);
}

// Anchors expected at value 0.25. The reversed directions measure from the far end, so their fill
// starts at 1 - 0.25 = 0.75 and runs to 1. Along the slider the handle's two anchors coincide at
// the value; across it they stretch from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderDirectionTest,
    ::testing::Values(
        DirectionCase{Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        DirectionCase{Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        DirectionCase{Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        DirectionCase{Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}}));

TEST_F(SliderTest, FilledImageOnTheFillIsFilledInstead) {
    Image* image = fill_->GetComponent<Image>();
    // The type is changed after the fill was handed to the slider, so the slider has to notice it
    // at the next SetValue().
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    slider_->SetValue(0.4f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.4f);
    // The fill amount now carries the value, so the anchors must stay open to the full area;
    // shrinking them as well would apply the value twice.
    EXPECT_EQ(RectOf(fill_)->AnchorMax(), (Vec2{1, 1}));
}

TEST_F(SliderTest, PressOnTheTrackJumpsThereAndTheDragFollows) {
    // At value 0 the handle covers x 0 to 40, so a press at 145 lands on the track and jumps to
    // (145 - 20) / 500 = 0.25. Each of the five 50-pixel moves then adds 0.1.
    Drag({145, 120}, {395, 120}, 5, false);
    EXPECT_FLOAT_EQ(changes_.front(), 0.25f);  // the press jumped
    EXPECT_NEAR(slider_->Value(), 0.75f, 1e-4);
    EXPECT_NEAR(HandleCenterX(), 395, 1e-3);
    // (900 - 20) / 500 is 1.76, which is clamped to 1. The drag stays with the slider although the
    // pointer has left it.
    MoveTo({900, 400});  // past the end, off the slider
    EXPECT_FLOAT_EQ(slider_->Value(), 1);
    Release({900, 400});
    EXPECT_EQ(changes_.size(), 7u);  // the press, five moves, the last one clamped
}

TEST_F(SliderTest, SliderOnACameraCanvasFollowsThePointerToo) {
    // Through a camera far from the origin at 100 pixels a unit, the canvas
    // still fills the screen, so the same screen points apply.
    GameObject* camGo = GameObject::Create("camera");
    camGo->GetTransform()->SetLocalPosition({3, -2, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // Orthographic size is half the view height: 9.6 units over 960 pixels gives the 100 pixels a
    // unit.
    cam->orthographicSize = 4.8f;
    canvas_->renderMode = RenderMode::ScreenSpaceCamera;
    canvas_->worldCamera = cam;
    Frame();
    Drag({145, 120}, {395, 120}, 5, false);
    // Checked before the release, while the press that recorded the camera is still held.
    EXPECT_EQ(EventSystem::CurrentPointer().PressEventCamera(), cam);
    EXPECT_NEAR(slider_->Value(), 0.75f, 1e-3);
    Release({395, 120});
}

TEST_F(SliderTest, ReversedSliderCountsFromTheOtherEnd) {
    slider_->SetDirection(Slider::Direction::RightToLeft);
    // 145 is a quarter of the way from the left, hence three quarters from the right end, where
    // this direction starts.
    Tap({145, 120});
    EXPECT_NEAR(slider_->Value(), 0.75f, 1e-4);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItsSpotUnderThePointer) {
    slider_->SetValue(0.5f);
    Frame();
    ASSERT_NEAR(HandleCenterX(), 270, 1e-3);
    Press({280, 120});  // 10 right of the handle's centre
    // The handle covers 250 to 290, so the press grabs it and the 10-pixel offset is remembered
    // instead of jumping to 0.52. At pointer 330 the centre goes to 320, and (320 - 20) / 500 =
    // 0.6.
    EXPECT_FLOAT_EQ(slider_->Value(), 0.5f);
    MoveTo({330, 120});
    EXPECT_NEAR(slider_->Value(), 0.6f, 1e-4);
    EXPECT_NEAR(HandleCenterX(), 320, 1e-3);
    Release({330, 120});
}

TEST_F(SliderTest, NonInteractableSliderShowsProgressButIgnoresThePointer) {
    slider_->interactable = false;
    slider_->transition = Selectable::Transition::None;
    slider_->SetValue(0.3f);
    Drag({145, 120}, {395, 120});
    EXPECT_FLOAT_EQ(slider_->Value(), 0.3f);
    EXPECT_EQ(RectOf(fill_)->AnchorMax(), (Vec2{0.3f, 1}));
    // The single entry comes from SetValue(): code may still move and report the value, while the
    // whole drag adds nothing.
    EXPECT_EQ(changes_, (std::vector<float>{0.3f}));
}

TEST_F(SliderTest, NumbersThatAreNotNumbersAreIgnoredWithALogLine) {
    slider_->SetValue(0.5f);
    slider_->SetValue(std::nanf(""));
    // Infinity is refused along with NaN, and the maximum keeps its default of 1.
    slider_->SetMaxValue(INFINITY);
    EXPECT_FLOAT_EQ(slider_->Value(), 0.5f);
    EXPECT_FLOAT_EQ(slider_->MaxValue(), 1);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "Slider \"canvas/slider\": a value that is not a number is ignored"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "a maximum that is not a number is ignored"));
}

TEST_F(SliderTest, SliderWithoutRectsStillHoldsItsValue) {
    slider_->SetFillRect(nullptr);
    slider_->SetHandleRect(nullptr);
    // The tap must get through without a rect to measure against; the value set afterwards shows
    // the slider still works.
    Tap({145, 120});  // nowhere to measure the pointer against
    slider_->SetValue(0.7f);
    EXPECT_FLOAT_EQ(slider_->Value(), 0.7f);
}

}  // namespace
