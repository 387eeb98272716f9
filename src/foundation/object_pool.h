#pragma once
// ObjectPool: copies of a template object kept for reuse, each carrying a
// Qev::PoolObject marker that records whether it is free and which pool made
// it. Free instances are hidden by the pool's mode: switched off, or kept
// active behind a group alpha of 0 that takes no pointer input. Handing out
// walks from the front; a copy is made only when none is free. The pool
// never destroys, shrinks or limits its instances.
//
// The pool is owned by the component that uses it. Markers hold a weak link
// back, so an instance that outlives its pool is reported, never followed
// into freed memory.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/pool_object.h"

class ObjectPool {
public:
    enum class ObjectPoolMode : int32_t { Deactivate = 0, GroupAlpha = 1 };

    // Makes `initialCount` copies in advance, hidden and free.
    ObjectPool(engine::GameObject* templateObject, int initialCount, engine::Transform* parent,
               ObjectPoolMode mode);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ObjectPool(ObjectPool&& other) noexcept;
    ObjectPool& operator=(ObjectPool&& other) noexcept;

    // A free instance, shown; `created` tells whether this call made it.
    // nullptr only when a copy was needed and the template is gone.
    engine::GameObject* GetObject(bool& created);
    engine::GameObject* GetObject();
    engine::GameObject* GetObject(engine::Transform* parent, bool& created);
    engine::GameObject* GetObject(engine::Transform* parent);
    template <class T, class... Args>
    T* GetObject(Args&&... args) {
        engine::GameObject* go = GetObject(std::forward<Args>(args)...);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Hides the marker's instance under the pool's parent and marks it free.
    void ReturnObjectToPool(Qev::PoolObject* marker);
    // Returns any pooled instance to the pool that made it.
    static void ReturnToPool(engine::GameObject* object);

    // A new inactive empty object under `parent`, keeping its world placement.
    static engine::Transform* CreatePoolContainer(engine::Transform* parent, const std::string& name);

    const std::vector<engine::Ref<Qev::PoolObject>>& Instances() const { return instances_; }
    ObjectPoolMode Mode() const { return mode_; }

private:
    Qev::PoolObject* CreateObject();
    void Show(Qev::PoolObject& marker);
    void Hide(Qev::PoolObject& marker);

    engine::Ref<engine::GameObject> template_;
    std::vector<engine::Ref<Qev::PoolObject>> instances_;
    engine::Ref<engine::Transform> parent_;
    ObjectPoolMode mode_ = ObjectPoolMode::Deactivate;
    // What the markers link to; cleared when the pool goes.
    std::shared_ptr<ObjectPool*> self_;
};
