/*
 * Turns presses and drags into a value, and the value back into anchors on the fill and handle. A
 * pointer position becomes a fraction in UpdateDrag and passes through SetNormalizedValue to Set,
 * the one place that stores value_; UpdateVisuals then derives the anchors from it. OnPointerDown
 * settles grabOffset_ for the drags that follow. Direction matters only where a pointer is read
 * and where anchors are written, so value_ does not depend on it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

RectTransform* ParentRectOf(RectTransform* rt) {
    return rt ? dynamic_cast<RectTransform*>(rt->Parent()) : nullptr;
}

float& AxisOf(Vec2& v, bool horizontal) { return horizontal ? v.x : v.y; }
float AxisOf(const Vec2& v, bool horizontal) { return horizontal ? v.x : v.y; }

void SetAnchorsIfChanged(RectTransform& rt, Vec2 min, Vec2 max) {
    // Every placement change invalidates all cached rectangles, so skip no-ops.
    if (rt.AnchorMin() != min || rt.AnchorMax() != max) rt.SetAnchors(min, max);
}

}  // namespace

float Slider::NormalizedValue() const {
    // Limits closer than this count as equal, which keeps the division away from zero. Swapped
    // limits work too: minimum 10, maximum 0 and value 2.5 give -7.5 / -10 = 0.75.
    if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(minValue_, maxValue_, Clamp01(normalized)));
}

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v)) {
        Log::Warning("Slider \"" + GetGameObject()->Path() + "\": a minimum that is not a number is ignored.");
        return;
    }
    minValue_ = v;
    // Set returns early when the value already fits the new range, yet its fraction may have
    // moved: 5 in 0..10 sits at 0.5, but at 0.375 once the minimum is 2. Hence the separate
    // UpdateVisuals.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) {
        Log::Warning("Slider \"" + GetGameObject()->Path() + "\": a maximum that is not a number is ignored.");
        return;
    }
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // std::clamp requires ordered bounds, and the limits may be set either way round.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers_) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        std::string path = GetGameObject() ? GetGameObject()->Path() : std::string("(unattached)");
        Log::Warning("Slider \"" + path + "\": a value that is not a number is ignored.");
        return;
    }
    float clamped = ClampValue(value);
    // Compared after clamping, so pushing further past a limit notifies nobody, and a listener
    // that sets the same value again does not recurse. Listeners run last and see the new value
    // and anchors.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (Reversed()) t = 1 - t;
    bool horizontal = Horizontal();
    if (RectTransform* fill = fillRect_.Get(); fill && ParentRectOf(fill)) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            // The image does the cutting here, so its rectangle spans the whole parent and the
            // fraction goes in without the direction's flip.
            image->SetFillAmount(NormalizedValue());
            SetAnchorsIfChanged(*fill, {0, 0}, {1, 1});
        } else {
            // Right to left at 0.25 gives t = 0.75, so the fill spans 0.75 to 1 on x and the full
            // height.
            Vec2 min{0, 0}, max{1, 1};
            // The fill grows from the start of the direction.
            if (Reversed()) AxisOf(min, horizontal) = t;
            else AxisOf(max, horizontal) = t;
            SetAnchorsIfChanged(*fill, min, max);
        }
    }
    if (RectTransform* handle = handleRect_.Get(); handle && ParentRectOf(handle)) {
        Vec2 min{0, 0}, max{1, 1};
        AxisOf(min, horizontal) = AxisOf(max, horizontal) = t;
        SetAnchorsIfChanged(*handle, min, max);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* area = ParentRectOf(handleRect_.Get());
    if (!area) area = ParentRectOf(fillRect_.Get());
    if (!area) return;
    bool horizontal = Horizontal();
    Rect r = area->GetRect();
    float length = AxisOf(r.Size(), horizontal);
    // Written as a negation so that a NaN length is rejected along with zero and negative ones.
    if (!(length > 0)) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, camera, local)) return;
    // In an area 200 wide starting at -100, a pointer at 50 with no grab offset gives 150 / 200 =
    // 0.75, or 0.25 when reversed.
    float t = Clamp01((AxisOf(local - r.Min() - grabOffset_, horizontal)) / length);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, or a track press would inherit the offset of an earlier
    // handle grab.
    grabOffset_ = {};
    RectTransform* handle = handleRect_.Get();
    Vec2 pressed = eventData.pointerPressRaycast.screenPosition;
    const Camera* camera = eventData.PressEventCamera();
    Vec2 local;
    if (handle && ParentRectOf(handle) &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, pressed, camera) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressed, camera, local)) {
        grabOffset_ = local;  // taken by the handle: keep that spot under the pointer
    } else {
        UpdateDrag(eventData, camera);  // on the track: jump there
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.PressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
