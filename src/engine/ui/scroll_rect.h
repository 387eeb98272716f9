#pragma once
// ScrollRect: moves its content rectangle inside a viewport by drags and the
// mouse wheel. Positions are compared as bounds in the viewport's space; a
// content smaller than the viewport counts as viewport-sized (grown from its
// pivot), so it only scrolls when larger. Past the bounds the content gives
// (Elastic: rubber-band while dragged, pulled back with a smooth damp over
// `elasticity` seconds), stops (Clamped), or moves freely (Unrestricted).
// Released, it keeps the drag's velocity, which falls by decelerationRate
// per second. It moves in LateUpdate on unscaled time and reports every
// change of position or bounds through onValueChanged(normalizedPosition).
// Normalized positions run from 0 (bottom / left) to 1 (top / right).

#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)

    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;      // units per wheel notch
    UIEvent<Vec2> onValueChanged;

    Vec2 Velocity() const { return live_.velocity; }
    void SetVelocity(Vec2 velocity) { live_.velocity = velocity; }
    void StopMovement() { live_.velocity = {}; }
    bool IsDragging() const { return live_.dragging; }

    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return GetNormalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    float VerticalNormalizedPosition() const { return GetNormalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    void ComputeBounds(Bounds& view, Bounds& contentBounds) const;
    void UpdateBounds() { ComputeBounds(live_.viewBounds, live_.contentBounds); }
    // How far the content (moved by delta) must move to sit in the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    float GetNormalized(int axis) const;
    void SetNormalized(float value, int axis);
    void UpdatePrevData();

    // Motion state; a copy starts at rest.
    struct Live {
        bool dragging = false;
        bool scrolling = false;
        Vec2 velocity;
        Vec2 pointerStartLocal;
        Vec2 contentStartPosition;
        Bounds viewBounds, contentBounds;
        Bounds prevViewBounds, prevContentBounds;
        Vec2 prevPosition;
        bool warnedBadPosition = false;

        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
    };
    Live live_;
};

}  // namespace engine
