// The tween component, run through the frame loop for both twins: styles
// and timings, loops, delays, the creators' reuse rules, targets and their
// errors, and removal at the end of a run.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"
#include "ui/lumora_ui_animation.h"
#include "ui/qev_ui_animation.h"

using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::LogLevel;
using engine::RectOf;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Quarter-second frames keep the sums exact.
constexpr float kDt = 0.25f;

// The fixture is a template so that each typed test runs once per twin. The base class depends on
// Anim, which is why the tests reach members through this-> and types through TestFixture.
template <class Anim>
class UIAnimationTest : public testsupport::EngineTest {
protected:
    using Type = typename Anim::UIAnimationType;
    using Loop = typename Anim::UIAnimationLoop;
    using Style = typename Anim::UIAnimationStyle;

    void SetUp() override {
        EngineTest::SetUp();
        go_ = engine::CreateUIObject("panel");
        rect_ = RectOf(go_);
    }

    void Frames(int n) { Step(n, kDt); }
    std::vector<Anim*> All() const {
        std::vector<Anim*> out;
        go_->GetComponents<Anim>(out);
        return out;
    }
    // Counts the components of this twin on one object. The tests use it to tell whether a
    // finished animation was removed or a creator added a second one.
    int CountOf(GameObject* go) const {
        std::vector<Anim*> out;
        go->GetComponents<Anim>(out);
        return static_cast<int>(out.size());
    }

    GameObject* go_ = nullptr;
    RectTransform* rect_ = nullptr;
};

using Twins = ::testing::Types<Qev::UIAnimation, Lumora::UIAnimation>;
class TwinNames {
public:
    // GoogleTest calls this for the suffix of each typed suite, which would otherwise be a bare
    // index. That index is the unused int.
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, Qev::UIAnimation> ? "Qev" : "Lumora";
    }
};
TYPED_TEST_SUITE(UIAnimationTest, Twins, TwinNames);

TYPED_TEST(UIAnimationTest, StylesFollowTheirCurvesFrameByFrame) {
    using Style = typename TestFixture::Style;
    struct Case {
        int style;
        float expected[4];  // after 1..4 quarter-second frames of a one-second run
    };
    // EaseIn is the cube of the progress: 0.25 cubed is 0.015625, or 1.5625 of 100. EaseOut
    // mirrors it as 1 - (1 - t) cubed, so the first frame gives 1 - 0.421875 = 0.578125.
    const Case cases[] = {
        {static_cast<int>(Style::Linear), {25, 50, 75, 100}},
        {static_cast<int>(Style::EaseIn), {1.5625f, 12.5f, 42.1875f, 100}},
        {static_cast<int>(Style::EaseOut), {57.8125f, 87.5f, 98.4375f, 100}},
        {7, {25, 50, 75, 100}},  // an unknown stored value plays as Linear
    };
    for (const Case& c : cases) {
        auto* a = TypeParam::PositionX(this->rect_, 0, 100, 1);
        a->style = static_cast<Style>(c.style);
        a->Play();
        for (int frame = 0; frame < 4; ++frame) {
            this->Frames(1);
            EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, c.expected[frame])
                << "style " << c.style << " frame " << frame + 1;
        }
        this->Step();  // removal of the finished component
    }
}

