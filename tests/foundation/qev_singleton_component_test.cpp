// Qev::SingletonComponent<T>: the accessor warns on every call that finds
// nothing; Exists() never looks up.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "foundation/qev_singleton_component.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace Qev {
// Covers how Qev::SingletonComponent reports a missing or duplicate instance and what its
// existence check does. Instance() may search the world and warns whenever it comes back empty,
// whereas Exists() looks just at what is already stored. The manager is declared inside Qev
// because the messages print the full type name, namespace included.
class FdTestManager : public SingletonComponent<FdTestManager> {
    ENGINE_COMPONENT(FdTestManager)
};
}  // namespace Qev

namespace fdtest {
namespace {

using Qev::FdTestManager;

class ExistsAsker : public engine::Component {
    ENGINE_COMPONENT(ExistsAsker)
    bool existed = true;

protected:
    // Asks during scene load, when the manager is in the scene but has not yet registered itself.
    void Awake() override { existed = FdTestManager::Exists(); }
};

using QevSingletonComponentTest = testsupport::EngineTest;

TEST_F(QevSingletonComponentTest, MissingComponentWarnsOnEveryCall) {
    const char* text = "[SingletonComponent] Returning null instance for component of type Qev.FdTestManager.";
    // Two failed calls must give two warnings: the miss is not remembered, so a manager created
    // later is still found.
    EXPECT_EQ(FdTestManager::Instance(), nullptr);
    EXPECT_EQ(FdTestManager::Instance(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {text}), 2);
    EXPECT_EQ(log_.Lines(LogLevel::Warning).front().text, text);

    auto* manager = GameObject::Create("m")->AddComponent<FdTestManager>();
    // Drops the two earlier warnings so that the empty log below speaks for the successful call
    // alone.
    log_.Clear();
    EXPECT_EQ(FdTestManager::Instance(), manager);
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(QevSingletonComponentTest, ExistsNeverLooksUp) {
    engine::SceneManager::Register("s", [](engine::Scene&) {
        // The asker is created before the manager so that its Awake comes first. With a lookup in
        // Exists(), the manager would be found and existed would be true.
        GameObject::Create("asker")->AddComponent<ExistsAsker>();
        GameObject::Create("manager")->AddComponent<FdTestManager>();
    });
    engine::SceneManager::LoadSceneNow("s");
    EXPECT_FALSE(GameObject::FindObjectOfType<ExistsAsker>()->existed);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << "Exists() neither looks up nor warns";
}

TEST_F(QevSingletonComponentTest, DuplicateWarningNamesTheFullType) {
    // The first manager registers silently, and the second one's registration triggers the
    // warning.
    GameObject::Create("a")->AddComponent<FdTestManager>();
    GameObject::Create("b")->AddComponent<FdTestManager>();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[SingletonComponent] Instance already set for type Qev.FdTestManager"));
}

}  // namespace
}  // namespace fdtest
