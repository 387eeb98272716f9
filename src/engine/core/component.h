#pragma once
// Component: a behaviour attached to a GameObject. The world calls its hooks:
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, before its first Update (components enabled during the
//              update phase are started in the next frame)
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable  when it is disabled or its object deactivated
//   OnDestroy  when it (or its object) is destroyed, if Awake ran
//   OnApplicationPause / Focus / Quit   application notices
//
// Every component type must be copyable (GameObject::Instantiate copies
// whole subtrees): put ENGINE_COMPONENT(ClassName) at the top of the class.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the settings (the enabled flag and the fields of the
    // subclass) but none of the life state of the original.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* AddComponent() const;

    // Routines run on this component; they stop when its object is
    // deactivated or destroyed (not when the component is merely disabled).
    // Starting one on an inactive object is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed calls keep running while the object is inactive; they end with
    // the component or when cancelled.
    void Invoke(std::string name, std::function<void()> call, float delay);
    void InvokeRepeating(std::string name, std::function<void()> call, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Components that never need frame updates (transforms, plain data)
    // stay out of the update list.
    virtual bool WantsUpdates() const { return true; }

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledDelivered_ = false;  // OnEnable ran and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    int32_t updateIndex_ = -1;
};

}  // namespace engine

// Declares the copy operation every component needs. Place it first in the
// class body; it leaves the access at public.
#define ENGINE_COMPONENT(Type)                                              \
public:                                                                     \
    std::unique_ptr<::engine::Component> Clone() const override {           \
        return std::make_unique<Type>(*this);                               \
    }
