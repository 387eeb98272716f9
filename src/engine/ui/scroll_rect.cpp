#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

// The give of an elastic edge: grows slower the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
    view = {};
    contentBounds = {};
    RectTransform* viewRect = ViewRect();
    if (!viewRect) return;
    Rect r = viewRect->GetRect();
    view = {r.Min(), r.Max()};
    RectTransform* c = content.Get();
    if (!c) return;
    // The content's corners in the view's space.
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Mat4 toView = viewRect->WorldToLocal();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi = -lo;
    for (const Vec3& corner : corners) {
        Vec2 p = toView.MultiplyPoint(corner).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, grown away from
    // its pivot (a top-pivoted list grows downwards).
    Vec2 size = hi - lo, center = (lo + hi) * 0.5f, pivot = c->Pivot();
    Vec2 excess = view.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0) {
            At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(view.Size(), axis);
        }
    }
    contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds& view = live_.viewBounds;
    Bounds c = live_.contentBounds;
    if (horizontal) {
        c.min.x += delta.x, c.max.x += delta.x;
        float maxOffset = view.max.x - c.max.x, minOffset = view.min.x - c.min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        c.min.y += delta.y, c.max.y += delta.y;
        float maxOffset = view.max.y - c.max.y, minOffset = view.min.y - c.min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!Finite(position)) {
        if (!live_.warnedBadPosition)
            Log::Warning("ScrollRect \"" + GetGameObject()->Path() +
                         "\": a content position that is not a number is ignored; check the content and viewport "
                         "sizes.");
        live_.warnedBadPosition = true;
        live_.velocity = {};
        return;
    }
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) live_.velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    live_.pointerStartLocal = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                             eventData.PressEventCamera(), live_.pointerStartLocal);
    live_.contentStartPosition = content->AnchoredPosition();
    live_.dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) live_.dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!live_.dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    Vec2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                  eventData.PressEventCamera(), localCursor))
        return;
    UpdateBounds();
    Vec2 position = live_.contentStartPosition + (localCursor - live_.pointerStartLocal);
    // Where the content would have to go to sit inside the view.
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = live_.viewBounds.Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 delta = eventData.scrollDelta;
    // The wheel turned away from the user shows what lies above: content down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) live_.scrolling = true;
    Vec2 current = content->AnchoredPosition();
    Vec2 position = current + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
    live_.dragging = false;
    live_.scrolling = false;
    live_.velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (dt > 0) {
        if (!live_.dragging && (offset != Vec2{} || live_.velocity != Vec2{})) {
            Vec2 position = c->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = At(live_.velocity, axis);
                if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    // Past an edge: spring back.
                    float smoothTime = live_.scrolling ? elasticity * 3 : elasticity;
                    float from = At(position, axis);
                    At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, smoothTime, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                } else if (inertia) {
                    speed *= std::pow(decelerationRate, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    At(position, axis) += speed * dt;
                } else {
                    speed = 0;
                }
            }
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (live_.dragging && inertia) {
            // The drag's speed, smoothed over about a tenth of a second.
            Vec2 dragVelocity = (c->AnchoredPosition() - live_.prevPosition) / dt;
            float k = std::min(1.0f, dt * 10);
            live_.velocity = live_.velocity + (dragVelocity - live_.velocity) * k;
        }
    }
    if (live_.viewBounds != live_.prevViewBounds || live_.contentBounds != live_.prevContentBounds ||
        c->AnchoredPosition() != live_.prevPosition) {
        UpdatePrevData();
        onValueChanged.Invoke(NormalizedPosition());
    }
    live_.scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content.Get();
    live_.prevPosition = c ? c->AnchoredPosition() : Vec2{};
    live_.prevViewBounds = live_.viewBounds;
    live_.prevContentBounds = live_.contentBounds;
}

float ScrollRect::GetNormalized(int axis) const {
    Bounds view, c;
    ComputeBounds(view, c);
    float contentSize = At(c.Size(), axis), viewSize = At(view.Size(), axis);
    if (contentSize <= viewSize || Approximately(contentSize, viewSize))
        return At(view.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(c.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalized(position.x, 0);
    SetNormalized(position.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!std::isfinite(value)) {
        Log::Warning("ScrollRect \"" + GetGameObject()->Path() +
                     "\": a normalized position that is not a number is ignored.");
        return;
    }
    UpdateBounds();
    float hidden = At(live_.contentBounds.Size(), axis) - At(live_.viewBounds.Size(), axis);
    // Where the content's lower edge goes, in the view's space.
    float contentMin = At(live_.viewBounds.min, axis) - value * hidden;
    Vec2 position = c->AnchoredPosition();
    float target = At(position, axis) + contentMin - At(live_.contentBounds.min, axis);
    if (std::fabs(At(position, axis) - target) <= 0.01f) return;
    At(position, axis) = target;
    c->SetAnchoredPosition(position);
    At(live_.velocity, axis) = 0;
    UpdateBounds();
}

}  // namespace engine
