// Routines and timed calls as components use them: routines end with the
// object's activity, timed calls do not.

#include "engine/core/game_object.h"
#include "engine/core/routine_waits.h"
#include "engine/tween/tween_shortcuts.h"
#include "support/engine_fixture.h"

using engine::GameObject;

namespace {

class Worker : public engine::Component {
    ENGINE_COMPONENT(Worker)
    std::vector<std::string> steps;
    int invoked = 0;

    // Each push marks one stage passed, so the length of steps tells a test how far the routine
    // got: 1 before any wait, 2 after the frame wait, 3 after the timed one.
    engine::Routine Work() {
        steps.push_back("begin");
        co_await engine::NextFrame();
        steps.push_back("after one frame");
        co_await engine::WaitForSeconds(1.0f);
        steps.push_back("after a second");
    }
};

class ComponentRoutines : public testsupport::EngineTest {};

TEST_F(ComponentRoutines, FirstStepRunsInsideStartAndLaterStepsFollowFrames) {
    auto* w = GameObject::Create("w")->AddComponent<Worker>();
    w->StartRoutine(w->Work());
    EXPECT_EQ(w->steps, std::vector<std::string>{"begin"});
    // With 0.5 s frames, the first one ends the frame wait and begins the one-second wait. The
    // second brings that wait to 0.5 s, still short, and the third to 1.0 s, so the last entry
    // appears.
    Step(1, 0.5f);
    EXPECT_EQ(w->steps.size(), 2u);
    Step(1, 0.5f);
    EXPECT_EQ(w->steps.size(), 2u);
    Step(1, 0.5f);
    EXPECT_EQ(w->steps.back(), "after a second");
}

TEST_F(ComponentRoutines, DeactivatingTheObjectStopsRoutinesButNotTimedCalls) {
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Worker>();
    auto handle = w->StartRoutine(w->Work());
    w->Invoke("tick", [w] { ++w->invoked; }, 0.1f);
    go->SetActive(false);
    // The handle reports the stop right after SetActive, with no frame in between. The timed call
    // is due at 0.1 s and runs once in the three steps below, although the object stays inactive.
    EXPECT_FALSE(handle.IsRunning());
    Step(3, 0.1f);
    EXPECT_EQ(w->steps, std::vector<std::string>{"begin"});
    EXPECT_EQ(w->invoked, 1);
}

TEST_F(ComponentRoutines, DisablingTheComponentKeepsItsRoutines) {
    auto* w = GameObject::Create("w")->AddComponent<Worker>();
    auto handle = w->StartRoutine(w->Work());
    // Unlike deactivating the object, this leaves the routine running, and the next frame still
    // moves it on to its second entry.
    w->SetEnabled(false);
    Step();
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(w->steps.size(), 2u);
}

TEST_F(ComponentRoutines, StartOnInactiveObjectIsRefusedWithWarning) {
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Worker>();
    go->SetActive(false);
    auto handle = w->StartRoutine(w->Work());
    EXPECT_FALSE(handle.IsRunning());
    // A refused start does not run even the first step, so "begin" is missing too.
    EXPECT_TRUE(w->steps.empty());
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "because its object is inactive"));
}

TEST_F(ComponentRoutines, DestroyedComponentDropsItsTimedCallsAndTweensOnIt) {
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Worker>();
    int calls = 0;
    w->InvokeRepeating("r", [&] { ++calls; }, 0, 0.1f);
    float value = 0;
    // SetTarget is what ties the tween to the component. The getter and setter touch only a local
    // variable, so nothing else links them.
    engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(w);
    Step(2, 0.1f);
    int before = calls;
    float valueBefore = value;
    // Destroy takes effect at the end of a frame, so one more call and a little more tween
    // movement are allowed for below. The second batch of steps must then leave the value exactly
    // where it was.
    GameObject::Destroy(go);
    Step(5, 0.1f);
    EXPECT_LE(calls, before + 1);  // at most the frame that destroyed it
    EXPECT_LE(value, valueBefore + 0.2f);
    float frozen = value;
    Step(5, 0.1f);
    EXPECT_EQ(value, frozen);
}

}  // namespace
