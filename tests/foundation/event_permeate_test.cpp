// Pointer pass-through: an overlay hands presses, releases and clicks to its
// one target under the pointer, and to nothing else.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/pointer_fixture.h"
#include "foundation/event_permeate.h"

using pointertest::Recorder;

namespace {

// Notes submits and clicks in the order they come.
class SubmitRecorder : public engine::Component,
                       public engine::ISubmitHandler,
                       public engine::IPointerClickHandler {
    ENGINE_COMPONENT(SubmitRecorder)

    std::vector<std::string> seen;
    void OnSubmit(engine::BaseEventData&) override { seen.push_back("submit"); }
    void OnPointerClick(engine::PointerEventData&) override { seen.push_back("click"); }

protected:
    bool WantsUpdates() const override { return false; }
};

class EventPermeateTest : public pointertest::PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        // Drawn first, so under everything else.
        target_ = Box(Root(), "target", {100, 100}, {200, 100});
        other_ = Box(Root(), "other", {100, 400}, {200, 100});
        other_->AddComponent<Recorder>();
        overlay_ = Box(Root(), "overlay", {0, 0}, {540, 960});
        permeate_ = overlay_->AddComponent<EventPermeate>();
    }
    engine::GameObject* target_ = nullptr;
    engine::GameObject* other_ = nullptr;
    engine::GameObject* overlay_ = nullptr;
    EventPermeate* permeate_ = nullptr;
};

TEST_F(EventPermeateTest, AClickHandedOnPressesTheTargetButtonOnce) {
    auto* button = target_->AddComponent<engine::Button>();
    permeate_->target = target_;
    Frame();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventPermeateTest, TargetGetsDownUpAndClickWhileOthersUnderTheOverlayGetNothing) {
    target_->AddComponent<Recorder>();
    permeate_->target = target_;
    Frame();
    Tap({150, 150});
    Tap({150, 450});  // over the other box: it is not the target
    EXPECT_EQ(Recorder::Count("down:target"), 1);
    EXPECT_EQ(Recorder::Count("up:target"), 1);
    EXPECT_EQ(Recorder::Count("click:target"), 1);
    for (const char* e : {"down:other", "up:other", "click:other"}) EXPECT_EQ(Recorder::Count(e), 0) << e;
}

TEST_F(EventPermeateTest, WithoutATargetOrOutsideItNothingBelowReacts) {
    auto* button = target_->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    Tap({150, 150});
    EXPECT_EQ(clicks, 0) << "no target";
    permeate_->target = target_;
    Tap({400, 150});
    EXPECT_EQ(clicks, 0) << "the pointer is outside the target";
}

TEST_F(EventPermeateTest, TargetBelowOtherRaycastObjectsStillGetsTheEvent) {
    target_->AddComponent<Recorder>();
    Box(Root(), "cover", {120, 120}, {100, 50});  // between target and overlay
    overlay_->SetSiblingIndex(static_cast<int>(Root()->ChildCount()) - 1);
    permeate_->target = target_;
    Frame();
    Tap({150, 140});
    EXPECT_EQ(Recorder::Count("click:target"), 1);
}

TEST_F(EventPermeateTest, TheEventGoesToTheTargetItselfNeverToItsParents) {
    engine::GameObject* inner = Box(target_, "inner", {10, 10}, {50, 50});
    target_->AddComponent<Recorder>();
    permeate_->target = inner;  // handles nothing itself
    Frame();
    Tap({120, 120});
    EXPECT_TRUE(Recorder::events.empty());
}

TEST_F(EventPermeateTest, SubmitComesBeforeTheClick) {
    auto* recorder = target_->AddComponent<SubmitRecorder>();
    permeate_->target = target_;
    Frame();
    Tap({150, 150});
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"submit", "click"}));
}

TEST_F(EventPermeateTest, OverlaysAimedAtThemselvesOrEachOtherDoNotLoop) {
    target_->AddComponent<Recorder>();
    permeate_->target = overlay_;
    Frame();
    Tap({150, 150});
    // A second overlay on top hands on to the first, which aims back at it.
    engine::GameObject* second = Box(Root(), "second", {0, 0}, {540, 960});
    second->AddComponent<EventPermeate>()->target = overlay_;
    permeate_->target = second;
    Frame();
    Tap({150, 150});  // would recurse for ever if a handed-on event were handed on again
    EXPECT_TRUE(Recorder::events.empty());
}

}  // namespace
