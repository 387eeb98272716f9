#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    auto* parent = dynamic_cast<RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect{};
}

RectTransform::Resolved RectTransform::Resolve() const {
    if (cacheVersion_ == GlobalVersion()) return cache_;
    Rect parent = ParentRect();
    Vec2 aMin{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    Vec2 aMax{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    Vec2 size = (aMax - aMin) + sizeDelta_;
    Vec2 reference{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    cache_.rect = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    cache_.position = reference + anchoredPosition_;
    cacheVersion_ = GlobalVersion();
    return cache_;
}

Rect RectTransform::GetRect() const { return Resolve().rect; }

Vec3 RectTransform::LocalPosition() const {
    Vec2 p = Resolve().position;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    // Keep the anchors; move the anchored position so the pivot lands at p.
    Vec2 current = Resolve().position;
    anchoredPosition_ += Vec2{p.x, p.y} - current;
    localPosition_.z = p.z;
    Changed();
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    if (axis == Axis::Horizontal) sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromMax = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = fromMax ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = fromMax ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    Changed();
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = GetRect();
    out[0] = {r.XMin(), r.YMin(), 0};
    out[1] = {r.XMin(), r.YMax(), 0};
    out[2] = {r.XMax(), r.YMax(), 0};
    out[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    Mat4 m = LocalToWorld();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

}  // namespace engine
