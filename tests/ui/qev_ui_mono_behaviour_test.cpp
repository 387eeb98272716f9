// The UI behaviour bases: rectangle and group shortcuts, and the shake,
// pulse and twist routines built from Qev::UIAnimation tweens.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"
#include "ui/qev_ui_animation.h"
#include "ui/qev_ui_animation_behaviour.h"
#include "ui/qev_ui_mono_behaviour.h"
#include "ui/ui_mono_behaviour.h"

using engine::GameObject;
using engine::RectOf;

namespace {

// Puts a small widget on the canvas side of the engine and samples its position, scale and angle
// after each frame. Shake, Pulse and Twist each run as a routine in a slot of their own and move
// the rectangle through tween components, so a tween can outlive the routine that started it.
// Frame lengths are chosen to land on the ends or the middle of a tween, which lets the recorded
// values be compared exactly.
class Widget : public Qev::UIMonoBehaviour {
    ENGINE_COMPONENT(Widget)
};

// The base here is the global UIMonoBehaviour, a different class from the Qev one that Widget
// uses.
class PuzzleView : public UIMonoBehaviour {
    ENGINE_COMPONENT(PuzzleView)
};

class UIMonoBehaviourTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        widget_ = engine::CreateUIObject("widget")->AddComponent<Widget>();
        rect_ = widget_->RectT();
    }
    // Records one value per frame of `dt`.
    template <class Read>
    std::vector<float> Record(int frames, float dt, Read read) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            // The frame comes first, so the state before any movement is not part of the recorded
            // values.
            Step(1, dt);
            out.push_back(read());
        }
        return out;
    }
    std::vector<float> X(int frames, float dt = 0.25f) {
        return Record(frames, dt, [&] { return rect_->AnchoredPosition().x; });
    }
    std::vector<float> Z(int frames, float dt) {
        return Record(frames, dt, [&] { return rect_->LocalEulerAngles().z; });
    }

    Widget* widget_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
};

TEST_F(UIMonoBehaviourTest, RectTIsTheRectangleTransformOrNone) {
    EXPECT_EQ(widget_->RectT(), RectOf(widget_->GetGameObject()));
    EXPECT_EQ(widget_->RectT(), widget_->RectT());
    // A plain object has no rectangle transform, so RectT must give null and not fail.
    auto* plain = GameObject::Create("plain")->AddComponent<PuzzleView>();
    EXPECT_EQ(plain->RectT(), nullptr);
    auto* view = engine::CreateUIObject("view")->AddComponent<PuzzleView>();
    EXPECT_EQ(view->RectT(), RectOf(view->GetGameObject()));
}

TEST_F(UIMonoBehaviourTest, CGAddsOneGroupAndKeepsIt) {
    GameObject* go = widget_->GetGameObject();
    engine::CanvasGroup* first = widget_->CG();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(widget_->CG(), first);
    std::vector<engine::CanvasGroup*> groups;
    go->GetComponents(groups);
    EXPECT_EQ(groups.size(), 1u);

    GameObject::Destroy(first);
    // Destroy takes effect with the frame. After it CG must notice that the group it handed out is
    // gone and add a new one.
    Step();
    engine::CanvasGroup* second = widget_->CG();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(go->GetComponent<engine::CanvasGroup>(), second);
}

TEST_F(UIMonoBehaviourTest, CGFindsAGroupAlreadyThere) {
    auto* existing = widget_->GetGameObject()->AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(widget_->CG(), existing);
}

TEST_F(UIMonoBehaviourTest, ShakeSwingsBothWaysAndReturns) {
    widget_->Shake(0, 2, 10, 0.25f);
    EXPECT_TRUE(widget_->ShakeRoutine().IsRunning());
    // Two swings of 0.25 seconds go to -10 and 10, a third tween returns to 0, and the fourth
    // frame shows that nothing follows.
    EXPECT_EQ(X(4), (std::vector<float>{-10, 10, 0, 0}));
    EXPECT_FALSE(widget_->ShakeRoutine().IsRunning());
}

TEST_F(UIMonoBehaviourTest, ShakeWithoutCountOnlyReturns) {
    rect_->SetAnchoredPosition({40, 0});
    // With no swings the return is all that is left: from 40 to 0 in half a second, so 20 and then
    // 0. The routine ends inside the call, which is why its slot is already empty.
    widget_->Shake(0, 0, 10, 0.5f);
    EXPECT_EQ(widget_->ShakeRoutine(), engine::RoutineHandle{}) << "the slot emptied in the first step";
    EXPECT_EQ(X(2), (std::vector<float>{20, 0}));
}

