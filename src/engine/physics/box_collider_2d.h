#pragma once
// BoxCollider2D: an axis-aligned box in the world's x-y plane, centred on
// its object's world position plus `offset`, of `size` times the object's
// world scale. It gives the object world-space presses (see
// collider_pointer_events.h) and a box that other components can read.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D : public Component {
    ENGINE_COMPONENT(BoxCollider2D)

    Vec2 offset{};
    Vec2 size{1, 1};

    // The box in world units (a negative scale still gives a positive size).
    Rect Bounds() const;
    bool OverlapPoint(Vec2 world) const;

    // The enabled collider of an active object whose box holds the point;
    // the nearest to the camera (smallest z) wins. nullptr when none does.
    static BoxCollider2D* OverlapPointAll(Vec2 world);

protected:
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
