// Lumora::SingletonComponent<T>: Exists() runs the lookup itself.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "foundation/lumora_singleton_component.h"
#include "support/engine_fixture.h"

using engine::GameObject;

namespace fdtest {
namespace {

class Controller : public Lumora::SingletonComponent<Controller> {
    ENGINE_COMPONENT(Controller)
    int awakeExRuns = 0;
    void AwakeEx() override { ++awakeExRuns; }
};

class ExistsAsker : public engine::Component {
    ENGINE_COMPONENT(ExistsAsker)
    bool existed = false;
    Controller* storedAfter = nullptr;

protected:
    void Awake() override {
        existed = Controller::Exists();
        storedAfter = Controller::Instance();
    }
};

using LumoraSingletonComponentTest = testsupport::EngineTest;

TEST_F(LumoraSingletonComponentTest, ExistsBeforeAnyAccessFindsAndStoresThePresentComponent) {
    engine::SceneManager::Register("s", [](engine::Scene&) {
        GameObject::Create("asker")->AddComponent<ExistsAsker>();
        GameObject::Create("controller")->AddComponent<Controller>();
    });
    engine::SceneManager::LoadSceneNow("s");
    auto* asker = GameObject::FindObjectOfType<ExistsAsker>();
    auto* controller = GameObject::FindObjectOfType<Controller>();
    EXPECT_TRUE(asker->existed);
    EXPECT_EQ(asker->storedAfter, controller);
    EXPECT_EQ(controller->awakeExRuns, 1);
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(LumoraSingletonComponentTest, ExistsAfterDestroyLooksUpTheNextLiveOne) {
    auto* first = GameObject::Create("a")->AddComponent<Controller>();
    auto* second = GameObject::Create("b")->AddComponent<Controller>();
    EXPECT_EQ(second->awakeExRuns, 1) << "a duplicate still runs AwakeEx";
    GameObject::Destroy(first->GetGameObject());
    Step();
    EXPECT_TRUE(Controller::Exists());
    EXPECT_EQ(Controller::Instance(), second);
}

TEST_F(LumoraSingletonComponentTest, MissingComponentGivesNullWithoutMessage) {
    EXPECT_FALSE(Controller::Exists());
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_TRUE(log_.Entries().empty());
}

}  // namespace
}  // namespace fdtest
