// Fly routines and the count-up, driven through the frame loop: copies are
// made from the template, fly to the point read at the start, and are
// destroyed on arrival; the count-up writes compact number texts.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"
#include "ui/fly_animation_util.h"

using engine::GameObject;
using engine::RectOf;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drives the fly routines and the label count-up by stepping the frame clock in fixed amounts and
// looking at what they leave behind. Fly tests start a routine on a component that adds nothing of
// its own, then read the children of one layer object, because the copies are parented there. The
// count-up tests have no routine handle, so they watch the label's text and the tween manager's
// count. In both, the start call comes first and the checks follow chosen numbers of frames, so
// the durations and the step sizes must be changed together.
class Runner : public engine::Component {
    ENGINE_COMPONENT(Runner)
};

class FlyTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = engine::CreateUIObject("root");
        RectOf(root)->SetSizeDelta({1000, 1000});
        runner_ = root->AddComponent<Runner>();
        layer_ = engine::CreateUIObject("layer", root);
        GameObject* coin = engine::CreateUIObject("coin", root);
        // Size and scale differ from plain defaults so that a copy which failed to take them over
        // would show. The template's own position matches neither end point, so a copy's start can
        // only come from `from_`.
        RectOf(coin)->SetSizeDelta({40, 30});
        RectOf(coin)->SetAnchoredPosition({300, 300});
        RectOf(coin)->SetLocalScale({2, 2, 1});
        coin_ = coin->AddComponent<engine::Image>();
        from_ = RectOf(engine::CreateUIObject("from", root));
        // With the target at (200, 400), the midpoint of the flight is (0, 150), which the
        // half-time checks rely on.
        from_->SetAnchoredPosition({-200, -100});
        to_ = RectOf(engine::CreateUIObject("to", root));
        to_->SetAnchoredPosition({200, 400});
    }

    // The routine runs up to its first wait inside this call, so a test may look at the first copy
    // before any frame has passed.
    engine::RoutineHandle Run(engine::Routine routine) { return runner_->StartRoutine(std::move(routine)); }
    // A quarter second is exact in binary, so two frames add up to 0.5 with no rounding and
    // arrivals fall on known frames.
    void Quarter(int n = 1) { Step(n, 0.25f); }
    // Counts whatever the layer holds, which includes the effect copy in the pop test.
    size_t Copies() const { return layer_->ChildCount(); }
    // The index is the present child order: once the first copy is destroyed, index 0 names the
    // next one.
    RectTransform* Copy(size_t i) const { return RectOf(layer_->Child(i)); }

    Runner* runner_ = nullptr;
    GameObject* layer_ = nullptr;
    engine::Image* coin_ = nullptr;
    RectTransform* from_ = nullptr;
    RectTransform* to_ = nullptr;
};

TEST_F(FlyTest, CopiesFlyToTheTargetAndAreDestroyedOnArrival) {
    auto routine = Run(FlyAnimationUtil::FlyImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, 3, 0.25f));
    ASSERT_EQ(Copies(), 1u) << "the first copy is made in the first step";
    // Usable only until this copy lands at 0.5 s, since arrival destroys the object behind the
    // pointer. The loop below therefore works with counts alone.
    RectTransform* first = Copy(0);
    EXPECT_EQ(first->AnchoredPosition(), (Vec2{-200, -100}));
    size_t most = 0;
    Quarter();
    Vec3 mid = first->Position();
    EXPECT_NEAR(mid.x, 0, 1e-3) << "halfway along an in-out ease at half time";
    EXPECT_NEAR(mid.y, 150, 1e-3);
    // Counts before stepping, so the first sample is the state at 0.25 s, when the first copy is
    // still flying. Eight more quarters leave ample time for three flights of 0.5 s.
    for (int i = 0; i < 8; ++i) {
        most = std::max(most, Copies());
        Quarter();
    }
    EXPECT_GE(most, 2u) << "a delay shorter than the flight puts several copies in the air";
    EXPECT_EQ(Copies(), 0u);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(FlyTest, CopiesKeepThePointReadAtTheStart) {
    Run(FlyAnimationUtil::FlyImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, 2, 0.5f));
    // Moved after the routine has read its end points. If the second launch read the target again,
    // its halfway point would be (-300, -250) instead of (0, 150).
    to_->SetAnchoredPosition({-400, -400});
    Quarter(2);  // the first copy has arrived; the second set off this frame
    ASSERT_EQ(Copies(), 1u);
    // The second copy was made during this frame and has already been moved by the frame's 0.25 s,
    // half of its flight. That is why a single further quarter lands it.
    Vec3 p = Copy(0)->Position();
    EXPECT_NEAR(p.x, 0, 1e-3) << "halfway to the old target point";
    EXPECT_NEAR(p.y, 150, 1e-3);
    Quarter();
    EXPECT_EQ(Copies(), 0u);
}

