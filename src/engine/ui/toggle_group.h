#pragma once
// ToggleGroup: keeps at most one of its toggles on. Turning one on turns the
// others off; without allowSwitchOff one always stays on (a tap on the on
// toggle leaves it on, and the first toggle is switched on when none is).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
    ENGINE_COMPONENT(ToggleGroup)

    bool allowSwitchOff = false;

    // Turns every other toggle off (toggle must belong to the group).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // One toggle on when switching off is not allowed, never more than one.
    void EnsureValidState();

    // Toggles join while enabled; Toggle::SetGroup calls these.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

protected:
    void Start() override { EnsureValidState(); }
    bool WantsUpdates() const override { return false; }

private:
    std::vector<Toggle*> Members() const;
    // Held as components so this header needs no Toggle.
    std::vector<Ref<Component>> toggles_;
};

}  // namespace engine
