// The object tree: lookup, re-parenting, handles, copies and type names.

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace demo {
// Holds one of each kind of state a copy has to handle: a plain value, a handle to an object, a
// handle to a component and a list of handles. The counter is an ordinary field, so copying
// carries its value over too.
class Marker : public engine::Component {
    ENGINE_COMPONENT(Marker)
    int value = 0;
    Ref<GameObject> target;
    Ref<Marker> peer;
    std::vector<Ref<GameObject>> list;
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};
// Derives from Marker so that the lookup tests can check that a search for the base type also
// finds derived components.
class Special : public Marker {
    ENGINE_COMPONENT(Special)
};
// Exists only to give the type name test a template with an argument to print.
template <class T>
class Box : public engine::Component {
    ENGINE_COMPONENT(Box)
};
}  // namespace demo

namespace {

using demo::Marker;

class GameObjectTest : public testsupport::EngineTest {};

TEST_F(GameObjectTest, RefComparesEqualToNullOnceDestroyedAndSlotsAreNotConfused) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    EXPECT_TRUE(ra != nullptr);
    EXPECT_EQ(ra.Get(), a);
    GameObject::DestroyImmediate(a);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_EQ(ra.Get(), nullptr);
    // A new object may reuse the slot; the old handle must not answer to it.
    GameObject* b = GameObject::Create("b");
    EXPECT_TRUE(ra == nullptr);
    EXPECT_TRUE(Ref<GameObject>(b) != nullptr);
}

TEST_F(GameObjectTest, ComponentRefDiesWithItsObject) {
    GameObject* go = GameObject::Create("a");
    Ref<Marker> m(go->AddComponent<Marker>());
    // A handle converted to the base type still follows the same component, so both read as null
    // once the object is gone.
    Ref<engine::Component> base = m;
    GameObject::DestroyImmediate(go);
    EXPECT_TRUE(m == nullptr);
    EXPECT_TRUE(base == nullptr);
}

TEST_F(GameObjectTest, FindsByNameAndPathAmongActiveObjectsOnly) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* close = GameObject::Create("Close", panel);
    EXPECT_EQ(GameObject::Find("Close"), close);
    EXPECT_EQ(GameObject::Find("Root/Panel/Close"), close);
    // A path may start below the top of the tree, so "Panel/Close" matches without naming Root.
    EXPECT_EQ(GameObject::Find("Panel/Close"), close);
    // FindChild paths are relative to the object asked, so its own name is left out.
    EXPECT_EQ(root->FindChild("Panel/Close"), close);
    EXPECT_EQ(root->FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(close->Path(), "Root/Panel/Close");
    // Close keeps its own active flag, but an inactive parent is enough to hide it from Find.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Close"), nullptr);
    EXPECT_EQ(root->FindChild("Panel/Close"), close);  // child lookup sees inactive ones
}

TEST_F(GameObjectTest, ComponentLookupInChildrenAndParentsHonoursActivity) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    auto* m = child->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    // The search upwards begins at the object itself. The child has its own Transform, so that one
    // is returned and not the root's.
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), child->GetTransform());
    root->AddComponent<demo::Special>();
    EXPECT_EQ(child->GetComponentInParent<demo::Special>(), root->GetComponent<demo::Special>());
    child->SetActive(false);
    // The search downwards also includes its starting object. With the child inactive, the Special
    // on the root is the one match left, and it counts as a Marker by inheritance.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), root->GetComponent<demo::Special>());
    std::vector<Marker*> all;
    // Passing true takes in inactive objects, so the child's Marker is found next to the root's
    // Special, which makes two.
    root->GetComponentsInChildren<Marker>(all, true);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(GameObject::FindObjectOfType<demo::Special>(), root->GetComponent<demo::Special>());
}

TEST_F(GameObjectTest, ReparentKeepsWorldOrLocalPlacement) {
    GameObject* parent = GameObject::Create("p");
    parent->GetTransform()->SetLocalPosition({100, 50, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    GameObject* item = GameObject::Create("i");
    item->GetTransform()->SetLocalPosition({120, 70, 0});

    // Keeping the world placement means solving for new local values. On x, (120 - 100) / 2 gives
    // 10, and the scale becomes 1 / 2 = 0.5 to cancel the parent's scale of 2.
    item->SetParent(parent, true);
    Vec3 world = item->GetTransform()->Position();
    EXPECT_NEAR(world.x, 120, 1e-4);
    EXPECT_NEAR(world.y, 70, 1e-4);
    EXPECT_NEAR(item->GetTransform()->LocalPosition().x, 10, 1e-4);
    EXPECT_NEAR(item->GetTransform()->LocalScale().x, 0.5f, 1e-5);

    GameObject* other = GameObject::Create("o");
    // With false the local values carry over as they are, so x stays 10 and the world position
    // follows from the new parent.
    item->SetParent(other, false);
    EXPECT_NEAR(item->GetTransform()->LocalPosition().x, 10, 1e-4);
}

TEST_F(GameObjectTest, ReparentUnderOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // Accepting this would turn the tree into a loop of a and b. The call leaves both parent links
    // as they were and logs an error.
    a->SetParent(b);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "under its own descendant"));
}

