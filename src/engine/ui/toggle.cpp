/*
 * Keeps an on/off state in step with an optional group and a fading mark. Clicks and submits go
 * through Flip to Set, which stores the state, lets the group adjust it, updates the mark and then
 * calls listeners. The toggle is registered with its group while enabled, and Update advances the
 * fade that ShowMark starts.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic_tint.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is told: when the group turns the others off, their own Set finds
    // this one on and lets them go off.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle on in a group that must keep one stays on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowMark(toggleTransition == ToggleTransition::None || !IsActiveAndEnabled());
    // Passes the final state, which is true again if the group kept the toggle on.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsClickOfSubmittedTap(eventData)) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
    NoteSubmit(eventData);
    Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joins its group again (left it on disable).
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        // A toggle that comes back on takes over from whichever member was on meanwhile.
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
    ShowMark(true);
}

void Toggle::Start() {
    Selectable::Start();
    ShowMark(true);  // the mark is often set after OnEnable
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Update() {
    Selectable::Update();
    if (!fade_.running) return;
    Graphic* mark = graphic.Get();
    GraphicTint* tint = mark ? mark->GetComponent<GraphicTint>() : nullptr;
    if (!tint) {
        fade_.running = false;
        return;
    }
    fade_.time += Time::UnscaledDeltaTime();
    // After 0.025 s of the 0.1 s fade k is 0.25, so a mark fading in from 0 has alpha 0.25.
    float k = Clamp01(fade_.time / kMarkFadeSeconds);
    tint->SetAlpha(Lerp(fade_.from, fade_.to, k));
    if (k >= 1) fade_.running = false;
}

void Toggle::ShowMark(bool instant) {
    Graphic* mark = graphic.Get();
    if (!mark) return;
    float target = isOn_ ? 1.0f : 0.0f;
    GraphicTint* tint = mark->GetComponent<GraphicTint>();
    if (!tint && target == 1) return;  // fully shown already
    if (!tint) tint = GraphicTint::For(*mark);
    if (instant) {
        fade_.running = false;
        tint->SetAlpha(target);
        return;
    }
    fade_.running = true;
    // Starting from the current alpha avoids a jump when a fade is reversed halfway.
    fade_.from = tint->GetAlpha();
    fade_.to = target;
    fade_.time = 0;
}

}  // namespace engine