TYPED_TEST(UIAnimationTest, EveryKindWritesOnlyItsOwnComponent) {
    using Type = typename TestFixture::Type;
    this->rect_->SetAnchoredPosition({5, 6});
    this->rect_->SetSizeDelta({70, 80});
    this->rect_->SetLocalScale({2, 3, 4});
    this->rect_->SetLocalEulerAngles({10, 20, 30});
    struct Case {
        Type kind;
        // The pointer type picks the four-argument overload (target, from, to, duration) over the
        // shorter one that starts from the current value.
        TypeParam* (*make)(RectTransform*, float, float, float);
    };
    const Case cases[] = {
        {Type::PositionX, &TypeParam::PositionX}, {Type::PositionY, &TypeParam::PositionY},
        {Type::ScaleX, &TypeParam::ScaleX},       {Type::ScaleY, &TypeParam::ScaleY},
        {Type::RotationZ, &TypeParam::RotationZ}, {Type::Width, &TypeParam::Width},
        {Type::Height, &TypeParam::Height},
    };
    for (const Case& c : cases) {
        // The snapshot is taken anew in each round, because the kinds tested before have left
        // their end values on the rect.
        Vec2 pos = this->rect_->AnchoredPosition(), size = this->rect_->SizeDelta();
        Vec3 scale = this->rect_->LocalScale(), euler = this->rect_->LocalEulerAngles();
        auto* a = c.make(this->rect_, 0, 50, 0.5f);
        EXPECT_EQ(a->type, c.kind);
        a->Play();
        this->Frames(1);
        float got = 0;
        // Each case reads the animated number and also copies it into the snapshot. The four
        // comparisons below then fail if anything besides that one component has moved.
        switch (c.kind) {
            case Type::PositionX: got = this->rect_->AnchoredPosition().x, pos.x = got; break;
            case Type::PositionY: got = this->rect_->AnchoredPosition().y, pos.y = got; break;
            case Type::ScaleX: got = this->rect_->LocalScale().x, scale.x = got; break;
            case Type::ScaleY: got = this->rect_->LocalScale().y, scale.y = got; break;
            case Type::RotationZ: got = this->rect_->LocalEulerAngles().z, euler.z = got; break;
            case Type::Width: got = this->rect_->SizeDelta().x, size.x = got; break;
            case Type::Height: got = this->rect_->SizeDelta().y, size.y = got; break;
            default: break;
        }
        // One quarter-second frame is half of the 0.5 s run, so the value is halfway from 0 to 50.
        EXPECT_FLOAT_EQ(got, 25) << TypeParam::KindName(c.kind);
        EXPECT_EQ(this->rect_->AnchoredPosition(), pos) << TypeParam::KindName(c.kind);
        EXPECT_EQ(this->rect_->SizeDelta(), size) << TypeParam::KindName(c.kind);
        EXPECT_EQ(this->rect_->LocalScale(), scale) << TypeParam::KindName(c.kind);
        EXPECT_EQ(this->rect_->LocalEulerAngles(), euler) << TypeParam::KindName(c.kind);
        // Lets the run end and its component go, so it cannot write into the next round.
        this->Frames(2);
    }
}

TYPED_TEST(UIAnimationTest, ZeroDurationWritesTheEndInTheFirstFrame) {
    auto* a = TypeParam::PositionY(this->rect_, 10, 40, 0);
    a->Play();
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().y, 0) << "nothing is written inside Play";
    // Even a zero-length run counts as playing until a frame has been processed, so code that
    // checks IsPlaying right after Play sees true.
    EXPECT_TRUE(a->IsPlaying());
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().y, 40);
    EXPECT_FALSE(a->IsPlaying());

    auto* b = TypeParam::PositionX(this->rect_, 10, 40, 0);
    // With startOnFirstFrame the value is written inside Play. Progress of a zero run is already
    // complete there, so 40 appears and the start value 10 is never shown.
    b->startOnFirstFrame = true;
    b->Play();
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 40) << "the start frame of a zero run is its end";
}

TYPED_TEST(UIAnimationTest, LastFrameLandsExactlyOnTheEndPastTheDuration) {
    auto* a = TypeParam::Width(this->rect_, 0, 90, 0.3f);
    a->Play();
    this->Frames(1);
    // 0.25 / 0.3 of the way to 90 is 75. The division is not exact in binary, hence the tolerance
    // here and the strict equality on the end value below.
    EXPECT_NEAR(this->rect_->SizeDelta().x, 75, 1e-4);
    this->Frames(1);  // elapsed 0.5, well past 0.3
    EXPECT_EQ(this->rect_->SizeDelta().x, 90);
    EXPECT_FALSE(a->IsPlaying());
}