TEST_F(UIMonoBehaviourTest, SecondShakeStopsTheFirstAndTakesOverItsTween) {
    widget_->Shake(0, 4, 10, 0.5f);
    EXPECT_EQ(X(1), (std::vector<float>{-5}));
    // The new centre is 100, so its first swing aims at 100 - 10 = 90. It starts from the current
    // -5, and halfway is (-5 + 90) / 2 = 42.5.
    widget_->Shake(100, 1, 10, 0.5f);
    std::vector<Qev::UIAnimation*> tweens;
    widget_->GetGameObject()->GetComponents(tweens);
    EXPECT_EQ(tweens.size(), 1u) << "the running position tween was reused";
    // From -5 toward 90, then back to 100; the first routine sends nothing more.
    EXPECT_EQ(X(6), (std::vector<float>{42.5f, 90, 95, 100, 100, 100}));
}

TEST_F(UIMonoBehaviourTest, PulseScalesOutAndBack) {
    rect_->SetLocalScale({1, 2, 1});
    // The peak is the given scale times 2, so (1, 2) goes to (2, 4). The one second covers the way
    // out and back, half a second each.
    widget_->Pulse({1, 2}, 1, 2, 1);
    std::vector<float> xs, ys;
    for (int i = 0; i < 5; ++i) {
        Step(1, 0.25f);
        xs.push_back(rect_->LocalScale().x);
        ys.push_back(rect_->LocalScale().y);
    }
    EXPECT_EQ(xs, (std::vector<float>{1.5f, 2, 1.5f, 1, 1}));
    EXPECT_EQ(ys, (std::vector<float>{3, 4, 3, 2, 2}));
    EXPECT_FALSE(widget_->PulseRoutine().IsRunning());
}

TEST_F(UIMonoBehaviourTest, PulseWithoutCountStartsNothing) {
    widget_->Pulse({3, 3}, 0, 2, 1);
    EXPECT_EQ(widget_->PulseRoutine(), engine::RoutineHandle{});
    std::vector<Qev::UIAnimation*> tweens;
    widget_->GetGameObject()->GetComponents(tweens);
    EXPECT_TRUE(tweens.empty());
}

TEST_F(UIMonoBehaviourTest, TwistTurnsBetweenTheAnglesAndBackToZero) {
    // Half-step frames show where each turn starts.
    widget_->Twist(1, 30, 0.5f);
    // A count of 1 turns to -30 and then 30 before going back to 0. Each turn takes two frames, so
    // the middle values are -15, 0 and 15.
    EXPECT_EQ(Z(6, 0.25f), (std::vector<float>{-15, -30, 0, 30, 15, 0}));

    widget_->Twist(2, 30, 0.25f);
    // A count of 2 adds one more turn, to -30, before the return; here each frame is a whole turn.
    EXPECT_EQ(Z(5, 0.25f), (std::vector<float>{-30, 30, -30, 0, 0}));
}

TEST_F(UIMonoBehaviourTest, TheThreeRoutinesRunSideBySide) {
    // Each routine changes a different property, so none may take over another's tween or slot.
    widget_->Shake(0, 1, 10, 0.25f);
    widget_->Pulse({1, 1}, 1, 2, 0.5f);
    widget_->Twist(1, 45, 0.25f);
    EXPECT_TRUE(widget_->ShakeRoutine().IsRunning());
    EXPECT_TRUE(widget_->PulseRoutine().IsRunning());
    EXPECT_TRUE(widget_->TwistRoutine().IsRunning());
    Step(1, 0.25f);
    EXPECT_EQ(rect_->AnchoredPosition().x, -10);
    EXPECT_EQ(rect_->LocalScale().x, 2);
    EXPECT_EQ(rect_->LocalEulerAngles().z, -45);
    Step(4, 0.25f);
    EXPECT_EQ(rect_->AnchoredPosition().x, 0);
    EXPECT_EQ(rect_->LocalScale().x, 1);
    EXPECT_EQ(rect_->LocalEulerAngles().z, 0);
}

TEST_F(UIMonoBehaviourTest, DeactivationStopsTheRoutineButNotItsTween) {
    widget_->Shake(0, 3, 10, 0.5f);
    Step(1, 0.25f);
    // The swing toward -10 is half done. Deactivation ends the routine for good, and activating
    // the object again does not resume it.
    widget_->GetGameObject()->SetActive(false);
    Step(1, 0.25f);
    widget_->GetGameObject()->SetActive(true);
    Step(4, 0.25f);
    EXPECT_EQ(rect_->AnchoredPosition().x, -10) << "the started tween finished; no further swing came";
    // The stale slot is stopped harmlessly by the next call.
    widget_->Shake(0, 0, 10, 0.25f);
    Step(1, 0.25f);
    EXPECT_EQ(rect_->AnchoredPosition().x, 0);
}

TEST_F(UIMonoBehaviourTest, AnimationBehaviourKeepsTheFourArgumentShake) {
    auto* behaviour = engine::CreateUIObject("anim")->AddComponent<Qev::UIAnimationBehaviour>();
    // Without arguments nothing may move within the call; the next call passes all four values.
    behaviour->Shake();
    EXPECT_EQ(behaviour->RectT()->AnchoredPosition().x, 0);
    behaviour->Shake(0, 1, 5, 0.25f);
    Step(1, 0.25f);
    EXPECT_EQ(behaviour->RectT()->AnchoredPosition().x, -5);
}

}  // namespace
