#pragma once
// The component lifecycle transitions, kept in one place so that every path
// (activation, enabling, copying, destroying, scene loads) delivers the hooks
// in the same order and exactly once.

namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    // Brings every object of the subtree in line with its active flag:
    // Awake and OnEnable where it became active, OnDisable (and routines
    // stopped) where it became inactive. Safe against hooks that change the
    // tree while it runs.
    static void Sync(GameObject& root);
    static void SyncComponent(Component& component);

    static void DestroyObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);

    static bool Suspended();
    // OnDisable for a component switched off on an active object.
    static void DisableOnly(Component& c) { Disable(c); }

private:
    static void Enable(Component& c);
    static void Disable(Component& c);
};

}  // namespace engine
