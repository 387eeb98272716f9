/*
 * Counts down game time each frame and takes a copy from the pool whenever the timer runs out.
 */
#include "ui/object_spawner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Qev {

void ObjectSpawner::Start() {
    UIMonoBehaviour::Start();
    SpawnObject* original = spawnObjectTemplate.Get();
    if (!original) {
        engine::Log::Warning("[ObjectSpawner] " + GetGameObject()->Name() +
                             " has no spawnObjectTemplate, so it spawns nothing; set one before it starts.");
        return;
    }
    objectPool_.pool = std::make_unique<ObjectPool>(original->GetGameObject(), 0, GetTransform(),
                                                    ObjectPool::ObjectPoolMode::GroupAlpha);
}

void ObjectSpawner::Update() {
    spawnTimer_ -= engine::Time::DeltaTime();
    if (spawnTimer_ > 0) return;
    Spawn();
    // The timer is set, not added to, so with a rate of 1 a frame of 2.5 seconds still spawns
    // once; a rate of 0 spawns every frame.
    spawnTimer_ = spawnRate;
}

void ObjectSpawner::Spawn() {
    ObjectPool* pool = objectPool_.pool.get();
    if (!pool) return;
    if (SpawnObject* spawned = pool->GetObject<SpawnObject>()) spawned->Spawned();
}

}  // namespace Qev
