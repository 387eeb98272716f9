#pragma once
// Button: a Selectable that calls its onClick listeners when tapped (press
// and release over it with no drag between) or submitted, and only while it
// is active and interactable. A submitted button flashes its pressed state.
// One tap handed on by a pass-through overlay as Submit then Click clicks
// once: the Click that follows a Submit of the same data in the same frame
// is the same tap.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Button)

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine
