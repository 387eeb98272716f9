/*
 * Keeps copies of a template for reuse, with a PoolObject marker on each copy recording whether it
 * is free. CreateObject makes the copy, sets up its marker and sends it through
 * ReturnObjectToPool, so a new instance starts out hidden and free just like a returned one;
 * GetObject then shows it and marks it taken. Markers reach their pool through the shared cell
 * self_, which holds the pool's address: moving the pool rewrites the cell and destroying the pool
 * clears it.
 */
#include "foundation/object_pool.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"

using engine::GameObject;
using engine::Transform;
using Qev::PoolObject;

ObjectPool::ObjectPool(GameObject* templateObject, int initialCount, Transform* parent, ObjectPoolMode mode)
    : template_(templateObject), parent_(parent), mode_(mode), self_(std::make_shared<ObjectPool*>(this)) {
    for (int i = 0; i < initialCount; ++i)
        if (!CreateObject()) break;
}

ObjectPool::~ObjectPool() {
    // self_ is null in a pool that was moved from; its cell now belongs to the new pool and must
    // not be cleared.
    if (self_) *self_ = nullptr;
}

ObjectPool::ObjectPool(ObjectPool&& other) noexcept
    : template_(other.template_),
      instances_(std::move(other.instances_)),
      parent_(other.parent_),
      mode_(other.mode_),
      self_(std::move(other.self_)) {
    // The markers link to the cell and not to the pool itself, so this one write redirects them
    // all.
    if (self_) *self_ = this;
}

ObjectPool& ObjectPool::operator=(ObjectPool&& other) noexcept {
    if (this == &other) return *this;
    // Instances made by this pool before the assignment are dropped from its list, so their
    // markers must stop finding it. This has to come before self_ is replaced, while the old cell
    // is still at hand.
    if (self_) *self_ = nullptr;
    template_ = other.template_;
    instances_ = std::move(other.instances_);
    parent_ = other.parent_;
    mode_ = other.mode_;
    self_ = std::move(other.self_);
    if (self_) *self_ = this;
    return *this;
}

PoolObject* ObjectPool::CreateObject() {
    const GameObject* original = template_.Get();
    if (!original) {
        engine::Log::Warning("[ObjectPool] The template object was destroyed; no copy can be made. "
                             "Keep the template alive while its pool is in use.");
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(original);
    if (!copy) return nullptr;
    // A template that is itself pooled brings its marker along; reuse it.
    PoolObject* marker = copy->GetComponent<PoolObject>();
    if (!marker) marker = copy->AddComponent<PoolObject>();
    marker->pool = self_;
    // The alpha group must be set before ReturnObjectToPool below, because Hide works through it.
    if (mode_ == ObjectPoolMode::GroupAlpha) {
        auto* group = copy->GetComponent<engine::CanvasGroup>();
        marker->alphaGroup = group ? group : copy->AddComponent<engine::CanvasGroup>();
    } else {
        marker->alphaGroup = nullptr;
    }
    instances_.emplace_back(marker);
    ReturnObjectToPool(marker);
    return marker;
}

void ObjectPool::Show(PoolObject& marker) {
    if (mode_ == ObjectPoolMode::GroupAlpha) {
        // A destroyed group is passed over; the active flag is not touched in this mode.
        if (engine::CanvasGroup* group = marker.alphaGroup.Get()) {
            group->alpha = 1;
            group->interactable = true;
            group->blocksRaycasts = true;
        }
    } else {
        marker.GetGameObject()->SetActive(true);
    }
}

void ObjectPool::Hide(PoolObject& marker) {
    if (mode_ == ObjectPoolMode::GroupAlpha) {
        if (engine::CanvasGroup* group = marker.alphaGroup.Get()) {
            group->alpha = 0;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    } else {
        marker.GetGameObject()->SetActive(false);
    }
}

GameObject* ObjectPool::GetObject(bool& created) {
    created = false;
    PoolObject* taken = nullptr;
    // Markers destroyed with their instance are passed over.
    for (auto& entry : instances_) {
        PoolObject* marker = entry.Get();
        // Goes by isInPool alone, so an instance that its user switched off still counts as taken
        // until it is returned.
        if (marker && marker->isInPool) {
            taken = marker;
            break;
        }
    }
    if (!taken) {
        taken = CreateObject();
        if (!taken) return nullptr;
        created = true;
    }
    Show(*taken);
    // CreateObject leaves its marker free, so a new instance needs this as much as a reused one.
    taken->isInPool = false;
    return taken->GetGameObject();
}

GameObject* ObjectPool::GetObject() {
    bool created = false;
    return GetObject(created);
}

GameObject* ObjectPool::GetObject(Transform* parent, bool& created) {
    GameObject* go = GetObject(created);
    if (go) go->GetTransform()->SetParent(parent, false);
    return go;
}

GameObject* ObjectPool::GetObject(Transform* parent) {
    bool created = false;
    return GetObject(parent, created);
}

// Pass a marker of this pool: the pool's parent and mode are applied without a check, and
// ReturnToPool looks up the right pool first. Returning a free instance again repeats the same
// steps and adds no entry.
void ObjectPool::ReturnObjectToPool(PoolObject* marker) {
    if (!marker) {
        engine::Log::Warning("[ObjectPool] ReturnObjectToPool was given no marker; pass the instance's PoolObject.");
        return;
    }
    marker->GetGameObject()->GetTransform()->SetParent(parent_.Get(), false);
    Hide(*marker);
    marker->isInPool = true;
}

void ObjectPool::ReturnToPool(GameObject* object) {
    if (!object) {
        engine::Log::Warning("[ObjectPool] ReturnToPool was given no object; pass the instance to return.");
        return;
    }
    PoolObject* marker = object->GetComponent<PoolObject>();
    if (!marker) {
        engine::Log::Warning("[ObjectPool] ReturnToPool: The gameObject " + object->Name() +
                             " does not belong to any pool.");
        return;
    }
    ObjectPool* pool = marker->Pool();
    if (!pool) {
        engine::Log::Warning("[ObjectPool] ReturnToPool: The pool of gameObject " + object->Name() +
                             " no longer exists; the object was left as it is.");
        return;
    }
    pool->ReturnObjectToPool(marker);
}

Transform* ObjectPool::CreatePoolContainer(Transform* parent, const std::string& name) {
    GameObject* container = GameObject::Create(name);
    // Switched off before it is attached, so it does not arrive under `parent` active.
    container->SetActive(false);
    container->GetTransform()->SetParent(parent, true);
    return container->GetTransform();
}
