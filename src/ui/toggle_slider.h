#pragma once
// Qev::ToggleSlider: a two-state switch that shows its state by swapping the
// sprite of a status image (onoffSprites[0] for on, [1] for off) and reports
// every SetToggle through OnValueChanged. Pointer presses, drags and
// releases on it change nothing; they only keep a drag from reaching an
// enclosing scroll list. Qev::ToggleSliderHandle does the same for a drag
// that starts on the switch's handle.

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "ui/qev_ui_mono_behaviour.h"

namespace Qev {

class ToggleSlider : public UIMonoBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
    ENGINE_COMPONENT(ToggleSlider)

    std::vector<std::shared_ptr<engine::Sprite>> onoffSprites;  // [0] on, [1] off
    engine::Ref<engine::Image> statusImg;

    bool IsOn() const { return isOn; }
    // Stores the state only: the look and the callback wait for SetToggle.
    void SetIsOn(bool on) { isOn = on; }

    const std::function<void(bool)>& OnValueChanged() const { return onValueChanged; }
    // Replaces any earlier callback.
    void SetOnValueChanged(std::function<void(bool)> callback) { onValueChanged = std::move(callback); }

    // Stores the state, shows it and reports it, also when it did not
    // change. The second argument has no effect.
    void SetToggle(bool on, bool unused);
    void Toggle() { SetToggle(!isOn, false); }

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void ShowState();

    bool isOn = false;
    std::function<void(bool)> onValueChanged;
    bool reportedSetup = false;
};

class ToggleSliderHandle : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
    ENGINE_COMPONENT(ToggleSliderHandle)

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Qev
