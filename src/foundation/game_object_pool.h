#pragma once
// GameObjectPool: copies of a template object kept for reuse. An instance is
// free exactly when its own active flag is off; nothing else is tracked.
// Handing out walks the instances from the front, so the earliest made is
// reused first, and a new copy is made only when none is free. The pool
// never destroys, shrinks or limits its instances; the scene owns them.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class GameObjectPool {
public:
    // Makes `initialCount` inactive copies in advance under `parent`.
    GameObjectPool(engine::GameObject* templateObject, int initialCount, engine::Transform* parent);

    // A free instance switched active, or a new copy when none is free.
    // Stays where it is attached. nullptr only when the template is gone.
    engine::GameObject* GetObject();
    // The same, then attached under `parent` keeping its local placement.
    engine::GameObject* GetObject(engine::Transform* parent);
    template <class T>
    T* GetObject() {
        engine::GameObject* go = GetObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetObject(engine::Transform* parent) {
        engine::GameObject* go = GetObject(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Switches the object off and attaches it under the pool's parent. It
    // need not come from this pool (but only the pool's own are handed out).
    void ReturnObjectToPool(engine::GameObject* object);
    // Every instance, free ones included, in the order made.
    void ReturnAllObjectsToPool();

    // A new active empty object under `parent`, keeping its world placement.
    static engine::Transform* CreatePoolContainer(engine::Transform* parent, const std::string& name);

    const std::vector<engine::Ref<engine::GameObject>>& Instances() const { return instances_; }

private:
    engine::GameObject* CreateObject();

    engine::Ref<engine::GameObject> template_;
    std::vector<engine::Ref<engine::GameObject>> instances_;
    engine::Ref<engine::Transform> parent_;
};