TYPED_TEST(UIAnimationTest, FirstFrameShowsProgressUnlessStartOnFirstFrame) {
    auto* a = TypeParam::PositionX(this->rect_, 100, 200, 1);
    a->Play();
    // The rect still holds its initial 0 and not the from value 100, since a plain Play leaves the
    // target alone until the next frame.
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 0);
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 125);

    a->startOnFirstFrame = true;
    // Playing again in the middle of a run restarts it: the value goes from 125 back to 100.
    a->Play();
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 100) << "the start value shows inside Play";
}

// Both tweens share one curve and differ in how they treat values above 1. Numbers extrapolate
// past the end value, while colours stop at it.
TYPED_TEST(UIAnimationTest, CustomCurveOvershootsNumbersButClampsColours) {
    using Style = typename TestFixture::Style;
    // Rises to 2 at the middle and ends at 1.5.
    engine::AnimationCurve curve({{0, 0, 4, 4}, {0.5f, 2, 0, 0}, {1, 1.5f, 0, 0}});
    auto* image = this->go_->template AddComponent<engine::Image>();
    auto* move = TypeParam::PositionX(this->rect_, 0, 100, 1);
    move->style = Style::Custom;
    move->animationCurve = curve;
    move->Play();
    auto* tint = TypeParam::Color(image, Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 1);
    tint->style = Style::Custom;
    tint->animationCurve = curve;
    tint->Play();

    this->Frames(2);
    // The curve is 2 at half time, so x is 0 + 100 * 2 = 200. An unclamped tint would be {2, 1, 0,
    // 2}, but its factor is held at 1 and gives exactly the end colour.
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 200);
    EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 0, 1}));
    this->Frames(2);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 150) << "the last frame is the curve's value at 1";
    EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 0, 1}));
}

TYPED_TEST(UIAnimationTest, CustomWithoutCurvePlaysStraight) {
    auto* a = TypeParam::ScaleX(this->rect_, 0, 4, 1);
    // The style asks for a curve but none is set. Progress is then used directly: a quarter of the
    // way from 0 to 4 is 1.
    a->style = TestFixture::Style::Custom;
    a->Play();
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->LocalScale().x, 1);
}

TYPED_TEST(UIAnimationTest, ColourInterpolatesEveryChannelFromTheCurrentColour) {
    auto* image = this->go_->template AddComponent<engine::Image>();
    image->SetColor({1, 0, 0, 1});
    // Without a from colour the run starts at the image's own colour. Halfway from {1, 0, 0, 1} to
    // {0, 1, 0, 0} each changing channel is 0.5, alpha included.
    TypeParam::Color(image, Color{0, 1, 0, 0}, 1)->Play();
    this->Frames(2);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0, 0.5f}));
}

TYPED_TEST(UIAnimationTest, ReverseSwingsForeverBetweenTheValues) {
    this->rect_->SetAnchoredPosition({10, 0});
    auto* a = TypeParam::PositionX(this->rect_, 50, 0.5f);  // from the current 10
    a->loopType = TestFixture::Loop::Reverse;
    int finished = 0;
    a->OnAnimationFinished().Add([&](GameObject*) { ++finished; });
    a->Play();
    // Each leg takes two frames. The way back ends at 10, the value read when the first run began,
    // so that start has to be remembered across legs.
    const float expected[] = {30, 50, 30, 10, 30, 50, 30, 10};
    for (float e : expected) {
        this->Frames(1);
        EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, e);
    }
    // The creator without a from value sets this flag, and the first run clears it. If a later leg
    // read the target again, it would take the far end, 50, as its start and the swing would be
    // lost.
    EXPECT_FALSE(a->useCurrentFrom) << "later runs must not re-read the target";
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(finished, 0) << "looping runs never finish";
    EXPECT_EQ(this->CountOf(this->go_), 1);
}

TYPED_TEST(UIAnimationTest, RepeatFromCurrentStaysAtTheEndAfterTheFirstRun) {
    auto* a = TypeParam::PositionX(this->rect_, 40, 0.5f);
    a->loopType = TestFixture::Loop::Repeat;
    a->Play();
    this->Frames(2);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 40);
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 40);
    // Unlike Reverse, the next run takes its start from where the target now is. From and to are
    // both 40, so the loop keeps playing without visible movement.
    EXPECT_FLOAT_EQ(a->FromValue(), 40);
    EXPECT_TRUE(a->IsPlaying());
}

