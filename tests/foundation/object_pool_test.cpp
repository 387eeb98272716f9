// ObjectPool: markers record free and owner, free instances are hidden by
// the pool's mode, and any instance goes back through ReturnToPool.

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/object_pool.h"
#include "support/engine_fixture.h"

using engine::CanvasGroup;
using engine::GameObject;
using engine::LogLevel;
using Mode = ObjectPool::ObjectPoolMode;

namespace fdtest {
namespace {

// Drives ObjectPool through a live engine world: the tests build a pool from a shared template,
// take instances out, give them back, and read the marker component to see whether a copy counts
// as free and who owns it. ReturnToPool is static and receives just the object, so the marker on
// that object has to lead back to the pool. Row counts its own updates, which lets a test tell a
// hidden copy from a stopped one. The template and content object are made anew for each test,
// while the pools are locals that end before the fixture's teardown.
class Row : public engine::Component {
    ENGINE_COMPONENT(Row)
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class ObjectPoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        template_ = GameObject::Create("row");
        template_->AddComponent<Row>();
        content_ = GameObject::Create("content");
    }
    GameObject* template_ = nullptr;
    GameObject* content_ = nullptr;
};

// Copies made by the constructor are free from the start: marked, inactive, and without a
// CanvasGroup because Deactivate mode has no use for one. GetObject goes through the list in
// order, so the copy at index 0 leaves first.
TEST_F(ObjectPoolTest, AdvanceCopiesAreFreeAtOnceAndTheFirstIsHandedOutUncreated) {
    ObjectPool pool(template_, 2, content_->GetTransform(), Mode::Deactivate);
    ASSERT_EQ(pool.Instances().size(), 2u);
    for (auto& marker : pool.Instances()) {
        EXPECT_TRUE(marker->isInPool);
        EXPECT_EQ(marker->Pool(), &pool);
        EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(marker->alphaGroup == nullptr);
    }
    // Starts as true so that the false checked below must have been written by GetObject.
    bool created = true;
    GameObject* go = pool.GetObject(created);
    EXPECT_FALSE(created);
    EXPECT_EQ(go, pool.Instances()[0]->GetGameObject());
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(pool.Instances()[0]->isInPool);
}

// Starting from 0 copies, the first get creates one, the get after the return reuses it, and the
// third get finds that one in use and creates another, which leaves 2 in the list.
TEST_F(ObjectPoolTest, EmptyPoolMakesACopyOnFirstGetAndReusesItAfterReturn) {
    ObjectPool pool(template_, 0, content_->GetTransform(), Mode::Deactivate);
    bool created = false;
    GameObject* first = pool.GetObject(created);
    EXPECT_TRUE(created);
    EXPECT_TRUE(first->ActiveSelf());
    ObjectPool::ReturnToPool(first);
    EXPECT_FALSE(first->ActiveSelf());
    GameObject* again = pool.GetObject(created);
    EXPECT_FALSE(created);
    EXPECT_EQ(again, first);
    pool.GetObject(created);
    EXPECT_TRUE(created) << "asked for more than it has, it grows";
    EXPECT_EQ(pool.Instances().size(), 2u);
}

// GroupAlpha hides a copy through its CanvasGroup and leaves the object active. All three group
// settings have to switch together: alpha alone would leave an invisible copy that still takes
// input.
TEST_F(ObjectPoolTest, GroupAlphaModeKeepsFreeInstancesActiveButInvisibleAndDeaf) {
    ObjectPool pool(template_, 1, content_->GetTransform(), Mode::GroupAlpha);
    Qev::PoolObject* marker = pool.Instances()[0].Get();
    CanvasGroup* group = marker->alphaGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // Two frames while the copy is free give exactly 2 updates, so being hidden does not pause its
    // components.
    Step(2);
    EXPECT_EQ(marker->GetComponent<Row>()->updates, 2) << "its own per-frame work keeps running";

    GameObject* shown = pool.GetObject();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    ObjectPool::ReturnToPool(shown);
    ObjectPool::ReturnToPool(shown);  // again: same settings, nothing else
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(marker->isInPool);
}

// The copy inherits the template's CanvasGroup, and the pool must adopt that one. A count of 2
// would mean it had added its own beside it.
TEST_F(ObjectPoolTest, TemplatesOwnGroupIsReusedForAlphaHiding) {
    template_->AddComponent<CanvasGroup>();
    ObjectPool pool(template_, 1, content_->GetTransform(), Mode::GroupAlpha);
    std::vector<CanvasGroup*> groups;
    pool.Instances()[0]->GetGameObject()->GetComponents(groups);
    EXPECT_EQ(groups.size(), 1u);
}

// The typed overload returns the component instead of the object and reparents the copy to the
// given transform. Returning it must undo that, or a parked copy would stay under the cell and
// share its fate.
TEST_F(ObjectPoolTest, GetWithParentAttachesThereAndReturnBringsItBack) {
    ObjectPool pool(template_, 1, content_->GetTransform(), Mode::Deactivate);
    GameObject* cell = GameObject::Create("cell");
    bool created = true;
    Row* row = pool.GetObject<Row>(cell->GetTransform(), created);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(created);
    EXPECT_EQ(row->GetTransform()->Parent(), cell->GetTransform());
    ObjectPool::ReturnToPool(row->GetGameObject());
    EXPECT_EQ(row->GetTransform()->Parent(), content_->GetTransform());
}

// Without a marker there is no pool to find, so the call logs the object's name and changes
// neither its active state nor its parent.
TEST_F(ObjectPoolTest, ReturningAnObjectWithoutMarkerWarnsAndLeavesIt) {
    ObjectPool pool(template_, 0, content_->GetTransform(), Mode::Deactivate);
    GameObject* stray = GameObject::Create("stray");
    ObjectPool::ReturnToPool(stray);
    EXPECT_TRUE(log_.Has(LogLevel::Warning,
                         "[ObjectPool] ReturnToPool: The gameObject stray does not belong to any pool."));
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_EQ(stray->Parent(), nullptr);
}

TEST_F(ObjectPoolTest, InstanceOutlivingItsPoolIsReportedNotFollowed) {
    GameObject* survivor = nullptr;
    {
        // The inner scope ends the pool while its copy lives on under content_. The marker is then
        // still on the survivor, so it must be able to tell that its pool is gone instead of
        // following a dangling pointer.
        ObjectPool pool(template_, 0, content_->GetTransform(), Mode::Deactivate);
        survivor = pool.GetObject();
    }
    ObjectPool::ReturnToPool(survivor);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "The pool of gameObject"));
    EXPECT_TRUE(survivor->ActiveSelf());
}

