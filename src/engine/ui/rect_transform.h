#pragma once
// RectTransform: the placement of a UI element as a rectangle relative to
// its parent's rectangle. The anchors (fractions of the parent's rectangle)
// give a reference area; the pivot (a fraction of the element's own
// rectangle) is the point placed at the anchored position from that area.
// For a child anchored at one point equal to its parent's pivot, the
// anchored position equals the local position.

#include "engine/core/transform.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 Pivot() const { return pivot_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; Changed(); }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; Changed(); }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; Changed(); }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; Changed(); }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; Changed(); }
    void SetPivot(Vec2 v) { pivot_ = v; Changed(); }

    // The element's edges relative to its anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The resolved rectangle in the element's own local space (the pivot is
    // the origin).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent at `inset` with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec3 out[4]) const;
    void GetWorldCorners(Vec3 out[4]) const;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 p) override;

    // The parent's rectangle (zero at the origin when the parent is not a
    // rectangle transform).
    Rect ParentRect() const;

private:
    struct Resolved {
        Rect rect;
        Vec2 position;
    };
    Resolved Resolve() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    mutable uint64_t cacheVersion_ = 0;
    mutable Resolved cache_{};
};

}  // namespace engine
