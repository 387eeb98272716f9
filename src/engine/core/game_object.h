#pragma once
// GameObject: a node of a scene tree with a name, an active flag, a
// transform (always its first component) and further components. The scene
// owns its root objects, every object owns its children and components; code
// keeps Ref<GameObject> handles, never owning pointers.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
namespace detail {
class RefRemapper;
}

class GameObject final : public Object {
public:
    // A new active object with a plain Transform, under `parent` or at the
    // root of the scene being built (else the active scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* GetTransform() const { return transform_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Moves the object under `parent` (nullptr: the root of its scene). With
    // worldPositionStays the world placement is kept, else the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Scene* GetScene() const;
    GameObject* Root() const;
    // Child by name or slash path ("Panel/Close"), inactive ones included.
    GameObject* FindChild(const std::string& path) const;
    // "Root/Panel/Close".
    std::string Path() const;

    template <class T> T* AddComponent();
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

    // Searches active objects of the loaded scenes by name or path.
    static GameObject* Find(const std::string& nameOrPath);
    // The first component of type T in the loaded scenes (active objects only
    // unless asked), depth first, scenes in load order.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);

    // Copies a subtree with its components' state. Refs inside the copy that
    // pointed into the original subtree point at the copies. The copy keeps
    // the original's active flag and local placement (relative to `parent`).
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    template <class T> static T* Instantiate(const T* original, GameObject* parent = nullptr,
                                             bool worldPositionStays = false);

    // Deferred to the end of the frame (or after `delay` seconds). Works on
    // a GameObject or a Component.
    static void Destroy(Object* object, float delay = 0);
    // At once; refused (and deferred) while components are being updated.
    static void DestroyImmediate(Object* object);
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;

    GameObject(std::string name, bool withTransform);
    Component* AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    std::unique_ptr<GameObject> Detach();
    void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index = -1);
    void RefreshHierarchyActive(bool parentActive);
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, detail::RefRemapper& remapper);

    // Visits the objects of the loaded scenes depth first until `visit`
    // returns false; inactive subtrees are skipped unless asked.
    static void VisitLoaded(const std::function<bool(GameObject&)>& visit, bool includeInactive);
    bool VisitSubtree(const std::function<bool(GameObject&)>& visit, bool includeInactive);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when attached
    bool destroyRequested_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "engine/core/game_object_inl.h"