TEST_F(FlyTest, CopiesLookLikeTheTemplateAndAreShownWhenItIsHidden) {
    // Hidden before the copy is made, so the copy has to be switched on by the routine itself.
    coin_->GetGameObject()->SetActive(false);
    Run(FlyAnimationUtil::FlyImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, 1, 0));
    ASSERT_EQ(Copies(), 1u);
    RectTransform* copy = Copy(0);
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
    EXPECT_NE(copy->GetGameObject()->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(copy->SizeDelta(), (Vec2{40, 30}));
    EXPECT_EQ(copy->LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(coin_->GetGameObject()->ActiveSelf()) << "the template stays as it was";
}

TEST_F(FlyTest, NoCountMakesNothingAndEndsAfterOneFrame) {
    // A negative count must behave just like zero in each of the three routines.
    for (int count : {0, -3}) {
        auto target = Run(FlyAnimationUtil::FlyImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, count, 0));
        auto point = Run(FlyAnimationUtil::FlyImagesToPoint(coin_, layer_->GetTransform(), 0.5f, {}, {1, 1}, count, 0));
        auto burst = Run(FlyAnimationUtil::BurstImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, count,
                                                               0, 50, 0.25f, 0.25f));
        // With nothing to send, a routine still waits for a frame instead of finishing inside the
        // start call, so its handle reads as running here.
        EXPECT_TRUE(target.IsRunning() && point.IsRunning() && burst.IsRunning());
        Quarter();
        EXPECT_FALSE(target.IsRunning() || point.IsRunning() || burst.IsRunning()) << count;
        EXPECT_EQ(Copies(), 0u);
    }
}

TEST_F(FlyTest, ZeroDelaySendsOneCopyPerFrame) {
    // A ten-second flight keeps every copy in the air for the 0.75 s watched, so the child count
    // equals the number sent so far.
    Run(FlyAnimationUtil::FlyImagesToPoint(coin_, layer_->GetTransform(), 10, {0, 0}, {100, 0}, 3, 0));
    // The first entry is taken before any frame passes. The last frame adds nothing because the
    // count of three has been reached.
    std::vector<size_t> counts{Copies()};
    for (int i = 0; i < 3; ++i) {
        Quarter();
        counts.push_back(Copies());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 3}));
}

TEST_F(FlyTest, PointFlightMovesInTheParentsSpace) {
    // The shift separates local from world space. Halfway is (30, -10) in the layer's space; the
    // same points taken as world positions would give a local (-70, -110).
    RectOf(layer_)->SetAnchoredPosition({100, 100});
    Run(FlyAnimationUtil::FlyImagesToPoint(coin_, layer_->GetTransform(), 0.5f, {0, 0}, {60, -20}, 1, 0));
    RectTransform* copy = Copy(0);
    Quarter();
    EXPECT_NEAR(copy->LocalPosition().x, 30, 1e-4);
    EXPECT_NEAR(copy->LocalPosition().y, -10, 1e-4);
    Quarter();
    EXPECT_EQ(Copies(), 0u);
}

TEST_F(FlyTest, BurstScattersThenSendsEachCopy) {
    // A fixed seed makes the scatter point the same on each run.
    engine::Random::Seed(7);
    auto routine = Run(FlyAnimationUtil::BurstImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, 1, 0,
                                                             50, 0.25f, 0.75f));
    ASSERT_EQ(Copies(), 1u);
    RectTransform* copy = Copy(0);
    Quarter();
    Vec2 scattered = copy->AnchoredPosition();
    // The extra 0.001 absorbs float rounding for a point right on the rim.
    EXPECT_LE(Vec2::Distance(scattered, {-200, -100}), 50.001f) << "inside the burst radius";
    Quarter();
    EXPECT_EQ(copy->AnchoredPosition(), scattered) << "waiting where it landed";
    // This reaches 1.25 s: the 0.75 s before the send plus the 0.5 s flight.
    Quarter(3);
    EXPECT_EQ(Copies(), 0u);
    Quarter();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(FlyTest, StoppedBurstLeavesTheUnsentCopies) {
    auto routine = Run(FlyAnimationUtil::BurstImagesToTarget(coin_, layer_->GetTransform(), 0.5f, from_, to_, 4,
                                                             0.25f, 30, 0.25f, 0.25f));
    Quarter();  // the first copy has been sent
    // Stopping ends the sending but not a flight already begun. Of the four copies made at the
    // start, the one sent still lands and is destroyed, which leaves three.
    runner_->StopRoutine(routine);
    Quarter(8);
    EXPECT_EQ(Copies(), 3u) << "nothing cleans up after a stopped routine";
}

