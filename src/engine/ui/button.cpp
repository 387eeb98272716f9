/*
 * Sends left clicks and submits to the onClick listeners.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsClickOfSubmittedTap(eventData)) return;
    Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
    // Recorded before the early return, so the Click of the same tap is recognised even when this
    // submit does nothing.
    NoteSubmit(eventData);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    FlashPressed();
    Press();  // last: a listener may destroy the button
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