TYPED_TEST(UIAnimationTest, RepeatWithStartOnFirstFrameJumpsBackInTheEndingFrame) {
    auto* a = TypeParam::PositionX(this->rect_, 0, 40, 0.5f);
    a->loopType = TestFixture::Loop::Repeat;
    a->startOnFirstFrame = true;
    a->Play();
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 20);
    this->Frames(1);
    // At 0.5 s the run ends and the next Play writes its start within the same frame. The end
    // value 40 is therefore overwritten before anything outside can see it.
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 0) << "the run ended and the next showed its start";
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 20);
}

TYPED_TEST(UIAnimationTest, StopHoldsTheValueAndRunsNoCallback) {
    auto* a = TypeParam::PositionX(this->rect_, 0, 100, 1);
    int finished = 0;
    a->OnAnimationFinished().Add([&](GameObject*) { ++finished; });
    a->Play();
    this->Frames(1);
    a->Stop();
    // Eight frames are twice the length of the run, so it would have finished, called back and
    // been removed if Stop had not held. The component stays because removal belongs to finishing.
    this->Frames(8);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 25);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(this->CountOf(this->go_), 1);
}

TYPED_TEST(UIAnimationTest, DelayedStartSurvivesStop) {
    auto* a = TypeParam::PositionX(this->rect_, 0, 100, 0.5f);
    a->startDelay = 0.5f;
    a->Play();
    EXPECT_FALSE(a->IsPlaying()) << "not playing while the delay is pending";
    // Stop ends a run that is playing but does not cancel a start that is still waiting. Callers
    // that stop a delayed animation must expect it to begin later.
    a->Stop();
    this->Frames(1);
    EXPECT_FALSE(a->IsPlaying());
    this->Frames(1);  // the delay ends after this frame's updates
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 0);
    this->Frames(1);
    // The delay ran out after the second frame's updates, so the third frame is the first to
    // advance the run: 0.25 of 0.5 s is half of 100.
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 50);
}

TYPED_TEST(UIAnimationTest, DelayedReplayLetsTheRunningOneGoOnUntilTheDelayEnds) {
    auto* a = TypeParam::PositionX(this->rect_, 0, 100, 2);
    a->Play();
    this->Frames(2);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 25);
    a->startDelay = 0.5f;
    // A delayed Play leaves the current run untouched until the delay is over. The old run reaches
    // 1 s of 2 (50), then the new one begins and its first frame shows 0.25 / 2 * 100 = 12.5.
    a->Play();
    EXPECT_TRUE(a->IsPlaying()) << "the earlier run is still playing";
    this->Frames(2);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 50) << "the old run went on";
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 12.5f) << "restarted at 0 when the delay ended";
}

TYPED_TEST(UIAnimationTest, DeactivationLosesAPendingStartButKeepsARunningOne) {
    // The two components sit on the same object, so one deactivation shows both outcomes: a
    // waiting start is dropped, while a running animation merely pauses.
    auto* delayed = TypeParam::PositionX(this->rect_, 0, 100, 0.5f);
    delayed->startDelay = 0.5f;
    delayed->Play();
    auto* running = TypeParam::ScaleX(this->rect_, 1, 3, 1);
    running->Play();
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->LocalScale().x, 1.5f);
    this->go_->SetActive(false);
    this->Frames(4);
    this->go_->SetActive(true);
    this->Frames(1);
    // The four inactive frames add no time. Elapsed goes from 0.25 to 0.5 s, halfway from 1 to 3.
    EXPECT_FLOAT_EQ(this->rect_->LocalScale().x, 2) << "continues from its elapsed time";
    // Enough frames for the 0.5 s delay and the run after it, had the start survived the
    // deactivation.
    this->Frames(4);
    EXPECT_FALSE(delayed->IsPlaying());
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 0) << "the pending start was lost";
}

