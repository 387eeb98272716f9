#pragma once
// Adds a click listener for a component to the button on its own object.
// A copy of the object (Instantiate) copies the button's listeners too, and
// the copied listener's handle is re-aimed at the copy of the component,
// which adds a listener of its own: the listener therefore acts only for
// the very component that added it, so a copy reacts once per click.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace Qev {

template <class T, class Fn>
bool AddClickListener(T* owner, const char* logTag, Fn onClick) {
    auto* button = owner->template GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(std::string(logTag) + " " + owner->GetGameObject()->Name() +
                           " has no Button; add one to the object.");
        return false;
    }
    engine::Ref<T> self(owner);
    const T* adder = owner;
    button->onClick.AddListener([self, adder, onClick = std::move(onClick)] {
        if (self && self.Get() == adder) onClick(*self.Get());
    });
    return true;
}

}  // namespace Qev
