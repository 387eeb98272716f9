/*
 * Computes world-space values from the local position, rotation and scale by walking up the
 * parents, and passes hierarchy calls on to the GameObject, which holds the tree. World matrices
 * are cached per transform against one shared version number.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* go = GetGameObject();
    return go && go->Parent() ? go->Parent()->GetTransform() : nullptr;
}

Mat4 Transform::LocalMatrix() const { return Mat4::TRS(LocalPosition(), localEuler_, localScale_); }

Mat4 Transform::LocalToWorld() const {
    // The cache holds only while globalVersion_ stands still, so a change to a local value or a
    // parent must move it, or old matrices are returned.
    if (worldCacheVersion_ == globalVersion_) return worldCache_;
    Transform* parent = Parent();
    // The recursion fills the caches of the ancestors too, so siblings asked next reuse them.
    worldCache_ = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldCacheVersion_ = globalVersion_;
    return worldCache_;
}

Vec3 Transform::Position() const {
    Mat4 m = LocalToWorld();
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    SetLocalPosition(p ? p->WorldToLocal().MultiplyPoint(world) : world);
}

Vec3 Transform::LossyScale() const {
    // Multiplies scales per axis and ignores rotation: 2 under a parent of 3 gives 6.
    Vec3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vec3::Scale(s, p->localScale_);
    return s;
}

size_t Transform::ChildCount() const { return GetGameObject()->ChildCount(); }

Transform* Transform::GetChild(size_t index) const {
    GameObject* child = GetGameObject()->Child(index);
    return child ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = GetGameObject()->FindChild(path);
    return found ? found->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetGameObject()->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const { return GetGameObject()->SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetGameObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { GetGameObject()->SetSiblingIndex(1 << 30); }

}  // namespace engine