// Markers refer to their pool by address, and a move changes that address. The moved-to pool must
// take over the markers, otherwise a return would reach the emptied source object.
TEST_F(ObjectPoolTest, MovedPoolStillTakesItsInstancesBack) {
    ObjectPool first(template_, 1, content_->GetTransform(), Mode::Deactivate);
    ObjectPool moved = std::move(first);
    GameObject* go = moved.GetObject();
    ObjectPool::ReturnToPool(go);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(moved.Instances()[0]->Pool(), &moved);
}

TEST_F(ObjectPoolTest, DestroyedInstanceIsPassedOver) {
    ObjectPool pool(template_, 2, content_->GetTransform(), Mode::Deactivate);
    // Destroys a free copy behind the pool's back. GetObject has to skip the dead entry and hand
    // out the second copy, with no need to create a third.
    GameObject::DestroyImmediate(pool.Instances()[0]->GetGameObject());
    bool created = true;
    EXPECT_EQ(pool.GetObject(created), pool.Instances()[1]->GetGameObject());
    EXPECT_FALSE(created);
}

TEST_F(ObjectPoolTest, ContainerIsInactiveSoParkedInstancesAreOutOfView) {
    engine::Transform* container = ObjectPool::CreatePoolContainer(content_->GetTransform(), "pool_container");
    EXPECT_FALSE(container->GetGameObject()->ActiveSelf());
    EXPECT_EQ(container->Parent(), content_->GetTransform());
    // GroupAlpha mode leaves the copy's own active flag on, so it is the inactive container above
    // it that makes ActiveInHierarchy false.
    ObjectPool pool(template_, 1, container, Mode::GroupAlpha);
    EXPECT_FALSE(pool.Instances()[0]->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace fdtest
