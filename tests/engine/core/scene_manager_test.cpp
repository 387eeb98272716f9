// Scene loading: builders, deferred and asynchronous loads, keep-alive.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

// Copies the configured value when Awake runs, which lets a test tell whether the builder had set
// the field by then. The initial -1 means that Awake has not run.
class Probe : public engine::Component {
    ENGINE_COMPONENT(Probe)
    int configured = 0;
    int seenInAwake = -1;

protected:
    void Awake() override { seenInAwake = configured; }
};

class SceneManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("one", [](engine::Scene&) {
            GameObject* go = GameObject::Create("first");
            // The field is assigned after AddComponent has returned, so Awake can only see 42 if
            // it is held back until later. Run inside AddComponent, it would record 0.
            go->AddComponent<Probe>()->configured = 42;
        });
        SceneManager::Register("two", [](engine::Scene&) { GameObject::Create("second"); });
    }
};

TEST_F(SceneManagerTest, BuilderFieldsAreSetBeforeAwake) {
    SceneManager::LoadSceneNow("one");
    auto* probe = GameObject::FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenInAwake, 42);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "one");
}

// LoadScene only requests the change: the old object is still there right after the call and goes
// during the next step. The kept object survives as the same instance, not as a copy.
TEST_F(SceneManagerTest, LoadReplacesSceneAtEndOfFrameAndKeepsKeepAliveObjects) {
    SceneManager::LoadSceneNow("one");
    // This reference compares equal to null once its object is destroyed, which a raw pointer
    // could not show.
    engine::Ref<GameObject> first(GameObject::Find("first"));
    GameObject* keeper = GameObject::Create("keeper");
    engine::World::Get().KeepAlive(keeper);
    std::vector<std::string> loaded;
    // Added after the first load, so the list is expected to hold only the second scene.
    SceneManager::AddSceneLoadedListener([&](engine::Scene& s) { loaded.push_back(s.Name()); });

    SceneManager::LoadScene("two");
    EXPECT_TRUE(first != nullptr);
    Step();
    EXPECT_TRUE(first == nullptr);
    EXPECT_NE(GameObject::Find("second"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(loaded, std::vector<std::string>{"two"});
}

// Steps well past the loading time to show that progress stops at 0.9 and the old scene stays
// until activation is allowed. One more step then finishes the load.
TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadSceneNow("one");
    auto op = SceneManager::LoadSceneAsync("two");
    op->SetAllowSceneActivation(false);
    Step(SceneManager::kAsyncLoadFrames + 10);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_NE(GameObject::Find("first"), nullptr);

    bool completed = false;
    // Looks up the new object from inside the callback, so the flag proves that the new scene was
    // already built when completion was announced.
    op->OnCompleted([&](engine::AsyncOperation&) { completed = GameObject::Find("second") != nullptr; });
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(GameObject::Find("first"), nullptr);
}

// One step must raise the progress without reaching the 0.9 limit, so loading has to be spread
// over more than one frame.
TEST_F(SceneManagerTest, ProgressRisesOverFrames) {
    auto op = SceneManager::LoadSceneAsync("two");
    op->SetAllowSceneActivation(false);
    float last = op->Progress();
    Step();
    EXPECT_GT(op->Progress(), last);
    EXPECT_LT(op->Progress(), 0.9f);
}

// An unknown name fails at once, with no step needed. The operation counts as done, so a caller
// has to look at the state to tell failure from success.
TEST_F(SceneManagerTest, UnknownSceneFailsWithNamedReason) {
    auto op = SceneManager::LoadSceneAsync("nowhere");
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetState(), engine::AsyncOperation::State::Failed);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "Scene \"nowhere\" is not registered"));
    EXPECT_EQ(SceneManager::LoadSceneNow("nowhere"), nullptr);
}

}  // namespace
