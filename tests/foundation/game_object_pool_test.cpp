// GameObjectPool: free means switched off; the lowest free instance is
// handed out, a copy is made only when none is free, and returns go back
// under the pool's parent.

#include "engine/core/game_object.h"
#include "foundation/game_object_pool.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;

namespace fdtest {
namespace {

class Tile : public engine::Component {
    ENGINE_COMPONENT(Tile)
    int letter = 0;
};

class GameObjectPoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        template_ = GameObject::Create("tile");
        template_->AddComponent<Tile>()->letter = 7;
        owner_ = GameObject::Create("wheel");
        container_ = GameObjectPool::CreatePoolContainer(owner_->GetTransform(), "pool_container");
    }
    GameObject* template_ = nullptr;
    GameObject* owner_ = nullptr;
    engine::Transform* container_ = nullptr;
};

TEST_F(GameObjectPoolTest, AdvanceCopiesAreInactiveUnderTheParentAndHandedOutLowestFirst) {
    GameObjectPool pool(template_, 3, container_);
    ASSERT_EQ(pool.Instances().size(), 3u);
    for (auto& instance : pool.Instances()) {
        EXPECT_FALSE(instance->ActiveSelf());
        EXPECT_EQ(instance->GetTransform()->Parent(), container_);
        EXPECT_EQ(instance->GetComponent<Tile>()->letter, 7);
    }
    GameObject* a = pool.GetObject();
    GameObject* b = pool.GetObject();
    EXPECT_EQ(a, pool.Instances()[0].Get());
    EXPECT_EQ(b, pool.Instances()[1].Get());
    EXPECT_TRUE(a->ActiveSelf());
    pool.ReturnObjectToPool(a);
    EXPECT_EQ(pool.GetObject(), a) << "the lowest free index comes first";
}

TEST_F(GameObjectPoolTest, AskedForMoreThanItHasItMakesAnotherCopy) {
    GameObjectPool pool(template_, 0, container_);
    EXPECT_TRUE(pool.Instances().empty());
    GameObject* first = pool.GetObject();
    GameObject* second = pool.GetObject();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Instances().size(), 2u);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(second->GetTransform()->Parent(), container_);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(GameObjectPoolTest, InstanceSwitchedOffByItsUserIsFreeWhereverItIs) {
    GameObjectPool pool(template_, 1, container_);
    GameObject* elsewhere = GameObject::Create("elsewhere");
    Tile* tile = pool.GetObject<Tile>(elsewhere->GetTransform());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetTransform()->Parent(), elsewhere->GetTransform());
    tile->GetGameObject()->SetActive(false);
    GameObject* again = pool.GetObject();
    EXPECT_EQ(again, tile->GetGameObject());
    EXPECT_EQ(again->GetTransform()->Parent(), elsewhere->GetTransform()) << "not moved back";
}

TEST_F(GameObjectPoolTest, GetWithParentKeepsTheLocalPlacement) {
    template_->GetTransform()->SetLocalPosition({5, 6, 0});
    container_->SetLocalPosition({100, 0, 0});
    GameObjectPool pool(template_, 1, container_);
    GameObject* row = GameObject::Create("row");
    row->GetTransform()->SetLocalPosition({0, 50, 0});
    GameObject* go = pool.GetObject(row->GetTransform());
    EXPECT_EQ(go->GetTransform()->LocalPosition(), (Vec3{5, 6, 0}));
    EXPECT_EQ(go->GetTransform()->Position(), (Vec3{5, 56, 0}));
}

TEST_F(GameObjectPoolTest, ForeignObjectReturnedIsHiddenAndMovedButNeverHandedOut) {
    GameObjectPool pool(template_, 0, container_);
    GameObject* stranger = GameObject::Create("stranger");
    pool.ReturnObjectToPool(stranger);
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_EQ(stranger->GetTransform()->Parent(), container_);
    EXPECT_NE(pool.GetObject(), stranger);
}

TEST_F(GameObjectPoolTest, ReturnAllMovesFreeInstancesBackToo) {
    GameObjectPool pool(template_, 2, container_);
    GameObject* other = GameObject::Create("other");
    GameObject* taken = pool.GetObject(other->GetTransform());
    pool.Instances()[1]->GetTransform()->SetParent(other->GetTransform());  // free, but moved
    pool.ReturnAllObjectsToPool();
    for (auto& instance : pool.Instances()) {
        EXPECT_FALSE(instance->ActiveSelf());
        EXPECT_EQ(instance->GetTransform()->Parent(), container_);
    }
    EXPECT_FALSE(taken->ActiveSelf());
}

TEST_F(GameObjectPoolTest, DestroyedInstancesAreSkippedAndALostTemplateIsReported) {
    GameObjectPool pool(template_, 2, container_);
    GameObject::DestroyImmediate(pool.Instances()[0].Get());
    EXPECT_EQ(pool.GetObject(), pool.Instances()[1].Get());
    GameObject::DestroyImmediate(template_);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[GameObjectPool] The template object was destroyed"));
    EXPECT_EQ(pool.GetObject<Tile>(), nullptr);
}

TEST_F(GameObjectPoolTest, ContainerIsActiveAndKeepsItsWorldPlacement) {
    owner_->GetTransform()->SetLocalPosition({10, 20, 0});
    engine::Transform* c = GameObjectPool::CreatePoolContainer(owner_->GetTransform(), "c");
    EXPECT_TRUE(c->GetGameObject()->ActiveSelf());
    EXPECT_EQ(c->GetGameObject()->Name(), "c");
    EXPECT_EQ(c->Parent(), owner_->GetTransform());
    EXPECT_EQ(c->Position(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace fdtest
