#pragma once
// Transform: the placement of a GameObject relative to its parent. Every
// GameObject has exactly one, as its first component; the UI's rectangle
// transform derives from it. The hierarchy itself lives on GameObject.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform : public Component {
    ENGINE_COMPONENT(Transform)

    // Virtual: a rectangle transform derives its local position from its
    // anchors and anchored position.
    virtual Vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; Changed(); }
    // Euler angles in degrees as last set (not normalised).
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; Changed(); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; Changed(); }

    Transform* Parent() const;
    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

    // The hierarchy, forwarded to the GameObject for convenience.
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(const std::string& path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Bumped on every change of any placement or of the tree; world
    // matrices and resolved rectangles are cached against it.
    static uint64_t GlobalVersion() { return globalVersion_; }
    static void MarkAllChanged() { ++globalVersion_; }

protected:
    friend class GameObject;
    bool WantsUpdates() const override { return false; }
    void Changed() { ++globalVersion_; }

    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};

private:
    static inline uint64_t globalVersion_ = 1;
    mutable uint64_t worldCacheVersion_ = 0;
    mutable Mat4 worldCache_;
};

}  // namespace engine
