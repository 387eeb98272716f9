#pragma once
// Slider: a value between minValue and maxValue (whole numbers if asked),
// shown by a fill rectangle stretched from the start to the value along the
// direction, and a handle placed at the value. Pressing the track jumps the
// value to the pointer; pressing the handle and dragging moves it without a
// jump. Drags start at once (no threshold). A non-interactable slider with
// no transition is a progress bar.

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider)

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue (0 when the two are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    // The fill stretches inside its parent's rectangle; a filled Image on
    // it is filled instead. The handle moves inside its parent's rectangle.
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    bool Horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    bool MayDrag(const PointerEventData& eventData) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vec2 grabOffset_;  // where the handle was taken, from its pivot
};

}  // namespace engine
