/*
 * Keeps the press history of a pointer and narrows generic event data to pointer data.
 */
#include "engine/ui/pointer_event_data.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void PointerEventData::SetPointerPress(GameObject* go) {
    // Setting the same object again must not overwrite lastPress with the current one.
    if (pointerPress == go) return;
    lastPress = pointerPress;
    pointerPress = go;
}

PointerEventData* AsPointerEventData(BaseEventData& data, const char* eventName) {
    if (auto* pointer = dynamic_cast<PointerEventData*>(&data)) return pointer;
    Log::Error(std::string("ExecuteEvents: ") + eventName +
               " needs PointerEventData; pass on the pointer data your handler received.");
    return nullptr;
}

}  // namespace engine