TEST_F(FlyTest, PopGrowsToOnePointTwoThenOneAndFlies) {
    // Starting from 0.5 shows that the pop's sizes are absolute: the peak is 1.2, not 0.5 * 1.2 =
    // 0.6, and it settles at 1 rather than at the template's scale.
    coin_->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    auto routine = Run(FlyAnimationUtil::PopObjectToTarget(coin_->GetGameObject(), nullptr, layer_->GetTransform(),
                                                           0.5f, from_, to_, 0, 0.5f));
    ASSERT_EQ(Copies(), 1u) << "no effect template, only the copy";
    RectTransform* copy = Copy(0);
    EXPECT_EQ(copy->LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    Quarter();
    EXPECT_NEAR(copy->LocalScale().x, 1.2f, 1e-5);
    // The template's z scale is 1, so 1.2 here shows that the pop scales all axes alike.
    EXPECT_NEAR(copy->LocalScale().z, 1.2f, 1e-5);
    EXPECT_EQ(copy->AnchoredPosition(), (Vec2{-200, -100})) << "the pop holds it in place";
    Quarter();
    EXPECT_EQ(copy->LocalScale(), Vec3::One());
    Quarter(2);
    EXPECT_EQ(Copies(), 0u);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(FlyTest, PopEffectWaitsAtTheTargetAndGoesWithTheCopy) {
    GameObject* sparkle = engine::CreateUIObject("sparkle", to_->GetGameObject()->Parent());
    sparkle->SetActive(false);
    Run(FlyAnimationUtil::PopObjectToTarget(coin_->GetGameObject(), sparkle, layer_->GetTransform(), 0.5f, from_, to_,
                                            0.25f, 0.25f));
    ASSERT_EQ(Copies(), 2u);
    // The effect is created before the flying copy, so it is child 0.
    GameObject* effect = layer_->Child(0);
    EXPECT_EQ(effect->Name(), "sparkle");
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(RectOf(effect)->AnchoredPosition(), (Vec2{200, 400}));
    Quarter();
    EXPECT_EQ(Copies(), 2u) << "both stay while the copy flies";
    Quarter();
    EXPECT_EQ(Copies(), 0u);
}

TEST_F(FlyTest, GoneTemplateEndsTheRoutineWithAWarning) {
    // Has to be taken while the image is alive; it can then tell that the image is gone, whereas
    // the raw `coin_` dangles after the next line.
    engine::Ref<engine::Image> gone(coin_);
    GameObject::DestroyImmediate(coin_->GetGameObject());
    auto routine = Run(FlyAnimationUtil::FlyImagesToTarget(gone, layer_->GetTransform(), 0.5f, from_, to_, 2, 0));
    Quarter();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Copies(), 0u);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "[FlyAnimationUtil] FlyImagesToTarget: the template image is gone"));
}

// ---- Count-up ----

class CountUpTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        label_ = engine::CreateUIObject("coins")->AddComponent<engine::Text>();
        // A placeholder the count never produces, so a frame that failed to write the label would
        // show up in the texts.
        label_->SetText("-");
    }
    // Samples the label after each step of 0.125 s, so four frames cover a count of 0.5 s at its
    // quarters.
    std::vector<std::string> Texts(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.125f);
            out.push_back(label_->GetText());
        }
        return out;
    }
    engine::Text* label_ = nullptr;
};

TEST_F(CountUpTest, LabelShowsCompactValuesAlongTheEase) {
    // The value is cut to a whole number before it is shortened: 990 to 1010 at 0.4375 is 998.75
    // and shows 998. The short form keeps up to two decimals and drops trailing zeros, so 1875
    // gives 1.88K and 1500 gives 1.5K.
    struct Case {
        int from, to;
        std::vector<std::string> texts;  // at a quarter, half, three quarters and the end
    };
    // The default ease (out-quad) is at 0.4375, 0.75 and 0.9375 at those times.
    const Case cases[] = {
        {0, 2000, {"875", "1.5K", "1.88K", "2K"}},
        {990, 1010, {"998", "1K", "1.01K", "1.01K"}},
        {1200, 1000, {"1.11K", "1.05K", "1.01K", "1K"}},
        {500, 500, {"500", "500", "500", "500"}},
        {0, 3000000, {"1.31M", "2.25M", "2.81M", "3M"}},
    };
    for (const Case& c : cases) {
        FlyAnimationUtil::CountUpText(label_, c.from, c.to, 0.5f);
        std::vector<std::string> texts = Texts(4);
        EXPECT_EQ(texts, c.texts) << c.from << " -> " << c.to;
        Step();
    }
}

TEST_F(CountUpTest, DestroyedLabelEndsTheCountUntouched) {
    FlyAnimationUtil::CountUpText(label_, 0, 100, 1);
    Step(1, 0.125f);
    // Shows that the count is really running, so that the zero below means it was ended.
    EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 1);
    GameObject::Destroy(label_->GetGameObject());
    Step(1, 0.125f);
    // Only 0.375 s of the one-second count have passed by now, so it ended because the label went
    // away and not because its time ran out.
    Step(1, 0.125f);
    EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0);
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(CountUpTest, MissingLabelCountsNothing) {
    FlyAnimationUtil::CountUpText(nullptr, 0, 10, 1);
    // No step is needed first: the call returns without ever creating a tween.
    EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "CountUpText needs a live label"));
}

}  // namespace
