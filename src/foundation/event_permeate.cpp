#include "foundation/event_permeate.h"

void EventPermeate::OnPointerDown(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerDownHandler>(eventData, &engine::IPointerDownHandler::Send);
}

void EventPermeate::OnPointerUp(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerUpHandler>(eventData, &engine::IPointerUpHandler::Send);
}

void EventPermeate::OnPointerClick(engine::PointerEventData& eventData) {
    PassEvent<engine::ISubmitHandler>(eventData, &engine::ISubmitHandler::Send);
    PassEvent<engine::IPointerClickHandler>(eventData, &engine::IPointerClickHandler::Send);
}
