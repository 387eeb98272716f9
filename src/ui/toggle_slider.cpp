/*
 * Keeps the switch state, puts the matching sprite on the status image and only then runs the
 * callback, so a listener already finds the new state and look in place.
 */
#include "ui/toggle_slider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Qev {

void ToggleSlider::SetToggle(bool on, bool /*unused*/) {
    isOn = on;
    ShowState();
    if (onValueChanged) onValueChanged(on);
}

// Shows a state stored before the start without reporting it.
void ToggleSlider::Start() { ShowState(); }

void ToggleSlider::ShowState() {
    size_t index = isOn ? 0 : 1;
    if (!statusImg || onoffSprites.size() <= index) {
        // Set-up fault: the state still holds, only the look is missing.
        if (!reportedSetup) {
            reportedSetup = true;
            engine::Log::Warning("[ToggleSlider] " + GetGameObject()->Name() +
                                 " needs a statusImg and two onoffSprites (on, off) to show its state.");
        }
        return;
    }
    statusImg->SetSprite(onoffSprites[index]);
}

}  // namespace Qev