TYPED_TEST(UIAnimationTest, FinishedRunIsRemovedBeforeItsCallback) {
    auto* a = TypeParam::ScaleY(this->rect_, 1, 2, 0.25f);
    std::vector<std::string> calls;
    TypeParam* fresh = nullptr;
    a->OnAnimationFinished().Add([&](GameObject* go) {
        calls.push_back("first:" + go->Name());
        // The finished component is already marked as destroyed here but can still be read,
        // because the actual removal waits for the end of the frame.
        EXPECT_TRUE(a->IsDestroyed());
        // Starting a new animation of the same kind from the callback is the case to protect. If
        // the creator handed back the finished component, the new animation would vanish with it
        // at frame end.
        fresh = TypeParam::ScaleY(RectOf(go), 2, 1, 0.25f);
    });
    // Callbacks can be added with Add or +=, and they run in the order they were added.
    a->OnAnimationFinished() += [&](GameObject*) { calls.push_back("second"); };
    a->Play();
    this->Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:panel", "second"}));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a) << "a component whose removal is pending is never reused";
    EXPECT_EQ(this->CountOf(this->go_), 1) << "the finished one is gone at the end of the frame";
    EXPECT_EQ(this->All().front(), fresh);
}

TYPED_TEST(UIAnimationTest, CreatorReusesALiveComponentWithItsSettings) {
    using Type = typename TestFixture::Type;
    // A component added by hand stands for one placed on the object in advance. Each setting below
    // differs from what a plain creator call passes in, so a reset would be noticed.
    auto* placed = this->go_->template AddComponent<TypeParam>();
    placed->type = Type::PositionX;
    placed->id = "intro";
    placed->style = TestFixture::Style::EaseIn;
    placed->loopType = TestFixture::Loop::Reverse;
    placed->startDelay = 0.25f;
    placed->startOnFirstFrame = true;
    placed->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int finished = 0;
    placed->OnAnimationFinished().Add([&](GameObject*) { ++finished; });

    // The creator finds the component by its kind. It replaces the from and to values and leaves
    // the id, style, loop, delay, curve and callbacks as they were.
    auto* reused = TypeParam::PositionX(this->rect_, 3, 9, 0.5f);
    EXPECT_EQ(reused, placed);
    EXPECT_EQ(reused->id, "intro");
    EXPECT_EQ(reused->style, TestFixture::Style::EaseIn);
    EXPECT_EQ(reused->loopType, TestFixture::Loop::Reverse);
    EXPECT_EQ(reused->startDelay, 0.25f);
    EXPECT_TRUE(reused->startOnFirstFrame);
    EXPECT_EQ(reused->animationCurve.Length(), 2);
    EXPECT_EQ(reused->OnAnimationFinished().Count(), 1u);
    // Once a creator has touched it, a placed component is removed after its next finished run.
    // Code that holds a pointer to it must allow for that.
    EXPECT_TRUE(reused->DestroyOnFinish()) << "a reused placed component becomes destroy-on-finish";
    EXPECT_FALSE(reused->useCurrentFrom);
    EXPECT_FLOAT_EQ(reused->FromValue(), 3);
    EXPECT_FLOAT_EQ(reused->ToValue(), 9);

    auto* other = TypeParam::PositionY(this->rect_, 1, 0.5f);
    EXPECT_NE(other, placed) << "another kind gets its own component";
    EXPECT_EQ(other->type, Type::PositionY);
    EXPECT_TRUE(other->useCurrentFrom);
    EXPECT_EQ(this->CountOf(this->go_), 2);
}

TYPED_TEST(UIAnimationTest, CurrentWidthAndHeightAreReadSeparately) {
    this->rect_->SetSizeDelta({120, 30});
    // Width and height live in the same size vector. Each animation has to read its own axis and
    // write it without disturbing the other, or one of the halfway values 170 and 80 would be off.
    auto* w = TypeParam::Width(this->rect_, 220, 1);
    auto* h = TypeParam::Height(this->rect_, 130, 1);
    w->Play();
    h->Play();
    EXPECT_FLOAT_EQ(w->FromValue(), 120);
    EXPECT_FLOAT_EQ(h->FromValue(), 30);
    this->Frames(2);
    EXPECT_EQ(this->rect_->SizeDelta(), (Vec2{170, 80}));
}

