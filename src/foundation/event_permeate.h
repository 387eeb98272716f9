#pragma once
// EventPermeate: lets one chosen object (target) receive pointer presses,
// releases and clicks through the full-screen overlay that carries this
// component, while everything else under the overlay stays blocked. When
// the overlay gets one of these events, the target is looked for among all
// the objects under the pointer and, when it is there, the same event goes
// to the target's own handlers (not to its parents). A click is handed on as
// a submit followed by the click; a button acts once for the pair.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

class EventPermeate : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
    ENGINE_COMPONENT(EventPermeate)

public:
    engine::Ref<engine::GameObject> target;  // may be empty

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Runs `function` on the target when the target is under the pointer.
    template <class T, class Fn>
    void PassEvent(engine::PointerEventData& data, Fn&& function);

protected:
    bool WantsUpdates() const override { return false; }

private:
    // An event being handed on is never handed on again: a target that is
    // the overlay itself, or another pass-through overlay, would loop.
    static inline int passing_ = 0;
};

template <class T, class Fn>
void EventPermeate::PassEvent(engine::PointerEventData& data, Fn&& function) {
    engine::GameObject* wanted = target.Get();
    if (!wanted || passing_ > 0) return;
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(data.position)) {
        if (hit.gameObject == wanted) {
            ++passing_;
            engine::ExecuteEvents::Execute<T>(wanted, data, std::forward<Fn>(function));
            --passing_;
            return;
        }
    }
}
