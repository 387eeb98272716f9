#include "engine/physics/box_collider_2d.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_pointer_events.h"

namespace engine {

Rect BoxCollider2D::Bounds() const {
    Transform* t = GetTransform();
    Vec3 scale = t->LossyScale();
    Vec3 at = t->Position();
    float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    float cx = at.x + offset.x * scale.x, cy = at.y + offset.y * scale.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const { return Bounds().Contains(world); }

BoxCollider2D* BoxCollider2D::OverlapPointAll(Vec2 world) {
    std::vector<BoxCollider2D*> all;
    GameObject::FindObjectsOfType(all);
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* c : all) {
        if (!c->Enabled() || !c->OverlapPoint(world)) continue;
        if (!best || c->GetTransform()->Position().z < best->GetTransform()->Position().z) best = c;
    }
    return best;
}

// Presses reach colliders only once one exists, so a game without any pays
// nothing for them.
void BoxCollider2D::OnEnable() { ColliderPointerEvents::Install(); }

}  // namespace engine