TYPED_TEST(UIAnimationTest, AlphaAddsAPassThroughGroupThatLeavesWithIt) {
    auto* a = TypeParam::Alpha(this->go_, 1, 0, 0.5f);
    a->Play();
    auto* group = this->go_->template GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The animation records that it added the group itself. That ownership decides whether the
    // group is removed along with it.
    EXPECT_TRUE(a->OwnsTargetGroup());
    EXPECT_FALSE(group->blocksRaycasts) << "the elements under it let the pointer through";
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsFor(this->go_));
    this->Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    this->Frames(1);
    EXPECT_EQ(this->go_->template GetComponent<CanvasGroup>(), nullptr) << "removed together with the animation";
    EXPECT_EQ(this->CountOf(this->go_), 0);
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(this->go_));
}

TYPED_TEST(UIAnimationTest, AlphaUsesAnExistingGroupAndLeavesIt) {
    auto* group = this->go_->template AddComponent<CanvasGroup>();
    group->alpha = 0.2f;
    auto* a = TypeParam::Alpha(this->go_, 1, 0.5f);
    a->Play();
    // The group was there first, so the animation neither owns it nor changes its raycast setting.
    // It outlives the animation with the final alpha of 1.
    EXPECT_FALSE(a->OwnsTargetGroup());
    EXPECT_TRUE(group->blocksRaycasts);
    this->Frames(3);
    EXPECT_EQ(this->go_->template GetComponent<CanvasGroup>(), group);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TYPED_TEST(UIAnimationTest, PlacedAlphaThatStaysKeepsTheGroupItAdded) {
    // Added directly and not through a creator, this component is not removed when it finishes.
    // The group it added must then stay as well, because dropping it would lose the final alpha of
    // 0.5.
    auto* placed = this->go_->template AddComponent<TypeParam>();
    placed->type = TestFixture::Type::Alpha;
    placed->duration = 0.25f;
    placed->SetToValue(0.5f);
    placed->Play();
    this->Frames(3);
    auto* group = this->go_->template GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(this->CountOf(this->go_), 1);
}

TYPED_TEST(UIAnimationTest, MissingTargetsLogTheirErrorAndChangeNothing) {
    // A plain GameObject has a Transform but no RectTransform. The error names both the kind and
    // the object so that the faulty placement can be found.
    GameObject* plain = GameObject::Create("plainObject");
    auto* width = plain->AddComponent<TypeParam>();
    width->type = TestFixture::Type::Width;
    width->duration = 1;
    width->Play();
    EXPECT_TRUE(this->log_.Has(LogLevel::Error,
                               "[UIAnimation] Cannot play Width animation on GameObject plainObject: There is no "
                               "RectTransform component."));
    EXPECT_FALSE(width->IsPlaying());

    auto* color = this->go_->template AddComponent<TypeParam>();
    color->type = TestFixture::Type::Color;
    color->Play();
    EXPECT_TRUE(this->log_.Has(LogLevel::Error,
                               "[UIAnimation] Cannot play Color animation on GameObject panel: There is no Graphic "
                               "component."));
    EXPECT_FALSE(color->IsPlaying());

    // A graphic gone by the time of a replay: the loop stops with the error.
    auto* image = this->go_->template AddComponent<engine::Image>();
    auto* tint = TypeParam::Color(image, Color::Clear(), 0.25f);
    tint->loopType = TestFixture::Loop::Repeat;
    tint->Play();
    GameObject::Destroy(image);
    this->Frames(2);
    EXPECT_FALSE(tint->IsPlaying());
    // One of the two errors is from the Color component that had no graphic above, so the loop
    // adds a single one. It stops after that instead of logging with each frame.
    EXPECT_EQ(this->log_.Count(LogLevel::Error, "Cannot play Color animation"), 2);
    this->Frames(2);
    EXPECT_EQ(this->log_.Count(LogLevel::Error, "Cannot play Color animation"), 2) << "it stays stopped";

    auto* group = this->go_->template AddComponent<TypeParam>();
    group->type = TestFixture::Type::Alpha;
    group->Play();
    EXPECT_EQ(this->log_.Count(LogLevel::Error, "CanvasGroup"), 0) << "Alpha adds the group it needs";

    // Scale and rotation need nothing.
    auto* spin = plain->AddComponent<TypeParam>();
    spin->type = TestFixture::Type::RotationZ;
    spin->SetToValue(90);
    spin->Play();
    EXPECT_TRUE(spin->IsPlaying());
    // The duration is left at its default, which this one quarter-second frame uses up, so the
    // rotation is already at its end.
    this->Frames(1);
    EXPECT_FLOAT_EQ(plain->GetTransform()->LocalEulerAngles().z, 90);
}

TYPED_TEST(UIAnimationTest, ByIdOperationsSeeOnlyMatchingComponentsInOrder) {
    using Type = typename TestFixture::Type;
    // Adds components directly, so that two of them can share an id while differing in kind.
    auto add = [&](const char* id, Type kind) {
        auto* a = this->go_->template AddComponent<TypeParam>();
        a->id = id;
        a->type = kind;
        a->duration = 1;
        a->SetToValue(8);
        return a;
    };
    auto* first = add("pop", Type::ScaleX);
    auto* other = add("fade", Type::PositionY);
    auto* second = add("pop", Type::ScaleY);
    // Matches come back in the order they were added, and the component with another id between
    // them is skipped.
    EXPECT_EQ(TypeParam::GetAnimationsById(this->go_, "pop"), (std::vector<TypeParam*>{first, second}));
    EXPECT_TRUE(TypeParam::GetAnimationsById(this->go_, "Pop").empty()) << "ids compare exactly";

    // An id that matches nothing is no error; nothing starts to play.
    TypeParam::PlayAllById(this->go_, "nobody");
    EXPECT_FALSE(first->IsPlaying() || other->IsPlaying() || second->IsPlaying());
    TypeParam::PlayAllById(this->go_, "pop");
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    TypeParam::StopAllById(this->go_, "pop");
    EXPECT_FALSE(first->IsPlaying() || second->IsPlaying());
}

TYPED_TEST(UIAnimationTest, DestroyAllRemovesPlacedOnesAtFrameEnd) {
    using Type = typename TestFixture::Type;
    auto* placed = this->go_->template AddComponent<TypeParam>();
    placed->type = Type::Height;
    TypeParam::ScaleX(this->rect_, 2, 1);
    TypeParam::DestroyAllAnimations(this->go_);
    // The two lookups treat a component awaiting removal differently. GetAnimation still returns
    // it, whereas GetOrAddAnimation passes over it and adds a new one that survives the frame.
    EXPECT_EQ(TypeParam::GetAnimation(this->go_, Type::Height), placed) << "still there in the same frame";
    EXPECT_TRUE(placed->IsDestroyed());
    auto* fresh = TypeParam::GetOrAddAnimation(this->go_, Type::Height);
    EXPECT_NE(fresh, placed);
    this->Step();
    // The ScaleX animation made above is gone too, although it was never played.
    EXPECT_EQ(this->All(), (std::vector<TypeParam*>{fresh}));
}

TYPED_TEST(UIAnimationTest, PlayOnStartPlaysWhenTheComponentStarts) {
    auto* placed = this->go_->template AddComponent<TypeParam>();
    placed->type = TestFixture::Type::PositionX;
    // Set after the component is added, which is early enough because Start does not run until the
    // next frame. The update of that same frame already advances the run by a quarter.
    placed->playOnStart = true;
    placed->duration = 1;
    placed->SetToValue(100);
    EXPECT_FALSE(placed->IsPlaying());
    this->Frames(1);  // Start, then the first update
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 25);
}

