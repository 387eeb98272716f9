/*
 * Disturbs the manager from inside its own update: callbacks create, kill, complete, restart and
 * reset tweens while a frame is running, and the tests check which tweens still move in it. Tweens
 * take their turn in creation order, so several tests place a tween before or after the one with
 * the callback on purpose. Group kills, the active count and the reuse of old handles are checked
 * as well. Callbacks capture handles by reference, so each handle variable is declared before the
 * tween that uses it.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using testing::TweenFixture;

class Widget : public Object {};

class TweenManagerTest : public TweenFixture {
protected:
    float a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(TweenManagerTest, TweenCreatedDuringUpdateFirstMovesNextFrame) {
    Tween late;
    FloatTo(1, 1, &a_).OnStart([&] { late = FloatTo(1, 1, &b_); });
    // OnStart fires in this frame and creates the second tween. That tween must sit out the rest
    // of the frame, or it would be a quarter second ahead.
    Step(0.25f);
    ASSERT_TRUE(late.IsActive());
    EXPECT_EQ(b_, 0.f);
    EXPECT_EQ(late.Elapsed(), 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(b_, 0.25f);
    EXPECT_FLOAT_EQ(late.Elapsed(), 0.25f);
}

TEST_F(TweenManagerTest, CallbackCanKillTweensBeforeAndAfterItInTheSameFrame) {
    Tween before = FloatTo(1, 1, &a_);
    // Left empty here and assigned after the killer is created, which puts this tween later in the
    // update order while the lambda can already refer to it.
    Tween after;
    Tween killer = FloatTo(1, 1, &b_).OnUpdate([&] {
        before.Kill();
        after.Kill();
    });
    after = FloatTo(1, 1, &c_);
    Step(0.25f);
    EXPECT_FLOAT_EQ(a_, 0.25f);  // already moved this frame
    EXPECT_EQ(c_, 0.f);          // killed before its turn
    EXPECT_FALSE(before.IsActive());
    EXPECT_FALSE(after.IsActive());
    EXPECT_TRUE(killer.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 1);
}

TEST_F(TweenManagerTest, TweenKillingItselfStopsItsOwnCallbacks) {
    int updates = 0, completes = 0, kills = 0;
    Tween self;
    // The tween lasts exactly one frame, so that frame would also complete it. The kill from
    // OnUpdate has to come through first, leaving OnComplete uncalled.
    self = FloatTo(1, 0.25f)
               .OnUpdate([&] {
                   ++updates;
                   self.Kill();
               })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
    Step(0.25f, 3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenManagerTest, TweenCompletingItselfFromACallbackFinishesOnce) {
    int completes = 0, kills = 0;
    Tween self;
    self = FloatTo(5, 1)
               .OnStart([&] { self.Complete(); })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
    Step(0.25f);
    // A quarter of the way to 5 would be 1.25. Completing from OnStart wins over the rest of the
    // frame, and the interrupted update must not overwrite the value or complete a second time.
    EXPECT_EQ(value_, 5.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenManagerTest, RestartFromOnCompleteKeepsTheTweenAlive) {
    int completes = 0;
    Tween self;
    self = FloatTo(1, 0.5f).OnComplete([&] {
        // Completions 1 and 2 restart the tween and the third lets it end. Each run takes two
        // frames, so the four frames below cover runs two and three.
        if (++completes < 3) self.Restart();
    });
    Step(0.25f, 2);
    EXPECT_TRUE(self.IsActive());
    EXPECT_EQ(value_, 0.f);  // shown from the start again
    Step(0.25f, 4);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenManagerTest, RestartFromTheLastUpdateWaitsForTheStepToFinish) {
    int completes = 0;
    bool restarted = false;
    Tween self;
    self = FloatTo(1, 0.5f)
               .OnUpdate([&] {
                   // True only on the update that writes the end value. The flag keeps the second
                   // run from restarting again.
                   if (value_ == 1.f && !restarted) {
                       restarted = true;
                       self.Restart();
                   }
               })
               .OnComplete([&] { ++completes; });
    Step(0.25f, 2);
    EXPECT_EQ(completes, 1);  // the step that was running still ends
    EXPECT_TRUE(self.IsActive());
    EXPECT_EQ(value_, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
}

TEST_F(TweenManagerTest, KillAllCompletesOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        // The first round leaves 0.25 and 0.5 behind, and tweens start from the current value, so
        // both must go back to zero.
        a_ = b_ = 0;
        int completes = 0;
        FloatTo(1, 1, &a_).OnComplete([&] { ++completes; });
        FloatTo(2, 1, &b_).OnComplete([&] { ++completes; });
        Step(0.25f);
        EXPECT_EQ(Manager().KillAll(complete), 2);
        EXPECT_EQ(Manager().ActiveCount(), 0);
        EXPECT_EQ(completes, complete ? 2 : 0);
        // Without completing, b keeps a quarter of its way to 2, which is 0.5.
        EXPECT_FLOAT_EQ(b_, complete ? 2.f : 0.5f);
    }
}

TEST_F(TweenManagerTest, KillByTargetOrIdTakesOnlyTheMatches) {
    Widget w1, w2;
    Tween t1 = FloatTo(1, 1, &a_).SetTarget(&w1).SetId("hud");
    Tween t2 = FloatTo(1, 1, &b_).SetTarget(&w2).SetId(7);
    Tween t3 = FloatTo(1, 1, &c_).SetId("hud7");
    EXPECT_EQ(Manager().Kill(&w2), 1);
    EXPECT_FALSE(t2.IsActive());
    // The tween with id 7 has just been killed through its target, so nothing matches. The text id
    // "hud7" must not answer to the number 7, nor to "hud" below.
    EXPECT_EQ(Manager().Kill(7), 0);
    EXPECT_EQ(Manager().Kill("hud"), 1);
    EXPECT_FALSE(t1.IsActive());
    EXPECT_TRUE(t3.IsActive());
    EXPECT_EQ(Manager().Kill(&w1), 0);
    EXPECT_EQ(Manager().Kill(std::string("hud7"), true), 1);
    EXPECT_EQ(c_, 1.f);
}

TEST_F(TweenManagerTest, KillAllFromACallbackDuringUpdateIsSafe) {
    int kills = 0;
    for (int i = 0; i < 5; ++i) FloatTo(1, 1).OnKill([&] { ++kills; });
    FloatTo(1, 1, &a_).OnUpdate([&] { Manager().KillAll(); }).OnKill([&] { ++kills; });
    for (int i = 0; i < 5; ++i) FloatTo(1, 1, &b_).OnKill([&] { ++kills; });
    Step(0.25f);
    // Five before, the one that calls KillAll, and five after. The last five die before their
    // turn, so b_ is never written.
    EXPECT_EQ(kills, 11);
    EXPECT_EQ(b_, 0.f);
    EXPECT_EQ(Manager().ActiveCount(), 0);
    // Runs the manager once more after the mass kill; the point is only that the frame returns
    // normally.
    Step(0.25f);
}

TEST_F(TweenManagerTest, ResetDropsEverythingWithoutCallbacks) {
    int callbacks = 0;
    Tween t = FloatTo(1, 1).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    Manager().SetDefaultEase(Ease::InBounce);
    Manager().Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0);
    EXPECT_EQ(Manager().DefaultEase(), Ease::OutQuad);
    // Neither OnKill nor OnComplete may fire in a later frame, so the check on the counter waits
    // until a full second has passed.
    Step(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(writes_, 0);
}

TEST_F(TweenManagerTest, ResetFromInsideUpdateIsSafeAndKeepsLaterTweens) {
    Tween fresh;
    FloatTo(1, 1, &a_).OnUpdate([&] {
        // Drops the tween whose callback is running at this moment. The lambda goes on to use its
        // captures, so the stored callable has to stay alive until it returns.
        Manager().Reset();
        fresh = FloatTo(1, 1, &c_);
    });
    Tween other = FloatTo(1, 1, &b_);
    Step(0.25f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(b_, 0.f);
    ASSERT_TRUE(fresh.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(c_, 0.25f);
}

TEST_F(TweenManagerTest, NestedUpdateFromACallbackIsRefused) {
    FloatTo(1, 1).OnUpdate([] { TweenManager::Instance().Update(1, 1); });
    Step(0.25f);
    // The inner call asks for a full second, which would have finished the tween. Only the outer
    // quarter second counts.
    EXPECT_FLOAT_EQ(value_, 0.25f);
    EXPECT_TRUE(Logged(LogLevel::Warning, "once a frame from the frame loop"));
}

TEST_F(TweenManagerTest, CountsOnlyTweensItDrivesItself) {
    FloatTo(1, 1, &a_);
    Sequence seq = Tweens::NewSequence().Append(FloatTo(1, 1, &b_)).Append(FloatTo(1, 1, &c_));
    // The single tween and the sequence make two; the steps inside the sequence are driven by it
    // and are not counted.
    EXPECT_EQ(Manager().ActiveCount(), 2);
    seq.Kill();
    EXPECT_EQ(Manager().ActiveCount(), 1);
}

TEST_F(TweenManagerTest, ManyTweensCreatedAndKilledReuseSlotsSafely) {
    std::vector<Tween> handles;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 50; ++i) handles.push_back(FloatTo(1, 0.25f));
        Step(0.25f);
    }
    EXPECT_EQ(Manager().ActiveCount(), 0);
    for (Tween& h : handles) EXPECT_FALSE(h.IsActive());
    Tween last = FloatTo(1, 1);
    // These 250 handles belong to finished tweens. Killing through them must not hit the new
    // tween, even if it occupies a slot that one of them once pointed to.
    for (Tween& h : handles) h.Kill();
    EXPECT_TRUE(last.IsActive());
}

}  // namespace
}  // namespace engine
