#pragma once
// Qev::PoolObject: the marker ObjectPool puts on every instance it makes,
// saying whether the instance is free and which pool made it, so that an
// instance can be handed back without knowing its pool. Only ObjectPool
// reads and writes it.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

class ObjectPool;

namespace Qev {

class PoolObject : public engine::Component {
    ENGINE_COMPONENT(PoolObject)

public:
    bool isInPool = false;
    // The pool that made it; empty once that pool is gone.
    std::weak_ptr<ObjectPool*> pool;
    // The instance's group alpha, set only when its pool hides by alpha.
    engine::Ref<engine::CanvasGroup> alphaGroup;

    ObjectPool* Pool() const {
        auto link = pool.lock();
        return link ? *link : nullptr;
    }

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Qev
