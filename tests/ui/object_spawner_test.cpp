// The object spawner: a spawn on the first frame, then one per spawnRate of
// summed frame time (at most one a frame, the overshoot dropped), copies
// reused from the pool earliest first, and nothing without a template.

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_object.h"
#include "foundation/object_pool.h"
#include "support/ui_fixture.h"
#include "ui/object_spawner.h"

namespace {

using namespace engine;

// Checks when the spawner spawns and which pooled copy it picks, using a template whose copies
// record their own spawns. Each copy notes the frame in a list shared by the class and keeps its
// own count and its state at that moment. Tests build a spawner under a canvas, step frames of
// chosen length, then compare the shared list and the spawner's children. The list outlives any
// one spawner, so it must be emptied before each new measurement.
class CountingSpawn : public Qev::SpawnObject {
    ENGINE_COMPONENT(CountingSpawn)

    void Spawned() override {
        ++spawnedCount;
        frames.push_back(Time::FrameCount());
        CanvasGroup* group = GetComponent<CanvasGroup>();
        // Read during the call, since later frames could hide a copy that was shown too late. A
        // copy without a group counts as not visible.
        visibleWhenSpawned = group && group->alpha == 1 && group->interactable && group->blocksRaycasts;
        parentWhenSpawned = GetGameObject()->Parent();
    }

    // One list for all copies, in spawn order, so the timing can be checked without knowing which
    // copy was used.
    static inline std::vector<int64_t> frames;
    int spawnedCount = 0;
    bool visibleWhenSpawned = false;
    GameObject* parentWhenSpawned = nullptr;
};

class ObjectSpawnerTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CountingSpawn::frames.clear();
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
        GameObject* sparkle = CreateUIObject("sparkle", canvas_);
        template_ = sparkle->AddComponent<CountingSpawn>();
    }
    // Rate and template are set before any frame is stepped, because the first spawn already falls
    // on the spawner's first frame.
    Qev::ObjectSpawner* MakeSpawner(float rate, bool withTemplate = true) {
        GameObject* go = CreateUIObject("spawner", canvas_);
        auto* spawner = go->AddComponent<Qev::ObjectSpawner>();
        spawner->spawnRate = rate;
        if (withTemplate) spawner->spawnObjectTemplate = template_;
        return spawner;
    }
    // Spawn frames counted from the spawner's first frame.
    static std::vector<int64_t> RelativeFrames(int64_t firstFrame) {
        std::vector<int64_t> out;
        for (int64_t f : CountingSpawn::frames) out.push_back(f - firstFrame);
        return out;
    }
    // Child order is creation order here: returned copies stay under the spawner and keep their
    // place.
    CountingSpawn* Copy(Qev::ObjectSpawner* spawner, size_t i) {
        return spawner->GetGameObject()->Child(i)->GetComponent<CountingSpawn>();
    }

    GameObject* canvas_ = nullptr;
    CountingSpawn* template_ = nullptr;
};

TEST_F(ObjectSpawnerTest, SpawnsOnTheFirstFrameThenOncePerRateOfSummedFrameTime) {
    struct Case {
        const char* what;
        float rate;
        std::vector<float> frameTimes;
        std::vector<int64_t> expected;
    };
    const std::vector<float> twelveQuarters(12, 0.25f);
    const Case cases[] = {
        {"rate 1 at quarter-second frames", 1, twelveQuarters, {0, 4, 8}},
        {"rate 0: every frame", 0, {0.25f, 0.25f, 0.25f, 0.25f}, {0, 1, 2, 3}},
        {"negative rate: every frame", -1, {0.25f, 0.25f, 0.25f}, {0, 1, 2}},
        {"one long frame: one spawn, the next interval from there", 0.5f,
         {0.125f, 2.0f, 0.125f, 0.125f, 0.125f, 0.125f}, {0, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingSpawn::frames.clear();
        Qev::ObjectSpawner* spawner = MakeSpawner(c.rate);
        // A step advances the frame counter before the spawner runs, so its first frame has the
        // next number. In the long-frame case, 2.0 s at rate 0.5 gives one spawn at frame 1 and
        // the other 1.5 s are dropped; four frames of 0.125 s then lead to frame 5.
        const int64_t first = Time::FrameCount() + 1;
        for (float dt : c.frameTimes) Step(1, dt);
        EXPECT_EQ(RelativeFrames(first), c.expected);
        // Nothing is returned, so every spawn made a copy under the spawner.
        EXPECT_EQ(spawner->GetGameObject()->ChildCount(), c.expected.size());
        // Removed at once, so this spawner cannot add frames to the next case's list.
        GameObject::DestroyImmediate(spawner->GetGameObject());
    }
}

TEST_F(ObjectSpawnerTest, RateOfTwoSecondsAtSixtyFramesSpawnsAboutEveryHundredTwentyFrames) {
    MakeSpawner(2);
    const int64_t first = Time::FrameCount() + 1;
    Step(600, 1.0f / 60.0f);
    std::vector<int64_t> frames = RelativeFrames(first);
    // Ten seconds hold spawns near frames 0, 120, 240, 360 and 480; the one due at about 600 lies
    // past the last frame stepped.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], 0);
    // 1/60 is not exact in a float, so the sum may reach two seconds a frame early or late.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(double(frames[i] - frames[i - 1]), 120, 1) << i;
}

TEST_F(ObjectSpawnerTest, SpawnedCopyIsShownInsideTheSpawnerAndReturnedCopiesAreReusedEarliestFirst) {
    Qev::ObjectSpawner* spawner = MakeSpawner(0);
    // At rate 0 each frame spawns one, which gives three copies to work with.
    Step(3);
    ASSERT_EQ(spawner->GetGameObject()->ChildCount(), 3u);
    CountingSpawn* first = Copy(spawner, 0);
    CountingSpawn* third = Copy(spawner, 2);
    EXPECT_TRUE(first->visibleWhenSpawned);
    EXPECT_EQ(first->parentWhenSpawned, spawner->GetGameObject());

    // Waiting copies stay active behind a group alpha of 0.
    ObjectPool::ReturnToPool(third->GetGameObject());
    // Returned after the third copy yet reused before it: the pool goes by the order of creation,
    // not of return.
    ObjectPool::ReturnToPool(first->GetGameObject());
    CanvasGroup* group = first->GetComponent<CanvasGroup>();
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);

    Step();
    EXPECT_EQ(first->spawnedCount, 2);
    EXPECT_EQ(group->alpha, 1);
    Step();
    EXPECT_EQ(third->spawnedCount, 2);
    // Both waiting copies are in use again, so this spawn has to make a fourth.
    Step();
    EXPECT_EQ(spawner->GetGameObject()->ChildCount(), 4u);
    EXPECT_EQ(Copy(spawner, 3)->spawnedCount, 1);
    // Only copies are spawned; the template itself never is.
    EXPECT_EQ(template_->spawnedCount, 0);
}

TEST_F(ObjectSpawnerTest, WithoutTemplateSpawnsNothing) {
    Qev::ObjectSpawner* spawner = MakeSpawner(0, false);
    Step(5);
    // Without a template the pool is not even created, so callers must expect null here.
    EXPECT_EQ(spawner->Pool(), nullptr);
    EXPECT_EQ(spawner->GetGameObject()->ChildCount(), 0u);
    EXPECT_TRUE(CountingSpawn::frames.empty());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[ObjectSpawner] spawner has no spawnObjectTemplate"));
}

}  // namespace