TEST_F(GameObjectTest, WorldRotationComposesThroughParents) {
    GameObject* parent = GameObject::Create("p");
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("c", parent);
    child->GetTransform()->SetLocalPosition({10, 0, 0});
    // The parent's quarter turn about z carries the child's local offset (10, 0) to (0, 10).
    Vec3 p = child->GetTransform()->Position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 10, 1e-4);  // positive angles turn counter-clockwise
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p);
    GameObject* b = GameObject::Create("b", p);
    // Children start in creation order: a, b. This call makes it b, a, and setting index 0 on a
    // below turns it back to a, b, which pushes b to index 1.
    b->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(p->Child(0), b);
    a->SetSiblingIndex(0);
    EXPECT_EQ(p->Child(0), a);
    EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST_F(GameObjectTest, InstantiateCopiesStateAndReaimsInternalRefs) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tmpl = GameObject::Create("tmpl");
    GameObject* child = GameObject::Create("child", tmpl);
    auto* m = tmpl->AddComponent<Marker>();
    auto* cm = child->AddComponent<Marker>();
    m->value = 7;
    m->target = child;
    m->peer = cm;
    // One entry points inside the copied subtree and one outside it, because the two are treated
    // differently: the first must lead to the copied child, the second must stay as it is.
    m->list = {Ref<GameObject>(child), Ref<GameObject>(outside)};
    cm->target = outside;
    tmpl->GetTransform()->SetLocalPosition({5, 6, 0});

    // Handles to anything under the template are re-aimed at the matching object or component of
    // the copy. This works across objects too: the root's peer ends up at the Marker on the copied
    // child.
    GameObject* copy = GameObject::Instantiate(tmpl);
    auto* mc = copy->GetComponent<Marker>();
    GameObject* childCopy = copy->FindChild("child");
    ASSERT_NE(childCopy, nullptr);
    EXPECT_NE(childCopy, child);
    EXPECT_EQ(mc->value, 7);
    EXPECT_EQ(mc->target.Get(), childCopy);
    EXPECT_EQ(mc->peer.Get(), childCopy->GetComponent<Marker>());
    EXPECT_EQ(mc->list[0].Get(), childCopy);
    EXPECT_EQ(mc->list[1].Get(), outside);  // outside the subtree: unchanged
    EXPECT_EQ(childCopy->GetComponent<Marker>()->target.Get(), outside);
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), (Vec3{5, 6, 0}));
    // The template awoke once when its Marker was added, so the copy starts from 1 and its own
    // Awake makes it 2.
    EXPECT_EQ(mc->awakeCount, m->awakeCount + 1);  // copied field, then the copy's own Awake
    EXPECT_EQ(m->target.Get(), child);  // the template is untouched
}

TEST_F(GameObjectTest, InstantiateOfInactiveTemplateStaysInactiveAndAsleep) {
    GameObject* tmpl = GameObject::Create("tmpl");
    tmpl->AddComponent<Marker>();
    tmpl->SetActive(false);
    GameObject* holder = GameObject::Create("holder");
    // Given a component, Instantiate copies the whole object that carries it and returns the
    // matching component of the copy, here placed under holder.
    auto* copy = GameObject::Instantiate(tmpl->GetComponent<Marker>(), holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    // The template awoke once before it was deactivated, so this is 1. The copy must stay at 1
    // until it is activated, and only then reach 2.
    const int copied = tmpl->GetComponent<Marker>()->awakeCount;
    EXPECT_EQ(copy->awakeCount, copied);  // asleep while inactive
    EXPECT_EQ(copy->GetGameObject()->Parent(), holder);
    copy->GetGameObject()->SetActive(true);
    EXPECT_EQ(copy->awakeCount, copied + 1);
}

TEST_F(GameObjectTest, TypeNamesAreQualifiedWithDotsAndSimple) {
    GameObject* go = GameObject::Create("a");
    auto* s = go->AddComponent<demo::Special>();
    EXPECT_EQ(s->TypeFullName(), "demo.Special");
    EXPECT_EQ(s->TypeSimpleName(), "Special");
    EXPECT_EQ(engine::TypeFullName<demo::Box<demo::Marker>>(), "demo.Box<demo.Marker>");
    // The simple name drops only the outer namespace; the template argument stays fully qualified.
    EXPECT_EQ(engine::TypeSimpleName<demo::Box<demo::Marker>>(), "Box<demo.Marker>");
}

TEST_F(GameObjectTest, KeepAliveObjectsSurviveWorldSceneSwitchButNotReset) {
    GameObject* keeper = GameObject::Create("keeper");
    engine::World::Get().KeepAlive(keeper);
    Ref<GameObject> ref(keeper);
    // KeepAlive moves the object into a scene of its own, yet Find still reaches it there.
    EXPECT_EQ(keeper->GetScene(), engine::World::Get().KeepAliveScene());
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    // Reset destroys the kept objects as well. From here on only the handle may be used, since
    // keeper points to an object that is gone.
    engine::World::Reset();
    EXPECT_TRUE(ref == nullptr);
}

}  // namespace