TYPED_TEST(UIAnimationTest, NullTargetsAreRefusedWithAnError) {
    // The three calls cover the three target types: rect, object and graphic. Each returns null,
    // so a caller that may pass a null target cannot chain Play onto the result.
    EXPECT_EQ(TypeParam::PositionX(nullptr, 1, 1), nullptr);
    EXPECT_EQ(TypeParam::Alpha(nullptr, 1, 1), nullptr);
    EXPECT_EQ(TypeParam::Color(nullptr, Color::White(), 1), nullptr);
    EXPECT_EQ(this->log_.Count(LogLevel::Error, "[UIAnimation] Cannot create"), 3);
}

TYPED_TEST(UIAnimationTest, NotANumberDurationPlaysAsInstant) {
    // Comparisons such as elapsed >= duration are false for NaN, so without special handling the
    // run would never end. It is treated like a zero duration, with a warning.
    auto* a = TypeParam::PositionX(this->rect_, 0, 10, std::nanf(""));
    a->Play();
    this->Frames(1);
    EXPECT_FLOAT_EQ(this->rect_->AnchoredPosition().x, 10);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(this->log_.Has(LogLevel::Warning, "duration that is not a number"));
}

// ---- The twins are separate types ----

using UIAnimationTwins = testsupport::EngineTest;

