#pragma once
// Qev::ObjectSpawner: spawns a copy of its template every spawnRate seconds
// of game time, the first on its first frame. Copies come from a pool under
// the spawner's own transform that hides waiting copies behind their group
// alpha; the spawner never returns, hides or destroys a copy itself. At
// most one spawn happens per frame, and time beyond an interval is dropped.

#include <memory>

#include "engine/core/ref.h"
#include "foundation/object_pool.h"
#include "ui/qev_ui_mono_behaviour.h"
#include "ui/spawn_object.h"

namespace Qev {

class ObjectSpawner : public UIMonoBehaviour {
    ENGINE_COMPONENT(ObjectSpawner)

    // Set by the scene: the whole object carrying it is copied.
    engine::Ref<SpawnObject> spawnObjectTemplate;
    float spawnRate = 0;

    // Takes a copy out of the pool and calls its Spawned.
    virtual void Spawn();

    // Made when the component starts; none without a template.
    ObjectPool* Pool() const { return objectPool_.pool.get(); }
    float SpawnTimer() const { return spawnTimer_; }

protected:
    void Start() override;
    void Update() override;

private:
    // A copied spawner makes a pool of its own when it starts.
    struct PoolHolder {
        std::unique_ptr<ObjectPool> pool;
        PoolHolder() = default;
        PoolHolder(const PoolHolder&) {}
        PoolHolder& operator=(const PoolHolder&) { return *this; }
    };

    PoolHolder objectPool_;
    float spawnTimer_ = 0;
};

}  // namespace Qev
