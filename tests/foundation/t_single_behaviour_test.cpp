// TSingleBehaviour<T>: a quiet accessor, an Exists() that never looks up,
// and AwakeEx for every created component, duplicates included.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "foundation/t_single_behaviour.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace fdtest {
namespace {

// Exercises TSingleBehaviour through two small components: Manager counts its AwakeEx runs, and
// ExistsAsker records what Manager::Exists() answers while it wakes. The tests build game objects
// in the fixture's engine and compare GetInstance() and Exists() with the components made. Those
// about duplicates also count the warnings in the log.
class Manager : public TSingleBehaviour<Manager> {
    ENGINE_COMPONENT(Manager)
    int awakeExRuns = 0;
    void AwakeEx() override { ++awakeExRuns; }
};

// Asks Exists() from its own creation hook, before the manager's has run.
class ExistsAsker : public engine::Component {
    ENGINE_COMPONENT(ExistsAsker)
    bool existed = true;

protected:
    // The field starts true, so the false the test expects can only come from this hook having
    // run.
    void Awake() override { existed = Manager::Exists(); }
};

using TSingleBehaviourTest = testsupport::EngineTest;

TEST_F(TSingleBehaviourTest, MissingComponentGivesNullWithoutMessage) {
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(TSingleBehaviourTest, ExistsNeverLooksUp) {
    engine::SceneManager::Register("s", [](engine::Scene&) {
        // The order matters: with the manager created first, it could already be stored when the
        // asker wakes, and the false expected below would no longer hold.
        GameObject::Create("asker")->AddComponent<ExistsAsker>();
        GameObject::Create("manager")->AddComponent<Manager>();
    });
    engine::SceneManager::LoadSceneNow("s");
    EXPECT_FALSE(GameObject::FindObjectOfType<ExistsAsker>()->existed);
    EXPECT_TRUE(Manager::Exists());
}

TEST_F(TSingleBehaviourTest, ExistsIsFalseOnceStoredIsDestroyedEvenWithAnotherPresent) {
    auto* first = GameObject::Create("a")->AddComponent<Manager>();
    auto* second = GameObject::Create("b")->AddComponent<Manager>();
    GameObject::Destroy(first->GetGameObject());
    Step();
    // Ask this before GetInstance(): the second manager does not move up by itself, but the lookup
    // in GetInstance() finds and stores it, which turns the next answer true.
    EXPECT_FALSE(Manager::Exists());
    EXPECT_EQ(Manager::GetInstance(), second);
    EXPECT_TRUE(Manager::Exists());
}

TEST_F(TSingleBehaviourTest, DuplicateStillRunsItsAwakeEx) {
    auto* first = GameObject::Create("a")->AddComponent<Manager>();
    auto* second = GameObject::Create("b")->AddComponent<Manager>();
    EXPECT_EQ(first->awakeExRuns, 1);
    EXPECT_EQ(second->awakeExRuns, 1);
    // Two components, one warning: the first finds the place free.
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"Instance already set for type fdtest.", "Manager"}), 1);
}

TEST_F(TSingleBehaviourTest, CopiedComponentIsADuplicate) {
    auto* original = GameObject::Create("a")->AddComponent<Manager>();
    GameObject::Instantiate(original->GetGameObject());
    EXPECT_EQ(Manager::GetInstance(), original);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"Instance already set"}), 1);
}

}  // namespace
}  // namespace fdtest
