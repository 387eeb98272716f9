// Qev::CoroutineStarter: each routine runs on an object of its own, which
// goes when the routine ends.

#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine_waits.h"
#include "support/engine_fixture.h"
#include "ui/qev_coroutine_starter.h"

using engine::GameObject;

namespace {

using CoroutineStarterTest = testsupport::EngineTest;

// Starts timed and failing routines through the starter and counts the objects named "routine"
// that carry them. The first step of a routine runs inside Start, later ones as frames are
// stepped, and the object goes whether the routine returns or throws.
engine::Routine WaitThenMark(float seconds, int& steps) {
    ++steps;
    co_await engine::WaitForSeconds(seconds);
    ++steps;
}

size_t RoutineObjects() {
    std::vector<Qev::CoroutineStarter*> all;
    GameObject::FindObjectsOfType(all, true);
    size_t named = 0;
    // Objects already marked for destruction are left out, so the count does not depend on when
    // the engine really removes them.
    for (auto* s : all)
        if (s->GetGameObject()->Name() == "routine" && !s->GetGameObject()->IsDestroyRequested()) ++named;
    return named;
}

TEST_F(CoroutineStarterTest, EachRoutineHasItsOwnObjectUntilItEnds) {
    int shortSteps = 0, longSteps = 0;
    Qev::CoroutineStarter::Start(WaitThenMark(0.25f, shortSteps));
    Qev::CoroutineStarter::Start(WaitThenMark(0.75f, longSteps));
    EXPECT_EQ(shortSteps, 1) << "the first step runs at once";
    EXPECT_EQ(RoutineObjects(), 2u);
    Step(1, 0.25f);
    EXPECT_EQ(shortSteps, 2);
    EXPECT_EQ(RoutineObjects(), 1u);
    // Two more quarters bring the total to 0.75 seconds, the long routine's wait.
    Step(2, 0.25f);
    EXPECT_EQ(longSteps, 2);
    EXPECT_EQ(RoutineObjects(), 0u);
    EXPECT_EQ(GameObject::Find("routine"), nullptr);
}

engine::Routine Fails() {
    // Waiting a frame first makes the throw happen in the frame loop and not inside Start.
    co_await engine::NextFrame();
    throw std::runtime_error("broken step");
}

TEST_F(CoroutineStarterTest, AFailingRoutineStillRemovesItsObject) {
    Qev::CoroutineStarter::Start(Fails());
    Step(2);
    EXPECT_EQ(RoutineObjects(), 0u);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "[CoroutineStarter] The routine failed: broken step"));
}

}  // namespace
