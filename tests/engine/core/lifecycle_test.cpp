// The order and count of lifecycle hooks across activation, enabling,
// destroying and frames.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

using engine::GameObject;

namespace {

// Shared by every Recorder, so hooks of several components land in one list and their relative
// order can be compared.
std::vector<std::string> g_events;
// Awake runs inside AddComponent, before the caller gets the pointer back. A tag that should show
// in that first event therefore has to be set here beforehand.
std::string g_nextTag = "r";  // tag of the next Recorder made

class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder)
    std::string tag = g_nextTag;
    std::function<void(Recorder&)> onAwake, onUpdate, onStart;

protected:
    // The event is noted before the callback runs, so whatever the callback causes appears after
    // it in the list. The other callbacks follow the same order.
    void Awake() override { Note("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); if (onStart) onStart(*this); }
    void Update() override { Note("Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

private:
    void Note(const std::string& what) { g_events.push_back(tag + "." + what); }
};

class Lifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops events recorded before this test, as the list outlives each fixture.
        g_events.clear();
    }
    // Hands over the list and leaves it empty, so each check sees only what happened since the
    // previous call.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, AddedToActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events{"r.Start", "r.Update", "r.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    // Awake happens once in a component's life, while OnDisable and OnEnable repeat with each
    // change. No frame runs after the activation, so Start does not appear yet.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesDescendantsButKeepsTheirOwnFlag) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>()->tag = "c";
    // The tag was set after AddComponent, so the Awake and OnEnable already noted still carry "r".
    // They are discarded here.
    Take();
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(Take(), (Events{"c.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DisabledComponentIsAwakeButNotEnabledOrUpdated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    Step();
    // Activation wakes a disabled component but goes no further. OnEnable comes with
    // SetEnabled(true), and Start waits for the next frame after that.
    EXPECT_EQ(Take(), (Events{"r.Awake"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Step();
    Take();
    r->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        // The tag is switched just around AddComponent, because the new Recorder copies it when it
        // is constructed.
        g_nextTag = "n";
        self.AddComponent<Recorder>();
        g_nextTag = "r";
    };
    Step();
    EXPECT_EQ(Take(), (Events{"r.Update", "n.Awake", "n.OnEnable", "r.LateUpdate"}));
    Step();
    // Each phase finishes for all components before the next begins, and within a phase the older
    // component goes first. The newcomer gets its Start ahead of everyone's Update.
    EXPECT_EQ(Take(), (Events{"n.Start", "r.Update", "n.Update", "r.LateUpdate", "n.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroy) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    engine::Ref<GameObject> ref(go);
    Step();
    Take();
    // Called between frames, so the end of frame meant here is that of the next Step. The object
    // still gets a full Update and LateUpdate before it goes.
    GameObject::Destroy(go);
    EXPECT_TRUE(ref != nullptr);  // still there until the frame ends
    Step();
    EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForScaledTime) {
    GameObject* go = GameObject::Create("a");
    engine::Ref<GameObject> ref(go);
    GameObject::Destroy(go, 0.5f);
    // After two frames 0.4 s have passed, less than the delay of 0.5 s. The third frame reaches
    // 0.6 s and the object goes.
    Step(2, 0.2f);
    EXPECT_TRUE(ref != nullptr);
    Step(1, 0.2f);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoDestroyHook) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    GameObject::DestroyImmediate(go);
    // OnDestroy is paired with Awake: a component that never awoke gets neither.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyImmediateDuringUpdateIsRefusedAndDeferred) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<GameObject> ref(go);
    // Destroying the object here would free a component whose Update is still on the stack. The
    // call logs an error, and the object is gone by the time Step returns.
    r->onUpdate = [](Recorder& self) { GameObject::DestroyImmediate(self.GetGameObject()); };
    Step();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "DestroyImmediate was called while components are being updated"));
}

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectStopsTheEnableThatWouldFollow) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // SetActive(true) is still under way when this runs, so activation has to look at the object's
    // state again after Awake. OnDisable is missing too, since the component was never enabled.
    r->onAwake = [](Recorder& self) { self.GetGameObject()->SetActive(false); };
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.Awake"}));
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(Lifecycle, PauseNoticeReachesOnlyEnabledComponentsOfActiveObjects) {
    GameObject::Create("a")->AddComponent<Recorder>()->tag = "a";
    GameObject* off = GameObject::Create("b");
    off->AddComponent<Recorder>()->tag = "b";
    off->SetActive(false);
    Take();
    engine::World::Get().NotifyPause(true);
    EXPECT_EQ(Take(), (Events{"a.Pause"}));
}

}  // namespace
