#pragma once
// The controller reaches the mode's dialogs through the scene objects it
// holds; a missing object or component is a log line, never a crash.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace gc_lookup {

template <class T>
T* On(const engine::Ref<engine::GameObject>& go, const char* field, const char* operation) {
    T* component = go ? go->GetComponent<T>() : nullptr;
    if (!component)
        engine::Log::Warning(std::string("[GameCopyMain] ") + operation + ": " + field +
                             (go ? " carries no dialog" : " is not set"));
    return component;
}

}  // namespace gc_lookup
