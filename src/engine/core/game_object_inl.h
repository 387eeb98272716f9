/*
 * Finds components by type: each lookup tries FastCast on an object's components in list order, so
 * T may also be a base class and the first match wins. Searches over children or scenes pass a
 * visitor to VisitSubtree or VisitLoaded, whose return value says whether to go on. The Component
 * versions forward to the owning object and give null without one.
 */
#pragma once
// Template members of GameObject and Component.

#include "engine/core/fast_cast.h"
#include "engine/core/game_object.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        // A transform kind replaces the object's transform, keeping placement.
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        // Reached only when the current transform is not already a T. ReplaceTransform destroys
        // the old one, so raw pointers to it must not be kept across this call.
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        return static_cast<T*>(AttachComponent(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::FastCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    // Appends without clearing, so the subtree and scene searches can gather many objects' results
    // in one vector.
    for (auto& c : components_)
        if (auto* t = detail::FastCast<T>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // The search starts with this object itself. If it is inactive and inactive ones are not asked
    // for, nothing is found, not even its own component.
    const_cast<GameObject*>(this)->VisitSubtree(
        [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    const_cast<GameObject*>(this)->VisitSubtree(
        [&](GameObject& go) {
            go.GetComponents<T>(out);
            return true;
        },
        includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->parent_) {
        // Skips the inactive object but keeps climbing: an inactive child can still find a
        // component on an active parent.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitLoaded(
        [&](GameObject& go) {
            // The visitor stops at the first hit, so found is not overwritten by a later object.
            found = go.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
void GameObject::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    VisitLoaded(
        [&](GameObject& go) {
            go.GetComponents<T>(out);
            return true;
        },
        includeInactive);
}

template <class T>
T* GameObject::Instantiate(const T* original, GameObject* parent, bool worldPositionStays) {
    if constexpr (std::is_same_v<T, GameObject>) {
        // Serves explicit Instantiate<GameObject> calls. The non-template overload is preferred
        // here, so this does not call itself.
        return Instantiate(static_cast<const GameObject*>(original), parent, worldPositionStays);
    } else {
        if (!original) return nullptr;
        const GameObject* source = original->GetGameObject();
        // Copies the whole object, not just the component. Components that hooks add to the copy
        // meanwhile go to the end of its list, so the index match below still holds.
        GameObject* copy = Instantiate(source, parent, worldPositionStays);
        if (!copy) return nullptr;
        // The copy of the component sits at the same index of the copied object.
        for (size_t i = 0; i < source->components_.size(); ++i)
            if (source->components_[i].get() == original) return static_cast<T*>(copy->components_[i].get());
        return nullptr;
    }
}

template <class T>
T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::AddComponent() const { return gameObject_ ? gameObject_->AddComponent<T>() : nullptr; }

}  // namespace engine