// Both twins sit on one object with the same kind and id. A lookup or DestroyAllAnimations of one
// twin must not see the other's components, since two separate sets of code may animate the same
// object.
TEST_F(UIAnimationTwins, LookupsSeeOnlyTheirOwnTwin) {
    GameObject* go = engine::CreateUIObject("both");
    auto* qev = Qev::UIAnimation::PositionX(RectOf(go), 10, 1);
    qev->id = "x";
    auto* lumora = Lumora::UIAnimation::PositionX(RectOf(go), 10, 1);
    lumora->id = "x";
    // The twins are unrelated types, so the pointers are cast to their common base to be
    // comparable.
    EXPECT_NE(static_cast<engine::Component*>(qev), static_cast<engine::Component*>(lumora));
    EXPECT_EQ(Qev::UIAnimation::GetAnimation(go, Qev::UIAnimation::UIAnimationType::PositionX), qev);
    EXPECT_EQ(Lumora::UIAnimation::GetAnimation(go, Lumora::UIAnimation::UIAnimationType::PositionX), lumora);
    EXPECT_EQ(Qev::UIAnimation::GetAnimationsById(go, "x").size(), 1u);
    Lumora::UIAnimation::DestroyAllAnimations(go);
    EXPECT_FALSE(qev->IsDestroyed());
    Step();
    EXPECT_EQ(go->GetComponent<Lumora::UIAnimation>(), nullptr);
    EXPECT_EQ(go->GetComponent<Qev::UIAnimation>(), qev);
}

TEST_F(UIAnimationTwins, OnlyTheFrameworkTwinShowsItsElapsedTime) {
    GameObject* go = engine::CreateUIObject("timed");
    auto* qev = Qev::UIAnimation::ScaleX(RectOf(go), 2, 1);
    qev->Play();
    Step(3, kDt);
    // Three frames of 0.25 s into a one-second run, read while it is still playing.
    EXPECT_FLOAT_EQ(qev->elapsedTime, 0.75f);
}

TEST_F(UIAnimationTwins, LookupsStayOnTheObjectItself) {
    GameObject* parent = engine::CreateUIObject("parent");
    GameObject* child = engine::CreateUIObject("child", parent);
    auto* inChild = Qev::UIAnimation::PositionX(RectOf(child), 1, 1);
    inChild->id = "a";
    EXPECT_EQ(Qev::UIAnimation::GetAnimation(parent, Qev::UIAnimation::UIAnimationType::PositionX), nullptr);
    EXPECT_TRUE(Qev::UIAnimation::GetAnimationsById(parent, "a").empty());
    // The creator for the parent must add a component there. Reusing the child's animation of the
    // same kind would move the wrong object.
    EXPECT_NE(Qev::UIAnimation::PositionX(RectOf(parent), 1, 1), inChild);
}

}  // namespace
