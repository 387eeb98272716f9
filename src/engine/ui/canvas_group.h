#pragma once
// CanvasGroup: an alpha for its object and everything below it, and
// whether that part of the tree takes pointer input. Nested groups multiply
// unless a group ignores its parents.

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined values for an object, from its own group up to the root.
    static float AlphaFor(const GameObject* go);
    static bool InteractableFor(const GameObject* go);
    static bool BlocksRaycastsFor(const GameObject* go);

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
