#pragma once
// Qev::SpawnObject: the base of the objects an ObjectSpawner spawns. Spawned
// runs on a copy each time it is taken out of the spawner's pool, when the
// copy is already visible inside the spawner; here it does nothing, and a
// kind of spawned object supplies its own behaviour (returning itself with
// ObjectPool::ReturnToPool when it is done).

#include "ui/qev_ui_mono_behaviour.h"

namespace Qev {

class SpawnObject : public UIMonoBehaviour {
    ENGINE_COMPONENT(SpawnObject)

    virtual void Spawned() {}
};

}  // namespace Qev
