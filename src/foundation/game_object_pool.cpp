/*
 * Hands out copies of a template and takes them back, with the active flag as the sole record of
 * which are free. CreateObject adds each new copy to instances_ and leaves the flag to its caller:
 * the constructor turns it off, GetObject turns it on. Returning changes the object but not the
 * list, so an entry stays there even after its object is destroyed.
 */
#include "foundation/game_object_pool.h"

#include "engine/core/log.h"

using engine::GameObject;
using engine::Transform;

GameObjectPool::GameObjectPool(GameObject* templateObject, int initialCount, Transform* parent)
    : template_(templateObject), parent_(parent) {
    for (int i = 0; i < initialCount; ++i) {
        GameObject* copy = CreateObject();
        // A failed copy ends the loop, so a missing template gives one warning instead of
        // `initialCount` of them.
        if (!copy) break;
        copy->SetActive(false);
    }
}

GameObject* GameObjectPool::CreateObject() {
    const GameObject* original = template_.Get();
    if (!original) {
        engine::Log::Warning("[GameObjectPool] The template object was destroyed; no copy can be made. "
                             "Keep the template alive while its pool is in use.");
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(original, parent_ ? parent_->GetGameObject() : nullptr, false);
    if (copy) instances_.emplace_back(copy);
    return copy;
}

GameObject* GameObjectPool::GetObject() {
    GameObject* taken = nullptr;
    // Entries destroyed by someone else are passed over, not handed out.
    for (auto& instance : instances_) {
        GameObject* go = instance.Get();
        // Reads the object's own flag: an instance that its user switched off without returning it
        // counts as free too.
        if (go && !go->ActiveSelf()) {
            taken = go;
            break;
        }
    }
    if (!taken) taken = CreateObject();
    if (taken) taken->SetActive(true);
    return taken;
}

GameObject* GameObjectPool::GetObject(Transform* parent) {
    GameObject* go = GetObject();
    if (go) go->GetTransform()->SetParent(parent, false);
    return go;
}

void GameObjectPool::ReturnObjectToPool(GameObject* object) {
    if (!object) {
        engine::Log::Warning("[GameObjectPool] ReturnObjectToPool was given no object; pass the instance to return.");
        return;
    }
    object->SetActive(false);
    object->GetTransform()->SetParent(parent_.Get(), false);
}

void GameObjectPool::ReturnAllObjectsToPool() {
    // Destroyed entries are skipped here, so they raise no null warning.
    for (auto& instance : instances_)
        if (GameObject* go = instance.Get()) ReturnObjectToPool(go);
}

Transform* GameObjectPool::CreatePoolContainer(Transform* parent, const std::string& name) {
    GameObject* container = GameObject::Create(name);
    container->GetTransform()->SetParent(parent, true);
    return container->GetTransform();
}
